#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <csignal>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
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

  void loadFailuresKeepTheStoreAside_data() {
    QTest::addColumn<QByteArray>("Fault");  // the line that takes the place of Fault's name in the store
    QTest::addColumn<QString>("Error");     // how the error at start begins
    QTest::addColumn<int>("SHA");           // what the new store holds
    QTest::addColumn<QStringList>("History");
    QStringList Old;
    for (int I = 0; I < 20; ++I) Old << QStringLiteral("/data/old %1.iso").arg(I);
    const QString NotWhole = "could not be read whole. It is left as it is; the next save keeps it as \"";
    // SHA and the history were not loaded; the save writes the default and
    // keeps the history entries that it finds in the store.
    QTest::newRow("wrong type in the main key")
        << QByteArray("\"Top\"=hex:01") << "Invalid data type for 'Top'. The settings file \"%1\" " + NotWhole << 1
        << QStringList{"new"} + Old;
    // Entries from "5" on were not loaded; the save keeps those of text type.
    QTest::newRow("wrong type in the history")
        << QByteArray("\"5\"=dword:00000001") << "Invalid data type for '5'. The settings file \"%1\" " + NotWhole << 0
        << QStringList{"new"} + Old.mid(0, 5) + Old.mid(6);
    // Nothing was loaded, and nothing can be read from the damaged store.
    QTest::newRow("damaged line") << QByteArray("\"Left\"=dword:")
                                  << "The settings file \"%1\" is damaged at line 5: dword: must be followed by" << 1
                                  << QStringList{"new"};
  }
  // A store that cannot be loaded whole is reported at start, left as it is,
  // and kept byte for byte before the close writes the window's save. The
  // settings folder's name holds %1%2: the messages name it as it is.
  void loadFailuresKeepTheStoreAside() {
    QFETCH(QByteArray, Fault);
    QFETCH(QString, Error);
    QFETCH(int, SHA);
    QFETCH(QStringList, History);
    FEnvironment.UseSettingsFolder("config %1%2");
    const QString File = FEnvironment.Settings().StoreFile();
    QByteArray Store = "Ombrisk settings store, version 1\n\n[Software\\Quenlar\\dulo]\n";
    for (const char* Name : {"Top", "Left", "Width", "Height"}) Store += '"' + QByteArray(Name) + "\"=dword:00000100\n";
    Store += "\"State\"=dword:00000000\n\"CRC32\"=dword:00000001\n\"MD5\"=dword:00000001\n\"SHA\"=dword:00000000\n";
    Store += "\n[Software\\Quenlar\\dulo\\FileName]\n";
    for (int I = 0; I < 20; ++I) Store += QStringLiteral("\"%1\"=\"/data/old %1.iso\"\n").arg(I).toUtf8();
    const QByteArray Name = Fault.left(Fault.indexOf('='));
    const qsizetype At = Store.indexOf(Name + '=', Store.indexOf(Fault.startsWith("\"5") ? "FileName" : "dulo]"));
    Store.replace(At, Store.indexOf('\n', At) - At, Fault);
    WriteFileBytes(File, Store);

    TFormPtr Form = CreateForm();
    QCOMPARE(FErrors.size(), 1);
    QVERIFY2(FErrors[0].startsWith(Error.arg(File)), qPrintable(FErrors[0]));
    const QString KeptAs = FErrors[0].section('"', 3, 3);
    QVERIFY2(KeptAs.startsWith(File + ".damaged-"), qPrintable(FErrors[0]));
    QCOMPARE(ReadFileBytes(File), Store);

    const QString New = FFiles.Write("new", "x");
    Form->FileEdit->setEditText("");
    QTest::keyClicks(Form->FileEdit, New);
    QTest::mouseClick(Form->StartButton, Qt::LeftButton);
    QCOMPARE(Form->CRCEdit->text(), "8CDC1683");
    Form->FormDestroy(Form.get());
    QCOMPARE(ReadFileBytes(KeptAs), Store);
    TRegistry Saved;
    QVERIFY(Saved.OpenKeyReadOnly("\\Software\\Quenlar\\dulo"));
    QCOMPARE(Saved.ReadInteger("Top"), Form->Top());
    QCOMPARE(Saved.ReadInteger("SHA"), SHA);
    QVERIFY(Saved.OpenKeyReadOnly("FileName"));
    QStringList Names, Entries;
    Saved.GetValueNames(Names);
    for (const QString& Value : Names) Entries << Saved.ReadString(Value);
    History.replace(0, New);
    QCOMPARE(Entries, History);
  }

  // A save the disk refuses part way (a file size limit, which binds root
  // too) is shown naming the save's first value and writes nothing of it.
  void refusedSaveWritesNothing() {
    TFormPtr Form = CreateForm();
    Form->FormDestroy(Form.get());
    const QString File = FEnvironment.Settings().StoreFile();
    const QByteArray Before = ReadFileBytes(File);
    Form->SHABox->setChecked(false);
    Form->FileEdit->addItem(QString(8192, u'x'));
    rlimit Old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &Old), 0);
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Small = Old;
    Small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &Small), 0);
    Application()->Protect([&] { Form->FormDestroy(Form.get()); });
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldHandler);
    QCOMPARE(FErrors, QStringList{"Failed to set data for 'Top'"});
    QCOMPARE(ReadFileBytes(File), Before);
    QCOMPARE(QDir(FEnvironment.Settings().StoreFolder()).entryList({"*.new-*"}, QDir::Files), QStringList());
  }

  void twoWindowsInTwoProcesses_data() {
    QTest::addColumn<bool>("AtOnce");
    QTest::addColumn<int>("Rounds");
    QTest::newRow("closed at once") << true << 4;
    QTest::newRow("closed one after the other") << false << 1;
  }
  // Two windows, each in its own process on the same store with a history,
  // each checks a file of its own and closes: every entry of both is in the
  // history afterwards, and so is every entry it held before.
  void twoWindowsInTwoProcesses() {
    QFETCH(bool, AtOnce);
    QFETCH(int, Rounds);
    QStringList Expected{"/data/before 0.iso", "/data/before 1.iso"};
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey("\\Software\\Quenlar\\dulo\\FileName", true));
      Store.WriteString("0", Expected[0]);
      Store.WriteString("1", Expected[1]);
    }
    for (int Round = 0; Round < Rounds; ++Round) {
      QProcess A, B;
      const QString FileA = FFiles.Write(QStringLiteral("a%1").arg(Round), "a");
      const QString FileB = FFiles.Write(QStringLiteral("b%1").arg(Round), "b");
      A.start(WINDOW_HELPER, {FileA});
      B.start(WINDOW_HELPER, {FileB});
      for (QProcess* Window : {&A, &B}) {
        QVERIFY(Window->waitForReadyRead(30000));
        QCOMPARE(Window->readLine(), "ready\n");
      }
      A.write("close\n");
      if (AtOnce) B.write("close\n");
      QVERIFY(A.waitForFinished(30000));
      if (!AtOnce) B.write("close\n");
      QVERIFY(B.waitForFinished(30000));
      QCOMPARE(A.exitCode(), 0);
      QCOMPARE(B.exitCode(), 0);
      Expected << FileA << FileB;
    }
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo\\FileName"));
    QStringList Names, Entries;
    Store.GetValueNames(Names);
    for (const QString& Name : Names) Entries << Store.ReadString(Name);
    QCOMPARE(Entries.size(), Expected.size());
    for (const QString& Entry : Expected) QVERIFY2(Entries.contains(Entry), qPrintable(Entry));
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
