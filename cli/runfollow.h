#pragma once

#include <functional>

#include "listrun.h"

// Ctrl+C while a run goes: the signal handler only writes a byte into a
// pipe, which the event loop reads; the run is then asked to stop and its
// threads are joined before the command exits with 130. Called once, first
// thing, so that no Ctrl+C finds the default action.
void WatchInterrupts();
// What a Ctrl+C makes readable, for a loop of its own to poll.
int InterruptHandle();

constexpr int InterruptedStatus = 130;

// Runs a list planned by Plan through a run keeper on this thread's event
// loop until it ends: Follow at the keeper's interval, Ended once at the end
// (the run is let go when it returns). Ctrl+C aborts it; the threads are then
// joined (within a grace: a read blocked on a pipe is left to the process).
// Returns whether it was interrupted.
bool RunList(const TListPlanner& Plan, const std::function<void(TListRun&)>& Follow,
             const std::function<void(TListRun&)>& Ended);
