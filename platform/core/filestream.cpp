#include "filestream.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "numbertext.h"

namespace {

QString SystemErrorText(int Error) {
  char Buffer[256];
  // GNU strerror_r: returns either Buffer or a static text.
  QString Text = QString::fromLocal8Bit(strerror_r(Error, Buffer, sizeof Buffer));
  if (Text.endsWith(QLatin1Char('.'))) Text.chop(1);
  return Text;
}

// Made absolute and cleaned of "." and "..", symbolic links kept as named.
// An empty name stays empty: it names no file, not the current folder.
QString AbsoluteName(const QString& FileName) {
  return FileName.isEmpty() ? QString() : QFileInfo(FileName).absoluteFilePath();
}

// File systems whose files tell no true size: the kernel makes their text
// when they are read.
bool SizeIsMadeUp(int Handle) {
  struct statfs FileSystem;
  if (::fstatfs(Handle, &FileSystem) != 0) return false;
  switch (FileSystem.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC: return true;
    default: return false;
  }
}

// Files of /proc, /sys and their kin tell 0 bytes or a page: only such a
// size is worth the question to the file system, which costs a system call
// on every small file of a list.
bool SizeMayBeMadeUp(int64_t Size) { return Size == 0 || Size % 4096 == 0; }

// How far ahead of the reads the kernel is asked to read: enough that a
// read rarely waits for the disk while the digests beside it work.
constexpr int64_t ReadAheadWindow = 8 << 20;

}  // namespace

TFileStream::TFileStream(const QString& FileName) : FFileName(AbsoluteName(FileName)) {
  const auto OpenError = [this](const QString& Reason) {
    return EFOpenError(QCoreApplication::translate("RunErrors", "Cannot open file \"%1\". %2").arg(FFileName, Reason));
  };

  // O_NONBLOCK keeps the open of a FIFO without a writer from hanging; the
  // checks below refuse such a file before anything is read.
  FHandle = ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (FHandle < 0) throw OpenError(SystemErrorText(errno));

  try {
    struct stat Status;
    if (::fstat(FHandle, &Status) != 0) throw OpenError(SystemErrorText(errno));
    if (S_ISDIR(Status.st_mode)) throw OpenError(SystemErrorText(EISDIR));
    if (S_ISREG(Status.st_mode)) {
      FSize = Status.st_size;
      FRegular = true;
      FModified = Status.st_mtim;
      unsigned char Probe;
      FSizeKnown =
          !(SizeMayBeMadeUp(FSize) && SizeIsMadeUp(FHandle)) && !(FSize == 0 && ::pread(FHandle, &Probe, 1, 0) > 0);
      // O_NONBLOCK does nothing to a regular file's reads: it stays, which
      // spares two system calls a file. Nor is a file read in one piece
      // worth advice on how it is read.
      if (FSizeKnown && FSize > SmallFileSize) ::posix_fadvise(FHandle, 0, 0, POSIX_FADV_SEQUENTIAL);
    } else if (S_ISBLK(Status.st_mode)) {
      uint64_t DeviceSize = 0;
      if (::ioctl(FHandle, BLKGETSIZE64, &DeviceSize) != 0) throw OpenError(SystemErrorText(errno));
      FSize = static_cast<int64_t>(DeviceSize);
      const int Flags = ::fcntl(FHandle, F_GETFL);
      if (Flags < 0 || ::fcntl(FHandle, F_SETFL, Flags & ~O_NONBLOCK) != 0) throw OpenError(SystemErrorText(errno));
    } else {
      // A pipe, socket or character device has no size to read by: its
      // checksums would be those of empty input, for data never read.
      throw OpenError(QCoreApplication::translate("RunErrors", "Not a regular file or block device"));
    }
  } catch (...) {
    ::close(FHandle);
    throw;
  }
}

TFileStream::~TFileStream() { ::close(FHandle); }

int64_t TFileStream::Read(void* Buffer, int64_t Count) {
  if (Count <= 0) return 0;
  if (Count > SSIZE_MAX) Count = SSIZE_MAX;
  if (FRegular && FSizeKnown) {
    // Ahead by half a window each time, so the kernel always has the next
    // megabytes on their way before they are asked for; a read that takes
    // the rest at once needs none.
    if (FPosition + ReadAheadWindow / 2 >= FReadAhead && FReadAhead < FSize && FPosition + Count < FSize) {
      const int64_t From = std::max(FReadAhead, FPosition);
      ::posix_fadvise(FHandle, From, ReadAheadWindow, POSIX_FADV_WILLNEED);
      FReadAhead = From + ReadAheadWindow;
    }
  }
  for (;;) {
    const ssize_t Length = ::read(FHandle, Buffer, static_cast<size_t>(Count));
    if (Length >= 0) {
      ++FReads;
      FPosition += Length;
      // A short read of a regular file is its end, as it is then.
      FEndSeen = Length < Count;
      if (FRegular && FSizeKnown && FPosition > FSize) CheckUnchanged();
      return Length;
    }
    const int Error = errno;
    if (Error != EINTR)
      throw EReadError(QCoreApplication::translate("RunErrors", "Cannot read file \"%1\". %2")
                           .arg(FFileName, SystemErrorText(Error)));
  }
}

void TFileStream::CheckUnchanged() const {
  if (!FRegular || !FSizeKnown) return;
  // Read whole by one read that found the end: no time passed between two
  // reads in which the file could change. This spares a small file its
  // second fstat.
  if (FReads == 1 && FEndSeen && FPosition == FSize) return;
  struct stat Status;
  if (::fstat(FHandle, &Status) != 0) {
    const QString Why = SystemErrorText(errno);
    throw EReadError(QCoreApplication::translate("RunErrors", "Cannot read file \"%1\". %2").arg(FFileName, Why));
  }
  const auto Changed = [this](const QString& How) {
    return EReadError(
        QCoreApplication::translate("RunErrors", "Cannot read file \"%1\". It changed while it was read: %2")
            .arg(FFileName, How));
  };
  if (Status.st_size != FSize)
    throw Changed((Status.st_size > FSize ? QCoreApplication::translate("RunErrors", "it grew from %1 to %2 bytes")
                                          : QCoreApplication::translate("RunErrors", "it shrank from %1 to %2 bytes"))
                      .arg(FormatNumber(FSize, 0), FormatNumber(Status.st_size, 0)));
  if (Status.st_mtim.tv_sec != FModified.tv_sec || Status.st_mtim.tv_nsec != FModified.tv_nsec)
    throw Changed(QCoreApplication::translate(
        "RunErrors", "it was written to (its size is the same, its modification time is not)"));
}
