#include "art/Art.h"

namespace assetgen {

void makeTitle(Output&) {}

}  // namespace assetgen
