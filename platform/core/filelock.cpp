#include "filelock.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TFileLock::TFileLock(const QString& FileName, int TimeoutMs) : FTimeoutMs(TimeoutMs) {
  do FHandle = ::open(QFile::encodeName(FileName).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  while (FHandle < 0 && errno == EINTR);
  if (FHandle < 0) {
    FError = errno;
    return;
  }
  // Polled rather than blocking, so that a holder that never lets go (a
  // stopped process) ends in a refused write instead of a program that hangs.
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
  for (;;) {
    if (::flock(FHandle, LOCK_EX | LOCK_NB) == 0) {
      FLocked = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    if (std::chrono::steady_clock::now() >= Deadline) break;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  FError = errno;
}

TFileLock::~TFileLock() {
  if (FHandle >= 0) ::close(FHandle);  // releases the lock
}
