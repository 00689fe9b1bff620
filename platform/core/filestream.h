#pragma once

#include <time.h>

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
//
// Files of /proc, /sys and their kin report a size they do not have (0, or
// 4096 for a few bytes): their size is not known until they are read to the
// end. So is that of a file that reports 0 bytes and still holds data.
class TFileStream {
 public:
  explicit TFileStream(const QString& FileName);
  ~TFileStream();
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  const QString& FileName() const { return FFileName; }  // absolute
  // The size at the open; meaningless where it is not known.
  int64_t Size() const { return FSize; }
  bool SizeKnown() const { return FSizeKnown; }

  // Raises EReadError naming the file when its size or modification time is
  // no longer what it was at the open (a download still being written, a
  // file rewritten in place). Only for a regular file whose size is known.
  // A file read whole by a single read that asked for more than its size
  // (and so saw its end) is taken as unchanged without asking again.
  void CheckUnchanged() const;

  // One read of up to Count bytes; returns how many arrived (0 at the end).
  // Retries on EINTR; raises EReadError naming the file on a read error, and
  // as CheckUnchanged does when a regular file brings more than its size.
  int64_t Read(void* Buffer, int64_t Count);

 private:
  QString FFileName;
  int FHandle = -1;
  int64_t FSize = 0;
  bool FSizeKnown = true;
  bool FRegular = false;
  struct timespec FModified = {};
  int64_t FPosition = 0;
  int64_t FReadAhead = 0;  // the kernel has been asked to read up to here
  int64_t FReads = 0;
  bool FEndSeen = false;  // the last read brought less than it asked for
};

// Files up to this size are read in one piece: they get no read-ahead advice.
constexpr int64_t SmallFileSize = 65536;
