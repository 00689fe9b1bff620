#include "filedialog.h"

#include <QCoreApplication>

QIcon TPlainIconProvider::icon(IconType Type) const { return QFileIconProvider::icon(Type); }

QIcon TPlainIconProvider::icon(const QFileInfo& Info) const { return icon(Info.isDir() ? Folder : File); }

QString TPlainIconProvider::type(const QFileInfo& Info) const {
  if (Info.isDir()) return QCoreApplication::translate("TFileDialog", "Folder");
  if (Info.suffix().isEmpty()) return QCoreApplication::translate("TFileDialog", "File");
  return QCoreApplication::translate("TFileDialog", "%1 file").arg(Info.suffix());
}

TFileDialog::TFileDialog(QWidget* Parent, const QString& Caption) : QFileDialog(Parent, Caption) {
  setIconProvider(&Icons);
}
