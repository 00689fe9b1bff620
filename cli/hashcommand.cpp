#include "hashcommand.h"

#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>

#include "checksumnames.h"
#include "console.h"
#include "filereasons.h"
#include "folderwalk.h"
#include "listrows.h"
#include "listrun.h"
#include "runfollow.h"
#include "streamhash.h"

namespace {

const QString StandardInput = QStringLiteral("-");

// Files read by one run: the command prints each line as its file is done
// and keeps nothing of it, so a long walk costs its names, and the paths
// and results of a batch at a time.
constexpr size_t BatchFiles = 8192;

// Everything a walk of Folder finds, a row each, after the rows of Plan.
// Unlike a list's plan, no file is looked up by its path: a walk finds
// each once, and the command keeps no index of what it holds.
void AddWalk(TListPlan& Plan, const QString& Folder, TChecksumSet Set, const std::atomic<bool>& AbortRequested) {
  TListRows& Rows = Plan.Rows;
  WalkFolder(
      Folder,
      [&](const QString& Name, TWalkFind Find, const QString& Reason) {
        if (Find != wfFile) return AddNotReadRow(Rows, Name, Find, Reason);
        Rows.Names.push_back(Name);
        Rows.Files.push_back(int32_t(Plan.Files.size()));
        Plan.Files.push_back({Name, Set});
      },
      &AbortRequested);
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
      AddWalk(Plan, Name, Set, AbortRequested);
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

  // Written on the run's thread before it is planned, read here after: the
  // rows of every name, and the files of the batch being read, from file
  // BatchStart on (moved out of the plan's).
  struct TPlanned {
    TListPlan Plan;
    std::vector<TListFile> Batch;
    size_t BatchStart = 0;
  };
  auto Planned = std::make_shared<TPlanned>();
  const auto NextBatch = [Planned] {
    std::vector<TListFile>& Files = Planned->Plan.Files;
    const size_t End = std::min(Files.size(), Planned->BatchStart + BatchFiles);
    Planned->Batch.assign(std::make_move_iterator(Files.begin() + qsizetype(Planned->BatchStart)),
                          std::make_move_iterator(Files.begin() + qsizetype(End)));
    return Planned->Batch;
  };
  TListPlanner Planner = [Planned, NextBatch, Names, Streams, Set,
                          Recursive = Request.Recursive](const std::atomic<bool>& AbortRequested) {
    Planned->Plan = PlanNames(Names, Streams, Set, Recursive, AbortRequested);
    return NextBatch();
  };
  const TListPlan* const Plan = &Planned->Plan;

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
      // A walk's files and the names given come in the order of their rows.
      const size_t Local = size_t(File) - Planned->BatchStart;
      if (Local >= Planned->Batch.size()) return;
      const TFileState State = Results->State(Local);
      if (State == fsDone) {
        QByteArray Lines;
        for (const TChecksum Checksum : Request.Algorithms)
          Lines += HashLine(KindOf(Checksum), Results->Digest(Local, Checksum), Name, Form);
        Console.Out(Lines);
      } else if (State == fsMissing || State == fsUnreadable) {
        const QString Reason = ReadFailureReason(Planned->Batch[Local].FileName, Results->Reason(Local));
        Console.Error(QStringLiteral("%1: %2").arg(QuotedName(Name), Reason));
        Status = 1;
      } else {
        return;
      }
    }
  };
  // Over every batch so far: the bytes of those done count in both the
  // bytes taken and the total, the time from the first batch's start.
  int64_t StartTime = -1, BytesBefore = 0;
  auto Follow = [&](TListRun& Run) {
    PrintReady(Run);
    if (StartTime < 0) StartTime = Run.StartTime();
    if (!Console.ShowsProgress()) return;
    const int64_t Elapsed = Run.Milliseconds() - StartTime;
    const TListRun::TProgress Progress = Run.Progress();
    if (Elapsed < ProgressTextDelay || Progress.Value < 0) return;
    const bool Stalled = Run.Milliseconds() - Progress.LastMoved > StalledDelay;
    Console.Progress(ProgressLineText(BytesBefore + Progress.Taken, BytesBefore + Progress.Total, Elapsed, Stalled,
                                      Run.CurrentFileName()));
  };
  for (;;) {
    std::exception_ptr Error;
    const bool Interrupted = RunList(Planner, Follow, [&](TListRun& Run) {
      PrintReady(Run);
      Error = Run.Error();
      BytesBefore += Run.Progress().Taken;
    });
    if (Interrupted || Error) Console.EndProgress();
    if (Interrupted) return InterruptedStatus;
    if (Error) {
      Console.Error(ErrorText(Error));
      return 1;
    }
    if (Planned->BatchStart + Planned->Batch.size() >= Plan->Files.size()) break;
    Planned->BatchStart += Planned->Batch.size();
    Planner = [NextBatch](const std::atomic<bool>&) { return NextBatch(); };
  }
  Console.EndProgress();
  return Status;
}
