/*
 * Runs one checksum calculation on a TReadingThread and lets the owning thread watch it through a
 * TState that both share by shared_ptr. THost turns the calculation's reports into atomics and a
 * mutex-guarded status line, which the accessors read whenever the owner likes. Execute waits for
 * the runs in Before, starts the companion, calculates the selected checksums plus those the
 * companion wants, lets the companion finish, then sets Ended, fulfils EndedFuture and calls
 * OnEnded, in that order. The destructor aborts and joins within the grace, or disowns the thread
 * so that it never calls back into a gone owner.
 */
#include "backgroundrun.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <mutex>

namespace {

// What a companion wants and the library does not offer is not the user's
// error: the run goes on without it, and the companion does without.
TChecksumSet Offered(TChecksumSet Wanted) {
  // Each wanted checksum is offered only if its engine can be made; one whose engine throws
  // EEngineError is dropped. Example: Wanted holds A and B, B's engine throws: the result holds A
  // only.
  TChecksumSet Offered = 0;
  for (const TChecksumKind& Kind : Checksums) {
    if (!Contains(Wanted, Kind.Checksum)) continue;
    try {
      MakeChecksumEngine(Kind.Checksum);
      Offered |= ChecksumBit(Kind.Checksum);
    } catch (const EEngineError&) {
    }
  }
  return Offered;
}

}  // namespace

struct TBackgroundRun::TState {
  TState(std::function<void()> TellEnd, std::shared_ptr<TRunCompanion> ReadAlong, std::function<int64_t()> RunClock)
      : OnEnded(std::move(TellEnd)),
        Companion(std::move(ReadAlong)),
        Clock(std::move(RunClock)),
        StartTime(Milliseconds()),
        LastMoved(StartTime),
        EndedFuture(EndedPromise.get_future().share()) {}

  // StartTime, LastMoved and every statistic use this one clock: the options' when they give one,
  // the monotonic clock otherwise.
  int64_t Milliseconds() const { return Clock ? Clock() : MonotonicMilliseconds(); }
  void SetStatusText(const QString& Text) {
    const std::lock_guard Lock(StatusLock);
    StatusText = Text;
  }
  // The end is told only while the owner is there to hear it.
  void TellEnded() {
    // The lock is held while OnEnded runs, so Disown waits for a call under way and none starts
    // after it.
    const std::lock_guard Lock(OnEndedLock);
    if (OnEnded) OnEnded();
  }
  void Disown() {
    const std::lock_guard Lock(OnEndedLock);
    OnEnded = nullptr;
  }

  std::mutex OnEndedLock;
  std::function<void()> OnEnded;
  const std::shared_ptr<TRunCompanion> Companion;
  const std::function<int64_t()> Clock;
  const int64_t StartTime;
  std::atomic<bool> AbortRequested = false;
  std::atomic<bool> Waiting = false;
  // -1 until the first progress report, as in TProgress.
  std::atomic<int32_t> Value = -1;
  std::atomic<int64_t> Taken = 0;
  std::atomic<int64_t> Total = 0;
  std::atomic<int64_t> LastMoved;
  mutable std::mutex StatusLock;
  QString StatusText = CalculatingText;
  // Written by the run's thread before Ended, read after it.
  std::optional<TChecksumResults> Results;
  std::exception_ptr Error;
  std::atomic<bool> Ending = false;
  std::atomic<bool> Ended = false;
  std::promise<void> EndedPromise;
  std::shared_future<void> EndedFuture;
  // When the abort was first asked for: the destructor's grace runs from there.
  std::once_flag AbortOnce;
  TReadingThread::TClock::time_point AbortTime;
};

// Passes what the run reports to the atomics the starting thread reads.
class TBackgroundRun::THost : public TCalculationHost {
 public:
  explicit THost(TState& State) : FState(State) {}
  void SetStatusText(const QString& Text) override { FState.SetStatusText(Text); }
  void SetProgress(int32_t Value, int64_t Taken, int64_t Total) override {
    // LastMoved changes only when Taken does, so reports that repeat the same count leave the time
    // of the last real movement for stall detection.
    if (Taken != FState.Taken.load(std::memory_order_relaxed))
      FState.LastMoved.store(FState.Milliseconds(), std::memory_order_relaxed);
    // Each counter is stored separately and relaxed, so a reader may see Value, Taken and Total
    // from two different reports.
    FState.Taken.store(Taken, std::memory_order_relaxed);
    FState.Total.store(Total, std::memory_order_relaxed);
    FState.Value.store(Value, std::memory_order_relaxed);
  }
  bool AbortRequested() const override { return FState.AbortRequested.load(std::memory_order_relaxed); }
  void PieceRead(const unsigned char* Data, uint32_t Len) override {
    if (FState.Companion) FState.Companion->Piece(Data, Len);
  }
  void DigestsFed(const TDigestContexts& Contexts) override {
    if (FState.Companion) FState.Companion->DigestsFed(Contexts);
  }
  int64_t Milliseconds() const override { return FState.Milliseconds(); }

 private:
  TState& FState;
};

TBackgroundRun::TBackgroundRun(const QString& FileName, TChecksumSet Selected, const TRunOptions& Options,
                               std::function<void()> OnEnded, const std::vector<std::shared_future<void>>& Before,
                               std::shared_ptr<TRunCompanion> Companion)
    : FFileName(FileName),
      FState(std::make_shared<TState>(std::move(OnEnded), std::move(Companion), Options.Clock)),
      FThread([State = FState, FileName, Selected, Options, Before] {
        Execute(State, FileName, Selected, Options, Before);
      }) {}

TBackgroundRun::~TBackgroundRun() {
  RequestAbort();
  // A run that has ended is on its thread's last lines: joined, whatever the grace.
  if (!FThread.JoinOrLeave(Ended() ? TReadingThread::TClock::time_point::max() : FState->AbortTime + JoinGrace))
    FState->Disown();
}

void TBackgroundRun::RequestAbort() {
  // call_once keeps the first abort's time, so the destructor's own RequestAbort does not move the
  // grace's start later.
  std::call_once(FState->AbortOnce, [this] { FState->AbortTime = TReadingThread::TClock::now(); });
  FState->AbortRequested = true;
  // A companion waiting for its own work must not hold the run up.
  if (FState->Companion) FState->Companion->Abandon();
}

TBackgroundRun::TProgress TBackgroundRun::Progress() const {
  return {FState->Value.load(std::memory_order_relaxed), FState->Taken.load(std::memory_order_relaxed),
          FState->Total.load(std::memory_order_relaxed)};
}

int64_t TBackgroundRun::Milliseconds() const { return FState->Milliseconds(); }
int64_t TBackgroundRun::StartTime() const { return FState->StartTime; }
int64_t TBackgroundRun::LastMoved() const { return FState->LastMoved.load(std::memory_order_relaxed); }
bool TBackgroundRun::Waiting() const { return FState->Waiting.load(std::memory_order_relaxed); }
std::shared_future<void> TBackgroundRun::EndedFuture() const { return FState->EndedFuture; }
bool TBackgroundRun::Ended() const { return FState->Ended; }
bool TBackgroundRun::Ending() const { return FState->Ending; }
// Results and Error are plain fields: they are read only after Ended is true, whose store comes
// after they were written.
const std::optional<TChecksumResults>& TBackgroundRun::Results() const { return FState->Results; }
std::exception_ptr TBackgroundRun::Error() const { return FState->Error; }

QString TBackgroundRun::StatusText() const {
  const std::lock_guard Lock(FState->StatusLock);
  return FState->StatusText;
}

void TBackgroundRun::Execute(const std::shared_ptr<TState>& State, QString FileName, TChecksumSet Selected,
                             TRunOptions Options, std::vector<std::shared_future<void>> Before) {
  THost Host(*State);
  const std::shared_ptr<TRunCompanion>& Companion = State->Companion;
  try {
    // A run aborted while it waits here never opens its file.
    State->Waiting = !Before.empty();
    // Each earlier run is polled every 20 ms. An abort breaks only the current wait; every later
    // run in Before then costs one more 20 ms wait before its own check breaks it.
    for (const std::shared_future<void>& Run : Before)
      while (Run.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (Host.AbortRequested()) break;
    State->Waiting = false;
    // The companion's Begin may wait for its own work; an abort ends that too.
    if (Companion && !Host.AbortRequested()) Companion->Begin(FileName);
    if (Host.AbortRequested()) {
      Host.SetStatusText(AbortedText);
    } else {
      // Only checksums the companion wants beyond the selection, and that the library offers, are
      // added.
      const TChecksumSet Extra = Companion ? Offered(Companion->Wanted() & ~Selected) : 0;
      State->Results = CalculateChecksums(FileName, Selected | Extra, Host, Options);
      if (State->Results)
        for (const TChecksumKind& Kind : Checksums)
          if (Contains(Extra, Kind.Checksum)) (*State->Results)[Kind.Checksum] = TDigestBytes();
      if (Companion && State->Results) {
        // The calculation's statistics line is kept while the companion's ending text shows, and
        // put back once End returns, so the run's last status line is the statistics.
        QString Statistics;
        {
          const std::lock_guard Lock(State->StatusLock);
          Statistics = State->StatusText;
        }
        Host.SetStatusText(Companion->EndingText());
        State->Ending = true;
        Companion->End();
        State->Ending = false;
        Host.SetStatusText(Statistics);
      }
    }
  } catch (...) {
    State->Error = std::current_exception();
  }
  State->Waiting = false;
  // No results means the run was aborted or failed, or threw; the companion is abandoned rather
  // than ended.
  if (Companion && !State->Results) Companion->Abandon();
  // Ended is set before the promise is fulfilled and OnEnded is called, so anyone told of the end
  // already sees Ended as true.
  State->Ended = true;
  State->EndedPromise.set_value();
  State->TellEnded();
}

// Only the name part of the path is shown; the text starts with a space like the calculation's
// other status lines.
QString WaitingText(const QString& FileName) {
  return QCoreApplication::translate("TBackgroundRun", " Waiting for the earlier read of %1 to return")
      .arg(QFileInfo(FileName).fileName());
}
