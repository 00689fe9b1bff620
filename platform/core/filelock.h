#pragma once

#include <QString>

// An exclusive flock(2) on a lock file, held for the object's life. The lock
// file itself is never removed: removing it would let a second process lock a
// new file of the same name while the first still holds the old one.
class TFileLock {
 public:
  static constexpr int DefaultTimeoutMs = 10000;
  // Waits up to TimeoutMs for the lock; Locked() tells whether it was taken.
  explicit TFileLock(const QString& FileName, int TimeoutMs = DefaultTimeoutMs);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  bool Locked() const { return FLocked; }
  int ErrorCode() const { return FError; }  // errno of the failure; EWOULDBLOCK when the wait ran out
  int TimeoutMs() const { return FTimeoutMs; }

 private:
  int FHandle = -1;
  bool FLocked = false;
  int FError = 0;
  int FTimeoutMs;
};
