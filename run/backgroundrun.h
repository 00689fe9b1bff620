#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "calculation.h"
#include "clock.h"
#include "readingthread.h"

// Work done in the same read as the checksums, on the run's thread: Begin
// before the file is opened, every piece as it is read, End once the
// checksums are done and shown. Abandon is called instead of End when the run
// is aborted or fails, and also from the thread that asks the run to abort,
// so it must be safe from any thread and make a Piece or End that waits
// return at once.
class TRunCompanion {
 public:
  virtual ~TRunCompanion() = default;
  virtual void Begin(const QString& FileName) = 0;
  // Asked after Begin: checksums the companion needs calculated besides the
  // selected ones (those not selected are left out of the results).
  virtual TChecksumSet Wanted() const { return 0; }
  virtual void Piece(const unsigned char* Data, uint32_t Len) = 0;
  // As TCalculationHost::DigestsFed, before End.
  virtual void DigestsFed(const TDigestContexts& /*Contexts*/) {}
  virtual void End() = 0;
  virtual void Abandon() = 0;
  // The status line while End works.
  virtual QString EndingText() const = 0;
};

// One calculation run on a thread of its own, so that the thread that starts
// it (the window's) only handles events: it reads the progress when it likes
// and is told when the run has ended. Nothing here waits for the run but the
// destructor, which asks it to stop and joins its thread if it ends within
// JoinGrace of the abort: a run blocked in a read is left to end when that
// read returns, or with the process, and tells nobody of its end.
class TBackgroundRun {
 public:
  // What the run has done so far, for display.
  struct TProgress {
    int32_t Value = -1;  // tenths of a percent; -1 before the first report
    int64_t Taken = 0;
    int64_t Total = 0;
  };

  // Starts the run. OnEnded is called on the run's thread once everything
  // below tells the end; it must not call back into this object but to post
  // a notice. The run waits for every run in Before to end before it opens
  // the file, so that no two runs read at once. Companion, when given, reads
  // along; the run has ended only once it has too.
  TBackgroundRun(const QString& FileName, TChecksumSet Selected, const TRunOptions& Options,
                 std::function<void()> OnEnded, const std::vector<std::shared_future<void>>& Before = {},
                 std::shared_ptr<TRunCompanion> Companion = nullptr);
  ~TBackgroundRun();
  TBackgroundRun(const TBackgroundRun&) = delete;
  TBackgroundRun& operator=(const TBackgroundRun&) = delete;

  // Asks the run to stop after the piece it is on; it returns at once.
  void RequestAbort();
  TProgress Progress() const;
  // The file as it was named.
  const QString& FileName() const { return FFileName; }
  // The clock the run's statistics use (the options' own, if they name one),
  // and when the run started on it.
  int64_t Milliseconds() const;
  int64_t StartTime() const;
  // When on that clock a byte last reached every checksum (the start before
  // the first).
  int64_t LastMoved() const;
  // Still waiting for an earlier run in Before to end.
  bool Waiting() const;
  // Ready once the run's thread has done its work.
  std::shared_future<void> EndedFuture() const;
  bool Ended() const;
  // The checksums are done and the companion works on: StatusText says so.
  bool Ending() const;

  // Only once Ended: the results (none when aborted or failed), the run's
  // last status line, and its error.
  const std::optional<TChecksumResults>& Results() const;
  QString StatusText() const;
  std::exception_ptr Error() const;

 private:
  // What the run's thread uses: it shares it, so that a thread left
  // blocked in a read outlives this object safely.
  struct TState;
  class THost;
  static void Execute(const std::shared_ptr<TState>& State, QString FileName, TChecksumSet Selected,
                      TRunOptions Options, std::vector<std::shared_future<void>> Before);

  const QString FFileName;
  const std::shared_ptr<TState> FState;
  TReadingThread FThread;  // last: it starts once everything it uses exists
};

// The status line of a run that waits for an earlier one still blocked in
// its read of FileName.
QString WaitingText(const QString& FileName);
