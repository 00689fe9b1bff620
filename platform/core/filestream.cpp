#include "filestream.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstring>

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

}  // namespace

TFileStream::TFileStream(const QString& FileName) : FFileName(AbsoluteName(FileName)) {
  const auto OpenError = [this](const QString& Reason) {
    return EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FFileName, Reason));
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
    } else if (S_ISBLK(Status.st_mode)) {
      uint64_t DeviceSize = 0;
      if (::ioctl(FHandle, BLKGETSIZE64, &DeviceSize) != 0) throw OpenError(SystemErrorText(errno));
      FSize = static_cast<int64_t>(DeviceSize);
    } else {
      // A pipe, socket or character device has no size to read by: its
      // checksums would be those of empty input, for data never read.
      throw OpenError(QStringLiteral("Not a regular file or block device"));
    }
    const int Flags = ::fcntl(FHandle, F_GETFL);
    if (Flags < 0 || ::fcntl(FHandle, F_SETFL, Flags & ~O_NONBLOCK) != 0) throw OpenError(SystemErrorText(errno));
  } catch (...) {
    ::close(FHandle);
    throw;
  }
}

TFileStream::~TFileStream() { ::close(FHandle); }

int64_t TFileStream::Read(void* Buffer, int64_t Count) {
  if (Count <= 0) return 0;
  if (Count > SSIZE_MAX) Count = SSIZE_MAX;
  for (;;) {
    const ssize_t Length = ::read(FHandle, Buffer, static_cast<size_t>(Count));
    if (Length >= 0) return Length;
    const int Error = errno;
    if (Error != EINTR)
      throw EReadError(QStringLiteral("Cannot read file \"%1\". %2").arg(FFileName, SystemErrorText(Error)));
  }
}
