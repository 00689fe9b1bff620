#pragma once

#include <array>

// The checksums the program calculates, weakest first; the run feeds them in
// this order and the window shows them so.
enum TChecksum { ckCRC32, ckMD5, ckSHA1, ckSHA256 };

constexpr int ChecksumCount = 4;

// The length of a checksum in hex digits.
constexpr int ChecksumDigits(TChecksum Checksum) {
  constexpr std::array<int, ChecksumCount> Digits = {8, 32, 40, 64};
  return Digits[Checksum];
}

// As the window's boxes name them: "CRC32", "MD5", "SHA-1", "SHA-256".
constexpr const char* ChecksumName(TChecksum Checksum) {
  constexpr std::array<const char*, ChecksumCount> Names = {"CRC32", "MD5", "SHA-1", "SHA-256"};
  return Names[Checksum];
}
