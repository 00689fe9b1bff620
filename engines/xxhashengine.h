#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// The XXH3 checksums of libxxhash: XXH3 (64-bit) and XXH128, with the
// default secret and no seed, as xxhsum -H3 and -H2 print them. Their bytes
// are the canonical (big-endian) form, whose hex is what xxhsum prints.

struct XXH3_state_s;

namespace xxhash_detail {

struct TStateDeleter {
  void operator()(XXH3_state_s* State) const;
};

// The streaming state both share; allocated by libxxhash (it is 64-byte
// aligned), std::bad_alloc when there is no memory for it.
class TXXH3State {
 public:
  TXXH3State(const TXXH3State&) = delete;
  TXXH3State& operator=(const TXXH3State&) = delete;

 protected:
  TXXH3State();
  ~TXXH3State() = default;
  XXH3_state_s* State() const { return FState.get(); }

 private:
  std::unique_ptr<XXH3_state_s, TStateDeleter> FState;
};

}  // namespace xxhash_detail

class TXXH3 : private xxhash_detail::TXXH3State {
 public:
  static constexpr size_t Size = 8;
  using TBytes = std::array<uint8_t, Size>;

  TXXH3();
  // Forgets everything fed so far.
  void Reset();
  void Update(const void* Data, size_t Len);
  // The checksum of everything fed so far; feeding may go on afterwards.
  TBytes Final() const;
};

class TXXH128 : private xxhash_detail::TXXH3State {
 public:
  static constexpr size_t Size = 16;
  using TBytes = std::array<uint8_t, Size>;

  TXXH128();
  void Reset();
  void Update(const void* Data, size_t Len);
  TBytes Final() const;
};
