#include "calculation.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "cpustate.h"
#include "filestream.h"
#include "numbertext.h"
#include "piecering.h"
#include "timetext.h"

namespace {

// How long the reading thread waits for a worker before it reports progress
// and looks at the abort request again.
constexpr std::chrono::milliseconds WaitInterval(10);

// Fed on the reading thread with the reads, whatever the placement says:
// the piece is at hand there, and it costs less than the reads themselves.
constexpr TChecksum ReadAlong = ckCRC32;

// CPU seconds per GB of the reads themselves, from the page cache in the
// run's pieces (dd bs=64K), in the units of the table's costs.
constexpr double ReadCost = 0.2;

QString CannotCalculateText(const QString& Names, const QString& FileName, const QString& Reason) {
  return QCoreApplication::translate("RunErrors", "Cannot calculate %1 of file \"%2\". %3")
      .arg(Names, FileName, Reason);
}

// "A", "A and B", "A, B and C".
QString NameList(const QStringList& Names) {
  if (Names.size() <= 1) return Names.value(0);
  return QCoreApplication::translate("RunErrors", "%1 and %2")
      .arg(Names.mid(0, Names.size() - 1).join(QStringLiteral(", ")), Names.last());
}

// One selected checksum, fed every piece on whichever thread the placement
// gives it. A failure is thrown as a std::exception with its reason.
struct TEngine {
  TChecksum Checksum;
  std::unique_ptr<TChecksumEngine> Engine;
};
using TEngines = std::vector<TEngine>;

// The selected engines in the table's order, each started; one that its
// library does not offer ends the run before the file is read, naming every
// such one.
TEngines StartEngines(TChecksumSet Selected, const QString& FileName) {
  TEngines Engines;
  QStringList Unavailable;
  QString Reason;
  for (const TChecksumKind& Kind : Checksums) {
    if (!Contains(Selected, Kind.Checksum)) continue;
    try {
      Engines.push_back({Kind.Checksum, MakeChecksumEngine(Kind.Checksum)});
    } catch (const EEngineError& E) {
      Unavailable << QLatin1String(Kind.Name);
      if (Reason.isEmpty()) Reason = QString::fromStdString(E.what());
    }
  }
  if (!Unavailable.isEmpty())
    throw EChecksumError(CannotCalculateText(
        NameList(Unavailable), FileName,
        //: %1 is OpenSSL's reason; the checksums' names stand before it
        (Unavailable.size() == 1 ? QCoreApplication::translate("RunErrors", "OpenSSL does not offer it: %1")
                                 : QCoreApplication::translate("RunErrors", "OpenSSL does not offer them: %1"))
            .arg(Reason)));
  return Engines;
}

// Feeds one engine and tracks where it is in the file. Whatever goes wrong
// becomes the error the user sees, naming the checksum and the file; on a
// worker it reaches the caller's thread through the ring.
class TFeed {
 public:
  TFeed(TEngine& Engine, const QString& FileName, const TRunOptions& Options)
      : FEngine(Engine), FFileName(FileName), FOptions(Options) {}

  void operator()(const unsigned char* Data, uint32_t Len) {
    try {
      if (FOptions.BeforePiece) FOptions.BeforePiece(FEngine.Checksum, FOffset);
      FEngine.Engine->Update(Data, Len);
    } catch (const std::exception& E) {
      throw EChecksumError(
          CannotCalculateText(QLatin1String(ChecksumName(FEngine.Checksum)), FFileName, QString::fromUtf8(E.what())));
    }
    FOffset += Len;
  }

 private:
  TEngine& FEngine;
  const QString& FFileName;
  const TRunOptions& FOptions;
  int64_t FOffset = 0;
};

// A read that brings nothing before the size was reached would otherwise
// repeat forever: the file was cut short while it was read.
[[noreturn]] void RaiseEndedEarly(const TFileStream& File, int64_t Processed) {
  throw EReadError(
      QCoreApplication::translate(
          "RunErrors", "Cannot read file \"%1\". It ended after %2 of %3 bytes; it was changed while it was read")
          .arg(File.FileName(), FormatNumber(Processed, 0), FormatNumber(File.Size(), 0)));
}

// The reading thread's report after every piece: progress, then the abort
// check.
class TReporter {
 public:
  TReporter(TCalculationHost& Host, const TFileStream& File)
      : FHost(Host), FTotal(File.SizeKnown() ? File.Size() : 0) {}
  // Reports that every engine has taken Taken bytes; true when the host asks
  // to abort.
  bool Report(int64_t Taken) {
    if (FTotal > 0) {
      FLast = static_cast<int32_t>(Taken * 1000 / FTotal);
      FHost.SetProgress(FLast, Taken, FTotal);
    }
    return FHost.AbortRequested();
  }
  bool Complete() const { return FTotal == 0 || FLast == 1000; }

 private:
  TCalculationHost& FHost;
  int64_t FTotal;
  int32_t FLast = -1;
};

// Reads the file once, piece by piece: each piece goes to the workers' ring
// first, then to the engines on this thread; then progress and the abort
// check. Returns the bytes read, or nothing when the host asked to abort; no
// piece is read after that.
std::optional<int64_t> FeedEngines(TFileStream& File, TEngines& Engines, const TPlacement& Placement,
                                   const TRunOptions& Options, TCalculationHost& Host) {
  // The feeds of each thread, the reading thread's first; workers that no
  // selected digest names are not started.
  std::vector<std::vector<TFeed>> ThreadFeeds(1);
  for (TEngine& Engine : Engines) {
    const size_t Thread = static_cast<size_t>(std::max(0, PlacedThread(Placement, Engine.Checksum)));
    if (ThreadFeeds.size() <= Thread) ThreadFeeds.resize(Thread + 1);
    ThreadFeeds[Thread].emplace_back(Engine, File.FileName(), Options);
  }
  std::vector<TFeed> ReaderFeeds = std::move(ThreadFeeds.front());
  std::vector<TPieceRing::TConsumer> WorkerFeeds;
  for (size_t Thread = 1; Thread < ThreadFeeds.size(); ++Thread) {
    if (ThreadFeeds[Thread].empty()) continue;
    WorkerFeeds.push_back([Feeds = std::move(ThreadFeeds[Thread])](const unsigned char* Data, uint32_t Len) mutable {
      for (TFeed& Feed : Feeds) Feed(Data, Len);
    });
  }
  // However this returns, the ring stops and joins its workers first.
  TPieceRing Ring(RingPieces, ReadBufferSize, std::move(WorkerFeeds));
  TReporter Reporter(Host, File);

  int64_t Processed = 0;
  for (int64_t Remaining = File.Size(); !File.SizeKnown() || Remaining > 0;) {
    unsigned char* Buffer;
    while ((Buffer = Ring.NextBuffer(WaitInterval)) == nullptr)
      if (Reporter.Report(Ring.TakenBytes())) return std::nullopt;
    // The last piece asks for a byte more than it needs: a read that comes
    // back short has seen the end, and a file read so in one piece need not
    // be asked again whether it changed.
    const int64_t Piece = !File.SizeKnown() || Remaining >= ReadBufferSize ? ReadBufferSize : Remaining + 1;
    if (Options.BeforeRead) Options.BeforeRead(Processed);
    const int64_t Len = File.Read(Buffer, Piece);
    if (Len <= 0) {
      if (!File.SizeKnown()) break;
      RaiseEndedEarly(File, Processed);
    }
    Ring.Publish(static_cast<uint32_t>(Len));
    for (TFeed& Feed : ReaderFeeds) Feed(Buffer, static_cast<uint32_t>(Len));
    Host.PieceRead(Buffer, static_cast<uint32_t>(Len));
    Processed += Len;
    if (Reporter.Report(std::min(Processed, Ring.TakenBytes()))) return std::nullopt;
    Remaining -= Len;
  }
  File.CheckUnchanged();
  // The workers finish what the ring still holds; 100% means done.
  while (!Ring.WaitTaken(WaitInterval))
    if (Reporter.Report(Ring.TakenBytes())) return std::nullopt;
  if (!Reporter.Complete() && Reporter.Report(Processed)) return std::nullopt;
  return Processed;
}

TChecksumResults Results(const TEngines& Engines, const QString& FileName) {
  TChecksumResults Results;
  for (const TEngine& Engine : Engines) {
    try {
      Results[Engine.Checksum] = Engine.Engine->Final();
    } catch (const std::exception& E) {
      throw EChecksumError(
          CannotCalculateText(QLatin1String(ChecksumName(Engine.Checksum)), FileName, QString::fromUtf8(E.what())));
    }
  }
  return Results;
}

std::optional<TChecksumResults> Run(const QString& FileName, TChecksumSet Selected, TCalculationHost& Host,
                                    const TRunOptions& Options) {
  const int64_t StartTime = Host.Milliseconds();
  TEngines Engines;
  int64_t Total = 0;
  QString FullName;
  {
    TFileStream File(FileName);
    FullName = File.FileName();
    Engines = StartEngines(Selected, FullName);
    // Asked only when not given: a run over many small files gives it, and
    // each question costs a system call and a CPUID, which traps in a VM.
    const TPlacement Placement =
        Options.Placement ? *Options.Placement : ChoosePlacement(UsableCPUs(), Selected, HasSHAExtensions());
    const std::optional<int64_t> Processed = FeedEngines(File, Engines, Placement, Options, Host);
    if (!Processed) {
      Host.SetStatusText(AbortedText);
      return std::nullopt;
    }
    Total = *Processed;
  }
  TDigestContexts Contexts{};
  for (const TEngine& Engine : Engines) Contexts[Engine.Checksum] = Engine.Engine->DigestContext();
  Host.DigestsFed(Contexts);
  const TChecksumResults Calculated = Results(Engines, FullName);
  if (Host.ShowsStatusText()) Host.SetStatusText(StatisticsText(Total, Host.Milliseconds() - StartTime));
  return Calculated;
}

}  // namespace

int PlacedThread(const TPlacement& Placement, TChecksum Checksum) {
  return Checksum == ReadAlong ? 0 : Placement.Threads[Checksum];
}

TPlacement ChoosePlacement(int CPUs, TChecksumSet Selected, bool SHAExtensions) {
  TPlacement Placement;
  if (CPUs <= 1 || std::popcount(Selected & AllChecksums) <= 1) return Placement;

  // Thread 0 reads and feeds what goes along with the reads.
  std::vector<double> Work{ReadCost};
  std::vector<std::pair<double, TChecksum>> Placed;
  for (const TChecksumKind& Kind : Checksums) {
    if (!Contains(Selected, Kind.Checksum)) continue;
    const double Cost = SHAExtensions ? Kind.CostWithSHA : Kind.CostWithoutSHA;
    if (Kind.Checksum == ReadAlong)
      Work[0] += Cost;
    else
      Placed.emplace_back(Cost, Kind.Checksum);
  }
  std::stable_sort(Placed.begin(), Placed.end(), [](const auto& A, const auto& B) { return A.first > B.first; });

  // A new worker is taken only while every thread has work.
  for (const auto& [Cost, Checksum] : Placed) {
    size_t Least = size_t(std::min_element(Work.begin(), Work.end()) - Work.begin());
    if (static_cast<int>(Work.size()) < CPUs && Work[Least] > 0 && Cost > WorkerCost) {
      Work.push_back(0);
      Least = Work.size() - 1;
    }
    Work[Least] += Cost;
    Placement.Threads[Checksum] = static_cast<int>(Least);
  }
  return Placement;
}

std::optional<TChecksumResults> CalculateChecksums(const QString& FileName, TChecksumSet Selected,
                                                   TCalculationHost& Host, const TRunOptions& Options) {
  Host.SetStatusText(CalculatingText);
  try {
    return Run(FileName, Selected, Host, Options);
  } catch (const Exception& E) {
    // Not " Calculating" for a run that ended: the error itself, then on to the caller.
    Host.SetStatusText(QLatin1Char(' ') + E.Message());
    throw;
  }
}

QString StatisticsText(int64_t Total, int64_t ElapsedMilliseconds) {
  const double Seconds = static_cast<double>(ElapsedMilliseconds) / 1000.0;
  // The plural form by the count, kept in int: the last digits and that it is large.
  const int N = int(std::max<int64_t>(Total, 0) % 1000000000 + (Total >= 1000000000 ? 1000000000 : 0));
  if (ElapsedMilliseconds <= 0)
    //: %1 the bytes, %2 the time taken
    return QCoreApplication::translate("TCalculation", " Processed %1 bytes for %2", nullptr, N)
        .arg(FormatNumber(Total, 0), ElapsedTimeText(Seconds));
  //: %1 the bytes, %2 the time taken, %3 the bytes per second
  return QCoreApplication::translate("TCalculation", " Processed %1 bytes for %2, with average rate %3 bytes/sec",
                                     nullptr, N)
      .arg(FormatNumber(Total, 0), ElapsedTimeText(Seconds),
           FormatNumber(static_cast<long double>(Total) * 1000 / ElapsedMilliseconds, 0));
}

QString ProgressText(int64_t Done, int64_t Total, int64_t ElapsedMilliseconds, bool Stalled) {
  constexpr long double Mega = 1e6;
  const QString DoneText = FormatNumber(Done / Mega, 0), TotalText = FormatNumber(Total / Mega, 0);
  //: %1 the megabytes read, %2 the file's
  if (Done <= 0 || ElapsedMilliseconds <= 0)
    return QCoreApplication::translate("TCalculation", " Calculating %1 of %2 MB").arg(DoneText, TotalText);
  const long double BytesPerSecond = static_cast<long double>(Done) * 1000 / ElapsedMilliseconds;
  const QString Rate = FormatNumber(BytesPerSecond / Mega, 0);
  if (Stalled)
    //: %3 the megabytes per second
    return QCoreApplication::translate("TCalculation", " Calculating %1 of %2 MB, %3 MB/s")
        .arg(DoneText, TotalText, Rate);
  const double SecondsLeft = static_cast<double>(static_cast<long double>(Total - Done) / BytesPerSecond);
  //: %3 the megabytes per second, %4 the time left
  return QCoreApplication::translate("TCalculation", " Calculating %1 of %2 MB, %3 MB/s, %4 left")
      .arg(DoneText, TotalText, Rate, ElapsedTimeText(SecondsLeft));
}
