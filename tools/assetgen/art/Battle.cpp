#include "art/Art.h"

namespace assetgen {

void makeBattle(Output&) {}

}  // namespace assetgen
