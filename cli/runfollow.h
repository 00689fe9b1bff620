#pragma once

#include <functional>

class TListRun;

// Ctrl+C while a run goes: the signal handler only writes a byte into a
// pipe, which the event loop reads; the run is then asked to stop and its
// threads are joined before the command exits with 130. Called once, first
// thing, so that no Ctrl+C finds the default action.
void WatchInterrupts();
// What a Ctrl+C makes readable, for a loop of its own to poll.
int InterruptHandle();

constexpr int InterruptedStatus = 130;

// Follows Run on this thread's event loop until it ends: Tick every few
// tens of milliseconds and once more at the end. Ctrl+C asks the run to
// stop; returns whether it did.
bool FollowRun(TListRun& Run, const std::function<void()>& Tick);
