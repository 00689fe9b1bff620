#include "listrows.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>

#include "exceptions.h"
#include "folderwalk.h"
#include "numbertext.h"
#include "timetext.h"

namespace {

// Files by the name they are known by, each once.
class TFileIndex {
 public:
  explicit TFileIndex(std::vector<TListFile>& Files) : FFiles(Files) {}
  void Reserve(size_t Count) { FIndex.reserve(qsizetype(Count)); }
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

QString CountText(size_t Count, const char* One, const char* Many) {
  return QStringLiteral("%1 %2").arg(FormatNumber(static_cast<long double>(Count), 0),
                                     QLatin1String(Count == 1 ? One : Many));
}

bool IsFolder(const QString& Name) {
  struct stat Status;
  return ::stat(QFile::encodeName(Name).constData(), &Status) == 0 && S_ISDIR(Status.st_mode);
}

}  // namespace

QString TListRows::Note(size_t Row) const {
  const auto Found = Notes.find(Row);
  return Found == Notes.end() ? QString() : Found->second;
}

QByteArrayView TListRows::ExpectedDigest(size_t Row) const {
  if (Row >= ExpectedAt.size() || Kinds[Row] < 0) return {};
  return QByteArrayView(Expected).sliced(ExpectedAt[Row], ChecksumBytes(TChecksum(Kinds[Row])));
}

TListPlan PlanCheck(const TChecklist& List, const std::atomic<bool>* Cancelled) {
  TListPlan Plan;
  Plan.ChecksumFile = List.FileName;
  Plan.Signature = List.Signature;
  TListRows& Rows = Plan.Rows;
  Rows.Mode = lmCheck;
  const bool Bad = List.Signature.State == ssBad;
  TFileIndex Files(Plan.Files);
  // The first row of each file and checksum: a later line that disagrees
  // makes both fail.
  QHash<int64_t, size_t> FirstLine;
  FirstLine.reserve(qsizetype(List.Entries.size()));
  Files.Reserve(List.Entries.size());
  Plan.Files.reserve(List.Entries.size());
  Rows.Names.reserve(List.Entries.size());
  Rows.Files.reserve(List.Entries.size());
  Rows.Kinds.reserve(List.Entries.size());
  Rows.ExpectedAt.reserve(List.Entries.size());
  Rows.Failed.reserve(List.Entries.size());
  Rows.Expected.reserve(qsizetype(List.Entries.size()) * 32);
  for (const TChecklistEntry& Entry : List.Entries) {
    const size_t Row = Rows.Count();
    if ((Row & 0xFFF) == 0 && Cancelled && Cancelled->load(std::memory_order_relaxed)) return {};
    Rows.Names.push_back(Entry.ListedName);
    const bool Calculated = Entry.Kind >= 0 && Entry.Digest.size() == ChecksumBytes(TChecksum(Entry.Kind));
    Rows.Kinds.push_back(int8_t(Calculated ? Entry.Kind : -1));
    Rows.ExpectedAt.push_back(uint32_t(Rows.Expected.size()));
    Rows.Failed.push_back(Bad || !Calculated);
    int32_t File = -1;
    if (Bad) {
      Rows.Notes[Row] = QStringLiteral("Not checked: the checksum file's signature is bad");
    } else if (!Calculated) {
      Rows.Notes[Row] = QStringLiteral("Not checked: %1 is not offered").arg(Entry.Algorithm);
    } else {
      const QString Path = ListedFilePath(List.Folder, Entry.ListedName);
      File = Files.Add(Path, Path, ChecksumBit(TChecksum(Entry.Kind)));
      Rows.Expected += Entry.Digest;
      Rows.Columns |= ChecksumBit(TChecksum(Entry.Kind));
      const int64_t Key = int64_t(File) * ChecksumCount + Entry.Kind;
      const auto First = FirstLine.constFind(Key);
      if (First == FirstLine.constEnd()) {
        FirstLine.insert(Key, Row);
      } else if (Rows.ExpectedDigest(*First) != Rows.ExpectedDigest(Row)) {
        const QString Conflict = QStringLiteral("Conflicting checksums: another line gives this file another %1")
                                     .arg(QLatin1String(ChecksumName(TChecksum(Entry.Kind))));
        for (const size_t Each : {size_t(*First), Row}) {
          Rows.Failed[Each] = true;
          Rows.Notes[Each] = Conflict;
        }
      }
    }
    Rows.Files.push_back(File);
  }
  return Plan;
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
    const size_t Row = Rows.Count();
    Rows.Names.push_back(Name);
    if (Find == wfFile) {
      Rows.Files.push_back(Files.Add(Name, Name.startsWith(u'/') ? Name : Here + Name, ToCalculate));
      return;
    }
    Rows.Files.push_back(-1);
    if (Find == wfUnreadable) {
      Rows.Unreadable.insert(Row);
      Rows.Notes[Row] = QCoreApplication::translate("ListRows", "Unreadable: %1").arg(Reason);
    } else {
      Rows.Notes[Row] = QStringLiteral("Passed over: ") + Reason;
    }
  };
  // Past the limit the rest is only counted, for the error to say how many.
  size_t Found = 0;
  const auto AddOrCount = [&](const QString& Name, TWalkFind Find, const QString& Reason) {
    if (++Found <= MaxChecklistEntries) AddRow(Name, Find, Reason);
  };
  for (const QString& Name : Names) {
    if (Cancelled && Cancelled->load(std::memory_order_relaxed)) break;
    if (Name.isEmpty()) continue;
    if (IsFolder(Name))
      WalkFolder(Name, AddOrCount, Cancelled);
    else
      AddOrCount(Name, wfFile, QString());
  }
  if (Found > MaxChecklistEntries && !(Cancelled && Cancelled->load(std::memory_order_relaxed)))
    throw Exception(QCoreApplication::translate("ListRows",
                                                "The files and folders given hold %1 files, more than the %2 a "
                                                "list can hold: hash them in parts")
                        .arg(FormatNumber(static_cast<long double>(Found), 0),
                             FormatNumber(static_cast<long double>(MaxChecklistEntries), 0)));
  return Plan;
}

QStringList NamesNotRead(const TListRows& Rows, const TListResults* Results) {
  QStringList Names;
  if (Rows.Mode != lmHash) return Names;
  for (size_t Row = 0; Row < Rows.Count(); ++Row) {
    const int32_t File = Rows.Files[Row];
    const TFileState State = File >= 0 && Results ? Results->State(size_t(File)) : fsPending;
    if (File < 0 ? Rows.IsUnreadable(Row) : State == fsMissing || State == fsUnreadable) Names << Rows.Names[Row];
  }
  return Names;
}

TCheckResult CheckResult(const TListRows& Rows, size_t Row, const TListResults* Results) {
  if (Rows.Failed[Row]) return crFailed;
  const int32_t File = Rows.Files[Row];
  if (File < 0 || !Results) return crPending;
  switch (Results->State(size_t(File))) {
    case fsDone:
      return Results->Digest(size_t(File), TChecksum(Rows.Kinds[Row])) == Rows.ExpectedDigest(Row) ? crOK : crFailed;
    case fsMissing: return crMissing;
    case fsUnreadable: return crUnreadable;
    case fsPending:
    case fsSized: break;
  }
  return crPending;
}

TListCounts CountRows(const TListRows& Rows, const TListResults* Results) {
  TListCounts Counts;
  Counts.Rows = Rows.Count();
  for (size_t Row = 0; Row < Rows.Count(); ++Row) {
    if (Rows.Mode == lmCheck) {
      switch (CheckResult(Rows, Row, Results)) {
        case crOK: ++Counts.OK; break;
        case crFailed: ++Counts.Failed; break;
        case crMissing: ++Counts.Missing; break;
        case crUnreadable: ++Counts.Unreadable; break;
        case crPending: break;
      }
      continue;
    }
    const int32_t File = Rows.Files[Row];
    if (File < 0) {
      ++(Rows.IsUnreadable(Row) ? Counts.Unreadable : Counts.Skipped);
    } else if (Results) {
      switch (Results->State(size_t(File))) {
        case fsDone:
          ++Counts.Read;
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
  if (Bytes < 1000) return CountText(size_t(std::max<int64_t>(Bytes, 0)), "byte", "bytes");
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
  if (Rows.Mode == lmCheck) {
    if (Counts.OK || Counts.OK == Counts.Rows)
      Parts << QStringLiteral("%1 OK").arg(FormatNumber(static_cast<long double>(Counts.OK), 0));
    if (Counts.Failed)
      Parts << QStringLiteral("%1 FAILED").arg(FormatNumber(static_cast<long double>(Counts.Failed), 0));
  } else {
    Parts << QStringLiteral("%1 for %2").arg(BytesText(Counts.Bytes), ElapsedTimeText(double(Milliseconds) / 1000));
    if (Milliseconds > 0 && Counts.Bytes > 0)
      Parts.back() += QStringLiteral(", %1/s").arg(BytesText(int64_t(Counts.Bytes * 1000.0L / Milliseconds)));
  }
  if (Counts.Missing)
    Parts << QStringLiteral("%1 missing").arg(FormatNumber(static_cast<long double>(Counts.Missing), 0));
  if (Counts.Unreadable)
    Parts << QStringLiteral("%1 unreadable").arg(FormatNumber(static_cast<long double>(Counts.Unreadable), 0));
  if (Counts.Skipped)
    Parts << QStringLiteral("%1 passed over").arg(FormatNumber(static_cast<long double>(Counts.Skipped), 0));
  if (BadSignature) Parts << QStringLiteral("the checksum file's signature is bad");
  if (Rows.Mode == lmCheck)
    return u' ' + CountText(Counts.Rows, "file", "files") + QStringLiteral(": ") + Parts.join(", ");
  return u' ' + CountText(Counts.Read, "file", "files") + QStringLiteral(", ") + Parts.join(", ");
}

QString CheckOutputLine(const QString& Name, TCheckResult Result) {
  QString Shown = Name;
  if (Shown.contains(u'\n')) {
    Shown.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("\n"), QLatin1String("\\n"));
    Shown.prepend(u'\\');
  }
  switch (Result) {
    case crOK: return Shown + QStringLiteral(": OK");
    case crFailed: return Shown + QStringLiteral(": FAILED");
    case crMissing:
    case crUnreadable: return Shown + QStringLiteral(": FAILED open or read");
    case crPending: break;
  }
  return QString();
}

QList<TChecksum> StrongestFirst(TChecksumSet Set) {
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
  if (Ordered.isEmpty()) return std::nullopt;
  return Ordered.first();
}
