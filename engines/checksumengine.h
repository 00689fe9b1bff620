#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "checksum.h"

// The bytes of one checksum's result, in the order its hex is printed.
struct TDigestBytes {
  std::array<uint8_t, MaxDigestBytes()> Bytes{};
  uint8_t Size = 0;  // 0: none

  bool Empty() const { return Size == 0; }
  const uint8_t* Data() const { return Bytes.data(); }
  bool operator==(const TDigestBytes& Other) const;
};

// The results of one run by TChecksum; empty for one not calculated.
using TChecksumResults = std::array<TDigestBytes, ChecksumCount>;

// Hex digits of Digest: "0a1b..." or, Upper, "0A1B...".
std::string HexOf(const TDigestBytes& Digest, bool Upper);
// The bytes Hex gives (either case); empty for anything but an even run of hex digits.
TDigestBytes DigestOfHex(std::string_view Hex);

// One checksum in progress, fed the file's pieces in order.
class TChecksumEngine {
 public:
  virtual ~TChecksumEngine() = default;
  virtual void Update(const uint8_t* Data, size_t Len) = 0;
  // The result of everything fed so far; feeding may go on afterwards.
  virtual TDigestBytes Final() = 0;
  // OpenSSL's context of what was fed, for work that goes on from the same
  // digest (a signature over the file); null for an engine not of OpenSSL.
  virtual const EVP_MD_CTX* DigestContext() const { return nullptr; }
};

// A checksum engine that could not start or failed, with the library's reason.
class EEngineError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The engine of Checksum, as its row in the table says. EEngineError when
// its library does not offer it (an OpenSSL without the algorithm).
std::unique_ptr<TChecksumEngine> MakeChecksumEngine(TChecksum Checksum);
