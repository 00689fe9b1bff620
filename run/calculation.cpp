#include "calculation.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "cpustate.h"
#include "crc32.h"
#include "digest.h"
#include "filestream.h"
#include "numbertext.h"
#include "piecering.h"
#include "timetext.h"

namespace {

const char HexDigits[] = "0123456789ABCDEF";

// How long the reading thread waits for a worker before it reports progress
// and looks at the abort request again.
constexpr std::chrono::milliseconds WaitInterval(10);

QString HexText(const unsigned char* Bytes, int Count) {
  QString Text;
  Text.reserve(Count * 2);
  for (int I = 0; I < Count; ++I) {
    Text += QLatin1Char(HexDigits[Bytes[I] >> 4]);
    Text += QLatin1Char(HexDigits[Bytes[I] & 0x0F]);
  }
  return Text;
}

QString CannotCalculateText(const QString& Names, const QString& FileName, const QString& Reason) {
  return QStringLiteral("Cannot calculate %1 of file \"%2\". %3").arg(Names, FileName, Reason);
}

// One selected checksum, fed every piece on whichever thread the placement
// gives it. A failure is thrown as a std::exception with its reason.
class TEngine {
 public:
  explicit TEngine(TChecksum Checksum) : FChecksum(Checksum) {}
  virtual ~TEngine() = default;
  TChecksum Checksum() const { return FChecksum; }
  virtual void Update(const unsigned char* Data, uint32_t Len) = 0;
  virtual QString Text() = 0;

 private:
  TChecksum FChecksum;
};

class TCRC32Engine : public TEngine {
 public:
  TCRC32Engine() : TEngine(ckCRC32) {}
  void Update(const unsigned char* Data, uint32_t Len) override { FCrc = UpdateCRC32(FCrc, Data, Len); }
  QString Text() override { return QStringLiteral("%1").arg(FCrc ^ 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper(); }

 private:
  uint32_t FCrc = 0xFFFFFFFF;
};

class TDigestEngine : public TEngine {
 public:
  TDigestEngine(TChecksum Checksum, THashAlg Alg) : TEngine(Checksum), FDigest(Alg) {
    if (!FDigest.Started()) FStartError = HashErrorText();
  }
  bool Started() const { return FDigest.Started(); }
  const std::string& StartError() const { return FStartError; }
  void Update(const unsigned char* Data, uint32_t Len) override {
    if (!FDigest.Update(Data, Len)) throw std::runtime_error("OpenSSL failed: " + HashErrorText());
  }
  QString Text() override {
    unsigned char Bytes[MaxHashSize];
    if (!FDigest.Result(Bytes, sizeof Bytes)) throw std::runtime_error("OpenSSL failed: " + HashErrorText());
    return HexText(Bytes, HashSizes[FDigest.Alg()]);
  }

 private:
  TDigest FDigest;
  std::string FStartError;
};

// The selected engines in feeding order, each started; one that OpenSSL does
// not offer ends the run before the file is read, naming every such one.
std::vector<std::unique_ptr<TEngine>> StartEngines(const TAlgorithms& Algorithms, const QString& FileName) {
  std::vector<std::unique_ptr<TEngine>> Engines;
  if (Algorithms.CRC32) Engines.push_back(std::make_unique<TCRC32Engine>());
  QStringList Unavailable;
  QString Reason;
  for (const auto& [Selected, Checksum, Alg] :
       {std::tuple{Algorithms.MD5, ckMD5, haMD5}, std::tuple{Algorithms.SHA1, ckSHA1, haSHA1},
        std::tuple{Algorithms.SHA256, ckSHA256, haSHA256}, std::tuple{Algorithms.SHA512, ckSHA512, haSHA512},
        std::tuple{Algorithms.BLAKE2b, ckBLAKE2b, haBLAKE2b512}}) {
    if (!Selected) continue;
    auto Engine = std::make_unique<TDigestEngine>(Checksum, Alg);
    if (!Engine->Started()) {
      Unavailable << QLatin1String(ChecksumName(Checksum));
      if (Reason.isEmpty()) Reason = QString::fromStdString(Engine->StartError());
    }
    Engines.push_back(std::move(Engine));
  }
  if (!Unavailable.isEmpty()) {
    const QString Names = Unavailable.size() == 1
                              ? Unavailable.first()
                              : Unavailable.mid(0, Unavailable.size() - 1).join(QStringLiteral(", ")) +
                                    QStringLiteral(" and ") + Unavailable.last();
    throw EChecksumError(CannotCalculateText(
        Names, FileName,
        QStringLiteral("OpenSSL does not offer %1: %2").arg(Unavailable.size() == 1 ? "it" : "them", Reason)));
  }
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
      if (FOptions.BeforePiece) FOptions.BeforePiece(FEngine.Checksum(), FOffset);
      FEngine.Update(Data, Len);
    } catch (const std::exception& E) {
      throw EChecksumError(
          CannotCalculateText(QLatin1String(ChecksumName(FEngine.Checksum())), FFileName, QString::fromUtf8(E.what())));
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
      QStringLiteral("Cannot read file \"%1\". It ended after %2 of %3 bytes; it was changed while it was read")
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

using TEngines = std::vector<std::unique_ptr<TEngine>>;

// Reads the file once, piece by piece: each piece goes to the workers' ring
// first, then to the engines on this thread; then progress and the abort
// check. Returns the bytes read, or nothing when the host asked to abort; no
// piece is read after that.
std::optional<int64_t> FeedEngines(TFileStream& File, const TEngines& Engines, const TPlacement& Placement,
                                   const TRunOptions& Options, TCalculationHost& Host) {
  // The feeds of each thread, the reading thread's first; workers that no
  // selected digest names are not started.
  std::vector<std::vector<TFeed>> ThreadFeeds(1);
  for (const auto& Engine : Engines) {
    const size_t Thread = static_cast<size_t>(std::max(0, PlacedThread(Placement, Engine->Checksum())));
    if (ThreadFeeds.size() <= Thread) ThreadFeeds.resize(Thread + 1);
    ThreadFeeds[Thread].emplace_back(*Engine, File.FileName(), Options);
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
    const int64_t Piece = !File.SizeKnown() || Remaining > ReadBufferSize ? ReadBufferSize : Remaining;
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

TChecksumTexts ResultTexts(const TEngines& Engines, const QString& FileName) {
  TChecksumTexts Texts;
  for (const auto& Engine : Engines) {
    QString Text;
    try {
      Text = Engine->Text();
    } catch (const std::exception& E) {
      throw EChecksumError(
          CannotCalculateText(QLatin1String(ChecksumName(Engine->Checksum())), FileName, QString::fromUtf8(E.what())));
    }
    ChecksumText(Texts, Engine->Checksum()) = Text;
  }
  return Texts;
}

std::optional<TChecksumTexts> Run(const QString& FileName, const TAlgorithms& Algorithms, TCalculationHost& Host,
                                  const TRunOptions& Options) {
  const int64_t StartTime = Host.Milliseconds();
  TEngines Engines;
  int64_t Total = 0;
  QString FullName;
  {
    TFileStream File(FileName);
    FullName = File.FileName();
    Engines = StartEngines(Algorithms, FullName);
    // Asked only when not given: a run over many small files gives it, and
    // each question costs a system call and a CPUID, which traps in a VM.
    const TPlacement Placement =
        Options.Placement ? *Options.Placement : ChoosePlacement(UsableCPUs(), Algorithms, HasSHAExtensions());
    const std::optional<int64_t> Processed = FeedEngines(File, Engines, Placement, Options, Host);
    if (!Processed) {
      Host.SetStatusText(AbortedText);
      return std::nullopt;
    }
    Total = *Processed;
  }
  const TChecksumTexts Texts = ResultTexts(Engines, FullName);
  if (Host.ShowsStatusText()) Host.SetStatusText(StatisticsText(Total, Host.Milliseconds() - StartTime));
  return Texts;
}

}  // namespace

int PlacedThread(const TPlacement& Placement, TChecksum Checksum) {
  switch (Checksum) {
    case ckMD5: return Placement.MD5;
    case ckSHA1: return Placement.SHA1;
    case ckSHA256: return Placement.SHA256;
    case ckSHA512: return Placement.SHA512;
    case ckBLAKE2b: return Placement.BLAKE2b;
    case ckCRC32: break;
  }
  return 0;
}

TPlacement ChoosePlacement(int CPUs, const TAlgorithms& Selected, bool SHAExtensions) {
  // CPU seconds per GB on 64 KiB pieces (bench_engines; AMD EPYC, OpenSSL
  // 3.0). Only their order and rough ratios matter.
  struct TCost {
    TChecksum Checksum;
    double WithSHA, WithoutSHA;
  };
  constexpr std::array<TCost, 5> DigestCosts = {
      {{ckMD5, 1.7, 1.7}, {ckSHA1, 0.68, 1.15}, {ckSHA256, 0.73, 2.5}, {ckSHA512, 1.5, 1.45}, {ckBLAKE2b, 1.4, 1.35}}};
  constexpr double ReadAndCRC32Cost = 0.25;

  TPlacement Placement;
  int Checksums = 0;
  for (int Checksum = ckCRC32; Checksum < ChecksumCount; ++Checksum)
    Checksums += IsSelected(Selected, TChecksum(Checksum));
  if (CPUs <= 1 || Checksums <= 1) return Placement;

  std::vector<std::pair<double, TChecksum>> Digests;
  for (const TCost& Cost : DigestCosts)
    if (IsSelected(Selected, Cost.Checksum))
      Digests.emplace_back(SHAExtensions ? Cost.WithSHA : Cost.WithoutSHA, Cost.Checksum);
  std::stable_sort(Digests.begin(), Digests.end(), [](const auto& A, const auto& B) { return A.first > B.first; });

  // Thread 0 reads; a new worker is taken only while it has the least work.
  std::vector<double> Work{ReadAndCRC32Cost};
  for (const auto& [Cost, Checksum] : Digests) {
    size_t Least = std::min_element(Work.begin(), Work.end()) - Work.begin();
    if (static_cast<int>(Work.size()) < CPUs && Work[Least] > 0) {
      Work.push_back(0);
      Least = Work.size() - 1;
    }
    Work[Least] += Cost;
    const int Thread = static_cast<int>(Least);
    switch (Checksum) {
      case ckMD5: Placement.MD5 = Thread; break;
      case ckSHA1: Placement.SHA1 = Thread; break;
      case ckSHA256: Placement.SHA256 = Thread; break;
      case ckSHA512: Placement.SHA512 = Thread; break;
      case ckBLAKE2b: Placement.BLAKE2b = Thread; break;
      case ckCRC32: break;
    }
  }
  return Placement;
}

std::optional<TChecksumTexts> CalculateChecksums(const QString& FileName, const TAlgorithms& Algorithms,
                                                 TCalculationHost& Host, const TRunOptions& Options) {
  Host.SetStatusText(CalculatingText);
  try {
    return Run(FileName, Algorithms, Host, Options);
  } catch (const Exception& E) {
    // Not " Calculating" for a run that ended: the error itself, then on to the caller.
    Host.SetStatusText(QLatin1Char(' ') + E.Message());
    throw;
  }
}

QString StatisticsText(int64_t Total, int64_t ElapsedMilliseconds) {
  const double Seconds = static_cast<double>(ElapsedMilliseconds) / 1000.0;
  const QString Message =
      QStringLiteral(" Processed %1 bytes for %2").arg(FormatNumber(Total, 0), ElapsedTimeText(Seconds));
  if (ElapsedMilliseconds <= 0) return Message;
  return QStringLiteral("%1, with average rate %2 bytes/sec")
      .arg(Message, FormatNumber(static_cast<long double>(Total) * 1000 / ElapsedMilliseconds, 0));
}

QString ProgressText(int64_t Done, int64_t Total, int64_t ElapsedMilliseconds, bool Stalled) {
  constexpr long double Mega = 1e6;
  const QString Counts =
      QStringLiteral(" Calculating %1 of %2 MB").arg(FormatNumber(Done / Mega, 0), FormatNumber(Total / Mega, 0));
  if (Done <= 0 || ElapsedMilliseconds <= 0) return Counts;
  const long double BytesPerSecond = static_cast<long double>(Done) * 1000 / ElapsedMilliseconds;
  if (Stalled)
    return QCoreApplication::translate("TCalculation", "%1, %2 MB/s").arg(Counts, FormatNumber(BytesPerSecond / Mega, 0));
  const double SecondsLeft = static_cast<double>(static_cast<long double>(Total - Done) / BytesPerSecond);
  return QStringLiteral("%1, %2 MB/s, %3 left")
      .arg(Counts, FormatNumber(BytesPerSecond / Mega, 0), ElapsedTimeText(SecondsLeft));
}
