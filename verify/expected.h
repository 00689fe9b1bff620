#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <optional>

#include "checksum.h"
#include "signature.h"

// The checksum a publisher printed for a file, as a user pastes, types or
// drops it, or as a checksum file lists it.

struct TExpectedChecksum {
  TChecksum Kind = ckSHA256;
  QString Hex;         // upper case, without the blanks of a grouped form
  QString ListedName;  // the name its line lists, escapes undone, without "./"; empty for a bare checksum
  // A checksum of a known algorithm that Ombrisk does not calculate, by its
  // name ("SHA-384"); Kind then means nothing.
  QString NotOffered;
  // 128 digits that neither the line's form nor its checksum file's name
  // labels: SHA-512 or BLAKE2b. Kind is then ckSHA512.
  bool Unlabelled = false;
  bool DotSlash = false;  // the line lists the name after "./", as "sha256sum -c" then names it too

  bool operator==(const TExpectedChecksum&) const = default;
};

// Every checksum line of a text, in order:
// - a bare checksum, its length telling the algorithm (8 CRC-32, 32 MD5,
//   40 SHA-1, 64 SHA-256, 128 SHA-512 or BLAKE2b; 56 and 96 as not
//   offered), also in groups of at most 16 digits separated by single
//   blanks ("37031291 6a08cb07 ..."), or after the algorithm's name and a
//   colon ("sha256:<hex>", "SHA256: <hex>", "blake2b:<hex>");
// - GNU: "<hex>  <name>", "<hex> *<name>", "<hex> <name>", with coreutils'
//   escapes ("\" before the line, "\\", "\n" and "\r" in the name);
// - BSD: "SHA256 (<name>) = <hex>" (likewise MD5, SHA1, CRC32, SHA512,
//   BLAKE2b; SHA224, SHA384, BLAKE2b-256 and BLAKE2b-384 as not offered),
//   with the same escapes;
// - SFV: "<name> <8 hex>", only when the line cannot be a grouped checksum.
// A PGP clear-signed text is read through its signed parts only. Comments,
// blank lines and lines of no known form are skipped; a line whose form names
// the algorithm but whose length does not fit it is no checksum line.
// Invisible characters around a line (no-break and zero-width spaces, a BOM)
// are ignored where they cannot be part of a name.
// The checksum file's name, when the text is one, labels what 128 digits
// its lines leave unlabelled (SHA512SUMS, b2sums.txt: see ExpectationBeside);
// in a BLAKE2b file, 64 and 96 digits are BLAKE2b-256 and BLAKE2b-384.
QList<TExpectedChecksum> ParseChecksumLines(QStringView Text, const QString& ChecksumFileName = QString());
// The same lines one at a time, for a long list that should not be held
// twice; stops once Visit returns false.
void ForEachChecksumLine(QStringView Text, const QString& ChecksumFileName,
                         const std::function<bool(TExpectedChecksum&& Checksum)>& Visit);

// The largest checksum file that is read, the most files read beside a
// file, and the most bytes read for one search beside a file.
constexpr qint64 MaxChecksumFileSize = 1 << 20;
constexpr int MaxChecksumCandidates = 32;
constexpr qint64 MaxChecksumBytes = 4 << 20;

// A checksum line that concerns the file, and the checksum file it came
// from (empty for text the user gave).
struct TClaim {
  TExpectedChecksum Checksum;
  QString Source;

  bool operator==(const TClaim&) const = default;
};

enum TExpectationOrigin {
  eoText,        // typed, pasted or dropped text
  eoChosenFile,  // a checksum file the user dropped or chose
  eoBeside,      // the checksum files found beside the file
};

// What the user or the checksum files expect of one file.
struct TExpectation {
  TExpectationOrigin Origin = eoText;
  bool Blank = true;        // text: nothing but blanks was given
  QList<TClaim> Claims;     // the lines for the file (bare ones included where they may stand for it), in order
  qsizetype LineCount = 0;  // checksum lines read, of any file
  QString OtherName;        // when the only line read lists another file: its name
  QString Source;           // a chosen file: its name
  QString Error;            // a chosen file that could not be read: what to tell the user
  QStringList Read;         // beside: the checksum files read, in the order read
  // Checksum files: the signature of each one whose lines concern the file,
  // in the order read. A file whose signature is bad gives no claims.
  QList<TSignature> Signatures;
};

// Text the user gave for the file named FileBaseName; its lines concern the
// file when they are bare or name it (also as the last part of a path, or
// with blanks after it).
TExpectation ExpectationOfText(const QString& Text, const QString& FileBaseName);

// A checksum file the user chose for the file, read as ExpectationOfText
// reads text; one that cannot be read (not a regular file, larger than
// MaxChecksumFileSize, not UTF-8 text) gives an Error naming it. When its
// lines concern the file, its signature is checked (CheckChecksumFile): of a
// clear-signed file only what the signature covers counts. Blocks for as long
// as gpg takes, at most its time limit; Cancelled, when set, stops the wait.
TExpectation ExpectationOfFile(const QString& ChecksumFileName, const QString& FileBaseName,
                               const std::atomic<bool>* Cancelled = nullptr);

// The checksum files beside FileName: its own "<file>.sha256", ".sha256sum",
// ".sha1", ".md5", ".sfv", ".sha512", ".sha512sum", ".b2" (which may also
// hold the bare checksum) in that order, then by name every other file of
// the folder whose name, letter case ignored, ends in "CHECKSUM",
// "CHECKSUMS", "SUMS", "sums.txt" or "sum.txt" or begins with "CHECKSUM.";
// a name with "sha512", "blake2" or "b2sum" in it (or the extension ".b2")
// tells which of the two algorithms its unlabelled 128 digits are (and a
// BLAKE2b name that its 64 or 96 digits are a shorter BLAKE2b). Their
// lines for the file are those that list its base name exactly. At most
// MaxChecksumCandidates files are opened, and only regular UTF-8 text files
// of at most MaxChecksumFileSize are read, MaxChecksumBytes in all; others
// are passed over. The signature of each file whose lines concern the file
// is checked, as for a chosen one. Safe on any thread; Cancelled, when set,
// stops it between files.
TExpectation ExpectationBeside(const QString& FileName, const std::atomic<bool>* Cancelled = nullptr);

// The results of a finished run by TChecksum, upper-case hex; empty for
// a kind that was not calculated.
using TResultTexts = std::array<QString, ChecksumCount>;

enum TVerdictState {
  vsNone,
  vsMatch,
  vsMismatch,
  vsConflict,  // shown as a mismatch
  vsNotCalculated,
  vsNotOffered,
  vsNotAChecksum,
  vsListedForAnother,
  vsNoLine,
  vsUnreadable,
  vsBadSignature,  // a checksum file that concerns the file, or the file itself, has a bad signature; shown as a mismatch
};

struct TVerdict {
  TVerdictState State = vsNone;
  std::optional<TChecksum> Kind;  // the checksum it concerns, if one that Ombrisk calculates (not both of 128 digits)
  QString Text;                   // as shown: "Matches SHA-256", ...; empty for vsNone
  QString ExpectedHex;            // lower case: the checksum that decided (before a run: would decide), if one did
  QStringList Sources = {};       // the checksum files it was drawn from, in the order read
  // The checksums whose results would decide it: before a run, those the
  // deciding line may be (one when labelled, every one of its length when
  // not); after a run, for "… was not calculated", those not calculated
  // that it names. The window turns them on, or offers to.
  TChecksumSet Wanted = 0;
};

// Whether a verdict is shown as a match or a mismatch (icon, colour, field).
inline bool IsMatch(const TVerdict& Verdict) { return Verdict.State == vsMatch; }
inline bool IsMismatch(const TVerdict& Verdict) {
  return Verdict.State == vsMismatch || Verdict.State == vsConflict || Verdict.State == vsBadSignature;
}

// What Expectation says of the file FileBaseName against the results of the
// last run that finished for it (nothing when there is none to compare
// with): the strongest calculated checksum its lines give decides, letter
// case ignored; two lines that give different checksums of one algorithm are
// a conflict, whatever the file's checksum is. An unlabelled checksum is the
// SHA-512 or the BLAKE2b it equals; equal to neither, it is judged against
// the one calculated, or, with both calculated, matches neither ("Does not
// match SHA-512 or BLAKE2b"). A verdict drawn from checksum files names
// them: "Matches SHA-256 (from SHA256SUMS)". A checksum file with a bad
// signature decides against the file, whatever the others say.
TVerdict Judge(const TExpectation& Expectation, const QString& FileBaseName,
               const std::optional<TResultTexts>& Results);

// Verdict, unless the download's own signature (the run's) is bad: then the
// file is not what its publisher signed, whatever its checksums say
// ("Cannot be trusted: bad signature (from disk.iso.sig)"). The sources
// stay, for the row that shows their signatures.
TVerdict WithDownloadSignature(TVerdict Verdict, const std::optional<TSignature>& DownloadSignature);

// Judge of ExpectationOfText.
TVerdict JudgeExpected(const QString& ExpectedText, const QString& FileBaseName,
                       const std::optional<TResultTexts>& Results);

// The line that gives Hex of FileBaseName away in the form checksum tools
// check: "<lower-case hex>  <name>" (GNU; with its escapes for a name that
// holds "\", a new line or a carriage return, and "<hex> *<name>" for a
// name of blanks alone); for SHA-512 and BLAKE2b, whose 128 digits alone do
// not tell which they are, the BSD line "SHA512 (<name>) = <hex>" or
// "BLAKE2b (<name>) = <hex>" that sha512sum -c and b2sum -c read (with the
// same escapes); for CRC-32 the SFV line "<name> <HEX>".
QString ChecksumLine(TChecksum Kind, const QString& Hex, const QString& FileBaseName);
// The GNU line "<lower-case hex>  <name>" with its escapes, for any
// checksum (CRC-32 too, as rhash -c reads it).
QString GNUChecksumLine(const QString& Hex, const QString& FileBaseName);
