#include "atomicsave.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemText(int Code) { return QString::fromLocal8Bit(std::strerror(Code)); }

QByteArray FolderOf(const QByteArray& FileName) {
  const qsizetype Slash = FileName.lastIndexOf('/');
  if (Slash < 0) return QByteArrayLiteral(".");
  return Slash == 0 ? QByteArrayLiteral("/") : FileName.left(Slash);
}

QByteArray TemporaryName(const QByteArray& Folder, const QByteArray& Prefix) {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QByteArray Name = Folder + '/' + Prefix;
  for (int I = 0; I < 6; ++I) Name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
  return Name;
}

// 0 or the error of the first write that failed.
int WriteAll(int Handle, const QByteArray& Data) {
  const char* From = Data.constData();
  for (qsizetype Left = Data.size(); Left > 0;) {
    const ssize_t Written = ::write(Handle, From, size_t(Left));
    if (Written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    From += Written;
    Left -= Written;
  }
  return 0;
}

// Gives the new file the old one's owner and mode, then its content, synced.
int Fill(int Handle, const QByteArray& Data, const std::optional<struct stat>& Old) {
  if (Old) {
    // The old owner where we may give it (root; a group of ours), else ours,
    // as any new file of ours is. The mode follows: a change of owner clears
    // the set-id bits.
    if (Old->st_uid != ::geteuid() || Old->st_gid != ::getegid()) {
      [[maybe_unused]] const int Owned = ::fchown(Handle, Old->st_uid, Old->st_gid);
    }
    if (::fchmod(Handle, Old->st_mode & 07777) != 0) return errno;
  }
  if (const int Error = WriteAll(Handle, Data)) return Error;
  return ::fsync(Handle) == 0 ? 0 : errno;
}

int CloseChecked(int Handle) { return ::close(Handle) == 0 ? 0 : errno; }

// A temporary without a name, named once it is whole. Nothing when the file
// system (or the system) cannot make or name one: the caller then writes a
// named one instead.
std::optional<int> WriteUnnamed(const QByteArray& Folder, const QByteArray& Data, const TAtomicSaveOptions& Options,
                                const std::optional<struct stat>& Old, QByteArray& Temporary) {
  const int Handle = ::open(Folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, Options.NewFileMode);
  if (Handle < 0) return std::nullopt;
  if (const int Error = Fill(Handle, Data, Old)) {
    ::close(Handle);  // the file goes with its last handle
    return Error;
  }
  // Linking through /proc needs no privilege, unlike AT_EMPTY_PATH.
  const QByteArray Self = "/proc/self/fd/" + QByteArray::number(Handle);
  for (int Attempt = 0;; ++Attempt) {
    Temporary = TemporaryName(Folder, Options.TempPrefix);
    if (::linkat(AT_FDCWD, Self.constData(), AT_FDCWD, Temporary.constData(), AT_SYMLINK_FOLLOW) == 0) break;
    const int Error = errno;
    if (Error == EEXIST && Attempt < 100) continue;
    ::close(Handle);
    Temporary.clear();
    // No /proc, or a file system that links no such file: write it named.
    if (Error == ENOENT || Error == EPERM || Error == EOPNOTSUPP || Error == EXDEV) return std::nullopt;
    return Error;
  }
  return CloseChecked(Handle);
}

int WriteNamed(const QByteArray& Folder, const QByteArray& Data, const TAtomicSaveOptions& Options,
               const std::optional<struct stat>& Old, QByteArray& Temporary) {
  int Handle = -1;
  for (int Attempt = 0; Handle < 0; ++Attempt) {
    Temporary = TemporaryName(Folder, Options.TempPrefix);
    Handle = ::open(Temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, Options.NewFileMode);
    if (const int Error = errno; Handle < 0 && (Error != EEXIST || Attempt >= 100)) {
      Temporary.clear();
      return Error;
    }
  }
  int Error = Fill(Handle, Data, Old);
  if (const int Closed = CloseChecked(Handle); Error == 0) Error = Closed;
  return Error;
}

int SyncFolder(const QByteArray& Folder) {
  const int Handle = ::open(Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Handle < 0) return errno;
  // Some file systems cannot sync a folder (EINVAL); their renames are as
  // durable as they get.
  const int Error = ::fsync(Handle) == 0 || errno == EINVAL ? 0 : errno;
  ::close(Handle);
  return Error;
}

}  // namespace

bool SaveFileAtomically(const QString& FileName, const QByteArray& Data, const TAtomicSaveOptions& Options,
                        QString& ErrorText) {
  const QByteArray Target = QFile::encodeName(FileName);
  const QByteArray Folder = FolderOf(Target);
  std::optional<struct stat> Old;
  if (struct stat Info{}; ::stat(Target.constData(), &Info) == 0 && S_ISREG(Info.st_mode)) Old = Info;

  QByteArray Temporary;
  std::optional<int> Error;
  if (Options.UnnamedFirst) Error = WriteUnnamed(Folder, Data, Options, Old, Temporary);
  if (!Error) Error = WriteNamed(Folder, Data, Options, Old, Temporary);
  if (*Error == 0 && ::rename(Temporary.constData(), Target.constData()) != 0) Error = errno;
  if (*Error != 0) {
    if (!Temporary.isEmpty()) ::unlink(Temporary.constData());
    ErrorText = SystemText(*Error);
    return false;
  }
  if (const int Synced = SyncFolder(Folder)) {
    ErrorText = SystemText(Synced);
    return false;
  }
  return true;
}
