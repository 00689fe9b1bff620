#pragma once

#include <QString>
#include <atomic>
#include <functional>

// Calls Found for every regular file under Folder and for everything it
// passes over, depth first in name order (byte order, as "LC_ALL=C sort"
// has it): "Folder/a", "Folder/b/c", "Folder/d". Each name begins with Folder
// as given. Skipped is empty for a file to read, else why it is passed
// over: symbolic links are not followed (so no link can make a loop),
// special files (FIFO, socket, device) are not files to read, and a folder
// that cannot be read or is reached again (a bind mount of its own
// ancestor) is not read; a name that is not UTF-8 cannot be shown or opened
// as text. Folder itself may be a link to a folder. Stops between entries
// once Cancelled is set.
using TWalkFound = std::function<void(const QString& Name, const QString& Skipped)>;
void WalkFolder(const QString& Folder, const TWalkFound& Found, const std::atomic<bool>* Cancelled = nullptr);
