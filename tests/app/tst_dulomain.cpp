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

// The window with a count of the runs it started.
class TProbeForm : public TDuloMainForm {
 public:
  int Starts = 0;
  void StartProcessing() override {
    ++Starts;
    TDuloMainForm::StartProcessing();
  }
};

using TFormPtr = std::unique_ptr<TProbeForm>;

}  // namespace

class TestDuloMain : public QObject {
  Q_OBJECT

  TWindowTestEnvironment FEnvironment;
  QStringList& FErrors = FEnvironment.Errors;
  TTestFiles FFiles;

  TFormPtr CreateForm() {
    Application()->SetTitle(QStringLiteral("Ombrisk"));
    return TFormPtr(Application()->CreateForm<TProbeForm>());
  }
  // Shown and active: access keys reach only the active window.
  TFormPtr CreateActiveForm() {
    TFormPtr Form = CreateForm();
    Form->show();
    Form->activateWindow();
    if (!QTest::qWaitForWindowActive(Form.get())) qFatal("the window did not become active");
    return Form;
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
      Run(*Form, First);  // already in the list: not again, not moved
      Form->FormDestroy(Form.get());
    }
    TFormPtr Again = CreateForm();
    QVERIFY(!Again->MD5Box->isChecked());
    QVERIFY(Again->CRCBox->isChecked());
    QCOMPARE(ComboItems(Again->FileEdit), (QStringList{Second, First}));
  }

  void fileNameFromTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("options skipped") << QStringList{"dulo", "-x", "file.bin"} << "file.bin";
    QTest::newRow("absolute path") << QStringList{"dulo", "/data/disk image.iso"} << "/data/disk image.iso";
    QTest::newRow("option alone") << QStringList{"dulo", "-x"} << "";
    QTest::newRow("first name wins") << QStringList{"dulo", "a.bin", "b.bin"} << "a.bin";
    QTest::newRow("after --") << QStringList{"dulo", "--", "-name.bin"} << "-name.bin";
    QTest::newRow("empty skipped") << QStringList{"dulo", "", "c.bin"} << "c.bin";
    QTest::newRow("program only") << QStringList{"dulo"} << "";
  }
  void fileNameFromTheCommandLine() {
    QFETCH(QStringList, arguments);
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
    Form->FileEdit->addItem("/some/other.bin");
    Run(*Form, fileName);
    const QString Message = QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason);
    QCOMPARE(FErrors, QStringList{Message});
    QCOMPARE(TApplication::ErrorBoxText(Message), Message + ".");
    QVERIFY(!Form->Processing());
    QVERIFY(Form->CloseButton->isEnabled());
    QCOMPARE(Form->StartButton->text(), "&Start");
    QCOMPARE(Form->windowTitle(), Application()->Title());
    QCOMPARE(Form->FileEdit->itemText(0), fileName);
    QCOMPARE(Form->StatusBar->PanelText(1), QLatin1Char(' ') + Message);
  }

  // However a run ends without results, no earlier checksums stay beside the name.
  void noStaleResults_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("status");
    QTest::newRow("aborted") << "abort"
                             << " Processing aborted by user!";
    QTest::newRow("missing file") << "missing"
                                  << " Cannot open file";
    QTest::newRow("directory") << "directory"
                               << " Cannot open file";
    QTest::newRow("file cut short") << "cut"
                                    << " Cannot read file";
  }
  void noStaleResults() {
    QFETCH(QString, how);
    QFETCH(QString, status);
    TFormPtr Form = CreateForm();
    Form->show();
    Run(*Form, FFiles.Write("check", "123456789"));
    QCOMPARE(Form->CRCEdit->text(), "CBF43926");
    QString FileName = how == "missing"     ? FFiles.Path("missing.bin")
                       : how == "directory" ? FFiles.Folder()
                                            : LargeFile();
    // Both arrive through the run's event pump.
    if (how == "abort") {
      QTimer::singleShot(0, Form.get(), [&] {
        AnswerNextMessageBox("&Yes");
        Form->StartButton->click();
      });
    } else if (how == "cut") {
      QTimer::singleShot(0, Form.get(), [&] { QVERIFY(::truncate(QFile::encodeName(FileName), 65536 + 100) == 0); });
    }
    Run(*Form, FileName);
    QVERIFY2(Form->StatusBar->PanelText(1).startsWith(status), qPrintable(Form->StatusBar->PanelText(1)));
    for (QLineEdit* Field : {Form->CRCEdit, Form->MD5Edit, Form->SHAEdit}) QCOMPARE(Field->text(), QString());
    QVERIFY(!Form->Processing());
    if (how == "abort") {
      // The next start clears the request and runs to the end.
      QVERIFY(Form->Aborted());
      Run(*Form, FFiles.Write("check", "123456789"));
      QVERIFY(!Form->Aborted());
      QCOMPARE(Form->CRCEdit->text(), "CBF43926");
    }
  }

  // "&Start" and "&SHA-1" share Alt+S: the base window's control comes first,
  // the first enabled one acts.
  void accessKeys_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("starts");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("unchecked");
    QTest::newRow("idle: Alt+S starts") << "idle" << int(Qt::Key_S) << 1 << ""
                                        << "";
    QTest::newRow("no algorithm: Alt+S ticks SHA-1") << "none" << int(Qt::Key_S) << 0 << "SHABox"
                                                     << "CRCBox MD5Box";
    QTest::newRow("busy: Alt+S does nothing") << "busy" << int(Qt::Key_S) << 1 << ""
                                              << "";
    QTest::newRow("idle: Alt+C toggles CRC32") << "idle" << int(Qt::Key_C) << 0 << "CRCBox"
                                               << "CRCBox";
    QTest::newRow("idle: Alt+M toggles MD5") << "idle" << int(Qt::Key_M) << 0 << "MD5Box"
                                             << "MD5Box";
    QTest::newRow("idle: Alt+F goes to the name") << "idle" << int(Qt::Key_F) << 0 << "FileEdit"
                                                  << "";
  }
  void accessKeys() {
    QFETCH(QString, state);
    QFETCH(int, key);
    QFETCH(int, starts);
    QFETCH(QString, focus);
    QFETCH(QString, unchecked);
    TFormPtr Form = CreateActiveForm();
    Form->FileEdit->setEditText(state == "busy" ? LargeFile() : FFiles.Write("check", "123456789"));
    if (state == "none")
      for (QCheckBox* Box : {Form->CRCBox, Form->MD5Box, Form->SHABox}) Box->setChecked(false);
    Form->CloseButton->setFocus();
    const auto Press = [&] { QTest::keyClick(Form.get(), Qt::Key(key), Qt::AltModifier); };
    if (state == "busy") {
      QTimer::singleShot(0, Form.get(), Press);
      Form->StartButton->click();
    } else {
      Press();
    }
    QCOMPARE(Form->Starts, starts);
    QVERIFY(!Form->Processing());
    if (!focus.isEmpty())
      QCOMPARE(QApplication::focusWidget(), Form->findChild<QWidget*>(focus)->focusProxy()
                                                ? Form->findChild<QWidget*>(focus)->focusProxy()
                                                : Form->findChild<QWidget*>(focus));
    for (QCheckBox* Box : {Form->CRCBox, Form->MD5Box, Form->SHABox})
      QCOMPARE(Box->isChecked(), !unchecked.split(' ').contains(Box->objectName()));
    if (starts) QCOMPARE(Form->SHAEdit->text().isEmpty(), false);
  }

  // The name that runs is the text typed, key by key, and Enter starts it.
  void typedNameRunsAsTyped_data() {
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("historyAfter");
    QTest::newRow("prefix of an entry") << QStringList{"nine.txt.bak"} << "nine.txt"
                                        << QStringList{"nine.txt", "nine.txt.bak"};
    QTest::newRow("differs in case") << QStringList{"nine.txt"} << "NINE.txt" << QStringList{"NINE.txt", "nine.txt"};
    QTest::newRow("exact") << QStringList{"other.txt", "nine.txt"} << "nine.txt"
                           << QStringList{"other.txt", "nine.txt"};
  }
  void typedNameRunsAsTyped() {
    QFETCH(QStringList, history);
    QFETCH(QString, typed);
    QFETCH(QStringList, historyAfter);
    const QString Folder = FFiles.Path("typed") + QLatin1Char('/');
    for (const QString Name : {"nine.txt", "nine.txt.bak", "NINE.txt", "other.txt"})
      FFiles.Write(QStringLiteral("typed/") + Name, Name.toUtf8());
    const auto Prefixed = [&](QStringList Names) {
      for (QString& Name : Names) Name.prepend(Folder);
      return Names;
    };
    TFormPtr Form = CreateActiveForm();
    Form->FileEdit->addItems(Prefixed(history));
    Form->FileEdit->setEditText(QString());
    Form->FileEdit->setFocus();
    QTest::keyClicks(Form->FileEdit, Folder + typed);
    QCOMPARE(Form->FileEdit->currentText(), Folder + typed);
    QTest::keyClick(Form->FileEdit, Qt::Key_Return);
    QCOMPARE(Form->Starts, 1);
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    QCOMPARE(Form->CRCEdit->text(), ZlibCRC32(typed.toUtf8()));
    QCOMPARE(Form->FileEdit->currentText(), Folder + typed);
    QCOMPARE(ComboItems(Form->FileEdit), Prefixed(historyAfter));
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
