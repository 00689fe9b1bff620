#include "runfollow.h"

#include <fcntl.h>
#include <unistd.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace {

int InterruptRead = -1, InterruptPipe = -1;
std::atomic<bool> Interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler sets it");

void OnInterrupt(int) {
  const int Saved = errno;
  Interrupted.store(true);
  const char Byte = 1;
  [[maybe_unused]] const ssize_t Written = ::write(InterruptPipe, &Byte, 1);
  errno = Saved;
}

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

const std::atomic<bool>& InterruptFlag() { return Interrupted; }

std::optional<TReadingThread::TClock::time_point> FollowUntilQuit(
    const std::function<void(const std::function<void()>& Quit)>& Start, const std::function<void()>& Abort) {
  QEventLoop Loop;
  bool Quitting = false;
  std::optional<TReadingThread::TClock::time_point> JoinBy;
  // Without WatchInterrupts (a test of the caller), Ctrl+C keeps its default.
  const auto Stop = [&] {
    char Bytes[16];
    while (::read(InterruptRead, Bytes, sizeof Bytes) > 0) {
    }
    if (JoinBy) return;
    JoinBy = TReadingThread::TClock::now() + StopGrace;
    Abort();
    QTimer::singleShot(StopGrace, &Loop, &QEventLoop::quit);
  };
  std::unique_ptr<QSocketNotifier> Notifier;
  if (InterruptRead >= 0) {
    Notifier = std::make_unique<QSocketNotifier>(InterruptRead, QSocketNotifier::Read);
    QObject::connect(Notifier.get(), &QSocketNotifier::activated, &Loop, Stop);
  }
  Start([&] {
    Quitting = true;
    Loop.quit();
  });
  // A Ctrl+C whose byte another wait has taken already.
  if (Interrupted) Stop();
  if (!Quitting) Loop.exec();
  return JoinBy;
}

bool RunList(const TListPlanner& Plan, const std::function<void(TListRun&)>& Follow,
             const std::function<void(TListRun&)>& Ended) {
  return RunThroughKeeper<TListRun>(
      [&](const std::vector<std::shared_future<void>>& Before, const TRunNotices& Notices) {
        return std::make_unique<TListRun>(Plan, TListRunOptions{}, Notices.Planned, Notices.Ended, Before);
      },
      Follow, Ended);
}
