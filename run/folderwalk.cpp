#include "folderwalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace {

QString SystemText(int Error) {
  char Buffer[256];
  return QString::fromLocal8Bit(strerror_r(Error, Buffer, sizeof Buffer));
}

// Error is errno read before any text is made, which may change it.
QString UnreadableFolder(int Error) {
  return QCoreApplication::translate("FileReasons", "a folder that cannot be read: %1").arg(SystemText(Error));
}

// Why an entry of this type is not read; empty for a file or a folder.
QString PassedOver(unsigned char Type) {
  switch (Type) {
    case DT_REG:
    case DT_DIR: return QString();
    case DT_LNK: return QCoreApplication::translate("FileReasons", "a symbolic link, not followed");
    case DT_FIFO: return QCoreApplication::translate("FileReasons", "a named pipe (FIFO), not a file to read");
    case DT_SOCK: return QCoreApplication::translate("FileReasons", "a socket, not a file to read");
    case DT_CHR: return QCoreApplication::translate("FileReasons", "a character device, not a file to read");
    case DT_BLK: return QCoreApplication::translate("FileReasons", "a block device, not a file to read");
    default: return QCoreApplication::translate("FileReasons", "not a regular file");
  }
}

unsigned char TypeOf(mode_t Mode) {
  if (S_ISREG(Mode)) return DT_REG;
  if (S_ISDIR(Mode)) return DT_DIR;
  if (S_ISLNK(Mode)) return DT_LNK;
  if (S_ISFIFO(Mode)) return DT_FIFO;
  if (S_ISSOCK(Mode)) return DT_SOCK;
  if (S_ISCHR(Mode)) return DT_CHR;
  if (S_ISBLK(Mode)) return DT_BLK;
  return DT_UNKNOWN;
}

}  // namespace

TFolderWalk::TFolderWalk(const QString& Folder) {
  const QByteArray Path = QFile::encodeName(Folder);
  const int Handle = ::open(Path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Handle < 0)
    FPending.push_back({Folder, wfUnreadable, UnreadableFolder(errno)});
  else
    Enter(Handle, Path);
}

void TFolderWalk::Enter(int Handle, const QByteArray& Path) {
  struct stat Status;
  if (::fstat(Handle, &Status) != 0 || !FAncestors.insert({Status.st_dev, Status.st_ino}).second) {
    ::close(Handle);
    FPending.push_back(
        {QFile::decodeName(Path), wfPassedOver, QCoreApplication::translate("FileReasons", "a folder already being read, not read again")});
    return;
  }
  // Listed whole and closed before going down, so that a deep tree holds
  // no more than one folder open.
  TLevel Level;
  Level.Id = {Status.st_dev, Status.st_ino};
  Level.Prefix = Path.endsWith('/') ? Path : Path + '/';
  int Error = 0;
  if (DIR* Listing = ::fdopendir(Handle)) {
    errno = 0;
    while (const dirent* Entry = ::readdir(Listing)) {
      if (std::strcmp(Entry->d_name, ".") == 0 || std::strcmp(Entry->d_name, "..") == 0) continue;
      unsigned char Type = Entry->d_type;
      struct stat Of;
      if (Type == DT_UNKNOWN && ::fstatat(::dirfd(Listing), Entry->d_name, &Of, AT_SYMLINK_NOFOLLOW) == 0)
        Type = TypeOf(Of.st_mode);
      if (Level.Names.size() > qsizetype(UINT32_MAX - 256)) {
        Error = EOVERFLOW;
        break;
      }
      Level.Entries.push_back({uint32_t(Level.Names.size()), Type});
      Level.Names.append(Entry->d_name, qsizetype(std::strlen(Entry->d_name) + 1));
      errno = 0;
    }
    if (Error == 0) Error = errno;
    ::closedir(Listing);
  } else {
    Error = errno;
    ::close(Handle);
  }
  if (Error != 0)
    FPending.push_back(
        {QFile::decodeName(Path), wfUnreadable, UnreadableFolder(Error)});
  const char* const Names = Level.Names.constData();
  std::sort(Level.Entries.begin(), Level.Entries.end(),
            [Names](const TEntry& A, const TEntry& B) { return std::strcmp(Names + A.Name, Names + B.Name) < 0; });
  Level.Entries.shrink_to_fit();
  Level.Names.squeeze();
  FLevels.push_back(std::move(Level));
}

bool TFolderWalk::Next(TFound& Found, const std::atomic<bool>* Cancelled) {
  for (;;) {
    if (!FPending.empty()) {
      Found = std::move(FPending.front());
      FPending.erase(FPending.begin());
      return true;
    }
    if (FLevels.empty()) return false;
    if (Cancelled && Cancelled->load(std::memory_order_relaxed)) {
      FLevels.clear();
      FAncestors.clear();
      return false;
    }
    TLevel& Level = FLevels.back();
    if (Level.Next == Level.Entries.size()) {
      FAncestors.erase(Level.Id);
      FLevels.pop_back();
      continue;
    }
    const TEntry& Entry = Level.Entries[Level.Next++];
    const QByteArray Name(Level.Names.constData() + Entry.Name);
    const unsigned char Type = Entry.Type;
    const QByteArray Full = Level.Prefix + Name;
    const QString Shown = QFile::decodeName(Full);
    if (!Name.isValidUtf8()) {
      Found = {Shown, wfUnreadable, QCoreApplication::translate("FileReasons", "its name is not valid UTF-8")};
      return true;
    }
    if (Type == DT_DIR) {
      // Not followed should a link have taken its place meanwhile.
      const int Sub = ::open(Full.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (Sub >= 0) {
        Enter(Sub, Full);
        continue;
      }
      Found = {Shown, wfUnreadable, UnreadableFolder(errno)};
      return true;
    }
    const QString Reason = PassedOver(Type);
    Found = {Shown, Reason.isEmpty() ? wfFile : wfPassedOver, Reason};
    return true;
  }
}

void WalkFolder(const QString& Folder, const TWalkFound& Found, const std::atomic<bool>* Cancelled) {
  TFolderWalk Walk(Folder);
  TFolderWalk::TFound Next;
  while (Walk.Next(Next, Cancelled)) Found(Next.Name, Next.Find, Next.Reason);
}
