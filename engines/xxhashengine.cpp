#include "xxhashengine.h"

#include <xxhash.h>
#if defined(__x86_64__)
// The library's plain calls use SSE2 alone on x86-64; its dispatching ones
// choose AVX2 or AVX-512 where the CPU has them (what xxhsum uses).
#include <xxh_x86dispatch.h>
#endif

#include <cstring>
#include <new>

namespace xxhash_detail {

void TStateDeleter::operator()(XXH3_state_s* State) const { XXH3_freeState(State); }

TXXH3State::TXXH3State() : FState(XXH3_createState()) {
  if (!FState) throw std::bad_alloc();
}

}  // namespace xxhash_detail

// The library's calls fail only on a missing state or on no data with a
// length, neither of which reaches them here.

TXXH3::TXXH3() { Reset(); }

void TXXH3::Reset() { XXH3_64bits_reset(State()); }

void TXXH3::Update(const void* Data, size_t Len) {
  if (Len != 0) XXH3_64bits_update(State(), Data, Len);
}

TXXH3::TBytes TXXH3::Final() const {
  XXH64_canonical_t Canonical;
  XXH64_canonicalFromHash(&Canonical, XXH3_64bits_digest(State()));
  static_assert(sizeof Canonical.digest == Size);
  TBytes Bytes;
  std::memcpy(Bytes.data(), Canonical.digest, Size);
  return Bytes;
}

TXXH128::TXXH128() { Reset(); }

void TXXH128::Reset() { XXH3_128bits_reset(State()); }

void TXXH128::Update(const void* Data, size_t Len) {
  if (Len != 0) XXH3_128bits_update(State(), Data, Len);
}

TXXH128::TBytes TXXH128::Final() const {
  XXH128_canonical_t Canonical;
  XXH128_canonicalFromHash(&Canonical, XXH3_128bits_digest(State()));
  static_assert(sizeof Canonical.digest == Size);
  TBytes Bytes;
  std::memcpy(Bytes.data(), Canonical.digest, Size);
  return Bytes;
}
