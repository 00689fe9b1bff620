#pragma once

#include <array>

// The checksums the program calculates, weakest first, with the 512-bit
// digests after SHA-256; the run feeds them in this order and the window
// shows them so.
enum TChecksum { ckCRC32, ckMD5, ckSHA1, ckSHA256, ckSHA512, ckBLAKE2b };

constexpr int ChecksumCount = 6;

// The length of a checksum in hex digits.
constexpr int ChecksumDigits(TChecksum Checksum) {
  constexpr std::array<int, ChecksumCount> Digits = {8, 32, 40, 64, 128, 128};
  return Digits[Checksum];
}

// As the window's boxes name them: "CRC32", "MD5", "SHA-1", "SHA-256",
// "SHA-512", "BLAKE2b".
constexpr const char* ChecksumName(TChecksum Checksum) {
  constexpr std::array<const char*, ChecksumCount> Names = {"CRC32", "MD5", "SHA-1", "SHA-256", "SHA-512", "BLAKE2b"};
  return Names[Checksum];
}
