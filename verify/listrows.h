#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "checklist.h"
#include "folderwalk.h"
#include "listrun.h"

// The rows of the list window: what each row names, which file of the run
// gives its results, and, when checking, what its line expects. Kept
// compact, column by column, so that a list of 100,000 names costs its
// names and a few bytes a row.

enum TListMode { lmNone, lmHash, lmCheck };

// A checked row's result, as "sha256sum -c" would say it: "OK", "FAILED",
// or that the file could not be read, which tells "Missing" from
// "Unreadable"; "Not checked" where its lines give only checksums not
// offered; and the row after the files that tells the lines not read.
enum TCheckResult { crPending, crOK, crFailed, crMissing, crUnreadable, crNotChecked, crLinesUnread };

struct TListRows {
  TListMode Mode = lmNone;
  std::vector<QString> Names;  // as listed or given
  std::vector<int32_t> Files;  // the run's file for the row; -1: nothing is read for it
  TChecksumSet Columns = 0;    // the checksums shown
  // Checking: what a row's lines expect, a check per checksum they give,
  // the strongest first: those of row R from ChecksAt[R] to ChecksAt[R + 1],
  // their bytes in Expected.
  struct TCheck {
    TChecksum Kind;
    uint32_t ExpectedAt;
  };
  std::vector<uint32_t> ChecksAt;
  std::vector<TCheck> Checks;
  QByteArray Expected;
  // Whether a row fails whatever is read (a bad signature, a conflict).
  std::vector<bool> Failed;
  // Why a row is not read or fails anyway: passed over in a folder, a
  // conflict, a bad signature, a checksum not offered. Few rows have one.
  std::unordered_map<size_t, QString> Notes;
  // Checking: the rows whose name lies outside the checksum file's folder,
  // and the lines of the checksum file that could not be read (numbers from
  // 1, at most MaxChecklistEntries of UnreadLineCount). These get a row of
  // their own, the last.
  std::unordered_set<size_t> Outside;
  std::vector<qsizetype> UnreadLines;
  qsizetype UnreadLineCount = 0;
  // Hashing: the rows of what a folder held that could not be read (a
  // folder, a name that is not UTF-8), told apart from those passed over.
  std::unordered_set<size_t> Unreadable;

  size_t Count() const { return Names.size(); }
  // The rows that name files: all but the row of the lines not read.
  size_t FileCount() const { return Count() - (UnreadLineCount > 0 ? 1 : 0); }
  bool IsUnreadLinesRow(size_t Row) const { return UnreadLineCount > 0 && Row + 1 == Count(); }
  QString Note(size_t Row) const;
  bool IsUnreadable(size_t Row) const { return Unreadable.count(Row) != 0; }
  bool LiesOutside(size_t Row) const { return Outside.count(Row) != 0; }
  std::span<const TCheck> ChecksOf(size_t Row) const;
  QByteArrayView ExpectedDigest(const TCheck& Check) const;
  // The digest the row's lines give for Kind; empty for none.
  QByteArrayView ExpectedDigest(size_t Row, TChecksum Kind) const;
};

// What a run reads for a list, and the rows it shows.
struct TListPlan {
  TListRows Rows;
  std::vector<TListFile> Files;
  // Checking: the checksum file and its signature.
  QString ChecksumFile;
  TSignature Signature;
};

// The rows for checking every file List names: a row per file, however
// many lines name it, with a check for every checksum they give. Two lines
// that give one file different checksums of one algorithm are a conflict:
// the row fails. A file whose lines give only checksums not offered is not
// read. Under a bad signature nothing is read and every row fails. After the
// files, a row tells the lines that could not be read, if any. Cancelled
// stops it, with no rows.
TListPlan PlanCheck(const TChecklist& List, const std::atomic<bool>* Cancelled = nullptr);

// The rows for hashing Names as given: a file (or anything that is not a
// folder) is a row, a folder gives a row for everything WalkFolder finds in
// it. Every file is read once, also when named twice. Cancelled stops a walk.
// More than MaxChecklistEntries rows raise an error that names how many.
TListPlan PlanHash(const QStringList& Names, TChecksumSet ToCalculate, const std::atomic<bool>* Cancelled = nullptr);

// Hashing: the names of the rows a checksum file of the results would lack
// because they could not be read (missing or unreadable files, folders that
// could not be read), in row order; not those passed over on purpose.
QStringList NamesNotRead(const TListRows& Rows, const TListResults* Results);

// Hashing: the row of what a folder's walk found and does not read, with
// why: a folder or name that could not be read (Find wfUnreadable), or
// something passed over on purpose (a link, a special file).
void AddNotReadRow(TListRows& Rows, const QString& Name, TWalkFind Find, const QString& Reason);

// The row's result: once its file is read, its digest of each checksum its
// lines give against theirs, FAILED when any differs. Results may be null
// (nothing read yet).
TCheckResult CheckResult(const TListRows& Rows, size_t Row, const TListResults* Results);

// The checksums of a row read whose digests differ from its lines'.
TChecksumSet DifferingChecksums(const TListRows& Rows, size_t Row, const TListResults* Results);

// "2 lines could not be read: lines 4 and 9", the row that tells them.
QString UnreadLinesText(const std::vector<qsizetype>& Lines, qsizetype Count);

// The counts of the final status line.
struct TListCounts {
  size_t Rows = 0;                                         // the files
  size_t OK = 0, Failed = 0, Missing = 0, Unreadable = 0;  // checking, and hashing's failures (folders too)
  size_t NotChecked = 0;                                   // checking: only checksums not offered
  size_t Outside = 0;                                      // checking: names outside the checksum file's folder
  qsizetype UnreadLines = 0;                               // checking: lines that could not be read
  size_t Skipped = 0;                                      // hashing: passed over in a folder (links, special files)
  size_t Read = 0;                                         // hashing: files with results
  int64_t Bytes = 0;                                       // hashing: their bytes
};
TListCounts CountRows(const TListRows& Rows, const TListResults* Results);

// The final status line: " 14 files: 12 OK, 1 FAILED, 1 missing" (with
// ", the checksum file's signature is bad" under one, and what was not
// checked, lines that could not be read, names outside the checksum file's
// folder), or " 14 files,
// 2.1 GB for 0:09" when hashing, with what was missing, unreadable or
// passed over.
QString FinalStatusText(const TListRows& Rows, const TListCounts& Counts, bool BadSignature, int64_t Milliseconds);

// Bytes for people: "512 bytes", "12.3 kB", "2.1 GB" (powers of 1000).
QString BytesText(int64_t Bytes);

// What "sha256sum -c" prints for Name and a result, "disk.iso: OK", with
// its escapes for a name with a line break; "disk.iso: not checked" for one
// of checksums not offered; nothing for the row of lines not read.
QString CheckOutputLine(const QString& Name, TCheckResult Result);

// The checksums of Set by the table's strength, the strongest first: the
// order of the list's columns and of Save's file types.
QList<TChecksum> StrongestFirst(TChecksumSet Set);
// The strongest checksum of Columns: the lines a copy gives when hashing.
std::optional<TChecksum> StrongestChecksum(TChecksumSet Columns);
