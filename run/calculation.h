#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "checksum.h"
#include "checksumengine.h"
#include "clock.h"
#include "exceptions.h"

// The file is read in pieces of this size.
constexpr int64_t ReadBufferSize = 65536;

// Pieces in the ring that feeds the engines on worker threads (2 MiB): room
// for a few milliseconds of the slowest digest while the reading thread waits
// for the disk or feeds its own. A run without workers reads into a single
// buffer.
constexpr int64_t RingPieces = 32;

// Which thread feeds each checksum, by TChecksum: 0 is the caller's, which
// also reads the file and always feeds CRC-32 (cheap); 1 to n are worker
// threads, each feeding the checksums that name it, in feeding order.
struct TPlacement {
  std::array<int, ChecksumCount> Threads{};
  bool operator==(const TPlacement&) const = default;
};

// The thread the placement gives Checksum (CRC-32: always 0).
int PlacedThread(const TPlacement& Placement, TChecksum Checksum);

// What a worker costs in hand-overs (its wake-ups and its pass over the
// ring), in the units of the table's costs: bench_run with BLAKE3 and XXH128
// on workers of their own against on the reading thread, 8 CPUs.
constexpr double WorkerCost = 0.25;

// The placement for CPUs usable CPUs: nothing on a worker on one CPU or for
// one selected checksum; otherwise the selected checksums, most expensive
// first by the table's costs (with or without the SHA extensions), each go
// to the thread with the least work so far, on at most one thread per CPU.
// The reading thread starts with the reads and CRC-32; a checksum that
// costs no more than a worker's hand-overs takes no worker of its own.
TPlacement ChoosePlacement(int CPUs, TChecksumSet Selected, bool SHAExtensions);

// What a test may fix about a run; a normal run leaves it as it is.
struct TRunOptions {
  // Otherwise chosen from the CPUs this process may use.
  std::optional<TPlacement> Placement;
  // Called on an engine's thread before it takes a piece, with the piece's
  // offset in the file; what it throws fails that engine.
  std::function<void(TChecksum Checksum, int64_t Offset)> BeforePiece;
  // Called on the reading thread before every read, with its offset in the
  // file: a read that blocks, as on a stalled network share, blocks here.
  std::function<void(int64_t Offset)> BeforeRead;
  // The clock a background run's host reads, in place of the monotonic one.
  std::function<int64_t()> Clock;
};

// A checksum that could not be calculated: its engine could not start, or
// failed on a piece or at the end.
class EChecksumError : public Exception {
  using Exception::Exception;
};

using TDigestContexts = std::array<const EVP_MD_CTX*, ChecksumCount>;

// What one run needs of whoever hosts it. The run calls it on the thread
// that reads the file, which is never the window's.
class TCalculationHost {
 public:
  virtual ~TCalculationHost() = default;
  // " Calculating" first, and at the end the statistics, the abort notice or
  // the error.
  virtual void SetStatusText(const QString& Text) = 0;
  // After every piece, and while the reading thread waits for a worker:
  // Taken of Total bytes have reached every engine; Value is that in tenths
  // of a percent. Not called for a file whose size is only known at its end.
  virtual void SetProgress(int32_t Value, int64_t Taken, int64_t Total) = 0;
  // Read right after every progress report.
  virtual bool AbortRequested() const = 0;
  // Every piece, in order, as it was read: for work that reads the file in
  // the same pass as the checksums (a download's signature check). The piece
  // is valid only during the call.
  virtual void PieceRead(const unsigned char* /*Data*/, uint32_t /*Len*/) {}
  // Once every piece has reached every engine, before their results are
  // taken: each OpenSSL engine's context by TChecksum (null for the others
  // and for those not selected), for work that goes on from the run's own
  // digest. The contexts are valid only during the call; copy, never change.
  virtual void DigestsFed(const TDigestContexts& /*Contexts*/) {}
  virtual int64_t Milliseconds() const { return MonotonicMilliseconds(); }
  // False for a host that shows no status line (one file of many): the run
  // then spares itself the statistics' text, a cost beside a small file.
  virtual bool ShowsStatusText() const { return true; }
};

// One pass over FileName feeding the selected engines in the table's order,
// some of them on worker threads as the placement says; the calling thread
// reads, reports progress and checks the abort request after every piece.
// Returns the results (empty for a checksum not selected), or nothing when the host asked to abort. An error (the file
// cannot be opened or read, ends early or changes while it is read; a checksum cannot be calculated) is shown in the
// status text and then raised. No worker outlives the call.
std::optional<TChecksumResults> CalculateChecksums(const QString& FileName, TChecksumSet Selected,
                                                   TCalculationHost& Host, const TRunOptions& Options = {});

// The final status line: " Processed <Total> bytes for <time>", plus
// ", with average rate <rate> bytes/sec" when any time has passed.
QString StatisticsText(int64_t Total, int64_t ElapsedMilliseconds);

// The status line while a run goes, once it has gone for a second:
// " Calculating <done> of <total> MB, <speed> MB/s, <time> left" (MB are
// 10^6 bytes, rounded; the time in the elapsed-time text). Without anything
// done yet, the speed and the time left are not known and not shown; while
// the run is Stalled the time left is not either.
QString ProgressText(int64_t Done, int64_t Total, int64_t ElapsedMilliseconds, bool Stalled = false);

// How long a run has gone before the live status line first shows.
constexpr int64_t ProgressTextDelay = 1000;

// How long no byte may move before a run counts as stalled (a read that
// does not return): its time left would only grow.
constexpr int64_t StalledDelay = 2000;

// A status text translated where it is shown, not when the program starts
// (before the user's language is loaded).
struct TStatusText {
  const char* Source;
  operator QString() const { return QCoreApplication::translate("TCalculation", Source); }
};
inline constexpr TStatusText CalculatingText{QT_TRANSLATE_NOOP("TCalculation", " Calculating")};
inline constexpr TStatusText AbortedText{QT_TRANSLATE_NOOP("TCalculation", " Processing aborted by user!")};
