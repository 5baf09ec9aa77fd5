#include "art/Art.h"

namespace assetgen {

void makeHeroPanel(Output&) {}

}  // namespace assetgen
