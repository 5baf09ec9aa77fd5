// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/base/BlockPool.h"

namespace engine {

// A name kept by a node that is made and dropped all the time (a picture's or a file's name):
// past the few characters a string holds in itself, it takes a pooled block.
using BlockString = std::basic_string<char, std::char_traits<char>, BlockAllocator<char>>;

}  // namespace engine
