#include "art/Art.h"

namespace assetgen {

void makeMonsters(Output&) {}

}  // namespace assetgen
