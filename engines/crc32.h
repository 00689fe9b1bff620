#pragma once

#include <array>
#include <cstdint>

// Reflected CRC-32 (IEEE 802.3, zlib): entry i is byte i shifted through the
// polynomial 0xEDB88320. Constant data, ready without start-up work.
extern const std::array<uint32_t, 256> CRC32Table;

// Feeds Len bytes into the running Crc and returns the new value. Applies
// neither the initial value nor the final complement: start from 0xFFFFFFFF
// and complement the end result. Len 0 returns Crc unchanged.
uint32_t UpdateCRC32(uint32_t Crc, const void* Data, uint32_t Len);
