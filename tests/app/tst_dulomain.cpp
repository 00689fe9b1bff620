#include <unistd.h>
#include <zlib.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <memory>

#include "commandline.h"
#include "dulomain.h"
#include "numbertext.h"
#include "registry.h"
#include "statusbar.h"
#include "testwindows.h"

namespace {

QString ZlibCRC32(const QByteArray& Data) {
  const uLong Crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(Data.constData()), Data.size());
  return QStringLiteral("%1").arg(Crc, 8, 16, QLatin1Char('0')).toUpper();
}

using TFormPtr = std::unique_ptr<TDuloMainForm>;

}  // namespace

class TestDuloMain : public QObject {
  Q_OBJECT

  TWindowTestEnvironment FEnvironment;
  QStringList& FErrors = FEnvironment.Errors;
  TTestFiles FFiles;

  TFormPtr CreateForm() {
    Application()->SetTitle(QStringLiteral("Ombrisk"));
    return TFormPtr(Application()->CreateForm<TDuloMainForm>());
  }
  // A file large enough for many pieces, cheap to make: sparse.
  QString LargeFile() {
    const QString Path = FFiles.Path("large.bin");
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || !File.resize(256 << 20)) qFatal("cannot make the large file");
    return Path;
  }
  static void Run(TDuloMainForm& Form, const QString& FileName) {
    Form.FileEdit->setEditText(FileName);
    Form.StartButton->click();
  }

 private slots:
  void init() { FEnvironment.Begin(); }
  void cleanup() { FEnvironment.End(); }

  void resultsInTheFields_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("status");
    QTest::newRow("empty") << QByteArray() << " Processed 0 bytes for 0:00";
    QTest::newRow("check string") << QByteArray("123456789") << " Processed 9 bytes for 0:0";
    QTest::newRow("one piece") << RandomBytes(65536, 1) << " Processed 65,536 bytes for 0:0";
    QTest::newRow("two pieces") << RandomBytes(65537, 2) << " Processed 65,537 bytes for 0:0";
    QTest::newRow("a few MiB") << RandomBytes(5 << 20, 3) << " Processed 5,242,880 bytes for 0:0";
  }
  void resultsInTheFields() {
    QFETCH(QByteArray, data);
    QFETCH(QString, status);
    TFormPtr Form = CreateForm();
    Run(*Form, FFiles.Write(QTest::currentDataTag(), data));
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    QCOMPARE(Form->CRCEdit->text(), ZlibCRC32(data));
    QCOMPARE(Form->MD5Edit->text(), OpenSSLDigestHex("MD5", data));
    QCOMPARE(Form->SHAEdit->text(), OpenSSLDigestHex("SHA1", data));
    QVERIFY2(Form->StatusBar->PanelText(1).startsWith(status), qPrintable(Form->StatusBar->PanelText(1)));
    QVERIFY(!Form->Processing());
    QCOMPARE(Form->StartButton->text(), "&Start");
  }

  void onlySHA1EmptiesTheOtherFields() {
    TFormPtr Form = CreateForm();
    Form->CRCEdit->setText("old");
    Form->MD5Edit->setText("old");
    Form->CRCBox->setChecked(false);
    Form->MD5Box->setChecked(false);
    QVERIFY(!Form->CRCEdit->isEnabled());
    QVERIFY(!Form->MD5Edit->isEnabled());
    Run(*Form, FFiles.Write("check", "123456789"));
    QCOMPARE(Form->CRCEdit->text(), QString());
    QCOMPARE(Form->MD5Edit->text(), QString());
    QCOMPARE(Form->SHAEdit->text(), "F7C3BC1D808E04732ADF679965CCC34CA7AE3441");
  }

  void firstStartDefaults() {
    TFormPtr Form = CreateForm();
    QVERIFY(Form->CRCBox->isChecked() && Form->MD5Box->isChecked() && Form->SHABox->isChecked());
    QCOMPARE(Form->FileEdit->count(), 0);
    QCOMPARE(Form->FileEdit->currentText(), QString());
    QVERIFY(Form->StartButton->isEnabled());
    QCOMPARE(Form->windowTitle(), Application()->Title());
  }

  void noAlgorithmNoStartAcrossARestart() {
    {
      TFormPtr Form = CreateForm();
      Form->CRCBox->setChecked(false);
      Form->MD5Box->setChecked(false);
      QVERIFY(Form->StartButton->isEnabled());
      Form->SHABox->setChecked(false);
      QVERIFY(!Form->StartButton->isEnabled());
      Form->FormDestroy(Form.get());
    }
    TFormPtr Again = CreateForm();
    QVERIFY(!Again->CRCBox->isChecked() && !Again->MD5Box->isChecked() && !Again->SHABox->isChecked());
    QVERIFY(!Again->StartButton->isEnabled());
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo"));
    QCOMPARE(Store.ReadInteger("CRC32"), 0);
    QCOMPARE(Store.ReadInteger("SHA"), 0);
  }

  void historyAndOptionsSurviveARestart() {
    const QString First = FFiles.Write("first.bin", "1");
    const QString Second = FFiles.Write("second.bin", "2");
    {
      TFormPtr Form = CreateForm();
      Form->MD5Box->setChecked(false);
      Run(*Form, First);
      Run(*Form, Second);
      Run(*Form, First.toUpper() == First ? First : First.toUpper());  // other letter case: not again
      Form->FormDestroy(Form.get());
    }
    TFormPtr Again = CreateForm();
    QVERIFY(!Again->MD5Box->isChecked());
    QVERIFY(Again->CRCBox->isChecked());
    QCOMPARE(ComboItems(Again->FileEdit), (QStringList{Second, First}));
  }

  void fileNameFromTheCommandLine_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("options skipped") << QByteArrayList{"dulo", "-x", "file.bin"} << "file.bin";
    QTest::newRow("absolute path") << QByteArrayList{"dulo", "/data/disk image.iso"} << "/data/disk image.iso";
    QTest::newRow("option alone") << QByteArrayList{"dulo", "-x"} << "";
    QTest::newRow("first name wins") << QByteArrayList{"dulo", "a.bin", "b.bin"} << "a.bin";
    QTest::newRow("after --") << QByteArrayList{"dulo", "--", "-name.bin"} << "-name.bin";
    QTest::newRow("empty skipped") << QByteArrayList{"dulo", "", "c.bin"} << "c.bin";
    QTest::newRow("program only") << QByteArrayList{"dulo"} << "";
  }
  void fileNameFromTheCommandLine() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, fileName);
    QCOMPARE(FileNameArgument(arguments), fileName);
  }

  void droppedFileAndBrowseDialog() {
    TFormPtr Form = CreateForm();
    const QString Dropped = FFiles.Write("dropped name.bin", "x");
    QMimeData Data;
    Data.setUrls({QUrl::fromLocalFile(Dropped)});
    QDragEnterEvent Enter(QPoint(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &Enter);
    QVERIFY(Enter.isAccepted());
    QDropEvent Drop(QPointF(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &Drop);
    QCOMPARE(Form->FileEdit->currentText(), Dropped);

    QMimeData Two;
    Two.setUrls({QUrl::fromLocalFile("/a"), QUrl::fromLocalFile("/b")});
    QDragEnterEvent EnterTwo(QPoint(50, 50), Qt::CopyAction, &Two, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &EnterTwo);
    QVERIFY(!EnterTwo.isAccepted());  // one file at a time

    // Every file, with or without a dot in its name.
    QCOMPARE(Form->OpenDialog->nameFilters(), QStringList{"All files (*)"});
    QCOMPARE(Form->OpenDialog->fileMode(), QFileDialog::ExistingFile);
  }

  void openErrors_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << FFiles.Path("missing.bin") << "No such file or directory";
    QTest::newRow("directory") << FFiles.Folder() << "Is a directory";
    QTest::newRow("unreadable") << FFiles.Write("secret.bin", "x") << "Permission denied";
  }
  void openErrors() {
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    if (reason == "Permission denied") {
      if (geteuid() == 0) QSKIP("root reads every file: a file without read permission needs another user");
      QVERIFY(QFile::setPermissions(fileName, QFileDevice::WriteOwner));
    }
    TFormPtr Form = CreateForm();
    Form->CRCEdit->setText("earlier");
    Form->FileEdit->addItem("/some/other.bin");
    Run(*Form, fileName);
    const QString Message = QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason);
    QCOMPARE(FErrors, QStringList{Message});
    QCOMPARE(TApplication::ErrorBoxText(Message), Message + ".");
    QVERIFY(!Form->Processing());
    QVERIFY(Form->CloseButton->isEnabled());
    QCOMPARE(Form->StartButton->text(), "&Start");
    QCOMPARE(Form->windowTitle(), Application()->Title());
    QCOMPARE(Form->CRCEdit->text(), "earlier");
    QCOMPARE(Form->FileEdit->itemText(0), fileName);
    QCOMPARE(Form->StatusBar->PanelText(1), QLatin1Char(' ') + Message);
  }

  void abortWithYesLeavesTheFields() {
    TFormPtr Form = CreateForm();
    Form->show();
    Form->CRCEdit->setText("earlier");
    // The Abort click arrives through the run's event pump.
    QTimer::singleShot(0, Form.get(), [&] {
      AnswerNextMessageBox("&Yes");
      Form->StartButton->click();
    });
    Run(*Form, LargeFile());
    QCOMPARE(Form->StatusBar->PanelText(1), " Processing aborted by user!");
    QCOMPARE(Form->CRCEdit->text(), "earlier");
    QCOMPARE(Form->MD5Edit->text(), QString());
    QVERIFY(Form->Aborted());
    QVERIFY(!Form->Processing());
    // The next start clears the request and runs to the end.
    Run(*Form, FFiles.Write("check", "123456789"));
    QVERIFY(!Form->Aborted());
    QCOMPARE(Form->CRCEdit->text(), "CBF43926");
  }

  void abortWithCancelFinishes() {
    TFormPtr Form = CreateForm();
    Form->show();
    QString Question;
    QTimer::singleShot(0, Form.get(), [&] {
      AnswerNextMessageBox("Cancel", &Question);
      Form->StartButton->click();
    });
    Run(*Form, LargeFile());
    QCOMPARE(Question, "You really want to abort?");
    QVERIFY(Form->StatusBar->PanelText(1).startsWith(" Processed 268,435,456 bytes for "));
    QCOMPARE(Form->CRCEdit->text(), ZlibCRC32(QByteArray(256 << 20, '\0')));
  }

  // Last: it ends the application's event loop for good.
  void closingDuringARunFinishesItThenEnds() {
    const QString FileName = LargeFile();
    TDuloMainForm* Form = Application()->CreateForm<TDuloMainForm>();
    QCOMPARE(Application()->MainForm(), Form);
    bool StillUpAfterClose = false, AbortedAfterClose = false;
    QString Question;
    QTimer::singleShot(0, Form, [&] {
      QTimer::singleShot(0, Form, [&] {
        Form->close();
        StillUpAfterClose = Form->isVisible() && Form->Processing();
        // The run can still be aborted, after its question.
        AnswerNextMessageBox("&Yes", &Question);
        Form->StartButton->click();
        AbortedAfterClose = Form->Aborted();
      });
      Run(*Form, FileName);
    });
    Application()->Run();  // returns once the run has ended; deletes the window
    QVERIFY(StillUpAfterClose);
    QCOMPARE(Question, "You really want to abort?");
    QVERIFY(AbortedAfterClose);
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo\\FileName"));
    QCOMPARE(Store.ReadString("0"), FileName);
  }
};

DULO_TEST_MAIN(TestDuloMain)
#include "tst_dulomain.moc"
