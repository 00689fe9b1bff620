#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <vector>

#include "checksumengine.h"
#include "signature.h"

// A checksum file read as the list of files it names, to check them all as
// "sha256sum -c" does; and checksum files written for others to check.

// One line of a checksum file that names a file.
struct TChecklistEntry {
  QString ListedName;  // as the line gives it, escapes undone, a leading "./" kept
  // Where the name holds "\" on a line without escapes: the name read as a
  // Windows path (WindowsListedName), "/" for every "\"; else empty.
  QString WindowsName;
  int Kind = -1;      // the TChecksum its line gives; -1 for one that is not calculated
  QString Algorithm;  // as shown: "SHA-256"
  QByteArray Digest;  // the bytes it expects
  // What its line may be: Kind alone, or where neither the line nor the
  // file's name tells, every checksum of its length (Kind the first).
  TChecksumSet Candidates = 0;
};

struct TChecklist {
  QString FileName;  // the checksum file as named
  QString Folder;    // absolute: relative names are read from here
  TSignature Signature;
  std::vector<TChecklistEntry> Entries;  // in the order of its lines
  // The lines that are neither blank, a comment, nor read as a file's
  // checksum (those "sha256sum -c -w" calls improperly formatted), by their
  // number in the file, counted from 1, in order.
  // At most MaxChecklistEntries are kept; UnreadLineCount counts them all.
  std::vector<qsizetype> UnreadLines;
  qsizetype UnreadLineCount = 0;
  // The file's number of the text's first line: a clear-signed file's text
  // begins after the armour's headers.
  qsizetype FirstLineNumber = 1;
  QString Error;  // the file could not be read: why, naming it
};

// The largest checksum file read as a list (a line is about 100 bytes),
// and the most files a list holds: a window of a million rows is as many as
// anyone scrolls, and a file of one-letter names would give six million.
constexpr qint64 MaxChecklistSize = 64 << 20;
constexpr size_t MaxChecklistEntries = 1000000;

// Reads ChecksumFileName (text as DecodeChecksumText reads it: a line of
// another encoding is one that cannot be read) and checks its signature
// (CheckChecksumFile, which may block for its time limit: never on the
// window's thread). Its entries
// are the lines of every form ParseChecksumLines reads that name a file;
// under a good or unchecked signature those of the text it covers. The
// file's name tells what the lines of a length several share are, as
// ParseChecksumLines reads them (64 digits in B3SUMS are BLAKE3, 128 in
// B2SUMS BLAKE2b); in a file whose name does not, the first of that length
// in the table, with the others in Candidates. Cancelled stops the
// signature check.
// A file that lists more than MaxChecklistEntries gives none, and an Error
// that names how many it lists.
TChecklist ReadChecklist(const QString& ChecksumFileName, const std::atomic<bool>* Cancelled = nullptr);

// The entries of Text, a checksum file named List.FileName, as ReadChecklist
// takes them (the lines after its signature is checked), into List.Entries,
// and the lines it could not read into List.UnreadLines; or List.Error.
// A line that gives only a checksum without a name is not read: it names no
// file. Lines of a form that spans several (a table's heading and rule, a
// block of fields) are read as their block. Cancelled stops it, with no
// entries.
void ReadChecklistText(QStringView Text, TChecklist& List, const std::atomic<bool>* Cancelled = nullptr);

// The file a listed name names: itself when absolute, else relative to Folder.
QString ListedFilePath(const QString& Folder, const QString& ListedName);

// The file an entry names, and whether it lies outside the checksum file's
// folder (LiesOutsideFolder). A Windows path names the file under its name
// as written where that exists, else the one it names with "/" for "\";
// one from another machine's folder ("C:\Users\me\x.bin") only by its
// last part, in Folder.
struct TListedFile {
  QString Path;
  bool Outside = false;
};
TListedFile ListedFileOf(const QString& Folder, const TChecklistEntry& Entry);

// Whether a listed name lies outside its checksum file's folder: an
// absolute path, or one whose ".." parts climb above it. "sha256sum -c"
// reads it all the same; a list that names it is worth a warning.
bool LiesOutsideFolder(const QString& ListedName);

// How many files ChecksumFileName lists (a file named by several lines once);
// 0 for one that lists none or is no
// checksum file (too large, not text). Reads the file (at most
// MaxChecklistSize bytes, and gives up on a large binary file at its
// start), without checking a signature: for a window to offer the check.
qsizetype ListedFileCount(const QString& ChecksumFileName);

// The name a checksum file of Kind has by custom, from the table:
// "SHA256SUMS", "checksums.sfv" for CRC-32, "B3SUMS" for BLAKE3.
QString DefaultChecksumFileName(TChecksum Kind);

// FileName as a checksum file in Folder names it: relative to Folder, with
// "../" where it lies outside.
QString NameRelativeTo(const QString& Folder, const QString& FileName);

struct TChecksumFileLine {
  QString Name;  // as the checksum file lists it
  TDigestBytes Digest;
};

// The forms a checksum file's lines take: for CRC-32 SFV ("<name> <HEX>",
// as rhash --sfv and cksfv write it) or GNU lines ("<hex>  <name>", which
// rhash -c also reads); for the others always what ChecksumLine writes.
enum TChecksumFileForm { cfCustomary, cfGNU };

// The names of Lines that an SFV file cannot hold: they would read back as
// a comment (";" or "#" first), cut (a blank or an invisible character at
// either end, as rhash and cksfv trim them), broken in two (a line break),
// marked (rhash takes a "*" first for the binary mark and "\" for an
// escape), or otherwise than written.
QStringList NamesSFVCannotHold(const QList<TChecksumFileLine>& Lines);

// The lines of a checksum file of Kind in Form, each ending in a line feed:
// ChecksumLine's, in the form of Kind's row (GNU lines with coreutils'
// escapes, BSD lines for those whose length does not tell them, SFV lines
// for CRC-32), but GNU lines for SFV's when Form is cfGNU. What it gives
// reads back (ReadChecklistText, named DefaultChecksumFileName) as Lines,
// name for name; SFV lines of names it cannot hold raise an error naming
// them.
QByteArray ChecksumFileText(TChecksum Kind, const QList<TChecksumFileLine>& Lines,
                            TChecksumFileForm Form = cfCustomary);

// Writes Text to FileName whole or not at all: a temporary file beside it,
// synced and renamed over it. An error names the file and the reason.
void WriteChecksumFile(const QString& FileName, const QByteArray& Text);
