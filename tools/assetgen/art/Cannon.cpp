#include "art/Art.h"

namespace assetgen {

void makeCannon(Output&) {}

}  // namespace assetgen
