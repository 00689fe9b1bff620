#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

// What the walk found at a name: a file to read, something it passes over
// on purpose, or something it could not read, whose files a list of the
// folder then lacks.
enum TWalkFind { wfFile, wfPassedOver, wfUnreadable };

// Calls Found for every regular file under Folder and for everything it
// passes over or cannot read, depth first in name order (byte order, as
// "LC_ALL=C sort" has it): "Folder/a", "Folder/b/c", "Folder/d". Each name
// begins with Folder as given; Reason says why a name is not a file to read.
// Passed over: symbolic links are not followed (so no link can make a loop),
// special files (FIFO, socket, device) are not files to read, and a folder
// reached again (a bind mount of its own ancestor) is not read again.
// Unreadable: a folder that cannot be opened or listed, and a name that is
// not UTF-8 (it cannot be shown or opened as text). Folder itself may be a
// link to a folder. Stops between entries once Cancelled is set.
using TWalkFound = std::function<void(const QString& Name, TWalkFind Find, const QString& Reason)>;
void WalkFolder(const QString& Folder, const TWalkFound& Found, const std::atomic<bool>* Cancelled = nullptr);

// The same walk a find at a time, for a caller that stops between finds
// (a batch of files read before the walk goes on): it holds the listings of
// the folders on the way down, and only one folder open at a time.
class TFolderWalk {
 public:
  explicit TFolderWalk(const QString& Folder);
  TFolderWalk(const TFolderWalk&) = delete;
  TFolderWalk& operator=(const TFolderWalk&) = delete;

  struct TFound {
    QString Name;
    TWalkFind Find = wfFile;
    QString Reason;
  };
  // The next find, in WalkFolder's order; false at the end, or once
  // Cancelled is set.
  bool Next(TFound& Found, const std::atomic<bool>* Cancelled = nullptr);

 private:
  // A folder's listing, sorted: its names one after the other in Names,
  // each ended by a NUL, so that a folder of 100,000 files costs little
  // more than their names.
  struct TEntry {
    uint32_t Name;  // where its name begins in Names
    unsigned char Type;
  };
  struct TLevel {
    QByteArray Names;
    std::vector<TEntry> Entries;
    size_t Next = 0;
    QByteArray Prefix;  // the folder's path, a "/" after it
    std::pair<dev_t, ino_t> Id;
  };
  // Handle is an open folder, which this closes.
  void Enter(int Handle, const QByteArray& Path);

  std::vector<TLevel> FLevels;
  std::set<std::pair<dev_t, ino_t>> FAncestors;
  std::vector<TFound> FPending;  // found on entering a folder, before its entries
};
