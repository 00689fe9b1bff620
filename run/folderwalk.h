#pragma once

#include <QString>
#include <atomic>
#include <functional>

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
