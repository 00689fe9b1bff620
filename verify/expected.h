#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <optional>

#include "checksumengine.h"
#include "signature.h"

// The checksum a publisher printed for a file, as a user pastes, types or
// drops it, or as a checksum file lists it.

struct TExpectedChecksum {
  TChecksum Kind = ckSHA256;
  QString Hex;         // upper case, without the blanks of a grouped form
  QString ListedName;  // the name its line lists, escapes undone, without "./"; empty for a bare checksum
  // A checksum of a known algorithm that Ombrisk does not calculate, by its
  // name ("SHA-224", OtherChecksums); Kind then means nothing.
  QString NotOffered;
  // Digits whose length several checksums share (64: SHA-256, SHA3-256,
  // BLAKE3; 16: XXH3 or xxhsum's bare XXH64) and that neither the line's
  // form nor its checksum file's name labels: the result they equal tells.
  // Kind is then the first of that length in the table.
  bool Unlabelled = false;
  bool DotSlash = false;  // the line lists the name after "./", as "sha256sum -c" then names it too
  // The name holds "\" on a line without coreutils' escapes: a Windows path
  // (WindowsListedName). ListedName keeps it as written.
  bool WindowsPath = false;

  bool operator==(const TExpectedChecksum&) const = default;
};

// The name a line lists read as a Windows path ("sub\x.bin", ".\x.bin",
// "C:\Users\me\x.bin"): "/" for every "\", without a leading "./"; empty
// when the line lists no Windows path. A file that exists under the name as
// written still comes first.
QString WindowsListedName(const TExpectedChecksum& Checksum);
// Whether a name from WindowsListedName is absolute on Windows ("C:/...",
// "/...", "//server/share/..."): a folder of another machine, so that only
// its last part can name a file here.
bool IsWindowsAbsolute(const QString& WindowsName);

// Every checksum line of a text, in order:
// - a bare checksum, its length telling the algorithm where only one has it
//   (Checksums, then OtherChecksums: 40 SHA-1, 96 SHA-384, 56 SHA-224 not
//   offered; a shared length leaves it Unlabelled), also in groups of at most
//   16 digits separated by single blanks ("37031291 6a08cb07 ..."), or after
//   a tag of the table and a colon ("sha256:<hex>", "SHA256: <hex>",
//   "blake3:<hex>", "xxh128:<hex>");
// - GNU: "<hex>  <name>", "<hex> *<name>", "<hex> <name>", with coreutils'
//   escapes ("\" before the line, "\\", "\n" and "\r" in the name);
// - BSD: "<tag> (<name>) = <hex>" for every tag of the table ("SHA3-256",
//   "XXH3", "BLAKE2b", "XXH64" as not offered), also as openssl dgst writes
//   it ("SHA2-384(<name>)= <hex>"), with the same escapes;
// - SFV: "<name> <8 hex>", only when the line cannot be a grouped checksum
//   but for two groups of 8 digits ("deadbeef CBF43926": a hex name).
// - PowerShell's Get-FileHash: the table's rows "<tag>  <HEX>  <path>" (its
//   header and rule lines hold none), and Format-List's block "Algorithm :
//   SHA256", "Hash      : <HEX>", "Path      : <path>", a long value wrapped
//   onto lines indented to its column; a "Hash : <HEX>" without a path is
//   bare, labelled by an "Algorithm" line before it in its block.
// A name with "\" on a line without escapes is kept as written and marked
// WindowsPath.
// A PGP clear-signed text is read through its signed parts only. Comments,
// blank lines and lines of no known form are skipped; a line whose form names
// the algorithm but whose length does not fit it is no checksum line.
// Invisible characters around a line (no-break and zero-width spaces, a BOM)
// are ignored where they cannot be part of a name.
// The checksum file's name, when the text is one, labels the digits its
// lines leave unlabelled (the table's NameParts and Extensions: B3SUMS,
// SHA512SUMS, <file>.xxh128; a part within a longer one the name holds does
// not count, so XXH32SUMS names no XXH3); in a BLAKE2b file, 64 and 96
// digits are BLAKE2b-256 and BLAKE2b-384.
QList<TExpectedChecksum> ParseChecksumLines(QStringView Text, const QString& ChecksumFileName = QString());
// The same lines one at a time, for a long list that should not be held
// twice; stops once Visit returns false.
void ForEachChecksumLine(QStringView Text, const QString& ChecksumFileName,
                         const std::function<bool(TExpectedChecksum&& Checksum)>& Visit);

// The text of a checksum file's bytes: UTF-8, or UTF-16LE, UTF-16BE or
// UTF-8 with a byte order mark (which goes). A line that is not text of
// that encoding (Latin-1 from an old tool) is left empty, so that the
// others keep their numbers, and is named in UnreadableLines (from 1).
// Bytes that are not text at all (a NUL outside UTF-16) give no Text.
struct TChecksumText {
  std::optional<QString> Text;
  QList<qsizetype> UnreadableLines;
  bool Utf16 = false;
};
TChecksumText DecodeChecksumText(const QByteArray& Bytes);
// What to tell of the lines that could not be read, translated: "line 4 is
// not UTF-8 text", "lines 4 and 9 are not UTF-8 text"; empty for none.
QString UnreadableLinesText(const TChecksumText& Decoded);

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
// file when they are bare or name it (also as the last part of a path, a
// Windows one too, or with blanks after it).
TExpectation ExpectationOfText(const QString& Text, const QString& FileBaseName);

// A checksum file the user chose for the file, read as ExpectationOfText
// reads text; one that cannot be read (not a regular file, larger than
// MaxChecksumFileSize, not text: DecodeChecksumText) gives an Error naming
// it, as does one whose lines do not concern the file when some of its lines
// could not be read ("line 4 is not UTF-8 text"). When its
// lines concern the file, its signature is checked (CheckChecksumFile): of a
// clear-signed file only what the signature covers counts. Blocks for as long
// as gpg takes, at most its time limit; Cancelled, when set, stops the wait.
TExpectation ExpectationOfFile(const QString& ChecksumFileName, const QString& FileBaseName,
                               const std::atomic<bool>* Cancelled = nullptr);

// The checksum files beside FileName: its own "<file>.<ext>" for every
// extension of the table ("<file>.sha256", ".sfv", ".b3", ".xxh128", ...,
// which may also hold the bare checksum) in the table's order, then by name
// every other file of the folder whose name, letter case ignored, ends in
// "CHECKSUM", "CHECKSUMS", "SUMS", "sums.txt" or "sum.txt", begins with
// "CHECKSUM." or ends in an extension of the table ("release.sfv"), those
// of the file's stem ("x.md5" beside x.bin) before the others; the name
// tells what its unlabelled lines are, as for ParseChecksumLines (B3SUMS:
// BLAKE3; b2sums.txt: BLAKE2b). Their lines for the file are those that
// list its base name exactly, or as a Windows path ".\x.bin", or as the last
// part of one that is absolute ("C:\Users\me\x.bin"; "sub\x.bin" is
// another file). At most MaxChecksumCandidates files are opened, and only
// regular text files (DecodeChecksumText)
// of at most MaxChecksumFileSize are read, MaxChecksumBytes in all; others
// are passed over. The signature of each file whose lines concern the file
// is checked, as for a chosen one. Safe on any thread; Cancelled, when set,
// stops it between files.
TExpectation ExpectationBeside(const QString& FileName, const std::atomic<bool>* Cancelled = nullptr);

// The extensions that name a checksum file's algorithm, from the table, in
// its order and without their dots: "sha256", "sfv", "b3".
QStringList ChecksumFileExtensions();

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
  vsBadSignature,  // a checksum file that concerns the file, or the file itself, has a bad signature; shown as a
                   // mismatch
};

struct TVerdict {
  TVerdictState State = vsNone;
  std::optional<TChecksum>
      Kind;                  // the checksum it concerns, if one that Ombrisk calculates (not several of one length)
  QString Text;              // as shown: "Matches SHA-256", ...; empty for vsNone
  QString ExpectedHex;       // lower case: the checksum that decided (before a run: would decide), if one did
  QStringList Sources = {};  // the checksum files it was drawn from, in the order read
  // The checksums whose results would decide it: before a run, those the
  // deciding line may be (one when labelled, every one of its length when
  // not); after a run, for "… was not calculated", those not calculated
  // that it names, and for a mismatch of a line whose length others share,
  // those of them not calculated (it may be theirs). The window turns them
  // on, or offers to.
  TChecksumSet Wanted = 0;
};

// Whether a verdict is shown as a match or a mismatch (icon, colour, field).
inline bool IsMatch(const TVerdict& Verdict) { return Verdict.State == vsMatch; }
inline bool IsMismatch(const TVerdict& Verdict) {
  return Verdict.State == vsMismatch || Verdict.State == vsConflict || Verdict.State == vsBadSignature;
}

// What Expectation says of the file FileBaseName against the results of the
// last run that finished for it (nothing when there is none to compare
// with; an empty result: not calculated): the strongest calculated checksum
// its lines give decides, by the table's Strength; two lines that give
// different checksums of one algorithm are a conflict, whatever the file's
// checksum is. An unlabelled checksum is the one of its length it equals;
// equal to none, the one of that length not offered that bare lines give
// (XXH64), else judged against the one calculated, or, with several
// calculated, matches none ("Does not match SHA-256, SHA3-256 or BLAKE3");
// with none calculated, "SHA-256, SHA3-256 and BLAKE3 were not calculated".
// A verdict drawn from checksum files names them: "Matches SHA-256 (from
// SHA256SUMS)". A checksum file with a bad signature decides against the
// file, whatever the others say.
TVerdict Judge(const TExpectation& Expectation, const QString& FileBaseName,
               const std::optional<TChecksumResults>& Results);

// Verdict, unless the download's own signature (the run's) is bad: then the
// file is not what its publisher signed, whatever its checksums say
// ("Cannot be trusted: bad signature (from disk.iso.sig)"). The sources
// stay, for the row that shows their signatures.
TVerdict WithDownloadSignature(TVerdict Verdict, const std::optional<TSignature>& DownloadSignature);

// Judge of ExpectationOfText.
TVerdict JudgeExpected(const QString& ExpectedText, const QString& FileBaseName,
                       const std::optional<TChecksumResults>& Results);

// The line that gives Digest of FileBaseName away in the form checksum
// tools check, lower-case hex in the form of Kind's row (Form): GNU
// "<hex>  <name>" (with coreutils' escapes for a name that holds "\", a new
// line or a carriage return, and "<hex> *<name>" for a name of blanks
// alone) where the length or the tool tells which checksum it is; the BSD
// line "<WrittenTag> (<name>) = <hex>" that sha512sum -c, b2sum -c, rhash -c
// and xxhsum -c read where it does not (with the same escapes); for CRC-32
// the SFV line "<name> <HEX>".
QString ChecksumLine(TChecksum Kind, const TDigestBytes& Digest, const QString& FileBaseName);
// The GNU line "<lower-case hex>  <name>" with its escapes, for any
// checksum (CRC-32 too, as rhash -c reads it).
QString GNUChecksumLine(const TDigestBytes& Digest, const QString& FileBaseName);
