#include "art/Art.h"

namespace assetgen {

void makeWeaponPanel(Output&) {}

}  // namespace assetgen
