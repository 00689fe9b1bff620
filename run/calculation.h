#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "checksum.h"
#include "clock.h"
#include "exceptions.h"

// The file is read in pieces of this size.
constexpr int64_t ReadBufferSize = 65536;

// Pieces in the ring that feeds the engines on worker threads (2 MiB): room
// for a few milliseconds of the slowest digest while the caller's thread
// handles its events. A run without workers reads into a single buffer.
constexpr int64_t RingPieces = 32;

struct TAlgorithms {
  bool CRC32 = true;
  bool MD5 = true;
  bool SHA1 = true;
  bool SHA256 = true;
};

// Upper-case hex texts; empty for an algorithm that was not selected.
struct TChecksumTexts {
  QString CRC32;
  QString MD5;
  QString SHA1;
  QString SHA256;
};

// The text of one checksum of Texts.
inline const QString& ChecksumText(const TChecksumTexts& Texts, TChecksum Checksum) {
  switch (Checksum) {
    case ckCRC32: return Texts.CRC32;
    case ckMD5: return Texts.MD5;
    case ckSHA1: return Texts.SHA1;
    case ckSHA256: break;
  }
  return Texts.SHA256;
}

// Which selected digests run on a worker thread of their own; the others and
// CRC-32 (cheap) run on the caller's thread, which also reads the file.
struct TPlacement {
  bool MD5 = false;
  bool SHA1 = false;
  bool SHA256 = false;
  bool operator==(const TPlacement&) const = default;
};

// The placement for CPUs usable CPUs: none on one CPU or for one selected
// checksum; otherwise a worker for each of the most expensive selected
// digests, one fewer than the CPUs. Most expensive first: MD5, SHA-256, SHA-1
// with the SHA extensions, else SHA-256 (then the slowest), MD5, SHA-1.
TPlacement ChoosePlacement(int CPUs, const TAlgorithms& Selected, bool SHAExtensions);

// What a test may fix about a run; a normal run leaves it as it is.
struct TRunOptions {
  // Otherwise chosen from the CPUs this process may use.
  std::optional<TPlacement> Placement;
  // Called on an engine's thread before it takes a piece, with the piece's
  // offset in the file; what it throws fails that engine.
  std::function<void(TChecksum Checksum, int64_t Offset)> BeforePiece;
};

// A checksum that could not be calculated: its engine could not start, or
// failed on a piece or at the end.
class EChecksumError : public Exception {
  using Exception::Exception;
};

// What one run needs of the window that hosts it. The run calls back on the
// caller's thread only.
class TCalculationHost {
 public:
  virtual ~TCalculationHost() = default;
  virtual void SetStatusText(const QString& Text) = 0;
  // Tenths of a percent of the bytes that every engine has taken, after every
  // piece and while the run waits for a worker; the host decides what a
  // change costs.
  virtual void SetProgress(int32_t Value) = 0;
  // Lets the user interface handle its pending events; called right after
  // every progress value, and the abort request is read right after it.
  virtual void ProcessMessages() = 0;
  virtual bool AbortRequested() const = 0;
  virtual int64_t Milliseconds() const { return MonotonicMilliseconds(); }
};

// One pass over FileName feeding the selected engines, some of them on worker
// threads as the placement says; the caller's thread reads, reports progress,
// pumps events and checks the abort request after every piece. Returns the
// result texts, or nothing when the host asked to abort. An error (the file
// cannot be opened or read, or ends early; a checksum cannot be calculated)
// is shown in the status text and then raised. No worker outlives the call.
std::optional<TChecksumTexts> CalculateChecksums(const QString& FileName, const TAlgorithms& Algorithms,
                                                 TCalculationHost& Host, const TRunOptions& Options = {});

// The final status line: " Processed <Total> bytes for <time>", plus
// ", with average rate <rate> bytes/sec" when any time has passed.
QString StatisticsText(int64_t Total, int64_t ElapsedMilliseconds);

// The status line while a run goes, once it has gone for a second:
// " Calculating <done> of <total> MB, <speed> MB/s, <time> left" (MB are
// 10^6 bytes, rounded; the time in the elapsed-time text). Without anything
// done yet, the speed and the time left are not known and not shown.
QString ProgressText(int64_t Done, int64_t Total, int64_t ElapsedMilliseconds);

// How often the live status line follows the run (display rate), and how long
// the run has gone before it first shows.
constexpr int64_t ProgressTextInterval = 33;
constexpr int64_t ProgressTextDelay = 1000;

inline const QString CalculatingText = QStringLiteral(" Calculating");
inline const QString AbortedText = QStringLiteral(" Processing aborted by user!");
