#include "filedialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

QIcon TPlainIconProvider::icon(IconType Type) const { return QFileIconProvider::icon(Type); }

QIcon TPlainIconProvider::icon(const QFileInfo& Info) const { return icon(Info.isDir() ? Folder : File); }

QString TPlainIconProvider::type(const QFileInfo& Info) const {
  if (Info.isDir()) return QCoreApplication::translate("TFileDialog", "Folder");
  if (Info.suffix().isEmpty()) return QCoreApplication::translate("TFileDialog", "File");
  return QCoreApplication::translate("TFileDialog", "%1 file").arg(Info.suffix());
}

TFileDialog::TFileDialog(QWidget* Parent, const QString& Caption) : QFileDialog(Parent, Caption) {
  setIconProvider(&Icons);
  WatchCompleter();
}

void TFileDialog::showEvent(QShowEvent* Event) {
  WatchCompleter();
  QFileDialog::showEvent(Event);
}

void TFileDialog::WatchCompleter() {
  const auto* NameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QCompleter* Completer = NameEdit ? NameEdit->completer() : nullptr;
  if (!Completer || Completer == FCompleter) return;
  FCompleter = Completer;
  // Filters run last installed first: this one sees the key before the completer's own.
  Completer->popup()->installEventFilter(this);
}

bool TFileDialog::eventFilter(QObject* Watched, QEvent* Event) {
  if (FCompleter && Watched == FCompleter->popup() && Event->type() == QEvent::KeyPress) {
    const auto* Key = static_cast<QKeyEvent*>(Event);
    const bool Enter = Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
    if (Enter && (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      FCompleter->popup()->hide();
      accept();  // what the field holds: a name, a folder to enter, or one not found
      return true;
    }
  }
  return QFileDialog::eventFilter(Watched, Event);
}
