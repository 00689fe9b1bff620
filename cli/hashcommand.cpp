#include "hashcommand.h"

#include <QFileInfo>
#include <algorithm>
#include <atomic>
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
// and keeps nothing of it, so a long walk costs the rows, paths and results
// of a batch at a time, and the listings of the folders it is in.
constexpr size_t BatchFiles = 8192;

// The rows of the names given, a batch of files at a time: a file a row,
// and with Recursive, a folder a row for everything it holds. Streams are
// read apart: their rows read no file. Unlike a list's plan, no file is
// looked up by its path: a walk finds each once, and the command keeps no
// index of what it holds.
class TNameRows {
 public:
  TNameRows(const QStringList& Names, const QList<bool>& Streams, TChecksumSet Set, bool Recursive)
      : FNames(Names), FStreams(Streams), FSet(Set), FRecursive(Recursive) {}

  // The rows that follow, up to BatchFiles files.
  TListPlan Next(const std::atomic<bool>& AbortRequested) {
    TListPlan Plan;
    Plan.Rows.Mode = lmHash;
    Plan.Rows.Columns = FSet;
    TListRows& Rows = Plan.Rows;
    const auto AddFile = [&](const QString& Name) {
      Rows.Names.push_back(Name);
      Rows.Files.push_back(int32_t(Plan.Files.size()));
      Plan.Files.push_back({Name, FSet});
    };
    while (Plan.Files.size() < BatchFiles && !AtEnd()) {
      if (AbortRequested) {
        FWalk.reset();
        FNext = FNames.size();
        break;
      }
      if (FWalk) {
        TFolderWalk::TFound Found;
        if (!FWalk->Next(Found, &AbortRequested))
          FWalk.reset();
        else if (Found.Find != wfFile)
          AddNotReadRow(Rows, Found.Name, Found.Find, Found.Reason);
        else
          AddFile(Found.Name);
        continue;
      }
      const QString& Name = FNames[qsizetype(FNext)];
      const bool Stream = FStreams[qsizetype(FNext++)];
      if (FRecursive && !Stream && QFileInfo(Name).isDir()) {
        FWalk = std::make_unique<TFolderWalk>(Name);
      } else if (Stream) {
        Rows.Names.push_back(Name);
        Rows.Files.push_back(-1);
      } else {
        AddFile(Name);
      }
    }
    return Plan;
  }
  bool AtEnd() const { return !FWalk && FNext == size_t(FNames.size()); }

 private:
  const QStringList FNames;
  const QList<bool> FStreams;
  const TChecksumSet FSet;
  const bool FRecursive;
  size_t FNext = 0;
  std::unique_ptr<TFolderWalk> FWalk;
};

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
  // rows of the batch being read.
  struct TPlanned {
    explicit TPlanned(TNameRows&& Source) : Rows(std::move(Source)) {}
    TNameRows Rows;
    TListPlan Plan;
  };
  auto Planned = std::make_shared<TPlanned>(TNameRows(Names, Streams, Set, Request.Recursive));
  const TListPlanner Planner = [Planned](const std::atomic<bool>& AbortRequested) {
    Planned->Plan = TListPlan();  // the last batch's, not held beside the next
    Planned->Plan = Planned->Rows.Next(AbortRequested);
    return Planned->Plan.Files;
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
      const size_t Local = size_t(File);
      const TFileState State = Results->State(Local);
      if (State == fsDone) {
        QByteArray Lines;
        for (const TChecksum Checksum : Request.Algorithms)
          Lines += HashLine(KindOf(Checksum), Results->Digest(Local, Checksum), Name, Form);
        Console.Out(Lines);
      } else if (State == fsMissing || State == fsUnreadable) {
        const QString Reason = ReadFailureReason(Plan->Files[Local].FileName, Results->Reason(Local));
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
    if (Planned->Rows.AtEnd()) break;
    Next = 0;
  }
  Console.EndProgress();
  return Status;
}
