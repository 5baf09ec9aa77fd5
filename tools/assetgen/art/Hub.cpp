#include "art/Art.h"

namespace assetgen {

void makeHub(Output&) {}

}  // namespace assetgen
