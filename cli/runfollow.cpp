#include "runfollow.h"

#include <fcntl.h>
#include <unistd.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "runkeeper.h"

namespace {

int InterruptRead = -1, InterruptPipe = -1;

void OnInterrupt(int) {
  const int Saved = errno;
  const char Byte = 1;
  [[maybe_unused]] const ssize_t Written = ::write(InterruptPipe, &Byte, 1);
  errno = Saved;
}

// How often the run is looked at: the progress line's rate and the delay
// before a finished file's line is printed.
constexpr std::chrono::milliseconds FollowInterval(50);

// How long an interrupted run may take to stop: a read blocked on a pipe
// does not return for an abort, and the process then ends without it.
constexpr std::chrono::milliseconds StopGrace(2000);

}  // namespace

void WatchInterrupts() {
  int Pipe[2];
  if (::pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make the interrupt pipe");
  InterruptRead = Pipe[0];
  InterruptPipe = Pipe[1];
  struct sigaction Action {};
  Action.sa_handler = OnInterrupt;
  sigemptyset(&Action.sa_mask);
  Action.sa_flags = SA_RESTART;
  ::sigaction(SIGINT, &Action, nullptr);
}

int InterruptHandle() { return InterruptRead; }

bool RunList(const TListPlanner& Plan, const std::function<void(TListRun&)>& Follow,
             const std::function<void(TListRun&)>& Ended) {
  TRunKeeper<TListRun> Keeper(FollowInterval);
  QEventLoop Loop;
  bool Interrupted = false;
  Keeper.OnFollow = Follow;
  Keeper.OnEnded = [&](TListRun& Run) {
    Ended(Run);
    Loop.quit();
  };
  Keeper.OnAbandonedEnded = [&] { Loop.quit(); };
  QSocketNotifier Notifier(InterruptRead, QSocketNotifier::Read);
  QObject::connect(&Notifier, &QSocketNotifier::activated, &Loop, [&] {
    char Bytes[16];
    while (::read(InterruptRead, Bytes, sizeof Bytes) > 0) {
    }
    if (Interrupted) return;
    Interrupted = true;
    Keeper.Abort();
    QTimer::singleShot(StopGrace, &Loop, &QEventLoop::quit);
  });
  Keeper.Start([&](const std::vector<std::shared_future<void>>& Before, const TRunNotices& Notices) {
    return std::make_unique<TListRun>(Plan, TListRunOptions{}, Notices.Planned, Notices.Ended, Before);
  });
  Loop.exec();
  if (Interrupted) Keeper.Join(TReadingThread::TClock::now() + StopGrace);
  return Interrupted;
}
