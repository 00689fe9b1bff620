#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>

// Replacing a file whole or not at all. The new content goes to a temporary
// file in the same folder: every write checked, synced, renamed over the
// file, and the folder synced. On any failure the temporary is removed and
// the file is left as it was.
//
// The temporary has a short name of its own (TempPrefix and six letters or
// digits), so that any name the file system takes can be saved. Where the
// file system can, it is made without a name (O_TMPFILE) and named only just
// before the rename, so that a writer that dies while it writes leaves
// nothing behind.

struct TAtomicSaveOptions {
  // A new file's mode, less the umask. A file that is replaced keeps its mode
  // (and, where we may give it, its owner and group).
  mode_t NewFileMode = 0666;
  // Short, and ending in a character the random part never holds ("-"), so
  // that the temporaries of one kind of writer are known by it.
  QByteArray TempPrefix = ".dulo-";
  // Off: a named temporary from the start, as where O_TMPFILE is missing.
  bool UnnamedFirst = true;
};

// Replaces FileName itself: a symbolic link in its place is replaced by the
// new file. Returns false with the system's text in ErrorText. When only the
// folder's sync failed, FileName may already hold the new content.
bool SaveFileAtomically(const QString& FileName, const QByteArray& Data, const TAtomicSaveOptions& Options,
                        QString& ErrorText);
