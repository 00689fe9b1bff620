#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>

#include "filedialog.h"
#include "testfiles.h"

// Qt's own dialog, as the offscreen platform and a desktop without a
// native one show it, driven key by key as a person types.
class TestFileDialog : public QObject {
  Q_OBJECT

  TTestFiles FFiles;

  // Types Text into the name field of a shown dialog for FFiles' folder and
  // waits for the completer's list; Keys are then pressed where the keyboard goes.
  static void Type(TFileDialog& Dialog, const QString& Text, const QList<Qt::Key>& Keys) {
    auto* NameEdit = Dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(NameEdit);
    NameEdit->setFocus();
    QTest::keyClicks(NameEdit, Text);
    QTRY_VERIFY_WITH_TIMEOUT(NameEdit->completer()->popup()->isVisible(), 20000);
    for (const Qt::Key Key : Keys) {
      QWidget* Target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : NameEdit;
      QTest::keyClick(Target, Key);
    }
  }

  void Show(TFileDialog& Dialog) {
    Dialog.setFileMode(QFileDialog::ExistingFile);
    Dialog.setDirectory(FFiles.Folder());
    Dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
    // The folder is listed on a thread of its own, slow on a loaded machine;
    // a completer asked before it is listed offers nothing, and does not
    // offer again when the listing comes.
    auto* Model = Dialog.findChild<QFileSystemModel*>();
    QVERIFY(Model);
    QTRY_VERIFY_WITH_TIMEOUT(Model->rowCount(Model->index(FFiles.Folder())) >= 3, 20000);
  }

 private slots:
  void initTestCase() {
    for (const char* Name : {"x.bin", "x.bin.sha256", "x.binary"}) FFiles.Write(QString::fromLatin1(Name), "1");
  }

  // The first Enter opens what was typed, though the completer offers more.
  void enterOpensTheTypedName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QString>("opened");
    QTest::newRow("Enter") << "x.bin" << QList<Qt::Key>{Qt::Key_Return} << "x.bin";
    QTest::newRow("keypad Enter") << "x.bin" << QList<Qt::Key>{Qt::Key_Enter} << "x.bin";
    // A suggestion the arrow keys put into the field is what was typed.
    QTest::newRow("a suggestion chosen") << "x.bin." << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Return} << "x.bin.sha256";
  }
  void enterOpensTheTypedName() {
    QFETCH(QString, typed);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, opened);
    TFileDialog Dialog(nullptr, QStringLiteral("Choose a checksum file"));
    Show(Dialog);
    Type(Dialog, typed, keys);
    QTRY_VERIFY(!Dialog.isVisible());
    QVERIFY(!QApplication::activePopupWidget());  // it would take the window's keys
    QVERIFY(!Dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->completer()->popup()->isVisible());
    QCOMPARE(Dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Dialog.selectedFiles(), QStringList{FFiles.Path(opened)});
  }

  // Escape in the completer's list closes the list, not the dialog.
  void escapeClosesTheListFirst() {
    TFileDialog Dialog(nullptr);
    Show(Dialog);
    Type(Dialog, QStringLiteral("x.bin"), {Qt::Key_Escape});
    QVERIFY(Dialog.isVisible());
    QVERIFY(!QApplication::activePopupWidget());
  }
};

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
