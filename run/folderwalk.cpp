/*
 * Walks a folder tree depth first and reports through the Found callback every regular file, every
 * entry it passes over and everything it cannot read. WalkFolder opens the root and hands its
 * handle to a TWalk. TWalk's Folder method lists the folder whole, sorts the names, closes the
 * folder, then reports each entry or recurses into it. While a folder is being walked, its device
 * and inode stay in a set of ancestors, so a folder met again below itself is not entered. The
 * cancel flag is checked between entries.
 */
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

// The text is taken from the pointer that strerror_r returns, which need not be Buffer.
QString SystemText(int Error) {
  char Buffer[256];
  return QString::fromLocal8Bit(strerror_r(Error, Buffer, sizeof Buffer));
}

// errno is taken as the argument, before any text is made.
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

// Gives an entry whose d_type is DT_UNKNOWN the same type constant that readdir would have
// reported.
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

class TWalk {
 public:
  TWalk(const TWalkFound& Found, const std::atomic<bool>* Cancelled) : FFound(Found), FCancelled(Cancelled) {}

  // Handle is an open folder, which this closes.
  void Folder(int Handle, const QByteArray& Path) {
    struct stat Status;
    // If the insert fails, this folder is already on the current path, for example through a bind
    // mount, and entering it would never end. A folder whose fstat fails is reported in the same
    // way.
    if (::fstat(Handle, &Status) != 0 || !FAncestors.insert({Status.st_dev, Status.st_ino}).second) {
      ::close(Handle);
      FFound(QFile::decodeName(Path), wfPassedOver,
             QCoreApplication::translate("FileReasons", "a folder already being read, not read again"));
      return;
    }
    // Listed whole and closed before going down, so that a deep tree holds
    // no more than one folder open.
    std::vector<std::pair<QByteArray, unsigned char>> Entries;
    int Error = 0;
    if (DIR* Listing = ::fdopendir(Handle)) {
      // readdir returns null both at the end and on an error, so errno is cleared before each
      // call; a nonzero errno after the loop means an error.
      errno = 0;
      while (const dirent* Entry = ::readdir(Listing)) {
        if (std::strcmp(Entry->d_name, ".") == 0 || std::strcmp(Entry->d_name, "..") == 0) continue;
        unsigned char Type = Entry->d_type;
        struct stat Of;
        // AT_SYMLINK_NOFOLLOW types a link as a link rather than as its target. If fstatat fails,
        // the type stays DT_UNKNOWN and the entry is reported as not a regular file.
        if (Type == DT_UNKNOWN && ::fstatat(::dirfd(Listing), Entry->d_name, &Of, AT_SYMLINK_NOFOLLOW) == 0)
          Type = TypeOf(Of.st_mode);
        Entries.emplace_back(QByteArray(Entry->d_name), Type);
        errno = 0;
      }
      Error = errno;
      ::closedir(Listing);
    } else {
      Error = errno;
      ::close(Handle);
    }
    // The entries listed before the error are still walked.
    if (Error != 0) FFound(QFile::decodeName(Path), wfUnreadable, UnreadableFolder(Error));
    // The pairs sort by their raw name bytes, which gives byte order, for example "B" before "a".
    std::sort(Entries.begin(), Entries.end());

    // A root given with a trailing slash, such as "/", does not get a second one.
    const QByteArray Prefix = Path.endsWith('/') ? Path : Path + '/';
    for (const auto& [Name, Type] : Entries) {
      if (Cancelled()) break;
      const QByteArray Full = Prefix + Name;
      const QString Shown = QFile::decodeName(Full);
      if (!Name.isValidUtf8()) {
        FFound(Shown, wfUnreadable, QCoreApplication::translate("FileReasons", "its name is not valid UTF-8"));
      } else if (Type == DT_DIR) {
        // Not followed should a link have taken its place meanwhile.
        const int Sub = ::open(Full.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (Sub < 0)
          FFound(Shown, wfUnreadable, UnreadableFolder(errno));
        else
          Folder(Sub, Full);
      } else {
        const QString Reason = PassedOver(Type);
        FFound(Shown, Reason.isEmpty() ? wfFile : wfPassedOver, Reason);
      }
    }
    // Only folders on the current path count, so a folder reached later through another,
    // non-ancestor path is read again.
    FAncestors.erase({Status.st_dev, Status.st_ino});
  }

  // A null flag means the walk is never cancelled.
  bool Cancelled() const { return FCancelled && FCancelled->load(std::memory_order_relaxed); }

 private:
  const TWalkFound& FFound;
  const std::atomic<bool>* FCancelled;
  std::set<std::pair<dev_t, ino_t>> FAncestors;
};

}  // namespace

void WalkFolder(const QString& Folder, const TWalkFound& Found, const std::atomic<bool>* Cancelled) {
  const QByteArray Path = QFile::encodeName(Folder);
  // No O_NOFOLLOW here, so the root itself may be a symbolic link to a folder.
  const int Handle = ::open(Path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Handle < 0) {
    Found(Folder, wfUnreadable, UnreadableFolder(errno));
    return;
  }
  TWalk(Found, Cancelled).Folder(Handle, Path);
}
