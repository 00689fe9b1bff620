#include "hashcommand.h"

#include <QFileInfo>
#include <atomic>
#include <memory>

#include "checksumnames.h"
#include "console.h"
#include "filereasons.h"
#include "listrows.h"
#include "listrun.h"
#include "runfollow.h"
#include "standardinput.h"

namespace {

const QString StandardInput = QStringLiteral("-");

// Other's rows and files after those of Plan.
void Append(TListPlan& Plan, TListPlan&& Other) {
  TListRows& Rows = Plan.Rows;
  const size_t RowOffset = Rows.Count();
  const int32_t FileOffset = int32_t(Plan.Files.size());
  for (size_t Row = 0; Row < Other.Rows.Count(); ++Row) {
    Rows.Names.push_back(std::move(Other.Rows.Names[Row]));
    const int32_t File = Other.Rows.Files[Row];
    Rows.Files.push_back(File < 0 ? File : File + FileOffset);
  }
  for (auto& [Row, Note] : Other.Rows.Notes) Rows.Notes[Row + RowOffset] = std::move(Note);
  for (const size_t Row : Other.Rows.Unreadable) Rows.Unreadable.insert(Row + RowOffset);
  for (TListFile& File : Other.Files) Plan.Files.push_back(std::move(File));
}

// The rows for Names: a file a row, and with Recursive, a folder a row for
// everything it holds. Standard input ("-") is read apart: its rows read no file.
TListPlan PlanNames(const QStringList& Names, TChecksumSet Set, bool Recursive,
                    const std::atomic<bool>& AbortRequested) {
  TListPlan Plan;
  Plan.Rows.Mode = lmHash;
  Plan.Rows.Columns = Set;
  for (const QString& Name : Names) {
    if (AbortRequested) break;
    if (Recursive && Name != StandardInput && QFileInfo(Name).isDir()) {
      Append(Plan, PlanHash({Name}, Set, &AbortRequested));
      continue;
    }
    Plan.Rows.Names.push_back(Name);
    if (Name == StandardInput) {
      Plan.Rows.Files.push_back(-1);
      continue;
    }
    Plan.Rows.Files.push_back(int32_t(Plan.Files.size()));
    Plan.Files.push_back({Name, Set});
  }
  return Plan;
}

}  // namespace

int HashFiles(const TCommandRequest& Request, TConsole& Console) {
  const QStringList Names = Request.Names.isEmpty() ? QStringList{StandardInput} : Request.Names;
  TChecksumSet Set = 0;
  for (const TChecksum Checksum : Request.Algorithms) Set |= ChecksumBit(Checksum);
  const THashLineForm Form{Request.Tag, Request.Binary, Request.Zero};

  // Read once, first; a second "-" finds it at its end, as coreutils does.
  std::optional<TChecksumResults> Input;
  QString InputError;
  bool InputRead = false;
  if (Names.contains(StandardInput)) {
    try {
      Input = HashStandardInput(Set);
      if (!Input) return InterruptedStatus;
    } catch (const std::exception& Error) {
      InputError = QString::fromLocal8Bit(Error.what());
    }
  }
  auto PrintInput = [&](const QString& Name) {
    if (!InputError.isEmpty()) {
      Console.Error(QStringLiteral("%1: %2").arg(Name, InputError));
      return false;
    }
    const TChecksumResults Results = InputRead ? EmptyInputResults(Set) : *Input;
    InputRead = true;
    QByteArray Lines;
    for (const TChecksum Checksum : Request.Algorithms) {
      const TDigestBytes& Digest = Results[Checksum];
      Lines += HashLine(KindOf(Checksum), QByteArrayView(Digest.Data(), Digest.Size), Name, Form);
    }
    Console.Out(Lines);
    return true;
  };

  // Written on the run's thread before it is planned, read here after.
  auto Plan = std::make_shared<TListPlan>();
  TListRun Run(
      [Plan, Names, Set, Recursive = Request.Recursive](const std::atomic<bool>& AbortRequested) {
        *Plan = PlanNames(Names, Set, Recursive, AbortRequested);
        return Plan->Files;
      },
      TListRunOptions{}, [] {}, [] {});

  int Status = 0;
  size_t Next = 0;
  // Every row whose file is done, in order: a line may wait for a slower
  // file before it, never the other way round.
  auto PrintReady = [&] {
    if (!Run.Planned()) return;
    const std::shared_ptr<const TListResults> Results = Run.Results();
    const TListRows& Rows = Plan->Rows;
    for (; Next < Rows.Count(); ++Next) {
      const QString& Name = Rows.Names[Next];
      const int32_t File = Rows.Files[Next];
      if (File < 0 && Name == StandardInput && !Rows.Notes.count(Next)) {
        if (!PrintInput(Name)) Status = 1;
        continue;
      }
      if (File < 0) {
        Console.Error(QStringLiteral("%1: %2").arg(QuotedName(Name), Rows.Note(Next)));
        if (Rows.IsUnreadable(Next)) Status = 1;
        continue;
      }
      const TFileState State = Results->State(size_t(File));
      if (State == fsDone) {
        QByteArray Lines;
        for (const TChecksum Checksum : Request.Algorithms)
          Lines += HashLine(KindOf(Checksum), Results->Digest(size_t(File), Checksum), Name, Form);
        Console.Out(Lines);
      } else if (State == fsMissing || State == fsUnreadable) {
        const QString Reason = ReadFailureReason(Plan->Files[size_t(File)].FileName, Results->Reason(size_t(File)));
        Console.Error(QStringLiteral("%1: %2").arg(QuotedName(Name), Reason));
        Status = 1;
      } else {
        return;
      }
    }
  };
  auto Follow = [&] {
    PrintReady();
    if (!Console.ShowsProgress()) return;
    const int64_t Elapsed = Run.Milliseconds() - Run.StartTime();
    const TListRun::TProgress Progress = Run.Progress();
    if (Elapsed < ProgressTextDelay || Progress.Value < 0 || Run.Ended()) return;
    const bool Stalled = Run.Milliseconds() - Progress.LastMoved > StalledDelay;
    Console.Progress(ProgressLineText(Progress.Taken, Progress.Total, Elapsed, Stalled, Run.CurrentFileName()));
  };
  if (FollowRun(Run, Follow)) {
    Console.EndProgress();
    return InterruptedStatus;
  }
  Console.EndProgress();
  if (Run.Error()) {
    Console.Error(ErrorText(Run.Error()));
    return 1;
  }
  return Status;
}
