#include "runfollow.h"

#include <fcntl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "listrun.h"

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
constexpr int TickMilliseconds = 50;

// How long an interrupted run may take to stop: a read blocked on a pipe
// does not return for an abort, and the process then ends without it.
constexpr int StopGraceMilliseconds = 2000;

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

bool FollowRun(TListRun& Run, const std::function<void()>& Tick) {
  QEventLoop Loop;
  bool Interrupted = false;
  QElapsedTimer SinceInterrupt;
  QSocketNotifier Notifier(InterruptRead, QSocketNotifier::Read);
  QObject::connect(&Notifier, &QSocketNotifier::activated, &Loop, [&] {
    char Bytes[16];
    while (::read(InterruptRead, Bytes, sizeof Bytes) > 0) {
    }
    if (!Interrupted) SinceInterrupt.start();
    Interrupted = true;
    Run.RequestAbort();
  });
  QTimer Timer;
  QObject::connect(&Timer, &QTimer::timeout, &Loop, [&] {
    if (Run.Ended() || (Interrupted && SinceInterrupt.elapsed() > StopGraceMilliseconds)) {
      Loop.quit();
      return;
    }
    if (!Interrupted) Tick();
  });
  Timer.start(TickMilliseconds);
  if (!Run.Ended()) Loop.exec();
  if (!Interrupted) Tick();
  return Interrupted;
}
