#pragma once

#include <QStringList>

class QMimeData;

// The local files a drag carries, in its order; none when it carries
// anything else (a web address, text), so that a drop is all files or nothing.
QStringList DroppedFileNames(const QMimeData* Data);
