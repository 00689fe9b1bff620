#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "checksum.h"

// The checksum a publisher printed for a file, as a user pastes, types or
// drops it, or as a checksum file beside the file lists it.

struct TExpectedChecksum {
  TChecksum Kind = ckSHA256;
  QString Hex;         // upper case
  QString ListedName;  // the name its line lists, without "./" or "*"; empty for a bare checksum

  bool operator==(const TExpectedChecksum&) const = default;
};

// Every checksum line of a checksum file's text, in order: GNU ("<hex>  <name>",
// "<hex> *<name>", with coreutils' backslash escapes), BSD ("SHA256 (<name>) =
// <hex>", likewise MD5 and SHA1) and SFV ("<name> <8 hex>"). A PGP clear-signed
// text is read through its signed part. A line of a bare checksum counts too,
// with no name. Comments, blank lines and lines of no known form are skipped.
// A hex length that does not fit the form's algorithm makes the line no
// checksum line.
QList<TExpectedChecksum> ParseChecksumLines(const QString& Text);

// What the user gave as the expected checksum: a bare checksum (hexadecimal
// of any case, blanks around it ignored, its length telling the algorithm:
// 8 CRC-32, 32 MD5, 40 SHA-1, 64 SHA-256) or a line of a checksum file. Text
// of several checksum lines (a whole file pasted) gives the strongest one
// that lists FileBaseName. Nothing for text of no known form.
std::optional<TExpectedChecksum> ParseExpectedText(const QString& Text, const QString& FileBaseName);

// What a checksum file beside a file says of it.
struct TNeighbourChecksum {
  TExpectedChecksum Checksum;
  QString SourceName;  // the checksum file's own name, e.g. "SHA256SUMS"
};

// Looks beside FileName for a checksum file that lists it under its base name
// (with or without a leading "./" or "*"): "<file>.sha256", "<file>.sha256sum",
// "<file>.sha1", "<file>.md5", "<file>.sfv" (which may also hold the bare
// checksum), then SHA256SUMS, SHA1SUMS, MD5SUMS, CHECKSUM, CHECKSUMS,
// sha256sums.txt and md5sums.txt in the same folder. Of what is found, the
// strongest kind that Calculated allows wins; the first file in that order
// breaks a tie. Only regular files of at most 1 MiB are read, as UTF-8 text;
// one that is missing, unreadable, larger, binary or not text is skipped.
std::optional<TNeighbourChecksum> FindNeighbourChecksum(const QString& FileName, const QList<TChecksum>& Calculated);

// The largest checksum file FindNeighbourChecksum reads.
constexpr qint64 MaxChecksumFileSize = 1 << 20;

// The results of a finished run by TChecksum, upper-case hex; empty for
// a kind that was not calculated.
using TResultTexts = std::array<QString, ChecksumCount>;

enum TVerdictState { vsNone, vsMatch, vsMismatch, vsNotCalculated, vsNotAChecksum };

struct TVerdict {
  TVerdictState State = vsNone;
  TChecksum Kind = ckSHA256;
  QString Text;  // as shown: "Matches SHA-256", ...; empty for vsNone
};

// The expected text against the results of the last run that finished for
// the file (nothing when there is none to compare with), letter case
// ignored. Source, when not empty, names the checksum file the text came
// from: "Matches SHA-256 (from SHA256SUMS)".
TVerdict JudgeExpected(const QString& ExpectedText, const QString& FileBaseName,
                       const std::optional<TResultTexts>& Results, const QString& Source = QString());

// The line that gives Hex of FileBaseName away in the form checksum tools
// check: "<lower-case hex>  <name>" (GNU; with its escapes for a name that
// holds "\" or a new line), for CRC-32 the SFV line "<name> <HEX>".
QString ChecksumLine(TChecksum Kind, const QString& Hex, const QString& FileBaseName);
