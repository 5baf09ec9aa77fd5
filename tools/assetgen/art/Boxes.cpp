#include "art/Art.h"

namespace assetgen {

void makeBoxes(Output&) {}

}  // namespace assetgen
