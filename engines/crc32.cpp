#include "crc32.h"

#include "crc32_impl.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define DULO_CRC32_FOLDING 1
#endif

namespace {

constexpr uint32_t Polynomial = 0xEDB88320;

constexpr std::array<uint32_t, 256> MakeCRC32Table() {
  std::array<uint32_t, 256> Table{};
  for (uint32_t I = 0; I < 256; ++I) {
    uint32_t Value = I;
    for (int Round = 0; Round < 8; ++Round) Value = (Value >> 1) ^ ((Value & 1) ? Polynomial : 0);
    Table[I] = Value;
  }
  return Table;
}

}  // namespace

constexpr std::array<uint32_t, 256> CRC32Table = MakeCRC32Table();
static_assert(CRC32Table[1] == 0x77073096);
static_assert(CRC32Table[255] == 0x2D02EF8D);

namespace {

// Table K gives the CRC of byte i followed by K zero bytes, so sixteen
// lookups advance the CRC over sixteen bytes at once.
constexpr int SliceCount = 16;
using TSlicingTables = std::array<std::array<uint32_t, 256>, SliceCount>;

constexpr TSlicingTables MakeSlicingTables() {
  TSlicingTables Tables{};
  Tables[0] = CRC32Table;
  for (int K = 1; K < SliceCount; ++K)
    for (int I = 0; I < 256; ++I) {
      const uint32_t Previous = Tables[K - 1][I];
      Tables[K][I] = (Previous >> 8) ^ CRC32Table[Previous & 0xFF];
    }
  return Tables;
}

constexpr TSlicingTables SlicingTables = MakeSlicingTables();

// Byte order independent; compilers turn it into one load where they can.
inline uint32_t LoadLittleEndian32(const uint8_t* P) {
  return uint32_t(P[0]) | uint32_t(P[1]) << 8 | uint32_t(P[2]) << 16 | uint32_t(P[3]) << 24;
}

inline uint32_t Lookup4(int FirstTable, uint32_t Word) {
  const auto& T = SlicingTables;
  return T[FirstTable + 3][Word & 0xFF] ^ T[FirstTable + 2][(Word >> 8) & 0xFF] ^
         T[FirstTable + 1][(Word >> 16) & 0xFF] ^ T[FirstTable][Word >> 24];
}

#ifdef DULO_CRC32_FOLDING

#define DULO_FOLDING_TARGET __attribute__((target("pclmul,sse4.1")))

DULO_FOLDING_TARGET inline __m128i Load(const uint8_t* P) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
}

// Carries Lane forward over the distance that Constants encode and adds it
// to the data found there.
DULO_FOLDING_TARGET inline __m128i Fold(__m128i Lane, __m128i Constants, __m128i Next) {
  const __m128i Low = _mm_clmulepi64_si128(Lane, Constants, 0x00);
  const __m128i High = _mm_clmulepi64_si128(Lane, Constants, 0x11);
  return _mm_xor_si128(_mm_xor_si128(Low, High), Next);
}

// Folding after Intel's "Fast CRC Computation for Generic Polynomials Using
// PCLMULQDQ", in the bit-reflected domain: four 128-bit lanes are folded
// 64 bytes ahead, merged into one, then reduced to 32 bits (Barrett).
// Len is at least 64 and a multiple of 16.
DULO_FOLDING_TARGET uint32_t FoldBlocks(uint32_t Crc, const uint8_t* Data, size_t Len) {
  const __m128i K1K2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);     // x^(512+32), x^(512-32) mod P
  const __m128i K3K4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);     // x^(128+32), x^(128-32) mod P
  const __m128i K5 = _mm_set_epi64x(0, 0x0163cd6124);                  // x^64 mod P
  const __m128i Barrett = _mm_set_epi64x(0x01f7011641, 0x01db710641);  // mu, P
  const __m128i Low32Mask = _mm_setr_epi32(~0, 0, ~0, 0);

  __m128i X1 = _mm_xor_si128(Load(Data), _mm_cvtsi32_si128(static_cast<int>(Crc)));
  __m128i X2 = Load(Data + 16);
  __m128i X3 = Load(Data + 32);
  __m128i X4 = Load(Data + 48);
  Data += 64;
  Len -= 64;

  while (Len >= 64) {
    X1 = Fold(X1, K1K2, Load(Data));
    X2 = Fold(X2, K1K2, Load(Data + 16));
    X3 = Fold(X3, K1K2, Load(Data + 32));
    X4 = Fold(X4, K1K2, Load(Data + 48));
    Data += 64;
    Len -= 64;
  }

  X1 = Fold(X1, K3K4, X2);
  X1 = Fold(X1, K3K4, X3);
  X1 = Fold(X1, K3K4, X4);
  while (Len >= 16) {
    X1 = Fold(X1, K3K4, Load(Data));
    Data += 16;
    Len -= 16;
  }

  // 128 bits down to 64, then to the 32-bit remainder.
  __m128i X2r = _mm_clmulepi64_si128(X1, K3K4, 0x10);
  X1 = _mm_xor_si128(_mm_srli_si128(X1, 8), X2r);
  X2r = _mm_srli_si128(X1, 4);
  X1 = _mm_and_si128(X1, Low32Mask);
  X1 = _mm_xor_si128(_mm_clmulepi64_si128(X1, K5, 0x00), X2r);

  X2r = _mm_and_si128(X1, Low32Mask);
  X2r = _mm_clmulepi64_si128(X2r, Barrett, 0x10);
  X2r = _mm_and_si128(X2r, Low32Mask);
  X2r = _mm_clmulepi64_si128(X2r, Barrett, 0x00);
  X1 = _mm_xor_si128(X1, X2r);
  return static_cast<uint32_t>(_mm_extract_epi32(X1, 1));
}

#endif

using TUpdate = uint32_t (*)(uint32_t, const void*, size_t);

TUpdate ChooseUpdate() {
  return crc32_impl::FoldingAvailable() ? crc32_impl::UpdateFolding : crc32_impl::UpdateSlicing;
}

}  // namespace

namespace crc32_impl {

uint32_t UpdateSlicing(uint32_t Crc, const void* Data, size_t Len) {
  const auto* P = static_cast<const uint8_t*>(Data);
  while (Len >= 16) {
    Crc = Lookup4(12, LoadLittleEndian32(P) ^ Crc) ^ Lookup4(8, LoadLittleEndian32(P + 4)) ^
          Lookup4(4, LoadLittleEndian32(P + 8)) ^ Lookup4(0, LoadLittleEndian32(P + 12));
    P += 16;
    Len -= 16;
  }
  while (Len-- > 0) Crc = (Crc >> 8) ^ CRC32Table[(Crc ^ *P++) & 0xFF];
  return Crc;
}

bool FoldingAvailable() {
#ifdef DULO_CRC32_FOLDING
  __builtin_cpu_init();
  return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
#else
  return false;
#endif
}

uint32_t UpdateFolding(uint32_t Crc, const void* Data, size_t Len) {
#ifdef DULO_CRC32_FOLDING
  // Below one 64-byte block the set-up costs more than the table loop.
  if (Len >= 64) {
    const size_t Folded = Len & ~size_t{15};
    Crc = FoldBlocks(Crc, static_cast<const uint8_t*>(Data), Folded);
    Data = static_cast<const uint8_t*>(Data) + Folded;
    Len -= Folded;
  }
#endif
  return UpdateSlicing(Crc, Data, Len);
}

}  // namespace crc32_impl

uint32_t UpdateCRC32(uint32_t Crc, const void* Data, uint32_t Len) {
  // Chosen once per process; the CPU does not change under us.
  static const TUpdate Update = ChooseUpdate();
  return Update(Crc, Data, Len);
}
