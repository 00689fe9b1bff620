#include "regfileio.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "atomicsave.h"
#include "regfile.h"

namespace {

QString SystemText(int Code) { return QString::fromLocal8Bit(std::strerror(Code)); }

QByteArray Encoded(const QString& Name) { return QFile::encodeName(Name); }

// The temporaries of a save: short, so that a store of any name can be saved.
// Earlier saves named them after the store.
constexpr char TempPrefix[] = ".dulo-settings-";
QByteArray OldTempPrefix(const QString& FileName) {
  return Encoded(QFileInfo(FileName).fileName() + QStringLiteral(".new-"));
}

bool WriteAll(int Handle, const char* Data, qsizetype Size) {
  while (Size > 0) {
    const ssize_t Written = ::write(Handle, Data, size_t(Size));
    if (Written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    Data += Written;
    Size -= Written;
  }
  return true;
}

bool SyncFolder(const QString& Folder, QString& ErrorText) {
  const int Handle = ::open(Encoded(Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Handle < 0) {
    ErrorText = SystemText(errno);
    return false;
  }
  // Some file systems cannot sync a folder (EINVAL); their renames are as
  // durable as they get.
  const bool Synced = ::fsync(Handle) == 0 || errno == EINVAL;
  if (!Synced) ErrorText = SystemText(errno);
  ::close(Handle);
  return Synced;
}

// Fills a new file that must not exist yet (mode 0600), syncs and closes it.
bool FinishNewFile(int Handle, const std::function<bool(int)>& Fill, QString& ErrorText) {
  bool Ok = ::fchmod(Handle, 0600) == 0 && Fill(Handle) && ::fsync(Handle) == 0;
  if (!Ok) ErrorText = SystemText(errno);
  if (::close(Handle) != 0 && Ok) {
    ErrorText = SystemText(errno);
    Ok = false;
  }
  return Ok;
}

bool WriteNewFile(int Handle, const QByteArray& Data, QString& ErrorText) {
  return FinishNewFile(
      Handle, [&](int To) { return WriteAll(To, Data.constData(), Data.size()); }, ErrorText);
}

// Copies the damaged file into the new file Handle: from the file itself
// while it is still the one that was read, since a read stops past the size
// limit and a huge file is kept whole too; else the bytes that were read.
bool WriteDamagedCopy(int Handle, const QString& Target, const TStoreFileData& Damaged, QString& ErrorText) {
  const int From = ::open(Encoded(Target).constData(), O_RDONLY | O_CLOEXEC);
  struct stat Info {};
  if (From < 0 || ::fstat(From, &Info) != 0 || Info.st_dev != Damaged.Device || Info.st_ino != Damaged.Inode) {
    if (From >= 0) ::close(From);
    return WriteNewFile(Handle, Damaged.Data, ErrorText);
  }
  const auto Copy = [From](int To) {
    char Buffer[65536];
    for (;;) {
      const ssize_t Count = ::read(From, Buffer, sizeof Buffer);
      if (Count < 0 && errno == EINTR) continue;
      if (Count <= 0) return Count == 0;
      if (!WriteAll(To, Buffer, Count)) return false;
    }
  };
  const bool Ok = FinishNewFile(Handle, Copy, ErrorText);
  ::close(From);
  return Ok;
}

// The file FileName stands for: its symbolic links followed, to a file that
// need not exist yet. A save replaces that file in its own folder, so that a
// store kept elsewhere through a link stays there and the link stays a link.
bool FollowLinks(const QString& FileName, QString& Target, QString& ErrorText) {
  Target = FileName;
  for (int Hops = 0; Hops < 40; ++Hops) {
    const QByteArray Name = Encoded(Target);
    struct stat Info {};
    if (::lstat(Name.constData(), &Info) != 0) {
      if (errno == ENOENT) return true;  // written as named
      ErrorText = SystemText(errno);
      return false;
    }
    if (!S_ISLNK(Info.st_mode)) return true;
    QByteArray Link(qMax<qsizetype>(qsizetype(Info.st_size), 255) + 1, Qt::Uninitialized);
    ssize_t Size;
    while ((Size = ::readlink(Name.constData(), Link.data(), size_t(Link.size()))) >= Link.size())
      Link.resize(Link.size() * 2);
    if (Size < 0) {
      ErrorText = SystemText(errno);
      return false;
    }
    Link.truncate(Size);
    const QString Next = QFile::decodeName(Link);
    // Relative to the link's own folder, taken as written (no cleaning: ".."
    // after a linked folder means that folder's parent).
    Target = Next.startsWith(u'/') ? Next : Target.left(Target.lastIndexOf(u'/') + 1) + Next;
  }
  ErrorText = SystemText(ELOOP);
  return false;
}

QString FolderOf(const QString& FileName) {
  const qsizetype Slash = FileName.lastIndexOf(u'/');
  return Slash <= 0 ? QStringLiteral("/") : FileName.left(Slash);
}

}  // namespace

TStoreFileData ReadStoreFile(const QString& FileName) {
  TStoreFileData Result;
  int Handle;
  do Handle = ::open(Encoded(FileName).constData(), O_RDONLY | O_CLOEXEC);
  while (Handle < 0 && errno == EINTR);
  if (Handle < 0) {
    // No file, or no folder to hold one (a file stands where it would be).
    Result.Status = errno == ENOENT || errno == ENOTDIR ? TStoreFileData::Missing : TStoreFileData::Failed;
    Result.ErrorText = SystemText(errno);
    return Result;
  }
  struct stat Info {};
  if (::fstat(Handle, &Info) != 0 || !S_ISREG(Info.st_mode)) {
    Result.Status = TStoreFileData::Failed;
    Result.ErrorText =
        S_ISDIR(Info.st_mode) ? SystemText(EISDIR) : QCoreApplication::translate("FileReasons", "not a regular file");
    ::close(Handle);
    return Result;
  }
  Result.Device = Info.st_dev;
  Result.Inode = Info.st_ino;
  Result.ModifiedSecs = Info.st_mtim.tv_sec;
  // Read to the end rather than by the size: the size is only a hint, and one
  // byte past the limit is enough for the parser to refuse a huge file.
  char Buffer[65536];
  for (;;) {
    const ssize_t Count = ::read(Handle, Buffer, sizeof Buffer);
    if (Count < 0) {
      if (errno == EINTR) continue;
      Result.Status = TStoreFileData::Failed;
      Result.ErrorText = SystemText(errno);
      break;
    }
    if (Count == 0) {
      Result.Status = TStoreFileData::Read;
      break;
    }
    Result.Data.append(Buffer, Count);
    if (Result.Data.size() > RegFileMaxSize) {
      Result.Status = TStoreFileData::Read;
      break;
    }
  }
  ::close(Handle);
  // No write bit at all says "keep it as it is" even to root, whom access()
  // lets write anything.
  if (Result.Status == TStoreFileData::Read)
    Result.ReadOnly =
        (Info.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, Encoded(FileName).constData(), W_OK, AT_EACCESS) != 0;
  return Result;
}

bool EnsureFolder(const QString& Folder, QString& ErrorText) {
  const QString Clean = QDir::cleanPath(Folder);
  qsizetype From = 1;
  for (;;) {
    const qsizetype Slash = Clean.indexOf(u'/', From);
    const QString Part = Slash < 0 ? Clean : Clean.left(Slash);
    if (::mkdir(Encoded(Part).constData(), 0700) != 0 && errno != EEXIST) {
      const QString Why = SystemText(errno);
      ErrorText = QCoreApplication::translate("TRegistry", "its folder \"%1\" cannot be made: %2").arg(Part, Why);
      return false;
    }
    if (Slash < 0) break;
    From = Slash + 1;
  }
  struct stat Info {};
  const bool Exists = ::stat(Encoded(Clean).constData(), &Info) == 0;
  if (!Exists || !S_ISDIR(Info.st_mode)) {
    const QString Why = SystemText(Exists ? ENOTDIR : errno);
    ErrorText = QCoreApplication::translate("TRegistry", "its folder \"%1\" cannot be used: %2").arg(Clean, Why);
    return false;
  }
  return true;
}

bool ReplaceFileAtomically(const QString& FileName, const QByteArray& Data, QString& ErrorText) {
  QString Target;
  if (!FollowLinks(FileName, Target, ErrorText)) return false;
  TAtomicSaveOptions Options;
  Options.NewFileMode = 0600;
  Options.TempPrefix = TempPrefix;
  if (SaveFileAtomically(Target, Data, Options, ErrorText)) return true;
  // The link, not the file it names, is what the user sees in the message.
  if (Target != FileName)
    ErrorText = QCoreApplication::translate("TRegistry", "it is a link to \"%1\": %2").arg(Target, ErrorText);
  return false;
}

void RemoveStaleTempFiles(const QString& FileName) {
  QString Target, ErrorText;
  if (!FollowLinks(FileName, Target, ErrorText)) return;
  const QByteArray OldPrefix = OldTempPrefix(Target);
  DIR* Dir = ::opendir(Encoded(FolderOf(Target)).constData());
  if (!Dir) return;
  const int Handle = ::dirfd(Dir);
  while (const dirent* Entry = ::readdir(Dir))
    for (const QByteArray& Prefix : {QByteArray(TempPrefix), OldPrefix})
      if (std::strncmp(Entry->d_name, Prefix.constData(), size_t(Prefix.size())) == 0) {
        ::unlinkat(Handle, Entry->d_name, 0);
        break;
      }
  ::closedir(Dir);
}

QString DamagedFileName(const QString& FileName, const TStoreFileData& Damaged) {
  const QString Stamp = QDateTime::fromSecsSinceEpoch(Damaged.ModifiedSecs).toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString Base = FileName + QStringLiteral(".damaged-") + Stamp;
  for (int Number = 1;; ++Number) {
    const QString Candidate = Number == 1 ? Base : Base + u'-' + QString::number(Number);
    struct stat Info {};
    if (::lstat(Encoded(Candidate).constData(), &Info) != 0) return Candidate;
    // Already kept by an earlier save that then could not write: same file.
    if (Info.st_dev == Damaged.Device && Info.st_ino == Damaged.Inode) return Candidate;
  }
}

bool KeepDamagedFile(const QString& FileName, const TStoreFileData& Damaged, QString& KeptAs, QString& ErrorText) {
  // A link of the file itself, not of a symbolic link to it: the save that
  // follows replaces what the link points to.
  QString Target;
  if (!FollowLinks(FileName, Target, ErrorText)) return false;
  for (int Attempt = 0; Attempt < 100; ++Attempt) {
    KeptAs = DamagedFileName(FileName, Damaged);
    struct stat Info {};
    if (::lstat(Encoded(KeptAs).constData(), &Info) == 0) {
      if (Info.st_dev == Damaged.Device && Info.st_ino == Damaged.Inode)
        return SyncFolder(QFileInfo(FileName).absolutePath(), ErrorText);
      continue;
    }
    if (::link(Encoded(Target).constData(), Encoded(KeptAs).constData()) == 0)
      return SyncFolder(QFileInfo(FileName).absolutePath(), ErrorText);
    if (errno == EEXIST) continue;  // taken meanwhile: choose again
    if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP && errno != EMLINK) {
      ErrorText = SystemText(errno);
      return false;
    }
    // No hard links here: keep a copy.
    const int Handle = ::open(Encoded(KeptAs).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (Handle < 0) {
      if (errno == EEXIST) continue;
      ErrorText = SystemText(errno);
      return false;
    }
    if (!WriteDamagedCopy(Handle, Target, Damaged, ErrorText)) {
      ::unlink(Encoded(KeptAs).constData());
      return false;
    }
    return SyncFolder(QFileInfo(FileName).absolutePath(), ErrorText);
  }
  ErrorText = QCoreApplication::translate("TRegistry", "no free name to keep it under");
  return false;
}
