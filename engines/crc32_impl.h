#pragma once

// The two implementations behind UpdateCRC32, for tests and benchmarks that
// must reach both whatever the CPU picks. Same contract as UpdateCRC32.

#include <cstddef>
#include <cstdint>

namespace crc32_impl {

// Table-driven, 16 bytes per step; runs everywhere.
uint32_t UpdateSlicing(uint32_t Crc, const void* Data, size_t Len);

// True when this CPU can run UpdateFolding.
bool FoldingAvailable();

// Carry-less multiplication folding (PCLMULQDQ). Call only when
// FoldingAvailable() is true.
uint32_t UpdateFolding(uint32_t Crc, const void* Data, size_t Len);

}  // namespace crc32_impl
