#include "blake3engine.h"

#include <blake3.h>

#include <new>

namespace {

blake3_hasher* Hasher(unsigned char* Room) { return std::launder(reinterpret_cast<blake3_hasher*>(Room)); }

const blake3_hasher* Hasher(const unsigned char* Room) {
  return std::launder(reinterpret_cast<const blake3_hasher*>(Room));
}

// BLAKE3's C code detects the CPU's features on its first compression and
// stores them in a plain global: two threads hashing at once for the first
// time race on it. One hash under a static's guard does it before any hasher
// is handed out, so every later use only reads what was stored.
void DetectCpuFeaturesOnce() {
  static const bool Detected = [] {
    blake3_hasher Probe;
    blake3_hasher_init(&Probe);
    const uint8_t Byte = 0;
    blake3_hasher_update(&Probe, &Byte, 1);
    uint8_t Digest[BLAKE3_OUT_LEN];
    blake3_hasher_finalize(&Probe, Digest, sizeof Digest);
    return true;
  }();
  (void)Detected;
}

}  // namespace

TBlake3::TBlake3() {
  static_assert(sizeof(blake3_hasher) <= HasherRoom && alignof(blake3_hasher) <= HasherAlignment,
                "the room for blake3_hasher does not fit the installed blake3.h");
  static_assert(BLAKE3_OUT_LEN == Size);
  DetectCpuFeaturesOnce();
  blake3_hasher_init(new (FHasher) blake3_hasher);
}

void TBlake3::Reset() { blake3_hasher_reset(Hasher(FHasher)); }

void TBlake3::Update(const void* Data, size_t Len) {
  if (Len != 0) blake3_hasher_update(Hasher(FHasher), Data, Len);
}

TBlake3::TBytes TBlake3::Final() const {
  TBytes Bytes;
  blake3_hasher_finalize(Hasher(FHasher), Bytes.data(), Bytes.size());
  return Bytes;
}
