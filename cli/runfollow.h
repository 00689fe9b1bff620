#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "listrun.h"
#include "readingthread.h"
#include "runkeeper.h"

// Ctrl+C while a run goes: the signal handler only sets a flag and writes a
// byte into a pipe, which the event loop reads; the run is then asked to stop
// and its threads are joined before the command exits with 130. Called once,
// first thing, so that no Ctrl+C finds the default action.
void WatchInterrupts();
// What a Ctrl+C makes readable, for a loop of its own to poll.
int InterruptHandle();
// Set once Ctrl+C was pressed, for work that polls a flag of its own rather
// than an event loop (the signature checks before a read).
const std::atomic<bool>& InterruptFlag();

constexpr int InterruptedStatus = 130;

// How often the command looks at a run: the progress line's rate and the
// delay before a finished file's line is printed.
constexpr std::chrono::milliseconds CommandFollowInterval(50);

// Runs this thread's event loop until Quit is called; Start is called first,
// with Quit. Ctrl+C calls Abort once and ends the loop once the stop grace
// has passed at the latest. Returns, when interrupted, the time by which the
// run's threads are to have been joined.
std::optional<TReadingThread::TClock::time_point> FollowUntilQuit(
    const std::function<void(const std::function<void()>& Quit)>& Start, const std::function<void()>& Abort);

// Runs the run Make makes through a run keeper on this thread's event loop
// until it ends: Follow at the command's interval, Ended once at the end (the
// run is let go when it returns). Ctrl+C aborts it; the threads are then
// joined (within a grace: a read blocked on a pipe is left to the process).
// Returns whether it was interrupted.
template <class TRun>
bool RunThroughKeeper(const typename TRunKeeper<TRun>::TFactory& Make, const std::function<void(TRun&)>& Follow,
                      const std::function<void(TRun&)>& Ended) {
  TRunKeeper<TRun> Keeper(CommandFollowInterval);
  const auto JoinBy = FollowUntilQuit(
      [&](const std::function<void()>& Quit) {
        Keeper.OnFollow = Follow;
        Keeper.OnEnded = [&Ended, Quit](TRun& Run) {
          if (Ended) Ended(Run);
          Quit();
        };
        Keeper.OnAbandonedEnded = Quit;
        Keeper.Start(Make);
      },
      [&] { Keeper.Abort(); });
  // The loop is gone: nothing may quit it any more.
  Keeper.OnFollow = {};
  Keeper.OnEnded = {};
  Keeper.OnAbandonedEnded = {};
  if (JoinBy) Keeper.Join(*JoinBy);
  return JoinBy.has_value();
}

// Runs a list planned by Plan, as RunThroughKeeper runs a run.
bool RunList(const TListPlanner& Plan, const std::function<void(TListRun&)>& Follow,
             const std::function<void(TListRun&)>& Ended);
