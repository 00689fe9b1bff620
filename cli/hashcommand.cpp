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
#include "streamhash.h"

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
// everything it holds. Streams are read apart: their rows read no file.
TListPlan PlanNames(const QStringList& Names, const QList<bool>& Streams, TChecksumSet Set, bool Recursive,
                    const std::atomic<bool>& AbortRequested) {
  TListPlan Plan;
  Plan.Rows.Mode = lmHash;
  Plan.Rows.Columns = Set;
  for (qsizetype I = 0; I < Names.size(); ++I) {
    const QString& Name = Names[I];
    if (AbortRequested) break;
    if (Recursive && !Streams[I] && QFileInfo(Name).isDir()) {
      Append(Plan, PlanHash({Name}, Set, &AbortRequested));
      continue;
    }
    Plan.Rows.Names.push_back(Name);
    if (Streams[I]) {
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

  // Streams are read first, in order, each once: a second "-" finds
  // standard input at its end, as coreutils does.
  struct TStream {
    std::optional<TChecksumResults> Results;
    QString Error;
  };
  QList<bool> Streams;
  std::vector<TStream> StreamResults;
  bool InputRead = false;
  for (const QString& Name : Names) {
    Streams << IsStream(Name);
    if (!Streams.back()) continue;
    TStream Stream;
    try {
      if (Name == StandardInput && InputRead) {
        Stream.Results = EmptyInputResults(Set);
      } else {
        Stream.Results = HashStream(Name, Set);
        if (!Stream.Results) return InterruptedStatus;
      }
    } catch (const std::exception& Error) {
      Stream.Error = QString::fromLocal8Bit(Error.what());
    }
    InputRead |= Name == StandardInput;
    StreamResults.push_back(std::move(Stream));
  }
  size_t NextStream = 0;
  auto PrintStream = [&](const QString& Name) {
    const TStream& Stream = StreamResults[NextStream++];
    if (!Stream.Results) {
      Console.Error(QStringLiteral("%1: %2").arg(QuotedName(Name), Stream.Error));
      return false;
    }
    QByteArray Lines;
    for (const TChecksum Checksum : Request.Algorithms) {
      const TDigestBytes& Digest = (*Stream.Results)[Checksum];
      Lines += HashLine(KindOf(Checksum), QByteArrayView(Digest.Data(), Digest.Size), Name, Form);
    }
    Console.Out(Lines);
    return true;
  };

  // Written on the run's thread before it is planned, read here after.
  auto Plan = std::make_shared<TListPlan>();
  const TListPlanner Planner = [Plan, Names, Streams, Set,
                                Recursive = Request.Recursive](const std::atomic<bool>& AbortRequested) {
    *Plan = PlanNames(Names, Streams, Set, Recursive, AbortRequested);
    return Plan->Files;
  };

  int Status = 0;
  size_t Next = 0;
  // Every row whose file is done, in order: a line may wait for a slower
  // file before it, never the other way round.
  auto PrintReady = [&](const TListRun& Run) {
    if (!Run.Planned()) return;
    const std::shared_ptr<const TListResults> Results = Run.Results();
    const TListRows& Rows = Plan->Rows;
    for (; Next < Rows.Count(); ++Next) {
      const QString& Name = Rows.Names[Next];
      const int32_t File = Rows.Files[Next];
      if (File < 0 && !Rows.Notes.count(Next)) {
        if (!PrintStream(Name)) Status = 1;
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
  auto Follow = [&](TListRun& Run) {
    PrintReady(Run);
    if (!Console.ShowsProgress()) return;
    const int64_t Elapsed = Run.Milliseconds() - Run.StartTime();
    const TListRun::TProgress Progress = Run.Progress();
    if (Elapsed < ProgressTextDelay || Progress.Value < 0) return;
    const bool Stalled = Run.Milliseconds() - Progress.LastMoved > StalledDelay;
    Console.Progress(ProgressLineText(Progress.Taken, Progress.Total, Elapsed, Stalled, Run.CurrentFileName()));
  };
  std::exception_ptr Error;
  const bool Interrupted = RunList(Planner, Follow, [&](TListRun& Run) {
    PrintReady(Run);
    Error = Run.Error();
  });
  Console.EndProgress();
  if (Interrupted) return InterruptedStatus;
  if (Error) {
    Console.Error(ErrorText(Error));
    return 1;
  }
  return Status;
}
