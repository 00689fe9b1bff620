#include "backgroundrun.h"

#include <chrono>

// Passes what the run reports to the atomics the starting thread reads.
class TBackgroundRun::THost : public TCalculationHost {
 public:
  explicit THost(TBackgroundRun& Run) : FRun(Run) {}
  void SetStatusText(const QString& Text) override {
    const std::lock_guard Lock(FRun.FStatusLock);
    FRun.FStatusText = Text;
  }
  void SetProgress(int32_t Value, int64_t Taken, int64_t Total) override {
    FRun.FTaken.store(Taken, std::memory_order_relaxed);
    FRun.FTotal.store(Total, std::memory_order_relaxed);
    FRun.FValue.store(Value, std::memory_order_relaxed);
  }
  bool AbortRequested() const override { return FRun.FAbortRequested.load(std::memory_order_relaxed); }
  void PieceRead(const unsigned char* Data, uint32_t Len) override {
    if (FRun.FCompanion) FRun.FCompanion->Piece(Data, Len);
  }
  int64_t Milliseconds() const override { return FRun.Milliseconds(); }

 private:
  TBackgroundRun& FRun;
};

TBackgroundRun::TBackgroundRun(const QString& FileName, const TAlgorithms& Algorithms, const TRunOptions& Options,
                               std::function<void()> OnEnded, const std::vector<std::shared_future<void>>& Before,
                               std::shared_ptr<TRunCompanion> Companion)
    : FOnEnded(std::move(OnEnded)),
      FCompanion(std::move(Companion)),
      FClock(Options.Clock),
      FStartTime(Milliseconds()),
      FStatusText(CalculatingText),
      FEndedFuture(FEndedPromise.get_future().share()),
      FThread(&TBackgroundRun::Execute, this, FileName, Algorithms, Options, Before) {}

TBackgroundRun::~TBackgroundRun() {
  RequestAbort();
  FThread.join();
}

void TBackgroundRun::RequestAbort() {
  FAbortRequested = true;
  // A companion waiting for its own work must not hold the run up.
  if (FCompanion) FCompanion->Abandon();
}

TBackgroundRun::TProgress TBackgroundRun::Progress() const {
  return {FValue.load(std::memory_order_relaxed), FTaken.load(std::memory_order_relaxed),
          FTotal.load(std::memory_order_relaxed)};
}

QString TBackgroundRun::StatusText() const {
  const std::lock_guard Lock(FStatusLock);
  return FStatusText;
}

void TBackgroundRun::Execute(QString FileName, TAlgorithms Algorithms, TRunOptions Options,
                             std::vector<std::shared_future<void>> Before) {
  THost Host(*this);
  try {
    // A run aborted while it waits here never opens its file.
    for (const std::shared_future<void>& Run : Before)
      while (Run.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (Host.AbortRequested()) break;
    if (Host.AbortRequested()) {
      Host.SetStatusText(AbortedText);
    } else {
      if (FCompanion) FCompanion->Begin(FileName);
      FTexts = CalculateChecksums(FileName, Algorithms, Host, Options);
      if (FCompanion && FTexts) {
        const QString Statistics = StatusText();
        Host.SetStatusText(FCompanion->EndingText());
        FEnding = true;
        FCompanion->End();
        FEnding = false;
        Host.SetStatusText(Statistics);
      }
    }
  } catch (...) {
    FError = std::current_exception();
  }
  if (FCompanion && !FTexts) FCompanion->Abandon();
  FEnded = true;
  FEndedPromise.set_value();
  if (FOnEnded) FOnEnded();
}
