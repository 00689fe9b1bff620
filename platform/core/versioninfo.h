#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The fixed part of a version record: four 16-bit numbers in two 32-bit
// halves (major.minor in FileVersionMS, release.build in FileVersionLS).
struct TFixedFileInfo {
  uint32_t Signature;  // 0xFEEF04BD
  uint32_t StrucVersion;
  uint32_t FileVersionMS;
  uint32_t FileVersionLS;
  uint32_t ProductVersionMS;
  uint32_t ProductVersionLS;
  uint32_t FileFlagsMask;
  uint32_t FileFlags;
  uint32_t FileOS;
  uint32_t FileType;
  uint32_t FileSubtype;
  uint32_t FileDateMS;
  uint32_t FileDateLS;
};
static_assert(sizeof(TFixedFileInfo) == 52);

// The version record embedded in an executable (an ELF note written by
// dulo_embed_version_record); nothing when the file has none or cannot be read.
std::optional<TFixedFileInfo> ReadFixedFileInfo(const QString& ExeFile);

// A file version as its four numbers, major.minor.release.build.
struct TFileVersion {
  unsigned Major = 0, Minor = 0, Release = 0, Build = 0;

  // The version without its build number: "1.0.0" for 1.0.0.3.
  QString ReleaseText() const;
};

// The file version of ExeFile's version record; nothing when it has none.
std::optional<TFileVersion> ReadFileVersion(const QString& ExeFile);
