#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// A thread that may block in a read that never returns (a dead network
// share): whoever ends it waits until a deadline at most. A thread that has
// ended by then is joined; one that has not is left to end on its own, or
// with the process. Its body must therefore own what it uses (hold it by
// shared_ptr) and must not call back into its owner once that is gone.
class TReadingThread {
 public:
  using TClock = std::chrono::steady_clock;

  TReadingThread() = default;
  explicit TReadingThread(std::function<void()> Body);
  // JoinOrLeave with a deadline of JoinGrace from now.
  ~TReadingThread();
  TReadingThread(const TReadingThread&) = delete;
  TReadingThread& operator=(const TReadingThread&) = delete;

  // Whether the body has returned.
  bool Ended() const;
  // Joins the thread when it ends by Deadline; otherwise leaves it. True
  // when it was joined (or never started).
  bool JoinOrLeave(TClock::time_point Deadline);

 private:
  struct TEnd;
  std::shared_ptr<TEnd> FEnd;
  std::thread FThread;
};

// How long an owner waits for a thread it has asked to stop before leaving
// it: far longer than a piece takes, short enough that closing stays quick
// with a few of them.
constexpr std::chrono::milliseconds JoinGrace(50);

// Threads left by their owners that have not ended yet. The program ends
// without its static destructors while any remain, so that nothing a left
// thread may still touch is torn down beneath it.
int ThreadsLeftRunning();
