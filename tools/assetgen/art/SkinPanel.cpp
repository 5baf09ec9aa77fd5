#include "art/Art.h"

namespace assetgen {

void makeSkinPanel(Output&) {}

}  // namespace assetgen
