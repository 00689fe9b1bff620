#pragma once

#include <QString>
#include <cstdint>

#include "exceptions.h"

class EFOpenError : public Exception {
  using Exception::Exception;
};
class EReadError : public Exception {
  using Exception::Exception;
};

// A file opened read-only (O_CLOEXEC) for one pass from start to end.
// Opening fails with 'Cannot open file "<absolute path>". <system text>'.
// Directories are refused with the system's "Is a directory"; anything whose size
// cannot tell how much to read (pipe, socket, character device) is refused too;
// block devices are read by their size. An empty name names no file: its error
// reads 'Cannot open file "". No such file or directory'.
class TFileStream {
 public:
  explicit TFileStream(const QString& FileName);
  ~TFileStream();
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  const QString& FileName() const { return FFileName; }  // absolute
  int64_t Size() const { return FSize; }

  // One read of up to Count bytes; returns how many arrived (0 at the end).
  // Retries on EINTR; raises EReadError naming the file on a read error.
  int64_t Read(void* Buffer, int64_t Count);

 private:
  QString FFileName;
  int FHandle = -1;
  int64_t FSize = 0;
};
