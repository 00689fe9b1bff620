#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

void ShellOpen(const QString& Address) { QDesktopServices::openUrl(QUrl(Address, QUrl::TolerantMode)); }
