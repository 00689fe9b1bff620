#pragma once

#include <QFileDialog>
#include <QFileIconProvider>

// Icons and types told by name alone. Qt's own provider asks the MIME
// database for every file's type, which opens and reads each one on the
// window's thread as a dialog lists the folder: 100,000 files held the
// window for seconds.
class TPlainIconProvider : public QFileIconProvider {
 public:
  QIcon icon(IconType Type) const override;
  QIcon icon(const QFileInfo& Info) const override;
  QString type(const QFileInfo& Info) const override;
};

namespace FileDialogDetail {
// A base of TFileDialog, so that the icons outlive the dialog that uses them.
struct TIcons {
  TPlainIconProvider Icons;
};
}  // namespace FileDialogDetail

// Every file dialog of the program: Qt's, with the plain icons. No Q_OBJECT:
// the icons' base must come first, which moc does not allow.
class TFileDialog : private FileDialogDetail::TIcons, public QFileDialog {
 public:
  explicit TFileDialog(QWidget* Parent, const QString& Caption = QString());
};
