#include "art/Art.h"

namespace assetgen {

void makeLoading(Output&) {}

}  // namespace assetgen
