// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::sqlite {

// CRC-32C (Castagnoli), reflected, as in iSCSI and ext4: start with 0 and feed the bytes in
// as many pieces as they come; crc32c(0, "123456789", 9) == 0xE3069283.
std::uint32_t crc32c(std::uint32_t crc, const void* bytes, std::size_t n);

}  // namespace engine::sqlite
