#include "art/Art.h"

namespace assetgen {

void makeBitmapFonts(Output&) {}

}  // namespace assetgen
