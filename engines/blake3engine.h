#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// BLAKE3 with its default 256-bit output, as b3sum prints it, computed by
// the official C implementation (SSE2 to AVX-512, chosen at run time).
class TBlake3 {
 public:
  static constexpr size_t Size = 32;
  using TBytes = std::array<uint8_t, Size>;

  TBlake3();
  TBlake3(const TBlake3&) = delete;
  TBlake3& operator=(const TBlake3&) = delete;

  // Forgets everything fed so far.
  void Reset();
  void Update(const void* Data, size_t Len);
  // The digest of everything fed so far; feeding may go on afterwards.
  TBytes Final() const;

 private:
  // Room for a blake3_hasher, held here so that callers need not see
  // blake3.h; blake3engine.cpp checks that it fits.
  static constexpr size_t HasherRoom = 1912;
  static constexpr size_t HasherAlignment = 8;
  alignas(HasherAlignment) unsigned char FHasher[HasherRoom];
};
