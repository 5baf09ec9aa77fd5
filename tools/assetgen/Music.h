// SPDX-License-Identifier: MIT
#pragma once
// The background loop: a short tune synthesised from fixed notes and a seeded noise source,
// written as 16-bit mono WAV for the encoder.

#include <string>

namespace assetgen {

// Returns the loop's length in seconds, or a negative value if the file cannot be written.
double writeMusicWav(const std::string& path);

}  // namespace assetgen
