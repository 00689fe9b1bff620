#pragma once

#include <QFileDialog>
#include <QFileIconProvider>
#include <QPointer>

class QCompleter;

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

// Every file dialog of the program: Qt's, with the plain icons, and Enter
// in the name field opening the name in the field while the completer's
// list is open. Qt's completer hands that Enter on, but its list outlives
// the dialog and keeps the keyboard: the window's next keys went to it. A
// suggestion counts once the arrow keys have put it into the field. No
// Q_OBJECT: the icons' base must come first, which moc does not allow.
class TFileDialog : private FileDialogDetail::TIcons, public QFileDialog {
 public:
  explicit TFileDialog(QWidget* Parent, const QString& Caption = QString());

 protected:
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Qt's widgets are made when the dialog first shows without a native one.
  void WatchCompleter();

  QPointer<QCompleter> FCompleter;
};
