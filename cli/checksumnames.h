#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

#include "checksum.h"

// The checksum -a names: the table's Name ("SHA-256"), its OptionName, its
// tags, or the short name below, letter case ignored.
std::optional<TChecksum> ChecksumNamed(const QString& Text);
// The name coreutils would give it: lower case, without a dash that follows
// letters alone ("sha256", "sha3-256", "blake2b", "xxh128").
QString ShortChecksumName(const TChecksumKind& Kind);
// Every short name, in the table's order.
QStringList ShortChecksumNames();

// How a hashing line is written.
struct THashLineForm {
  bool Tag = false;     // the BSD line "<tag> (<name>) = <hex>"
  bool Binary = false;  // "<hex> *<name>"
  bool Zero = false;    // ended by NUL, the name as it is
};

// The line the tool that stands for Kind prints: sha256sum, md5sum,
// sha512sum, b2sum (coreutils' escapes for "\", a line feed and a carriage
// return), b3sum (which leaves a carriage return alone), xxhsum (its tagged
// XXH3, "stdin" for standard input). Name "-" is standard input.
QByteArray HashLine(const TChecksumKind& Kind, QByteArrayView Digest, const QString& Name, const THashLineForm& Form);
