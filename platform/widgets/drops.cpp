#include "drops.h"

#include <QMimeData>
#include <QUrl>

QStringList DroppedFileNames(const QMimeData* Data) {
  QStringList Names;
  if (!Data || !Data->hasUrls()) return Names;
  for (const QUrl& Url : Data->urls()) {
    if (!Url.isLocalFile()) return {};
    Names << Url.toLocalFile();
  }
  return Names;
}
