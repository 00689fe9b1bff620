#include "readingthread.h"

#include <atomic>

namespace {

std::atomic<int> LeftRunning = 0;

}  // namespace

struct TReadingThread::TEnd {
  std::mutex Lock;
  std::condition_variable Changed;
  bool Ended = false;
  bool Left = false;
};

TReadingThread::TReadingThread(std::function<void()> Body) : FEnd(std::make_shared<TEnd>()) {
  FThread = std::thread([End = FEnd, Body = std::move(Body)]() mutable {
    Body();
    // What the body held goes before the end is told: a joined thread has
    // released it.
    Body = nullptr;
    const std::lock_guard Lock(End->Lock);
    End->Ended = true;
    if (End->Left) LeftRunning.fetch_sub(1);
    End->Changed.notify_all();
  });
}

TReadingThread::~TReadingThread() { JoinOrLeave(TClock::now() + JoinGrace); }

bool TReadingThread::Ended() const {
  if (!FEnd) return true;
  const std::lock_guard Lock(FEnd->Lock);
  return FEnd->Ended;
}

bool TReadingThread::JoinOrLeave(TClock::time_point Deadline) {
  if (!FThread.joinable()) return true;
  {
    std::unique_lock Lock(FEnd->Lock);
    if (!FEnd->Changed.wait_until(Lock, Deadline, [this] { return FEnd->Ended; })) {
      FEnd->Left = true;
      LeftRunning.fetch_add(1);
      FThread.detach();
      return false;
    }
  }
  FThread.join();
  return true;
}

int ThreadsLeftRunning() { return LeftRunning.load(); }
