/*
 * Builds the list window's rows, either for checking the entries of a checksum file or for hashing
 * the names given, and then derives each row's result, the counts and the status and output texts
 * from the run's results. PlanCheck makes one row per resolved path, chaining that path's entries
 * in line order and flattening their checks into column arrays. ChecksAt gives each row's slice of
 * Checks, and each check's digest bytes lie in Expected. PlanHash walks the names and folders and
 * uses TFileIndex so that a file named twice is read once. Rows.Files links each row to the index
 * of its entry in Plan.Files, with -1 for rows that read nothing. CheckResult, CountRows,
 * NamesNotRead and the text functions read only these rows and a possibly null TListResults.
 */
#include "listrows.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <climits>

#include "exceptions.h"
#include "folderwalk.h"
#include "numbertext.h"
#include "timetext.h"

namespace {

// Files by the name they are known by, each once.
class TFileIndex {
 public:
  // Holds a reference to Files, so the vector must outlive the index; PlanHash passes its own
  // Plan.Files.
  explicit TFileIndex(std::vector<TListFile>& Files) : FFiles(Files) {}
  void Reserve(size_t Count) { FIndex.reserve(qsizetype(Count)); }
  // Key decides what counts as the same file, and FileName is stored only the first time. A repeat
  // adds its checksums to the existing entry and returns the existing index, so both rows share
  // one file. For example, "a.iso" given in /home/x and "/home/x/a.iso" both have the key
  // "/home/x/a.iso", and the second call returns 0.
  int32_t Add(const QString& FileName, const QString& Key, TChecksumSet ToCalculate) {
    const auto Found = FIndex.constFind(Key);
    if (Found != FIndex.constEnd()) {
      FFiles[size_t(*Found)].Checksums |= ToCalculate;
      return *Found;
    }
    const auto Index = int32_t(FFiles.size());
    FFiles.push_back({FileName, ToCalculate});
    FIndex.insert(Key, Index);
    return Index;
  }

 private:
  std::vector<TListFile>& FFiles;
  QHash<QString, int32_t> FIndex;
};

// One and Many are the texts with %1 for the number, marked for ListRows;
// the count picks the plural form, the number is formatted as the others are.
QString CountText(size_t Count, const char* One, const char* Many) {
  // Clamps the count to INT_MAX only for translate's plural choice; the number shown is formatted
  // from the full Count.
  const int N = int(std::min<size_t>(Count, INT_MAX));
  return QCoreApplication::translate("ListRows", Count == 1 ? One : Many, nullptr, N)
      .arg(FormatNumber(static_cast<long double>(Count), 0));
}

// stat follows links, so a link to a folder counts as a folder. A name that stat cannot reach
// returns false, so it becomes a file row and is reported when it is read.
bool IsFolder(const QString& Name) {
  struct stat Status;
  return ::stat(QFile::encodeName(Name).constData(), &Status) == 0 && S_ISDIR(Status.st_mode);
}

}  // namespace

QString TListRows::Note(size_t Row) const {
  const auto Found = Notes.find(Row);
  return Found == Notes.end() ? QString() : Found->second;
}

std::span<const TListRows::TCheck> TListRows::ChecksOf(size_t Row) const {
  // ChecksAt holds a start for each planned row plus a final end, so Row + 1 must index it. In
  // hash mode ChecksAt is empty, so every row gets an empty span. For example, with {0,2,3}, row 0
  // has checks 0 and 1, row 1 has check 2, and row 2 has none.
  if (Row + 1 >= ChecksAt.size()) return {};
  return std::span<const TCheck>(Checks).subspan(ChecksAt[Row], ChecksAt[Row + 1] - ChecksAt[Row]);
}

QByteArrayView TListRows::ExpectedDigest(const TCheck& Check) const {
  // The slice length comes from ChecksumBytes, which PlanCheck made sure matches the stored
  // digest's size.
  return QByteArrayView(Expected).sliced(Check.ExpectedAt, ChecksumBytes(Check.Kind));
}

QByteArrayView TListRows::ExpectedDigest(size_t Row, TChecksum Kind) const {
  // A row has at most one check per kind, so the first match is the only one.
  for (const TCheck& Check : ChecksOf(Row))
    if (Check.Kind == Kind) return ExpectedDigest(Check);
  return {};
}

TListPlan PlanCheck(const TChecklist& List, const std::atomic<bool>* Cancelled) {
  TListPlan Plan;
  Plan.ChecksumFile = List.FileName;
  Plan.Signature = List.Signature;
  TListRows& Rows = Plan.Rows;
  Rows.Mode = lmCheck;
  const bool Bad = List.Signature.State == ssBad;
  const size_t Entries = List.Entries.size();
  // A row per file: its entries chained, in the order of their lines.
  QHash<QString, int32_t> RowOfPath;
  RowOfPath.reserve(qsizetype(Entries));
  std::vector<QString> Paths;
  // FirstEntry and LastEntry are per row and NextEntry is per entry, with -1 ending a chain. This
  // keeps every row's lines in order without a vector per row.
  std::vector<int32_t> FirstEntry, LastEntry, NextEntry(Entries, -1);
  for (size_t Entry = 0; Entry < Entries; ++Entry) {
    // Polls Cancelled once every 4096 entries (at 0, 4096, 8192, ...); on cancel it returns an
    // empty plan.
    if ((Entry & 0xFFF) == 0 && Cancelled && Cancelled->load(std::memory_order_relaxed)) return {};
    const QString& Name = List.Entries[Entry].ListedName;
    TListedFile Listed = ListedFileOf(List.Folder, List.Entries[Entry]);
    QString& Path = Listed.Path;
    // Lines join a row when ListedFileOf gives the same Path; the row keeps the listed name of its
    // first line.
    const auto Found = RowOfPath.constFind(Path);
    if (Found != RowOfPath.constEnd()) {
      NextEntry[size_t(LastEntry[size_t(*Found)])] = int32_t(Entry);
      LastEntry[size_t(*Found)] = int32_t(Entry);
      continue;
    }
    RowOfPath.insert(Path, int32_t(Rows.Names.size()));
    if (Listed.Outside) Rows.Outside.insert(Rows.Names.size());
    Rows.Names.push_back(Name);
    Paths.push_back(std::move(Path));
    FirstEntry.push_back(int32_t(Entry));
    LastEntry.push_back(int32_t(Entry));
  }
  // Drops the hash before the second pass, which no longer needs it.
  RowOfPath = {};
  const size_t FileRows = Rows.Names.size();
  Plan.Files.reserve(FileRows);
  // Files and Failed get one extra slot for a possible unread-lines row, and ChecksAt two (that
  // row and the final end). Expected reserves 32 bytes per entry only as an estimate.
  Rows.Files.reserve(FileRows + 1);
  Rows.ChecksAt.reserve(FileRows + 2);
  Rows.Checks.reserve(Entries);
  Rows.Failed.reserve(FileRows + 1);
  Rows.Expected.reserve(qsizetype(Entries) * 32);
  for (size_t Row = 0; Row < FileRows; ++Row) {
    if ((Row & 0xFFF) == 0 && Cancelled && Cancelled->load(std::memory_order_relaxed)) return {};
    // This row's start in Checks; ChecksAt.back() marks it for the rest of the iteration.
    Rows.ChecksAt.push_back(uint32_t(Rows.Checks.size()));
    TChecksumSet Kinds = 0, Conflicting = 0;
    QStringList NotOffered;
    for (int32_t At = FirstEntry[Row]; At >= 0; At = NextEntry[size_t(At)]) {
      const TChecklistEntry& Entry = List.Entries[size_t(At)];
      // A negative Kind, or a digest of the wrong length, is treated as not offered. Each
      // algorithm name is noted once for the row's note.
      if (Entry.Kind < 0 || Entry.Digest.size() != ChecksumBytes(TChecksum(Entry.Kind))) {
        if (!NotOffered.contains(Entry.Algorithm)) NotOffered << Entry.Algorithm;
        continue;
      }
      const auto Kind = TChecksum(Entry.Kind);
      // A repeated kind is compared only with this row's checks (those from ChecksAt.back()
      // onward). An identical digest is merged without comment, and a different one marks a
      // conflict for that kind.
      if (Contains(Kinds, Kind)) {
        for (size_t Check = Rows.ChecksAt.back(); Check < Rows.Checks.size(); ++Check)
          if (Rows.Checks[Check].Kind == Kind &&
              Rows.ExpectedDigest(Rows.Checks[Check]) != QByteArrayView(Entry.Digest))
            Conflicting |= ChecksumBit(Kind);
        continue;
      }
      Kinds |= ChecksumBit(Kind);
      Rows.Checks.push_back({Kind, uint32_t(Rows.Expected.size())});
      Rows.Expected += Entry.Digest;
    }
    // The strongest first, as the columns: the tool tip names them so.
    const auto Begin = Rows.Checks.begin() + Rows.ChecksAt.back();
    std::stable_sort(Begin, Rows.Checks.end(), [](const TListRows::TCheck& A, const TListRows::TCheck& B) {
      return KindOf(A.Kind).Strength > KindOf(B.Kind).Strength;
    });
    Rows.Columns |= Kinds;
    QStringList Notes;
    if (Bad) Notes << QCoreApplication::translate("ListRows", "Not checked: the checksum file's signature is bad");
    for (const TChecksum Kind : StrongestFirst(Conflicting))
      Notes << QCoreApplication::translate("ListRows", "Conflicting checksums: another line gives this file another %1")
                   .arg(QLatin1String(ChecksumName(Kind)));
    for (const QString& Algorithm : NotOffered)
      Notes << QCoreApplication::translate("ListRows", "Not checked: %1 is not offered").arg(Algorithm);
    if (!Notes.isEmpty()) Rows.Notes[Row] = Notes.join(u'\n');
    // A bad signature or a conflict fails the row whatever is read. Under a bad signature, or with
    // no usable kind, Files is -1, so nothing is read for the row.
    Rows.Failed.push_back(Bad || Conflicting != 0);
    Rows.Files.push_back(!Bad && Kinds != 0 ? int32_t(Plan.Files.size()) : -1);
    // Plan.Files indices are given out in row order, and only to rows that will be read.
    if (Rows.Files.back() >= 0) Plan.Files.push_back({Paths[Row], Kinds});
  }
  if (List.UnreadLineCount > 0) {
    // The unread-lines row gets a ChecksAt start with no checks, no file and no failure; its name
    // is the text that lists the lines.
    Rows.ChecksAt.push_back(uint32_t(Rows.Checks.size()));
    Rows.UnreadLines = List.UnreadLines;
    Rows.UnreadLineCount = List.UnreadLineCount;
    Rows.Names.push_back(UnreadLinesText(Rows.UnreadLines, Rows.UnreadLineCount));
    Rows.Files.push_back(-1);
    Rows.Failed.push_back(false);
  }
  // The final end offset, which lets ChecksOf find where the last row's checks stop.
  Rows.ChecksAt.push_back(uint32_t(Rows.Checks.size()));
  return Plan;
}

QString UnreadLinesText(const std::vector<qsizetype>& Lines, qsizetype Count) {
  constexpr size_t Shown = 10;
  QStringList Numbers;
  // Shows at most the first 10 line numbers.
  for (size_t I = 0; I < std::min(Lines.size(), Shown); ++I)
    Numbers << FormatNumber(static_cast<long double>(Lines[I]), 0);
  // More counts from Count rather than from Lines, because Lines can hold fewer than Count. For
  // example, Count 12 with 12 numbers gives "4, 9, ... and 2 more", {4,9} gives "4 and 9", and {4}
  // gives "4".
  const qsizetype More = Count - qsizetype(Numbers.size());
  QString Listed;
  if (More > 0) {
    // The count outside the call: lupdate's parser hangs on a template argument in it.
    const int Unlisted = int(std::min<qsizetype>(More, INT_MAX));
    Listed = QCoreApplication::translate("ListRows", "%1 and %n more", nullptr, Unlisted)
                 .arg(Numbers.join(QLatin1String(", ")));
  } else if (Numbers.size() > 1) {
    const QString Last = Numbers.takeLast();
    Listed = QCoreApplication::translate("ListRows", "%1 and %2").arg(Numbers.join(QLatin1String(", ")), Last);
  } else {
    Listed = Numbers.value(0);
  }
  // The plural form is chosen by the count clamped to INT_MAX; the number shown is Count in full.
  const int N = int(std::min<qsizetype>(Count, INT_MAX));
  const QString Number = FormatNumber(static_cast<long double>(Count), 0);
  return N == 1 ? QCoreApplication::translate("ListRows", "%1 line could not be read: line %2", nullptr, N)
                      .arg(Number, Listed)
                : QCoreApplication::translate("ListRows", "%1 lines could not be read: lines %2", nullptr, N)
                      .arg(Number, Listed);
}

TListPlan PlanHash(const QStringList& Names, TChecksumSet ToCalculate, const std::atomic<bool>* Cancelled) {
  TListPlan Plan;
  TListRows& Rows = Plan.Rows;
  Rows.Mode = lmHash;
  Rows.Columns = ToCalculate;
  TFileIndex Files(Plan.Files);
  // A file named twice, also once relative and once absolute, is read once.
  const QString Here = QDir::currentPath() + u'/';
  const auto AddRow = [&](const QString& Name, TWalkFind Find, const QString& Reason) {
    // Whatever the walk finds that is not a plain file becomes a note row with no file.
    if (Find != wfFile) return AddNotReadRow(Rows, Name, Find, Reason);
    Rows.Names.push_back(Name);
    Rows.Files.push_back(Files.Add(Name, Name.startsWith(u'/') ? Name : Here + Name, ToCalculate));
  };
  // Past the limit the rest is only counted, for the error to say how many.
  size_t Found = 0;
  const auto AddOrCount = [&](const QString& Name, TWalkFind Find, const QString& Reason) {
    // Found counts every find, but only the first MaxChecklistEntries become rows.
    if (++Found <= MaxChecklistEntries) AddRow(Name, Find, Reason);
  };
  for (const QString& Name : Names) {
    // Cancelling stops between names; a walk that is already running watches Cancelled itself.
    if (Cancelled && Cancelled->load(std::memory_order_relaxed)) break;
    if (Name.isEmpty()) continue;
    if (IsFolder(Name))
      WalkFolder(Name, AddOrCount, Cancelled);
    else
      AddOrCount(Name, wfFile, QString());
  }
  // The error is raised only when not cancelled, because a cancelled count is partial. The
  // exception discards the plan.
  if (Found > MaxChecklistEntries && !(Cancelled && Cancelled->load(std::memory_order_relaxed))) {
    const int N = int(std::min<size_t>(size_t(Found), INT_MAX));
    throw Exception(QCoreApplication::translate("ListRows",
                                                "The files and folders given hold %1 files, more than the %2 a "
                                                "list can hold: hash them in parts",
                                                nullptr, N)
                        .arg(FormatNumber(static_cast<long double>(Found), 0),
                             FormatNumber(static_cast<long double>(MaxChecklistEntries), 0)));
  }
  return Plan;
}

QStringList NamesNotRead(const TListRows& Rows, const TListResults* Results) {
  QStringList Names;
  // Returns an empty list outside hash mode. A null Results makes every file row pending, so only
  // rows that a walk could not read are returned.
  if (Rows.Mode != lmHash) return Names;
  for (size_t Row = 0; Row < Rows.Count(); ++Row) {
    const int32_t File = Rows.Files[Row];
    const TFileState State = File >= 0 && Results ? Results->State(size_t(File)) : fsPending;
    if (File < 0 ? Rows.IsUnreadable(Row) : State == fsMissing || State == fsUnreadable) Names << Rows.Names[Row];
  }
  return Names;
}

TChecksumSet DifferingChecksums(const TListRows& Rows, size_t Row, const TListResults* Results) {
  const int32_t File = Rows.Files[Row];
  // Returns 0 until the row's file is done. After that, each check's digest is compared with the
  // digest the run computed for that kind.
  if (File < 0 || !Results || Results->State(size_t(File)) != fsDone) return 0;
  TChecksumSet Differing = 0;
  for (const TListRows::TCheck& Check : Rows.ChecksOf(Row))
    if (Results->Digest(size_t(File), Check.Kind) != Rows.ExpectedDigest(Check)) Differing |= ChecksumBit(Check.Kind);
  return Differing;
}

TCheckResult CheckResult(const TListRows& Rows, size_t Row, const TListResults* Results) {
  // The order matters: the unread-lines row comes first, and Failed (bad signature or conflict)
  // outranks any read result. A row with no checks is NotChecked before its file is looked at.
  if (Rows.Mode != lmCheck) return crPending;
  if (Rows.IsUnreadLinesRow(Row)) return crLinesUnread;
  if (Rows.Failed[Row]) return crFailed;
  if (Rows.ChecksOf(Row).empty()) return crNotChecked;
  const int32_t File = Rows.Files[Row];
  if (File < 0 || !Results) return crPending;
  switch (Results->State(size_t(File))) {
    case fsDone: return DifferingChecksums(Rows, Row, Results) == 0 ? crOK : crFailed;
    case fsMissing: return crMissing;
    case fsUnreadable: return crUnreadable;
    case fsPending:
    case fsSized: break;
  }
  return crPending;
}

TListCounts CountRows(const TListRows& Rows, const TListResults* Results) {
  TListCounts Counts;
  // Rows counts files only, leaving out the unread-lines row.
  Counts.Rows = Rows.FileCount();
  Counts.Outside = Rows.Outside.size();
  Counts.UnreadLines = Rows.UnreadLineCount;
  for (size_t Row = 0; Row < Rows.Count(); ++Row) {
    if (Rows.Mode == lmCheck) {
      switch (CheckResult(Rows, Row, Results)) {
        case crOK: ++Counts.OK; break;
        case crFailed: ++Counts.Failed; break;
        case crMissing: ++Counts.Missing; break;
        case crUnreadable: ++Counts.Unreadable; break;
        case crNotChecked: ++Counts.NotChecked; break;
        case crPending:
        case crLinesUnread: break;
      }
      continue;
    }
    const int32_t File = Rows.Files[Row];
    // In hash mode a row without a file came from a folder walk: it is unreadable or was passed
    // over.
    if (File < 0) {
      ++(Rows.IsUnreadable(Row) ? Counts.Unreadable : Counts.Skipped);
    } else if (Results) {
      switch (Results->State(size_t(File))) {
        case fsDone:
          ++Counts.Read;
          // Bytes are summed only for files that are done.
          Counts.Bytes += Results->Size(size_t(File));
          break;
        case fsMissing: ++Counts.Missing; break;
        case fsUnreadable: ++Counts.Unreadable; break;
        case fsPending:
        case fsSized: break;
      }
    }
  }
  return Counts;
}

QString BytesText(int64_t Bytes) {
  // Below 1000, the value is shown as bytes, with a negative value clamped to 0.
  if (Bytes < 1000)
    return CountText(size_t(std::max<int64_t>(Bytes, 0)), QT_TRANSLATE_N_NOOP("ListRows", "%1 byte"),
                     QT_TRANSLATE_N_NOOP("ListRows", "%1 bytes"));
  static const char* Units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
  long double Value = static_cast<long double>(Bytes) / 1000;
  int Unit = 0;
  // 999.96 kB reads 1.0 MB, not 1,000.0 kB.
  while (Value >= 999.95L && Unit + 1 < int(std::size(Units))) {
    Value /= 1000;
    ++Unit;
  }
  return FormatNumber(Value, 1) + u' ' + QLatin1String(Units[Unit]);
}

QString FinalStatusText(const TListRows& Rows, const TListCounts& Counts, bool BadSignature, int64_t Milliseconds) {
  QStringList Parts;
  // Plural forms by the count; the number formatted as the others are.
  const auto Counted = [](const char* One, const char* Many, qsizetype Count) {
    return CountText(size_t(std::max<qsizetype>(Count, 0)), One, Many);
  };
  if (Rows.Mode == lmCheck) {
    //: the list window's status line: files that matched
    if (Counts.OK || Counts.OK == Counts.Rows)
      Parts << Counted(QT_TRANSLATE_N_NOOP("ListRows", "%1 OK"), QT_TRANSLATE_N_NOOP("ListRows", "%1 OK"),
                       qsizetype(Counts.OK));
    if (Counts.Failed)
      Parts << Counted(QT_TRANSLATE_N_NOOP("ListRows", "%1 FAILED"), QT_TRANSLATE_N_NOOP("ListRows", "%1 FAILED"),
                       qsizetype(Counts.Failed));
  } else if (Milliseconds > 0 && Counts.Bytes > 0) {
    //: %1 the bytes read, %2 the time taken, %3 the bytes per second
    Parts << QCoreApplication::translate("ListRows", "%1 for %2, %3/s")
                 .arg(BytesText(Counts.Bytes), ElapsedTimeText(double(Milliseconds) / 1000),
                      BytesText(int64_t(Counts.Bytes * 1000.0L / Milliseconds)));
  } else {
    //: %1 the bytes read, %2 the time taken
    Parts << QCoreApplication::translate("ListRows", "%1 for %2")
                 .arg(BytesText(Counts.Bytes), ElapsedTimeText(double(Milliseconds) / 1000));
  }
  if (Counts.Missing)
    Parts << Counted(QT_TRANSLATE_N_NOOP("ListRows", "%1 missing"), QT_TRANSLATE_N_NOOP("ListRows", "%1 missing"),
                     qsizetype(Counts.Missing));
  if (Counts.Unreadable)
    Parts << Counted(QT_TRANSLATE_N_NOOP("ListRows", "%1 unreadable"), QT_TRANSLATE_N_NOOP("ListRows", "%1 unreadable"),
                     qsizetype(Counts.Unreadable));
  if (Counts.Skipped)
    Parts << Counted(QT_TRANSLATE_N_NOOP("ListRows", "%1 passed over"),
                     QT_TRANSLATE_N_NOOP("ListRows", "%1 passed over"), qsizetype(Counts.Skipped));
  if (Counts.NotChecked)
    Parts << Counted(QT_TRANSLATE_N_NOOP("ListRows", "%1 not checked"),
                     QT_TRANSLATE_N_NOOP("ListRows", "%1 not checked"), qsizetype(Counts.NotChecked));
  if (BadSignature) Parts << QCoreApplication::translate("ListRows", "the checksum file's signature is bad");
  if (Counts.UnreadLines)
    Parts << Counted(QT_TRANSLATE_N_NOOP("ListRows", "%1 line could not be read"),
                     QT_TRANSLATE_N_NOOP("ListRows", "%1 lines could not be read"), Counts.UnreadLines);
  if (Counts.Outside)
    Parts << Counted(QT_TRANSLATE_N_NOOP("ListRows", "%1 entry lies outside the checksum file's folder"),
                     QT_TRANSLATE_N_NOOP("ListRows", "%1 entries lie outside the checksum file's folder"),
                     qsizetype(Counts.Outside));
  // One text per head, so a translator can place the list; the list itself stays joined.
  const QString Listed = Parts.join(QLatin1String(", "));
  // Checking heads the line with the files listed, and hashing with the files read. The leading
  // space is part of the translated text.
  if (Rows.Mode == lmCheck)
    //: %1 the files listed, %2 what became of them ("12 OK, 1 FAILED")
    return Counted(QT_TRANSLATE_N_NOOP("ListRows", " %1 file: %2"), QT_TRANSLATE_N_NOOP("ListRows", " %1 files: %2"),
                   qsizetype(Counts.Rows))
        .arg(Listed);
  //: %1 the files read, %2 the bytes, the time and what was not read
  return Counted(QT_TRANSLATE_N_NOOP("ListRows", " %1 file, %2"), QT_TRANSLATE_N_NOOP("ListRows", " %1 files, %2"),
                 qsizetype(Counts.Read))
      .arg(Listed);
}

QString CheckOutputLine(const QString& Name, TCheckResult Result) {
  QString Shown = Name;
  // Follows sha256sum's escape: only a name with a line break gets its backslashes doubled, each
  // break written as "\n", and a backslash put in front.
  if (Shown.contains(u'\n')) {
    Shown.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("\n"), QLatin1String("\\n"));
    Shown.prepend(u'\\');
  }
  switch (Result) {
    case crOK: return Shown + QStringLiteral(": OK");
    case crFailed: return Shown + QStringLiteral(": FAILED");
    case crMissing:
    // Missing and unreadable files print the same line.
    case crUnreadable: return Shown + QStringLiteral(": FAILED open or read");
    case crNotChecked: return Shown + QStringLiteral(": not checked");
    case crPending:
    case crLinesUnread: break;
  }
  // An empty string for the unread-lines row and for pending rows.
  return QString();
}

QList<TChecksum> StrongestFirst(TChecksumSet Set) {
  // Collects from the Checksums table the kinds present in Set, then orders them by descending
  // Strength.
  QList<const TChecksumKind*> Kinds;
  for (const TChecksumKind& Kind : Checksums)
    if (Contains(Set, Kind.Checksum)) Kinds << &Kind;
  std::sort(Kinds.begin(), Kinds.end(), [](const auto* A, const auto* B) { return A->Strength > B->Strength; });
  QList<TChecksum> Ordered;
  for (const TChecksumKind* Kind : Kinds) Ordered << Kind->Checksum;
  return Ordered;
}

std::optional<TChecksum> StrongestChecksum(TChecksumSet Columns) {
  const QList<TChecksum> Ordered = StrongestFirst(Columns);
  // nullopt for an empty set.
  if (Ordered.isEmpty()) return std::nullopt;
  return Ordered.first();
}

void AddNotReadRow(TListRows& Rows, const QString& Name, TWalkFind Find, const QString& Reason) {
  // The row's index is taken before the push. Only wfUnreadable rows enter Unreadable; CountRows
  // counts the rest as Skipped.
  const size_t Row = Rows.Count();
  Rows.Names.push_back(Name);
  Rows.Files.push_back(-1);
  if (Find == wfUnreadable) {
    Rows.Unreadable.insert(Row);
    Rows.Notes[Row] = QCoreApplication::translate("ListRows", "Unreadable: %1").arg(Reason);
  } else {
    Rows.Notes[Row] = QCoreApplication::translate("ListRows", "Passed over: %1").arg(Reason);
  }
}
