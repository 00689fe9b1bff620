/*
 * Turns digests into hex and back, and puts each checksum's library behind TChecksumEngine.
 * MakeChecksumEngine reads the checksum's table row and builds the matching engine: CRC-32, an
 * OpenSSL digest, or a plain wrapper around BLAKE3 or XXH3. The CRC-32 and OpenSSL engines split
 * their input into parts of at most 1 GiB, because the calls beneath them take 32-bit lengths.
 * Final leaves the state as it is, so feeding may go on after it.
 */
#include "checksumengine.h"

#include <algorithm>
#include <cstring>

#include "blake3engine.h"
#include "crc32.h"
#include "xxhashengine.h"

// Only the first Size bytes count, so bytes left over past Size never affect equality, and two
// empty digests are equal.
bool TDigestBytes::operator==(const TDigestBytes& Other) const {
  return Size == Other.Size && std::equal(Bytes.begin(), Bytes.begin() + Size, Other.Bytes.begin());
}

std::string HexOf(const TDigestBytes& Digest, bool Upper) {
  const char* Digits = Upper ? "0123456789ABCDEF" : "0123456789abcdef";
  // Two hex digits per byte, high nibble first: the bytes {0x0a, 0x1b} give "0a1b", and an empty
  // digest gives "".
  std::string Text(size_t(Digest.Size) * 2, '0');
  for (size_t I = 0; I < Digest.Size; ++I) {
    Text[2 * I] = Digits[Digest.Bytes[I] >> 4];
    Text[2 * I + 1] = Digits[Digest.Bytes[I] & 0x0F];
  }
  return Text;
}

static int HexValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

TDigestBytes DigestOfHex(std::string_view Hex) {
  TDigestBytes Digest;
  // Rejects an empty text, an odd length, or more bytes than the longest result (64 bytes, i.e.
  // 128 digits). Each of these returns a digest of Size 0.
  if (Hex.empty() || Hex.size() % 2 != 0 || Hex.size() / 2 > Digest.Bytes.size()) return {};
  for (size_t I = 0; I < Hex.size() / 2; ++I) {
    const int High = HexValue(Hex[2 * I]), Low = HexValue(Hex[2 * I + 1]);
    if (High < 0 || Low < 0) return {};
    Digest.Bytes[I] = uint8_t(High << 4 | Low);
  }
  Digest.Size = uint8_t(Hex.size() / 2);
  return Digest;
}

namespace {

template <size_t N>
TDigestBytes BytesOf(const std::array<uint8_t, N>& Result) {
  // Checked at compile time, so a wider engine result cannot overrun Bytes.
  static_assert(N <= MaxDigestBytes());
  TDigestBytes Digest;
  std::copy(Result.begin(), Result.end(), Digest.Bytes.begin());
  Digest.Size = uint8_t(N);
  return Digest;
}

class TCRC32Engine final : public TChecksumEngine {
 public:
  void Update(const uint8_t* Data, size_t Len) override {
    // UpdateCRC32 takes 32-bit lengths; pieces are far smaller, but a caller may not be.
    while (Len > 0) {
      // Parts are capped at 1u << 30 bytes: 3 GiB goes through as three calls of 1 GiB each.
      const uint32_t Part = uint32_t(std::min<size_t>(Len, 1u << 30));
      FCrc = UpdateCRC32(FCrc, Data, Part);
      Data += Part;
      Len -= Part;
    }
  }
  TDigestBytes Final() override {
    // Applies the final complement that UpdateCRC32 leaves out, then stores the value high byte
    // first. A CRC of 0xCBF43926 therefore prints as "cbf43926".
    const uint32_t Crc = FCrc ^ 0xFFFFFFFFu;
    return BytesOf(std::array<uint8_t, 4>{uint8_t(Crc >> 24), uint8_t(Crc >> 16), uint8_t(Crc >> 8), uint8_t(Crc)});
  }

 private:
  uint32_t FCrc = 0xFFFFFFFF;
};

class TOpenSSLEngine final : public TChecksumEngine {
 public:
  explicit TOpenSSLEngine(THashAlg Alg) : FDigest(Alg) {
    // A digest that fails to start throws here, so MakeChecksumEngine passes the EEngineError to
    // its caller.
    if (!FDigest.Started()) throw EEngineError(HashErrorText());
  }
  void Update(const uint8_t* Data, size_t Len) override {
    while (Len > 0) {
      const uint32_t Part = uint32_t(std::min<size_t>(Len, 1u << 30));
      if (!FDigest.Update(Data, Part)) throw EEngineError("OpenSSL failed: " + HashErrorText());
      Data += Part;
      Len -= Part;
    }
  }
  TDigestBytes Final() override {
    TDigestBytes Digest;
    static_assert(MaxHashSize <= MaxDigestBytes());
    if (!FDigest.Result(Digest.Bytes.data(), uint32_t(Digest.Bytes.size())))
      throw EEngineError("OpenSSL failed: " + HashErrorText());
    // The size comes from the algorithm, not from the buffer size that Result was given.
    Digest.Size = uint8_t(HashSizes[FDigest.Alg()]);
    return Digest;
  }
  const EVP_MD_CTX* DigestContext() const override { return FDigest.Context(); }

 private:
  TDigest FDigest;
};

// BLAKE3 and the XXH3 pair share one shape.
template <class TEngine>
class TPlainEngine final : public TChecksumEngine {
 public:
  void Update(const uint8_t* Data, size_t Len) override { FEngine.Update(Data, Len); }
  TDigestBytes Final() override { return BytesOf(FEngine.Final()); }

 private:
  TEngine FEngine;
};

}  // namespace

std::unique_ptr<TChecksumEngine> MakeChecksumEngine(TChecksum Checksum) {
  const TChecksumKind& Kind = KindOf(Checksum);
  std::unique_ptr<TChecksumEngine> Engine;
  switch (Kind.Engine) {
    case ekCRC32: Engine = std::make_unique<TCRC32Engine>(); break;
    case ekDigest: Engine = std::make_unique<TOpenSSLEngine>(Kind.Digest); break;
    case ekBLAKE3: Engine = std::make_unique<TPlainEngine<TBlake3>>(); break;
    case ekXXH3: Engine = std::make_unique<TPlainEngine<TXXH3>>(); break;
    case ekXXH128: Engine = std::make_unique<TPlainEngine<TXXH128>>(); break;
  }
  return Engine;
}
