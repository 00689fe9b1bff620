#pragma once

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "readingthread.h"

class QTimer;
class TMailbox;

// What a run calls on its own thread when it has been planned and when it
// has ended. They only post a notice to the keeper's thread, so they are safe
// to call for as long as the run is told to call them.
struct TRunNotices {
  std::function<void()> Planned;
  std::function<void()> Ended;
};

// The follow interval of a window: the display's rate.
constexpr std::chrono::milliseconds DisplayFollowInterval(16);

// The part of a keeper that does not depend on the run: the follow timer and
// the mailbox that brings the runs' notices to the owner's thread, with the
// serial numbers that tell which run a notice is of.
class TRunKeeperBase {
 public:
  explicit TRunKeeperBase(std::chrono::milliseconds FollowInterval);
  virtual ~TRunKeeperBase();
  TRunKeeperBase(const TRunKeeperBase&) = delete;
  TRunKeeperBase& operator=(const TRunKeeperBase&) = delete;

 protected:
  // The notices of a new run, numbered Serial; they reach Planned and Ended
  // below on the owner's thread, in the order the run gave them.
  TRunNotices NoticesFor(uint64_t Serial);
  void StartFollowing();
  void StopFollowing();

  virtual void Follow() = 0;
  virtual void Planned(uint64_t Serial) = 0;
  virtual void Ended(uint64_t Serial) = 0;

  uint64_t FSerial = 0;  // the current run's

 private:
  std::unique_ptr<TMailbox> FNotices;
  std::unique_ptr<QTimer> FFollowTimer;
};

// Starts, follows, aborts and ends the runs of one owner (a window, the
// terminal companion) on its thread, which must run a Qt event loop. There is
// at most one current run; an aborted one is abandoned at once (the owner is
// idle) and kept until its thread has ended, which may be long after when its
// read blocks. A new run waits for the abandoned ones before it reads, so
// that no two runs read at once. The callbacks below are called on the
// owner's thread for the current run only: a late notice of an abandoned run
// only lets it go. They are plain functions: the owner wraps them in its own
// error guard.
//
// TRun: RequestAbort(), Ended(), EndedFuture() (a std::shared_future<void>
// ready once its thread has done its work) and Waiting() (still waiting for
// an earlier run); its destructor asks it to stop and joins its thread
// within a grace from the abort, or leaves it.
template <class TRun>
class TRunKeeper : public TRunKeeperBase {
 public:
  using TFactory = std::function<std::unique_ptr<TRun>(const std::vector<std::shared_future<void>>& Before,
                                                       const TRunNotices& Notices)>;

  explicit TRunKeeper(std::chrono::milliseconds FollowInterval = DisplayFollowInterval)
      : TRunKeeperBase(FollowInterval) {}
  // Asks every run to stop first, so that their graces run together; a
  // thread still blocked in a read is left to the process.
  ~TRunKeeper() override {
    StopFollowing();
    for (const auto& Run : FAbandoned) Run->RequestAbort();
    if (FCurrent) FCurrent->RequestAbort();
    FCurrent.reset();
    FAbandoned.clear();
  }

  // At the follow interval while a run is current.
  std::function<void(TRun&)> OnFollow;
  // The current run has been planned.
  std::function<void(TRun&)> OnPlanned;
  // The current run has ended: it is no longer current when this is called
  // (a new run may be started from here) and is deleted when this returns.
  std::function<void(TRun&)> OnEnded;
  // An abandoned run has ended and has been let go.
  std::function<void()> OnAbandonedEnded;

  // Starts a run made by Make, given the runs it must wait for and its
  // notices; a current run is aborted first. When Make throws, nothing has
  // changed but that abort.
  void Start(const TFactory& Make) {
    Abort();
    std::vector<std::shared_future<void>> Before;
    for (const auto& Run : FAbandoned) Before.push_back(Run->EndedFuture());
    std::unique_ptr<TRun> Run = Make(Before, NoticesFor(FSerial + 1));
    ++FSerial;
    FCurrent = std::move(Run);
    StartFollowing();
  }

  // Aborts the current run: it is abandoned at once, and none is current.
  // False when none was.
  bool Abort() {
    if (!FCurrent) return false;
    StopFollowing();
    FCurrent->RequestAbort();
    FAbandoned.push_back(std::move(FCurrent));
    return true;
  }

  TRun* Current() const { return FCurrent.get(); }
  bool Running() const { return bool(FCurrent); }
  // Aborted runs whose threads have not ended yet (blocked in a read).
  int Abandoned() const { return int(FAbandoned.size()); }
  // A run is current or abandoned: its thread may still use what it was given.
  bool AnyLeft() const { return FCurrent || !FAbandoned.empty(); }
  // The earliest abandoned run that has not ended: the one a waiting run
  // waits for. Null when there is none.
  const TRun* Blocking() const {
    for (const auto& Run : FAbandoned)
      if (!Run->Ended()) return Run.get();
    return nullptr;
  }

  // For the end of a program without windows: waits until every run, the
  // current one too, has ended or Deadline has come, and then joins and lets
  // go the abandoned ones that have ended. A current run stays current: its
  // end is told through the event loop as usual. True when every run had
  // ended. Without a deadline it waits as long as a read blocks.
  bool Join(std::optional<TReadingThread::TClock::time_point> Deadline = std::nullopt) {
    bool AllEnded = true;
    const auto Wait = [&](const TRun& Run) {
      const std::shared_future<void> End = Run.EndedFuture();
      if (!Deadline)
        End.wait();
      else if (End.wait_until(*Deadline) != std::future_status::ready)
        AllEnded = false;
    };
    for (const auto& Run : FAbandoned) Wait(*Run);
    if (FCurrent) Wait(*FCurrent);
    std::erase_if(FAbandoned, [](const auto& Run) { return Run->Ended(); });
    return AllEnded;
  }

 protected:
  void Follow() override {
    if (FCurrent && OnFollow) OnFollow(*FCurrent);
  }
  void Planned(uint64_t Serial) override {
    if (FCurrent && Serial == FSerial && OnPlanned) OnPlanned(*FCurrent);
  }
  void Ended(uint64_t Serial) override {
    if (!FCurrent || Serial != FSerial) {
      // An abandoned run whose read has returned: its thread is at its end.
      const size_t Before = FAbandoned.size();
      std::erase_if(FAbandoned, [](const auto& Run) { return Run->Ended(); });
      if (FAbandoned.size() != Before && OnAbandonedEnded) OnAbandonedEnded();
      return;
    }
    StopFollowing();
    const std::unique_ptr<TRun> Run = std::move(FCurrent);
    if (OnEnded) OnEnded(*Run);
  }

 private:
  std::unique_ptr<TRun> FCurrent;
  std::vector<std::unique_ptr<TRun>> FAbandoned;
};
