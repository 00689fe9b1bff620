#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "digest.h"

// The checksums the program calculates. The values only index the table
// below: the order in which runs feed them, windows show them and verdicts
// weigh them is the table's, never the enumeration's.
enum TChecksum : uint8_t {
  ckCRC32,
  ckMD5,
  ckSHA1,
  ckSHA256,
  ckSHA512,
  ckBLAKE2b,
  ckSHA384,
  ckSHA3_256,
  ckSHA3_512,
  ckBLAKE3,
  ckXXH3,
  ckXXH128,
};
constexpr int ChecksumCount = 12;

// A set of checksums, one bit per TChecksum.
using TChecksumSet = uint32_t;
static_assert(ChecksumCount <= 32);
constexpr TChecksumSet ChecksumBit(TChecksum Checksum) { return TChecksumSet(1u) << Checksum; }
constexpr bool Contains(TChecksumSet Set, TChecksum Checksum) { return (Set & ChecksumBit(Checksum)) != 0; }
constexpr TChecksumSet AllChecksums = (TChecksumSet(1u) << ChecksumCount) - 1;

// How a checksum's engine is made.
enum TEngineKind : uint8_t {
  ekCRC32,   // crc32.h
  ekDigest,  // OpenSSL, through digest.h: TChecksumKind::Digest
  ekBLAKE3,  // blake3engine.h
  ekXXH3,    // xxhashengine.h
  ekXXH128,
};

// How a checksum line gives a checksum away, for the tools that check it:
// GNU "<hex>  <name>" where its length alone tells the tool what it is,
// the BSD line "<tag> (<name>) = <hex>" where it does not, SFV for CRC-32.
enum TLineForm : uint8_t { lfGNU, lfTagged, lfSFV };

// Marks a text of the table for translation without Qt: lupdate reads it as
// QT_TRANSLATE_NOOP (-tr-function-alias QT_TRANSLATE_NOOP+=TABLE_TEXT), and the
// window translates it in Context where it shows it.
#define TABLE_TEXT(Context, Text) Text

struct TChecksumKind {
  TChecksum Checksum;
  const char* Name;        // as the windows and verdicts name it: "SHA-256"
  const char* OptionName;  // its value in the settings store: "SHA256"
  const char* Caption;     // its box, with the access key: "SHA-&256"
  int Digits;              // hex digits of the result
  // The BSD tags and "<tag>:" prefixes that name it, upper case, "|" between.
  const char* Tags;
  const char* WrittenTag;  // as its BSD lines write the tag: "SHA512", "BLAKE2b"
  TLineForm Form;
  // Checksum-file names that imply it, lower case, "|" between: parts of
  // the name ("sha256" in SHA256SUMS, sha256sum.txt, CHECKSUM.SHA256-...)
  // and, with a "." first, the extensions of "<file>.<ext>".
  const char* NameParts;
  const char* Extensions;        // "<file>.<ext>" beside the file, lower case, "|" between: ".sha256|.sha256sum"
  const char* ChecksumFileName;  // a checksum file of it by custom: "SHA256SUMS"
  int Strength;                  // higher decides first; unique
  // CPU seconds per GB on 64 KiB pieces with and without the CPU's SHA
  // extensions (bench_engines' BM_Checksum, the latter with OpenSSL told
  // OPENSSL_ia32cap=":~0x20000000"; AMD EPYC, OpenSSL 3.0): only order and
  // ratio matter.
  double CostWithSHA, CostWithoutSHA;
  bool FirstStart;   // on at a first start
  bool DesignedRow;  // the checksum window always shows its row
  TEngineKind Engine;
  THashAlg Digest;  // for ekDigest
};

// Every checksum, in the order the windows show them and a run feeds them:
// the designed rows first.
inline constexpr std::array<TChecksumKind, ChecksumCount> Checksums = {{
    {ckCRC32, "CRC32", "CRC32", TABLE_TEXT("Checksums", "&CRC32"), 8, "CRC32|CRC-32", "CRC32", lfSFV, "crc32|sfv",
     ".sfv|.crc32", "checksums.sfv", 10, 0.075, 0.08, true, true, ekCRC32, haMD5},
    {ckMD5, "MD5", "MD5", TABLE_TEXT("Checksums", "&MD5"), 32, "MD5", "MD5", lfGNU, "md5", ".md5|.md5sum", "MD5SUMS",
     40, 1.42, 1.45, true, true, ekDigest, haMD5},
    {ckSHA1, "SHA-1", "SHA", TABLE_TEXT("Checksums", "&SHA-1"), 40, "SHA1|SHA-1", "SHA1", lfGNU, "sha1",
     ".sha1|.sha1sum", "SHA1SUMS", 50, 0.58, 0.89, true, true, ekDigest, haSHA1},
    {ckSHA256, "SHA-256", "SHA256", TABLE_TEXT("Checksums", "SHA-&256"), 64, "SHA256|SHA-256|SHA2-256", "SHA256", lfGNU,
     "sha256", ".sha256|.sha256sum", "SHA256SUMS", 60, 0.62, 1.96, true, true, ekDigest, haSHA256},
    {ckSHA512, "SHA-512", "SHA512", TABLE_TEXT("Checksums", "SHA-&512"), 128, "SHA512|SHA-512|SHA2-512", "SHA512",
     lfTagged, "sha512", ".sha512|.sha512sum", "SHA512SUMS", 100, 1.08, 1.08, false, true, ekDigest, haSHA512},
    {ckBLAKE2b, "BLAKE2b", "BLAKE2b", TABLE_TEXT("Checksums", "&BLAKE2b"), 128, "BLAKE2B|BLAKE2B-512", "BLAKE2b",
     lfTagged, "blake2|b2sum", ".b2|.blake2b", "B2SUMS", 110, 0.9, 0.9, false, true, ekDigest, haBLAKE2b512},
    {ckSHA384, "SHA-384", "SHA384", TABLE_TEXT("Checksums", "SHA-38&4"), 96, "SHA384|SHA-384|SHA2-384", "SHA384", lfGNU,
     "sha384", ".sha384|.sha384sum", "SHA384SUMS", 90, 1.08, 1.08, false, false, ekDigest, haSHA384},
    {ckSHA3_256, "SHA3-256", "SHA3-256", TABLE_TEXT("Checksums", "SH&A3-256"), 64, "SHA3-256", "SHA3-256", lfTagged,
     "sha3-256|sha3_256", ".sha3-256|.sha3", "SHA3-256SUMS", 80, 2.0, 2.0, false, false, ekDigest, haSHA3_256},
    {ckSHA3_512, "SHA3-512", "SHA3-512", TABLE_TEXT("Checksums", "S&HA3-512"), 128, "SHA3-512", "SHA3-512", lfTagged,
     "sha3-512|sha3_512", ".sha3-512", "SHA3-512SUMS", 120, 3.8, 3.8, false, false, ekDigest, haSHA3_512},
    {ckBLAKE3, "BLAKE3", "BLAKE3", TABLE_TEXT("Checksums", "BLA&KE3"), 64, "BLAKE3", "BLAKE3", lfGNU, "blake3|b3sum",
     ".b3|.blake3", "B3SUMS", 70, 0.13, 0.13, false, false, ekBLAKE3, haMD5},
    {ckXXH3, "XXH3", "XXH3", TABLE_TEXT("Checksums", "&XXH3"), 16, "XXH3|XXH3_64|XXH3-64", "XXH3", lfTagged, "xxh3",
     ".xxh3", "XXH3SUMS", 20, 0.015, 0.015, false, false, ekXXH3, haMD5},
    {ckXXH128, "XXH128", "XXH128", TABLE_TEXT("Checksums", "XXH12&8"), 32, "XXH128|XXH3_128|XXH3-128", "XXH128", lfGNU,
     "xxh128", ".xxh128", "XXH128SUMS", 30, 0.015, 0.015, false, false, ekXXH128, haMD5},
}};

// Checksums that lines and files name but the program does not calculate:
// "SHA-224 is not offered" rather than a false mismatch. Those marked Plain
// are what a line of their length that names no algorithm is when it
// matches nothing calculated: xxhsum writes XXH64 as bare GNU lines, its XXH3
// always tagged.
struct TOtherChecksum {
  const char* Name;
  int Digits;
  const char* Tags;       // as in TChecksumKind
  const char* NameParts;  // as in TChecksumKind
  bool Plain;
  // The checksum of which it is a shorter output, whose files hold it too:
  // b2sum -l 256 writes BLAKE2b-256 into B2SUMS. -1 for none.
  int ShorterFormOf = -1;
};
inline constexpr TOtherChecksum OtherChecksums[] = {
    {"SHA-224", 56, "SHA224|SHA-224|SHA2-224", "sha224", false},
    {"SHA3-224", 56, "SHA3-224", "sha3-224", false},
    {"SHA3-384", 96, "SHA3-384", "sha3-384", false},
    {"BLAKE2b-256", 64, "BLAKE2B-256", "", false, ckBLAKE2b},
    {"BLAKE2b-384", 96, "BLAKE2B-384", "", false, ckBLAKE2b},
    {"BLAKE2s", 64, "BLAKE2S|BLAKE2S-256", "blake2s|b2s", false},
    {"XXH64", 16, "XXH64", "xxh64", true},
    {"XXH32", 8, "XXH32", "xxh32", false},
};

constexpr const TChecksumKind& KindOf(TChecksum Checksum) {
  for (const TChecksumKind& Kind : Checksums)
    if (Kind.Checksum == Checksum) return Kind;
  return Checksums[0];
}

constexpr int ChecksumDigits(TChecksum Checksum) { return KindOf(Checksum).Digits; }
constexpr int ChecksumBytes(TChecksum Checksum) { return ChecksumDigits(Checksum) / 2; }
constexpr const char* ChecksumName(TChecksum Checksum) { return KindOf(Checksum).Name; }

// The checksums a first start turns on.
constexpr TChecksumSet FirstStartChecksums() {
  TChecksumSet Set = 0;
  for (const TChecksumKind& Kind : Checksums)
    if (Kind.FirstStart) Set |= ChecksumBit(Kind.Checksum);
  return Set;
}

// The longest result, in bytes.
constexpr int MaxDigestBytes() {
  int Most = 0;
  for (const TChecksumKind& Kind : Checksums) Most = Kind.Digits / 2 > Most ? Kind.Digits / 2 : Most;
  return Most;
}

namespace checksum_detail {
constexpr bool TableIsWhole() {
  for (int I = 0; I < ChecksumCount; ++I) {
    int Rows = 0;
    for (const TChecksumKind& Kind : Checksums) {
      if (Kind.Checksum == I) ++Rows;
      for (const TChecksumKind& Other : Checksums)
        if (&Other != &Kind && (Other.Strength == Kind.Strength || std::string_view(Other.Name) == Kind.Name ||
                                std::string_view(Other.OptionName) == Kind.OptionName))
          return false;
    }
    if (Rows != 1) return false;
  }
  for (const TChecksumKind& Kind : Checksums)
    if (Kind.Digits <= 0 || Kind.Digits % 2 != 0 || Kind.Tags[0] == '\0') return false;
  return true;
}
}  // namespace checksum_detail
static_assert(checksum_detail::TableIsWhole(), "every checksum has one row, and no two share a name or a rank");
