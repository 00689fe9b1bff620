#pragma once

#include <QString>

// An exclusive flock(2) on a lock file, held for the object's life. The lock
// file itself is never removed: removing it would let a second process lock a
// new file of the same name while the first still holds the old one.
class TFileLock {
 public:
  // Waits up to TimeoutMs for the lock; Locked() tells whether it was taken.
  explicit TFileLock(const QString& FileName, int TimeoutMs = 10000);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  bool Locked() const { return FLocked; }
  int ErrorCode() const { return FError; }  // errno of the failure

 private:
  int FHandle = -1;
  bool FLocked = false;
  int FError = 0;
};
