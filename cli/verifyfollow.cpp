#include "verifyfollow.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "backgroundrun.h"
#include "calculation.h"
#include "console.h"
#include "runfollow.h"

namespace {

constexpr int TickMilliseconds = 50;
// A read blocked on a pipe does not return for an abort: the command then
// ends without waiting for it.
constexpr std::chrono::milliseconds StopGrace(2000);

// Whether Ctrl+C was pressed since the last look; empties the pipe.
bool Interrupted(int TimeoutMilliseconds) {
  pollfd Watch{InterruptHandle(), POLLIN, 0};
  if (::poll(&Watch, 1, TimeoutMilliseconds) <= 0 || !(Watch.revents & POLLIN)) return false;
  char Bytes[16];
  while (::read(InterruptHandle(), Bytes, sizeof Bytes) > 0) {
  }
  return true;
}

}  // namespace

bool FollowDownloadRead(TBackgroundRun& Run, TConsole& Console) {
  while (!Run.Ended()) {
    if (Interrupted(TickMilliseconds)) {
      Run.RequestAbort();
      Run.EndedFuture().wait_for(StopGrace);
      Console.EndProgress();
      return false;
    }
    if (!Console.ShowsProgress() || Run.Waiting() || Run.Ended()) continue;
    const TBackgroundRun::TProgress Progress = Run.Progress();
    const int64_t Now = Run.Milliseconds();
    const int64_t Elapsed = Now - Run.StartTime();
    if (Elapsed < ProgressTextDelay || Progress.Value < 0) continue;
    Console.Progress(Run.Ending() ? Run.StatusText().trimmed()
                                  : ProgressLineText(Progress.Taken, Progress.Total, Elapsed,
                                                     Now - Run.LastMoved() >= StalledDelay, Run.FileName()));
  }
  Console.EndProgress();
  return true;
}
