#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTranslator>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "calculation.h"
#include "dulomain.h"
#include "listmain.h"
#include "listmodel.h"
#include "readingthread.h"
#include "registry.h"
#include "statusbar.h"
#include "testkeyring.h"
#include "testwindows.h"

namespace {

using namespace std::chrono_literals;
using TFormPtr = std::unique_ptr<TListMainForm>;

// Names a list must carry as they are.
const QStringList OddNames{"a b", "back\\slash", "new\nline", "./sub/x", "plain.iso"};

// A tool's standard output, run in Folder; its exit code in *ExitCode.
QByteArray Tool(const QString& Folder, const QString& Program, const QStringList& Arguments, int* ExitCode = nullptr) {
  QProcess Process;
  Process.setWorkingDirectory(Folder);
  Process.start(Program, Arguments);
  if (!Process.waitForFinished(60000)) qFatal("%s did not finish", qPrintable(Program));
  if (ExitCode) *ExitCode = Process.exitCode();
  return Process.readAllStandardOutput();
}

// A file held before it is opened until released, as a read that blocks
// on a stalled share.
class THeldFile {
 public:
  explicit THeldFile(size_t File) : FFile(File) {}
  ~THeldFile() { Release(); }
  std::function<void(size_t)> Hook() {
    return [this](size_t File) {
      if (File != FFile) return;
      FHeld = true;
      FRelease.wait();
    };
  }
  bool Held() const { return FHeld; }
  void Release() {
    if (!FReleased.exchange(true)) FReleasePromise.set_value();
  }

 private:
  size_t FFile;
  std::atomic<bool> FHeld = false;
  std::promise<void> FReleasePromise;
  std::shared_future<void> FRelease = FReleasePromise.get_future().share();
  std::atomic<bool> FReleased = false;
};

QStringList Column(TListMainForm& Form, int Column) {
  QStringList Texts;
  for (int Row = 0; Row < Form.Model->rowCount(); ++Row) Texts << Form.Model->index(Row, Column).data().toString();
  return Texts;
}

// The columns whose texts or heading the list would cut, by heading.
QStringList CutColumns(TListMainForm& Form) {
  QStringList Cut;
  QHeaderView* Header = Form.FilesView->horizontalHeader();
  const QAbstractItemView* View = Form.FilesView;
  for (int Column = 0; Column < Form.Model->columnCount(); ++Column)
    if (Column != Form.Model->ColumnOf(TListModel::ckName) &&
        Header->sectionSize(Column) < std::max(View->sizeHintForColumn(Column), Header->sectionSizeHint(Column)))
      Cut << Form.Model->headerData(Column, Qt::Horizontal).toString();
  return Cut;
}

// The columns that do not lie whole in the list's view, by heading.
QStringList ColumnsOutOfView(TListMainForm& Form) {
  QStringList Out;
  QHeaderView* Header = Form.FilesView->horizontalHeader();
  for (int Column = 0; Column < Form.Model->columnCount(); ++Column)
    if (Header->sectionViewportPosition(Column) < 0 ||
        Header->sectionViewportPosition(Column) + Header->sectionSize(Column) > Form.FilesView->viewport()->width())
      Out << Form.Model->headerData(Column, Qt::Horizontal).toString();
  return Out;
}

// Every text that goes through a translation twice, the second time
// without its access key: as long as a translation may make it.
class TDoubledTexts : public QTranslator {
 public:
  QString translate(const char* Context, const char* Source, const char* Disambiguation, int N) const override {
    Q_UNUSED(Context);
    Q_UNUSED(Disambiguation);
    Q_UNUSED(N);
    const QString Text = QString::fromUtf8(Source);
    if (Text.isEmpty()) return QString();
    return Text + u' ' + QString(Text).remove(u'&');
  }
  bool isEmpty() const override { return false; }
};

// The tools a checksum's results are compared with, by its option name:
// the one that prints it and the one that checks a checksum file of it.
struct TPeerTools {
  QString Program;
  QStringList Arguments;
  QString Checker;
  QStringList CheckArguments;
};
TPeerTools PeerToolsOf(const QString& OptionName) {
  const QHash<QString, TPeerTools> Tools{
      {"CRC32", {"rhash", {"--simple", "--crc32"}, "rhash", {"--skip-ok", "-c"}}},
      {"MD5", {"md5sum", {}, "md5sum", {"--strict", "-c"}}},
      {"SHA", {"sha1sum", {}, "sha1sum", {"--strict", "-c"}}},
      {"SHA256", {"sha256sum", {}, "sha256sum", {"--strict", "-c"}}},
      {"SHA512", {"sha512sum", {}, "sha512sum", {"--strict", "-c"}}},
      {"BLAKE2b", {"b2sum", {}, "b2sum", {"--strict", "-c"}}},
      {"SHA384", {"sha384sum", {}, "sha384sum", {"--strict", "-c"}}},
      {"SHA3-256", {"rhash", {"--simple", "--sha3-256"}, "rhash", {"--skip-ok", "-c"}}},
      {"SHA3-512", {"rhash", {"--simple", "--sha3-512"}, "rhash", {"--skip-ok", "-c"}}},
      {"BLAKE3", {"b3sum", {}, "b3sum", {"-c"}}},
      {"XXH3", {"xxhsum", {"-H3"}, "xxhsum", {"--strict", "-c"}}},
      {"XXH128", {"xxhsum", {"-H2"}, "xxhsum", {"--strict", "-c"}}},
  };
  return Tools.value(OptionName);
}

// A peer's verdicts on a checksum file, run in its folder: the results by
// name, the worst where several lines name one file, and how many lines it
// could not read.
struct TPeerCheck {
  QMap<QString, QString> Results;  // "OK", "FAILED", "Missing"
  int UnreadLines = 0;
};
TPeerCheck PeerCheck(const QString& Program, const QString& ChecksumFile) {
  QProcess Process;
  Process.setWorkingDirectory(QFileInfo(ChecksumFile).absolutePath());
  const QString Name = QFileInfo(ChecksumFile).fileName();
  Process.start(Program, Program == "rhash" ? QStringList{"-c", Name} : QStringList{"-c", "-w", Name});
  if (!Process.waitForFinished(60000)) qFatal("%s did not finish", qPrintable(Program));
  TPeerCheck Check;
  const auto Worse = [&](const QString& File, const QString& Result) {
    QString& Was = Check.Results[File];
    if (Was.isEmpty() || Was == "OK") Was = Result;
  };
  const QStringList Out = QString::fromUtf8(Process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  const QString Err = QString::fromUtf8(Process.readAllStandardError());
  if (Program == "rhash") {
    // "<name>   OK", "ERR", "Miss" between its rules; "can't parse line" on stderr.
    static const QRegularExpression Row("^(.*\\S)\\s+(OK|ERR|Miss)\\s*$");
    for (const QString& Line : Out)
      if (const auto Match = Row.match(Line); Match.hasMatch() && Line != "Everything OK")
        Worse(Match.captured(1), Match.captured(2) == "OK" ? "OK" : Match.captured(2) == "ERR" ? "FAILED" : "Missing");
    Check.UnreadLines = int(Err.count("can't parse line"));
  } else {
    for (const QString& Line : Out) {
      const qsizetype At = Line.lastIndexOf(": ");
      const QString Result = Line.mid(At + 2);
      Worse(Line.left(At), Result == "OK" ? "OK" : Result == "FAILED" ? "FAILED" : "Missing");
    }
    static const QRegularExpression Warning("WARNING: (\\d+) lines? (is|are) improperly formatted");
    if (const auto Match = Warning.match(Err); Match.hasMatch()) Check.UnreadLines = Match.captured(1).toInt();
  }
  return Check;
}

void SendDrop(QWidget* Target, const QStringList& Names, bool* Accepted) {
  QMimeData Data;
  QList<QUrl> Urls;
  for (const QString& Name : Names) Urls << QUrl::fromLocalFile(Name);
  Data.setUrls(Urls);
  QDragEnterEvent Enter(QPoint(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Target, &Enter);
  *Accepted = Enter.isAccepted();
  QDropEvent Drop(QPointF(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Target, &Drop);
}

}  // namespace

class TestListMain : public QObject {
  Q_OBJECT

  TTestKeyring FKeyring;  // before any check: GPGME reads GNUPGHOME once
  TWindowTestEnvironment FEnvironment;
  QStringList& FErrors = FEnvironment.Errors;
  std::unique_ptr<TTestFiles> FFiles;

  static TFormPtr CreateForm() { return CreateTestWindow<TListMainForm>(); }
  // The base window's title: the program's with its version.
  static QString ProgramTitle(TListMainForm& Form) { return "Ombrisk " + Form.GetVersionText(false); }
  static TFormPtr CreateActiveForm() { return CreateActiveTestWindow<TListMainForm>(); }
  static bool WaitIdle(TListMainForm& Form) {
    return QTest::qWaitFor([&] { return !Form.Processing(); }, 120000);
  }
  // The odd names in a folder of their own, each holding its name, with a
  // SHA256SUMS that sha256sum made of them and of three more: one that is
  // changed afterwards, one removed, one made a folder.
  QString CheckedFolder() {
    const QString Folder = FFiles->Path("checked");
    QStringList Names = OddNames;
    Names << "changed.bin"
          << "missing.bin"
          << "unreadable";
    for (const QString& Name : Names) WriteFileBytes(Folder + '/' + Name, Name.toUtf8());
    int ExitCode = -1;
    WriteFileBytes(Folder + "/SHA256SUMS", Tool(Folder, "sha256sum", Names, &ExitCode));
    if (ExitCode != 0) qFatal("sha256sum failed");
    WriteFileBytes(Folder + "/changed.bin", "changed");
    QFile::remove(Folder + "/missing.bin");
    QFile::remove(Folder + "/unreadable");
    QDir().mkpath(Folder + "/unreadable");
    return Folder;
  }
  // Presses Ctrl+A and Ctrl+C on the list as a person does; the clipboard.
  static QString CopyAll(TListMainForm& Form) {
    QGuiApplication::clipboard()->setText("unchanged");
    Form.FilesView->setFocus();
    QTest::keyClick(Form.FilesView, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Form.FilesView, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
  }
  // Saves with the dialog: the file type chosen by keys (Down steps to the
  // next, weaker checksum), the name as the dialog proposes it.
  static QString SaveWithTheDialog(TListMainForm& Form, int Steps, QString* Proposed, QStringList* Types) {
    // Access keys reach the active window only; after a dialog, the
    // offscreen platform leaves that to the window.
    Form.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &Form; }))
      qWarning("the window did not become active again");
    QString Saved;
    QTimer::singleShot(0, &Form, [&] {
      QPointer<QFileDialog> Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      const auto Close = qScopeGuard([&] {
        if (Dialog && Dialog->isVisible()) Dialog->reject();
      });
      QVERIFY(Dialog);
      auto* Type = Dialog->findChild<QComboBox*>("fileTypeCombo");
      auto* Name = Dialog->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(Type && Name);
      *Types = ComboItems(Type);
      Type->setFocus();
      for (int Step = 0; Step < Steps; ++Step) QTest::keyClick(Type, Qt::Key_Down);
      QTRY_VERIFY(!Name->text().isEmpty());
      *Proposed = Name->text();
      Saved = Dialog->directory().absoluteFilePath(Name->text());
      Name->setFocus();
      QTest::keyClick(Name, Qt::Key_Return);
    });
    QTest::keyClick(&Form, Qt::Key_V, Qt::AltModifier);
    return Saved;
  }

 private slots:
  void init() {
    FEnvironment.Begin();
    FFiles = std::make_unique<TTestFiles>();
  }
  void cleanup() {
    FFiles.reset();
    FEnvironment.End();
  }

  // A SHA256SUMS made by sha256sum: every listed file read relative to its
  // folder, each row's result one of the four, the missing one apart, and
  // the copied lines what "sha256sum -c" prints. Start runs it again.
  void checkingAChecksumFile() {
    const QString Folder = CheckedFolder();
    TFormPtr Form = CreateActiveForm();
    Form->CheckChecksumFile(Folder + "/SHA256SUMS");
    QVERIFY(WaitIdle(*Form));
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    QCOMPARE(Form->Mode(), lmCheck);
    QStringList Names = OddNames;
    Names << "changed.bin"
          << "missing.bin"
          << "unreadable";
    QCOMPARE(Column(*Form, 0), QStringList(Names).replaceInStrings("\n", QString(QChar(0x240A))));
    const int Result = Form->Model->ColumnOf(TListModel::ckResult);
    QCOMPARE(Column(*Form, Result), QStringList({"OK", "OK", "OK", "OK", "OK", "FAILED", "Missing", "Unreadable"}));
    QCOMPARE(Form->Model->index(6, Result).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Cannot open file \"%1/missing.bin\". No such file or directory").arg(Folder));
    QVERIFY(Form->Model->index(7, Result).data(Qt::ToolTipRole).toString().endsWith("Is a directory"));
    QVERIFY(Form->Model->index(5, Result).data(Qt::ToolTipRole).toString().contains("the checksum file gives"));
    QCOMPARE(Form->StatusBar->PanelText(StatusPanel), " 8 files: 5 OK, 1 FAILED, 1 missing, 1 unreadable");
    QCOMPARE(Form->SignatureLabel->text(), "SHA256SUMS is not signed");
    QCOMPARE(Form->Title(), "SHA256SUMS – " + ProgramTitle(*Form));
    // The checksum its lines give, whatever the boxes say.
    QCOMPARE(Form->Model->columnCount(), 4);
    QVERIFY(!Form->ChecksumBox(ckCRC32)->isEnabled() && !Form->SaveButton->isEnabled());

    QCOMPARE(CopyAll(*Form), QString::fromUtf8(Tool(Folder, "sha256sum", {"-c", "SHA256SUMS"})));
    QCOMPARE(QApplication::focusWidget(), Form->FilesView);

    // Enter in the list is the window's default action: Start.
    WriteFileBytes(Folder + "/changed.bin", "changed.bin");
    QTest::keyClick(Form->FilesView, Qt::Key_Return);
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Column(*Form, Result)[5], "OK");
    QCOMPARE(Form->StatusBar->PanelText(StatusPanel), " 8 files: 6 OK, 1 missing, 1 unreadable");
  }

  // Whatever the algorithm of the lines: each is checked with its own, a
  // file named twice is read once, and lines that disagree both fail.
  void linesOfEveryAlgorithm() {
    const QString Folder = FFiles->Path("many");
    const QString One = FFiles->Write("many/one", "1"), Two = FFiles->Write("many/two", "2");
    QByteArray Sums = Tool(Folder, "sha512sum", {"one"}) + Tool(Folder, "md5sum", {"two"}) +
                      Tool(Folder, "sha1sum", {"one"}) + Tool(Folder, "sha256sum", {"two"});
    Sums += QByteArray(64, '0') + "  two\n";  // another SHA-256 for two
    Sums += Tool(Folder, "sha384sum", {"one"});
    Sums += QByteArray(56, 'a') + "  one\n";  // SHA-224: not offered
    FFiles->Write("many/CHECKSUMS", Sums);
    std::atomic<int> Opened = 0;
    TFormPtr Form = CreateForm();
    Form->RunOptions.BeforeFile = [&](size_t) { ++Opened; };
    Form->ChecksumBox(ckCRC32)->setChecked(false);
    Form->CheckChecksumFile(Folder + "/CHECKSUMS");
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Opened.load(), 2);
    const int Result = Form->Model->ColumnOf(TListModel::ckResult);
    // A row per file, with every checksum its lines give.
    QCOMPARE(Column(*Form, 0), QStringList({"one", "two"}));
    QCOMPARE(Column(*Form, Result), QStringList({"OK", "FAILED"}));
    const QString OneTip = Form->Model->index(0, Result).data(Qt::ToolTipRole).toString();
    QVERIFY2(OneTip.startsWith("Not checked: SHA-224 is not offered\n"), qPrintable(OneTip));
    for (const char* Checked : {"SHA-512", "SHA-384", "SHA-1"})
      QVERIFY2(OneTip.contains(QStringLiteral("The file's %1 is").arg(Checked)), Checked);
    QVERIFY(Form->Model->index(1, Result)
                .data(Qt::ToolTipRole)
                .toString()
                .startsWith("Conflicting checksums: another line gives this file another SHA-256"));
    const int SHA512 = Form->Model->ColumnOf(TListModel::ckDigest, ckSHA512);
    QVERIFY(SHA512 > 0);
    QCOMPARE(Form->Model->index(0, SHA512).data().toString(), OpenSSLDigestHex("SHA512", "1"));
    QCOMPARE(Form->Model->index(1, SHA512).data().toString(), QString());
    QCOMPARE(Form->StatusBar->PanelText(StatusPanel), " 2 files: 1 OK, 1 FAILED");
    Q_UNUSED(One);
    Q_UNUSED(Two);
  }

  // Checksum files as the tools write them, each checked in the list
  // window: a row per file with every checksum its lines give, checksums
  // not offered not checked, lines that cannot be read told in a row and
  // the status line, names outside the folder warned of. The peers that
  // check them agree, file for file, where they check the same. "d" is
  // changed after the files were made; "@" stands for the folder.
  void honestLists_data() {
    QTest::addColumn<QString>("checksumFile");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("tip");  // a line of the last file's Result tool tip
    QTest::addColumn<QStringList>("peers");
    const QStringList Four{"a", "b", "sub/c", "d"};
    const QStringList ThreeOK{"OK", "OK", "OK", "FAILED"};
    QTest::newRow("sha256sum")
        << "SHA256SUMS" << Four << ThreeOK << " 4 files: 3 OK, 1 FAILED"
        << "the checksum file gives 4b227777d4dd1fc61c6f884f48641d02b4d121d3fd328cb08b5531fcacdabf8a"
        << QStringList{"sha256sum", "rhash"};
    QTest::newRow("rhash --bsd, three checksums")
        << "rhash-bsd.txt" << Four << ThreeOK << " 4 files: 3 OK, 1 FAILED"
        << "the checksum file gives a87ff679a2f3e71d9181a67b7542122c" << QStringList{"rhash"};
    QTest::newRow("b2sum -l 256") << "B2SUMS" << QStringList{"a", "b"} << QStringList{"Not checked", "Not checked"}
                                  << " 2 files: 2 not checked"
                                  << "Not checked: BLAKE2b-256 is not offered" << QStringList{"rhash"};
    QTest::newRow("sha224sum") << "SHA224SUMS" << QStringList{"a", "b"} << QStringList{"Not checked", "Not checked"}
                               << " 2 files: 2 not checked"
                               << "Not checked: SHA-224 is not offered" << QStringList{"rhash"};
    QTest::newRow("malformed lines") << "malformed.sha256"
                                     << QStringList{"a", "b", "sub/c", "2 lines could not be read: lines 3 and 7"}
                                     << QStringList{"OK", "OK", "OK", ""} << " 3 files: 3 OK, 2 lines could not be read"
                                     << QString() << QStringList{"sha256sum", "rhash"};
    QTest::newRow("outside the folder") << "sub/outside.sha256" << QStringList{"../a", "c", "@/b"}
                                        << QStringList{"OK", "OK", "OK"}
                                        << " 3 files: 3 OK, 2 entries lie outside the checksum file's folder"
                                        << "This entry lies outside the checksum file's folder"
                                        << QStringList{"sha256sum", "rhash"};
    // As Windows tools write them (tests/data/checksums/windows).
    QTest::newRow("HashCheck, backslash paths")
        << "windows/hashcheck.sha256" << QStringList{"sub\\x.bin", "x.bin"} << QStringList{"OK", "OK"}
        << " 2 files: 2 OK" << QString() << QStringList{"rhash"};
    QTest::newRow("a drive path by its last part")
        << "windows/backslash.md5" << QStringList{"sub\\x.bin", "C:\\Users\\me\\Downloads\\x.bin"}
        << QStringList{"OK", "OK"} << " 2 files: 2 OK" << QString() << QStringList();
    QTest::newRow("Get-FileHash's table")
        << "windows/get-filehash-table.txt"
        << QStringList{"C:\\Users\\me\\Downloads\\x.bin", "C:\\Users\\me\\Downloads\\other.bin"}
        << QStringList{"OK", "Missing"} << " 2 files: 1 OK, 1 missing" << QString() << QStringList();
    QTest::newRow("Get-FileHash | Format-List")
        << "windows/get-filehash-list-sha512.txt" << QStringList{"C:\\Users\\me\\Downloads\\x.bin"} << QStringList{"OK"}
        << " 1 file: 1 OK" << QString() << QStringList();
    QTest::newRow("PowerShell's UTF-16") << "windows/SHA256SUMS-utf16le" << QStringList{"x.bin"} << QStringList{"OK"}
                                         << " 1 file: 1 OK" << QString() << QStringList();
    QTest::newRow("a line of another encoding")
        << "windows/latin1.sfv" << QStringList{"x.bin", "1 line could not be read: line 2"} << QStringList{"OK", ""}
        << " 1 file: 1 OK, 1 line could not be read" << QString() << QStringList();
  }
  void honestLists() {
    QFETCH(QString, checksumFile);
    QFETCH(QStringList, names);
    QFETCH(QStringList, results);
    QFETCH(QString, status);
    QFETCH(QString, tip);
    QFETCH(QStringList, peers);
    const QString Folder = FFiles->Path("lists");
    for (QDirIterator It(TestDataPath("checksums/lists"), QDir::Files, QDirIterator::Subdirectories); It.hasNext();) {
      const QString From = It.next();
      WriteFileBytes(Folder + From.mid(TestDataPath("checksums/lists").size()), ReadFileBytes(From));
    }
    for (QDirIterator It(TestDataPath("checksums/windows"), QDir::Files); It.hasNext();) {
      const QString From = It.next();
      WriteFileBytes(Folder + "/windows/" + QFileInfo(From).fileName(), ReadFileBytes(From));
    }
    WriteFileBytes(Folder + "/windows/x.bin", "123456789");
    WriteFileBytes(Folder + "/windows/sub/x.bin", "123456789");
    WriteFileBytes(Folder + "/d", "changed");
    // An absolute name, as sha256sum writes it when given one.
    QFile Outside(Folder + "/sub/outside.sha256");
    QVERIFY(Outside.open(QIODevice::Append));
    Outside.write(Tool(Folder, "sha256sum", {Folder + "/b"}));
    Outside.close();
    names.replaceInStrings("@", Folder);

    TFormPtr Form = CreateForm();
    Form->CheckChecksumFile(Folder + '/' + checksumFile);
    QVERIFY(WaitIdle(*Form));
    const int Result = Form->Model->ColumnOf(TListModel::ckResult);
    QCOMPARE(Column(*Form, 0), names);
    QCOMPARE(Column(*Form, Result), results);
    QCOMPARE(Form->StatusBar->PanelText(StatusPanel), status);
    if (!tip.isEmpty()) {
      const QString Shown = Form->Model->index(int(names.size()) - 1, Result).data(Qt::ToolTipRole).toString();
      const QStringList Lines = Shown.split('\n');
      QVERIFY2(std::any_of(Lines.begin(), Lines.end(), [&](const QString& Line) { return Line.endsWith(tip); }),
               qPrintable(Shown));
    }

    for (const QString& Peer : peers) {
      if (QStandardPaths::findExecutable(Peer).isEmpty()) {
        qWarning("%s is not installed: not compared", qPrintable(Peer));
        continue;
      }
      const TPeerCheck Check = PeerCheck(Peer, Folder + '/' + checksumFile);
      const TListRows& Rows = Form->Model->Rows();
      QCOMPARE(Check.UnreadLines, int(Rows.UnreadLineCount));
      QCOMPARE(size_t(Check.Results.size()), Rows.FileCount());
      for (size_t Row = 0; Row < Rows.FileCount(); ++Row) {
        const QString Ours = Column(*Form, Result)[int(Row)];
        if (Ours != "Not checked") QCOMPARE(Check.Results.value(Rows.Names[Row]), Ours);
      }
    }
  }

  // A file whose lines give several checksums fails when one differs, and
  // its tool tip names that one first.
  void oneChecksumOfSeveralDiffers() {
    const QString Folder = FFiles->Path("several");
    FFiles->Write("several/a", "1");
    QByteArray Sums = ReadTestData("checksums/lists/rhash-bsd.txt").split('\n').mid(0, 3).join('\n') + '\n';
    Sums.replace("356a192b7913b04c54574d18c28d46e6395428ab", "da4b9237bacccdf19c0760cab7aec4a8359010b0");
    FFiles->Write("several/CHECKSUMS", Sums);
    TFormPtr Form = CreateForm();
    Form->CheckChecksumFile(Folder + "/CHECKSUMS");
    QVERIFY(WaitIdle(*Form));
    const int Result = Form->Model->ColumnOf(TListModel::ckResult);
    QCOMPARE(Column(*Form, Result), QStringList{"FAILED"});
    const QStringList Tip = Form->Model->index(0, Result).data(Qt::ToolTipRole).toString().split('\n');
    QCOMPARE(Tip.size(), 3);
    QCOMPARE(Tip[0],
             "The file's SHA-1 is 356a192b7913b04c54574d18c28d46e6395428ab; the checksum file gives "
             "da4b9237bacccdf19c0760cab7aec4a8359010b0");
    QVERIFY(Tip[1].startsWith("The file's SHA-256 is") && Tip[2].startsWith("The file's MD5 is"));
    QCOMPARE(Form->StatusBar->PanelText(StatusPanel), " 1 file: 1 FAILED");
  }

  // A checksum file whose signature is bad decides nothing: every row
  // fails, nothing is read; a good one is named above the list.
  void signatureOfTheChecksumFile() {
    const QString Folder = FFiles->Path("signed");
    FFiles->Write("signed/disk.iso", "disk");
    const QByteArray Lines = Tool(Folder, "sha256sum", {"disk.iso"});
    FFiles->Write("signed/SHA256SUMS", FKeyring.Sign(TTestKeyring::Publisher, Lines, TTestKeyring::kfClear));
    TFormPtr Form = CreateForm();
    Form->CheckChecksumFile(Folder + "/SHA256SUMS");
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Form->SignatureLabel->text(), "SHA256SUMS is signed by " + TTestKeyring::Publisher);
    QVERIFY(!Form->SignatureIcon->pixmap().isNull());
    QCOMPARE(Form->StatusBar->PanelText(StatusPanel), " 1 file: 1 OK");

    QByteArray Tampered = FKeyring.Sign(TTestKeyring::Publisher, Lines, TTestKeyring::kfClear);
    Tampered.replace(Lines.left(8), QByteArray(8, '0'));
    FFiles->Write("signed/SHA256SUMS", Tampered);
    std::atomic<int> Opened = 0;
    Form->RunOptions.BeforeFile = [&](size_t) { ++Opened; };
    QTest::mouseClick(Form->StartButton, Qt::LeftButton);
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Form->SignatureLabel->text(), "SHA256SUMS has a bad signature");
    const QColor Shown = Form->SignatureLabel->palette().color(QPalette::WindowText);
    QVERIFY(Shown.red() > Shown.green());
    const int Result = Form->Model->ColumnOf(TListModel::ckResult);
    QCOMPARE(Column(*Form, Result), QStringList{"FAILED"});
    QCOMPARE(Form->Model->index(0, Result).data(Qt::ToolTipRole).toString(),
             "Not checked: the checksum file's signature is bad");
    QCOMPARE(Opened.load(), 0);
    QCOMPARE(Form->StatusBar->PanelText(StatusPanel), " 1 file: 1 FAILED, the checksum file's signature is bad");
  }

  void checksumFilesThatCannotBeChecked_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << QByteArray() << "No such file or directory";
    QTest::newRow("no lines") << QByteArray("hello\n") << "lists no files";
  }
  void checksumFilesThatCannotBeChecked() {
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const QString Name = content.isEmpty() ? FFiles->Path("none") : FFiles->Write("notes.txt", content);
    TFormPtr Form = CreateForm();
    Form->CheckChecksumFile(Name);
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(FErrors.size(), 1);
    QVERIFY2(FErrors.first().contains(error) && FErrors.first().contains(QFileInfo(Name).fileName()),
             qPrintable(FErrors.first()));
    QCOMPARE(Form->StatusBar->PanelText(StatusPanel), ' ' + FErrors.first());
    QCOMPARE(Form->Model->rowCount(), 0);
  }

  // A folder: walked, its links not followed, its FIFO passed over, its
  // empty file hashed; the copied lines are what sha256sum prints for the
  // same names, and the files saved pass sha256sum -c and md5sum -c.
  void hashingAFolderAndSaving() {
    const QString Tree = FFiles->Path("tree");
    for (const QString Name : {"a b", "empty", "sub/c", "new\nline"})
      WriteFileBytes(Tree + '/' + Name, Name == QLatin1String("empty") ? QByteArray() : Name.toUtf8());
    QVERIFY(QFile::link(".", Tree + "/loop"));
    QVERIFY(QFile::link("a b", Tree + "/link"));
    QCOMPARE(::mkfifo(QFile::encodeName(Tree + "/fifo").constData(), 0600), 0);
    TFormPtr Form = CreateActiveForm();
    Form->HashFiles({Tree});
    QVERIFY(WaitIdle(*Form));
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    QCOMPARE(Form->Mode(), lmHash);
    const QStringList Files{Tree + "/a b", Tree + "/empty", Tree + "/new\nline", Tree + "/sub/c"};
    // Named relative to the folder, whole in their tool tips; the title names it.
    QCOMPARE(Column(*Form, 0),
             QStringList({"a b", "empty", "fifo", "link", "loop", QString("new") + QChar(0x240A) + "line", "sub/c"}));
    QCOMPARE(Form->Model->index(6, 0).data(Qt::ToolTipRole).toString(), Tree + "/sub/c");
    QCOMPARE(Form->Title(), "tree – " + ProgramTitle(*Form));
    // The checksums strongest first; the first says why a row has none.
    const int First = Form->Model->ColumnOf(TListModel::ckDigest, ckSHA256);
    QCOMPARE(First, Form->Model->ColumnOf(TListModel::ckSize) + 1);
    QCOMPARE(Form->Model->ColumnOf(TListModel::ckDigest, ckCRC32), Form->Model->columnCount() - 1);
    QCOMPARE(Form->Model->index(2, First).data().toString(), "Passed over");
    QCOMPARE(Form->Model->index(2, First).data(Qt::ToolTipRole).toString(),
             "Passed over: a named pipe (FIFO), not a file to read");
    QCOMPARE(Form->Model->index(4, First).data(Qt::ToolTipRole).toString(),
             "Passed over: a symbolic link, not followed");
    QVERIFY2(Form->StatusBar->PanelText(StatusPanel).startsWith(" 4 files, 16 bytes for 0:0"),
             qPrintable(Form->StatusBar->PanelText(StatusPanel)));
    QVERIFY(Form->StatusBar->PanelText(StatusPanel).endsWith(", 3 passed over"));
    QCOMPARE(CopyAll(*Form), QString::fromUtf8(Tool(Tree, "sha256sum", Files)));

    QString Proposed;
    QStringList Types;
    const QString Saved = SaveWithTheDialog(*Form, 0, &Proposed, &Types);
    QCOMPARE(Types,
             QStringList({"SHA-256 (SHA256SUMS)", "SHA-1 (SHA1SUMS)", "MD5 (MD5SUMS)", "CRC32 (checksums.sfv)"}));
    QCOMPARE(Proposed, "SHA256SUMS");
    QCOMPARE(Saved, Tree + "/SHA256SUMS");
    int ExitCode = -1;
    const QByteArray Checked = Tool(Tree, "sha256sum", {"--strict", "-c", "SHA256SUMS"}, &ExitCode);
    QVERIFY2(ExitCode == 0, Checked.constData());
    QVERIFY(Checked.contains("sub/c: OK"));
    QVERIFY(Form->StatusBar->PanelText(StatusPanel).startsWith(" Saved the SHA-256 of 4 files in "));

    const QString SavedMD5 = SaveWithTheDialog(*Form, 2, &Proposed, &Types);
    QCOMPARE(Proposed, "MD5SUMS");
    Tool(Tree, "md5sum", {"--strict", "-c", "MD5SUMS"}, &ExitCode);
    QCOMPARE(ExitCode, 0);
    Q_UNUSED(SavedMD5);
  }

  // A sub-folder that cannot be read is a row of its own, "Unreadable" with
  // why, counted apart from what is passed over; Save warns that the file
  // will lack it, and CRC32 names that SFV cannot hold (";a", "c ") are
  // named and saved as GNU lines instead, which read back as the list.
  void unreadableFolderAndNamesSFVCannotHold() {
    const QString Tree = FFiles->Path("hostile");
    for (const QString Name : {";a", "b", "c ", "closed/x"}) WriteFileBytes(Tree + '/' + Name, "x");
    QVERIFY(QFile::link("b", Tree + "/link"));
    QVERIFY(QFile::setPermissions(Tree + "/closed", QFile::WriteOwner));
    const auto Open = qScopeGuard(
        [&] { QFile::setPermissions(Tree + "/closed", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    TFormPtr Form = CreateActiveForm();
    for (QCheckBox* Box : Form->ChecksumBoxes) Box->setChecked(Box == Form->ChecksumBox(ckCRC32));
    {
      const TPermissionsBindRoot Binding;  // the run's threads start from here
      QVERIFY(Binding.Binding());
      Form->HashFiles({Tree});
      QVERIFY(WaitIdle(*Form));
    }
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    QCOMPARE(Column(*Form, 0), QStringList({";a", "b", "c ", "closed", "link"}));
    const int Digest = Form->Model->ColumnOf(TListModel::ckDigest, ckCRC32);
    QCOMPARE(Column(*Form, Digest), QStringList({"8CDC1683", "8CDC1683", "8CDC1683", "Unreadable", "Passed over"}));
    QCOMPARE(Form->Model->index(3, Digest).data(Qt::ToolTipRole).toString(),
             "Unreadable: a folder that cannot be read: Permission denied");
    QVERIFY2(Form->StatusBar->PanelText(StatusPanel).endsWith(", 1 unreadable, 1 passed over"),
             qPrintable(Form->StatusBar->PanelText(StatusPanel)));

    QString Warning, Refusal;
    AnswerNextMessageBox([&](QMessageBox* Box) -> QAbstractButton* {
      Warning = Box->text();
      AnswerNextMessageBox("Save as &GNU lines", &Refusal);
      for (QAbstractButton* Button : Box->buttons())
        if (Button->text() == "&Save") return Button;
      return nullptr;
    });
    QString Proposed;
    QStringList Types;
    const QString Saved = SaveWithTheDialog(*Form, 0, &Proposed, &Types);
    QCOMPARE(Proposed, "checksums.sfv");
    QVERIFY2(Warning.startsWith("These files and folders could not be read (1); the checksum file will lack them:\n" +
                                Tree + "/closed\n"),
             qPrintable(Warning));
    QVERIFY2(Refusal.startsWith("An SFV file cannot list these names (2)") && Refusal.contains("\n;a\nc \n"),
             qPrintable(Refusal));
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    QVERIFY(Form->StatusBar->PanelText(StatusPanel).startsWith(" Saved the CRC32 of 3 files in "));
    QCOMPARE(ReadFileBytes(Saved), QByteArray("8cdc1683  ;a\n8cdc1683  b\n8cdc1683  c \n"));
    const TChecklist Back = ReadChecklist(Saved);
    QCOMPARE(Back.Entries.size(), size_t(3));
    QCOMPARE(Back.Entries[2].ListedName, "c ");
  }

  // SHA-512 and BLAKE2b, off at a first start, ticked by their access keys:
  // saved as SHA512SUMS and B2SUMS that sha512sum -c and b2sum -c accept,
  // and copied as lines b2sum -c accepts.
  void the512BitChecksums() {
    const QString Folder = FFiles->Path("wide");
    for (const QString Name : {"one.iso", "two words.iso"}) WriteFileBytes(Folder + '/' + Name, Name.toUtf8());
    TFormPtr Form = CreateActiveForm();
    QVERIFY(!Form->ChecksumBox(ckSHA512)->isChecked() && !Form->ChecksumBox(ckBLAKE2b)->isChecked());
    QTest::keyClick(Form.get(), Qt::Key_5, Qt::AltModifier);
    QTest::keyClick(Form.get(), Qt::Key_B, Qt::AltModifier);
    QVERIFY(Form->ChecksumBox(ckSHA512)->isChecked() && Form->ChecksumBox(ckBLAKE2b)->isChecked());
    Form->HashFiles({Folder});
    QVERIFY(WaitIdle(*Form));
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    const int Column = Form->Model->ColumnOf(TListModel::ckDigest, ckSHA512);
    QCOMPARE(Form->Model->index(0, Column).data().toString().toLower().toLatin1(),
             Tool(Folder, "sha512sum", {"one.iso"}).left(128));
    int ExitCode = -1;
    WriteFileBytes(Folder + "/copied.b2", CopyAll(*Form).toUtf8());
    Tool(Folder, "b2sum", {"--strict", "-c", "copied.b2"}, &ExitCode);
    QCOMPARE(ExitCode, 0);
    QString Proposed;
    QStringList Types;
    SaveWithTheDialog(*Form, 0, &Proposed, &Types);
    QCOMPARE(Types.mid(0, 2), QStringList({"BLAKE2b (B2SUMS)", "SHA-512 (SHA512SUMS)"}));
    QCOMPARE(Proposed, "B2SUMS");
    Tool(Folder, "b2sum", {"--strict", "-c", "B2SUMS"}, &ExitCode);
    QCOMPARE(ExitCode, 0);
    SaveWithTheDialog(*Form, 1, &Proposed, &Types);
    QCOMPARE(Proposed, "SHA512SUMS");
    Tool(Folder, "sha512sum", {"--strict", "-c", "SHA512SUMS"}, &ExitCode);
    QCOMPARE(ExitCode, 0);
  }

  // Each checksum of the table, alone: a box with its caption that its
  // access key ticks, on at a first start only as the table says; a column
  // of what its peer tool prints, and lines that tool checks when copied;
  // a checksum file under its customary name that the tool passes; its own
  // value in the settings.
  void everyChecksumOfTheTable_data() {
    QTest::addColumn<int>("checksum");
    for (const TChecksumKind& Kind : Checksums) QTest::addRow("%s", Kind.Name) << int(Kind.Checksum);
  }
  void everyChecksumOfTheTable() {
    QFETCH(int, checksum);
    const TChecksumKind& Kind = KindOf(TChecksum(checksum));
    const TPeerTools Peer = PeerToolsOf(QString::fromLatin1(Kind.OptionName));
    QVERIFY2(!Peer.Program.isEmpty(), "no peer tool is known for it");
    const QString Folder = FFiles->Path("each");
    const QStringList Names{"one.iso", "two words.iso"};
    for (int I = 0; I < Names.size(); ++I) WriteFileBytes(Folder + '/' + Names[I], RandomBytes(70001, unsigned(I)));
    {
      TFormPtr Form = CreateActiveForm();
      QCheckBox* Box = Form->ChecksumBox(Kind.Checksum);
      QVERIFY(Box);
      QCOMPARE(Box->text(), QString::fromUtf8(Kind.Caption));
      QCOMPARE(Box->isChecked(), Kind.FirstStart);
      for (QCheckBox* Each : Form->ChecksumBoxes) Each->setChecked(false);
      const QKeySequence Key = QKeySequence::mnemonic(Box->text());
      QVERIFY(!Key.isEmpty());
      QTest::keyClick(Form.get(), Key[0].key(), Qt::AltModifier);
      for (QCheckBox* Each : Form->ChecksumBoxes)
        QVERIFY2(Each->isChecked() == (Each == Box), qPrintable(Each->text()));

      Form->HashFiles({Folder});
      QVERIFY(WaitIdle(*Form));
      QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
      const int Column = Form->Model->ColumnOf(TListModel::ckDigest, Kind.Checksum);
      QVERIFY(Column >= 0);
      QCOMPARE(Form->Model->headerData(Column, Qt::Horizontal).toString(), QString::fromUtf8(Kind.Name));
      const QRegularExpression Digits(QStringLiteral("\\b[0-9a-f]{%1}\\b").arg(Kind.Digits));
      for (int Row = 0; Row < Names.size(); ++Row) {
        const QString Printed = QString::fromUtf8(Tool(Folder, Peer.Program, Peer.Arguments + QStringList{Names[Row]}));
        const QString Shown = Form->Model->index(Row, Column).data().toString();
        QCOMPARE(Shown, Shown.toUpper());
        QCOMPARE(Shown.toLower(), Digits.match(Printed).captured());
      }
      int ExitCode = -1;
      WriteFileBytes(Folder + "/copied", CopyAll(*Form).toUtf8());
      QByteArray Checked = Tool(Folder, Peer.Checker, Peer.CheckArguments + QStringList{"copied"}, &ExitCode);
      QVERIFY2(ExitCode == 0, Checked.constData());

      QString Proposed;
      QStringList Types;
      SaveWithTheDialog(*Form, 0, &Proposed, &Types);
      QCOMPARE(Types, QStringList{QStringLiteral("%1 (%2)").arg(Kind.Name, DefaultChecksumFileName(Kind.Checksum))});
      QCOMPARE(Proposed, DefaultChecksumFileName(Kind.Checksum));
      Checked = Tool(Folder, Peer.Checker, Peer.CheckArguments + QStringList{Proposed}, &ExitCode);
      QVERIFY2(ExitCode == 0, Checked.constData());
      Form->FormDestroy(Form.get());
    }
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo\\List"));
    for (const TChecksumKind& Each : Checksums)
      QVERIFY2(Store.ValueExists(Each.OptionName) && Store.ReadInteger(Each.OptionName) == (&Each == &Kind ? 1 : 0),
               Each.OptionName);
    TFormPtr Again = CreateForm();
    for (const TChecksumKind& Each : Checksums)
      QVERIFY2(Again->ChecksumBox(Each.Checksum)->isChecked() == (&Each == &Kind), Each.Name);
  }

  // A first start, with no settings: the designed four on, the others off.
  void firstStart() {
    TFormPtr Form = CreateForm();
    QStringList On;
    for (QCheckBox* Box : Form->ChecksumBoxes)
      if (Box->isChecked()) On << Box->text().remove('&');
    QCOMPARE(On, QStringList({"CRC32", "MD5", "SHA-1", "SHA-256"}));
  }

  // Every checksum at once: the columns by the table's strength, the
  // strongest first, whatever the order of the enumeration; Save offers
  // each in that order, the strongest proposed.
  void columnsStrongestFirst() {
    FFiles->Write("all/one", "1");
    TFormPtr Form = CreateActiveForm();
    for (QCheckBox* Box : Form->ChecksumBoxes) Box->setChecked(true);
    Form->HashFiles({FFiles->Path("all")});
    QVERIFY(WaitIdle(*Form));
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    QList<const TChecksumKind*> Kinds;
    for (const TChecksumKind& Kind : Checksums) Kinds << &Kind;
    std::sort(Kinds.begin(), Kinds.end(), [](const auto* A, const auto* B) { return A->Strength > B->Strength; });
    QStringList Strongest, Types;
    for (const TChecksumKind* Kind : Kinds) {
      Strongest << Kind->Name;
      Types << QStringLiteral("%1 (%2)").arg(Kind->Name, DefaultChecksumFileName(Kind->Checksum));
    }
    QStringList Headings;
    for (int Column = Form->Model->ColumnOf(TListModel::ckSize) + 1; Column < Form->Model->columnCount(); ++Column) {
      Headings << Form->Model->headerData(Column, Qt::Horizontal).toString();
      const QString Shown = Form->Model->index(0, Column).data().toString();
      QVERIFY2(QRegularExpression(
                   QStringLiteral("^[0-9A-F]{%1}$").arg(ChecksumDigits(Form->Model->Columns()[Column].Checksum)))
                   .match(Shown)
                   .hasMatch(),
               qPrintable(Headings.last() + ": " + Shown));
    }
    QCOMPARE(Headings, Strongest);
    QString Proposed;
    QStringList Offered;
    SaveWithTheDialog(*Form, 0, &Proposed, &Offered);
    QCOMPARE(Offered, Types);
    QCOMPARE(Proposed, DefaultChecksumFileName(Kinds.first()->Checksum));
  }

  // The rows and the lines keep the order given, also when later files are
  // read first; the lines name the files as given, relative ones too, and
  // the rows relative to the folder they lie in.
  void orderGivenWhateverFinishesFirst() {
    const QString Before = QDir::currentPath();
    const auto Back = qScopeGuard([&] { QDir::setCurrent(Before); });
    QDir::setCurrent(FFiles->Folder());
    QStringList Names;
    for (int I = 0; I < 24; ++I) {
      Names << QStringLiteral("rel/file-%1.bin").arg(I);
      FFiles->Write(Names.last(), RandomBytes(1000 + I * 7919, unsigned(I)));
    }
    TFormPtr Form = CreateForm();
    Form->RunOptions.Readers = 4;
    // The earlier a file, the longer it takes.
    Form->RunOptions.BeforeFile = [](size_t File) {
      std::this_thread::sleep_for(std::chrono::milliseconds(24 - File));
    };
    Form->ChecksumBox(ckSHA256)->setChecked(false);
    Form->HashFiles(Names);
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Column(*Form, 0), QStringList(Names).replaceInStrings("rel/", ""));
    QCOMPARE(Form->Title(), "rel – " + ProgramTitle(*Form));
    // The strongest box checked decides the lines.
    QCOMPARE(CopyAll(*Form), QString::fromUtf8(Tool(FFiles->Folder(), "sha1sum", Names)));
  }

  // Abort returns at once, even while a read is blocked, and keeps what was
  // read; the blocked run is joined when its read returns. Escape asks too.
  void abortInTheMiddleOfAList() {
    QStringList Names;
    for (int I = 0; I < 4; ++I) Names << FFiles->Write(QStringLiteral("f%1").arg(I), QByteArray(1000, char('a' + I)));
    TFormPtr Form = CreateActiveForm();
    THeldFile Held(2);
    Form->RunOptions.Readers = 1;
    Form->RunOptions.BeforeFile = Held.Hook();
    Form->HashFiles(Names);
    QTRY_VERIFY(Held.Held());
    // The live status line names the file being read; the progress counts bytes.
    QTRY_COMPARE(Form->StatusBar->PanelText(StatusPanel),
                 " Calculating file 3 of 4: " + QFileInfo(Names[2]).fileName());
    QTRY_COMPARE(Application()->Title(), "50.0%");
    QCOMPARE(QApplication::focusWidget(), Form->StartButton);
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    QTRY_VERIFY(ShownMessageBox());
    QTest::keyClick(ShownMessageBox(), Qt::Key_Escape);  // Cancel
    QTRY_VERIFY(!ShownMessageBox());
    QVERIFY(Form->Processing());
    AnswerNextMessageBox("&Yes");
    QTest::mouseClick(Form->StartButton, Qt::LeftButton);
    QTRY_VERIFY(!Form->Processing());
    QCOMPARE(Form->StatusBar->PanelText(StatusPanel), AbortedText);
    QCOMPARE(Form->AbandonedRuns(), 1);
    const int First = Form->Model->ColumnOf(TListModel::ckDigest, ckCRC32);
    QCOMPARE(Column(*Form, First).mid(0, 3).filter(QRegularExpression("^[0-9A-F]{8}$")).size(), 2);
    QCOMPARE(Form->Model->index(3, First).data().toString(), QString());
    // The percentage gives the title back, naming the files' folder.
    QTRY_COMPARE(Application()->Title(), QFileInfo(FFiles->Folder()).fileName() + " – " + ProgramTitle(*Form));
    // Start runs the same list again, once the blocked read has returned,
    // and says so meanwhile.
    Form->RunOptions.BeforeFile = nullptr;
    QTest::mouseClick(Form->StartButton, Qt::LeftButton);
    QTRY_COMPARE(Form->StatusBar->PanelText(StatusPanel), " Waiting for the earlier read of f2 to return");
    QVERIFY(Form->Processing());
    Held.Release();
    QTRY_COMPARE(Form->AbandonedRuns(), 0);
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Column(*Form, First).filter(QRegularExpression("^[0-9A-F]{8}$")).size(), 4);
  }

  // A read that stalls: after a while without a byte the live line drops
  // the time left, which would only grow, and still names the file.
  void noTimeLeftWhileNothingMoves() {
    const QStringList Names{FFiles->Write("moved", QByteArray(3 << 20, 'm')), FFiles->Write("stalled", "s")};
    TFormPtr Form = CreateActiveForm();
    THeldFile Held(1);
    std::atomic<int64_t> Clock = 0;
    Form->RunOptions.Readers = 1;
    Form->RunOptions.Run.Clock = [&] { return Clock.load(); };
    Form->RunOptions.BeforeFile = Held.Hook();
    Form->HashFiles(Names);
    QTRY_VERIFY(Held.Held());
    Clock = 1500;
    QTRY_COMPARE(Form->StatusBar->PanelText(StatusPanel),
                 " Calculating file 2 of 2, 3 of 3 MB, 2 MB/s, 0:00 left: " + QFileInfo(Names[1]).fileName());
    Clock = StalledDelay;
    QTRY_COMPARE(Form->StatusBar->PanelText(StatusPanel),
                 " Calculating file 2 of 2, 3 of 3 MB, 2 MB/s: " + QFileInfo(Names[1]).fileName());
    Held.Release();
    QVERIFY(WaitIdle(*Form));
  }

  // Closing in the middle aborts without a question. The program's own list
  // window goes at once, leaving the blocked read to its thread; a second
  // window saves its settings, hides, and goes once its blocked read returns.
  void closeInTheMiddleOfAList() {
    const QStringList Names{FFiles->Write("x", "x"), FFiles->Write("y", "y")};
    {
      TFormPtr Form = CreateActiveForm();
      THeldFile Held(1);
      Form->RunOptions.Readers = 1;
      Form->RunOptions.BeforeFile = Held.Hook();
      Form->HashFiles(Names);
      QTRY_VERIFY(Held.Held());
      Form->close();
      QVERIFY(!ShownMessageBox());
      QVERIFY(!Form->Processing());
      std::thread Releaser([&] {
        std::this_thread::sleep_for(100ms);
        Held.Release();
      });
      Form.reset();  // leaves the blocked read to its thread
      Releaser.join();
      QTRY_COMPARE(ThreadsLeftRunning(), 0);  // Held is the thread's until then
    }
    Application()->SetTitle(QStringLiteral("Ombrisk"));
    std::unique_ptr<TDuloMainForm> Main(Application()->CreateForm<TDuloMainForm>());
    const QString Title = Main->windowTitle();
    THeldFile Held(1);
    QPointer<TListMainForm> Second = OpenListWindowForFiles({});
    Second->RunOptions.Readers = 1;
    Second->RunOptions.BeforeFile = Held.Hook();
    Second->ChecksumBox(ckMD5)->setChecked(false);
    Second->HashFiles(Names);
    QTRY_VERIFY(Held.Held());
    QCOMPARE(Main->windowTitle(), Title);
    Second->close();
    QVERIFY(!Second->isVisible());
    QTest::qWait(50);
    QVERIFY(Second);  // its read is still blocked
    {
      TRegistry Store;
      QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo\\List"));
      QCOMPARE(Store.ReadInteger("MD5"), 0);
    }
    Held.Release();
    QTRY_VERIFY(!Second);
  }

  // Dropped: one checksum file is checked; several files, or one that is
  // no checksum file, are hashed. Nothing is taken while a run goes.
  void drops() {
    const QString Folder = CheckedFolder();
    TFormPtr Form = CreateForm();
    QVERIFY(!Form->StartButton->isEnabled());
    QVERIFY(Form->EmptyLabel->isVisibleTo(Form.get()));
    bool Accepted = false;
    SendDrop(Form.get(), {Folder + "/SHA256SUMS"}, &Accepted);
    QVERIFY(Accepted);
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Form->Mode(), lmCheck);
    QCOMPARE(Form->Model->rowCount(), 8);
    QVERIFY(!Form->EmptyLabel->isVisibleTo(Form.get()));
    SendDrop(Form.get(), {Folder + "/plain.iso", Folder + "/a b"}, &Accepted);
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Form->Mode(), lmHash);
    QCOMPARE(Column(*Form, 0), QStringList({"plain.iso", "a b"}));
    SendDrop(Form.get(), {Folder + "/plain.iso"}, &Accepted);
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Form->Mode(), lmHash);
    QCOMPARE(Form->Model->rowCount(), 1);
  }

  // Each control of the panel whole and clear of the others, at any font
  // and with every caption twice as long (as a translation may make it),
  // at the window's smallest size; the panel clear of the base window's
  // controls once the window lays it out.
  void layoutFitsTheFont_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("doubled");
    for (const int Points : {8, 10, 12, 14, 16})
      for (const bool Doubled : {false, true})
        QTest::addRow("%d pt%s", Points, Doubled ? ", doubled captions" : "") << Points << Doubled;
  }
  void layoutFitsTheFont() {
    QFETCH(int, points);
    QFETCH(bool, doubled);
    UseDesignFont(points);
    TDoubledTexts Doubled;
    if (doubled) QCoreApplication::installTranslator(&Doubled);
    const auto Back = qScopeGuard([&] {
      QCoreApplication::removeTranslator(&Doubled);
      UseDesignFont();
    });
    TFormPtr Form = CreateForm();
    if (doubled) QVERIFY(Form->SaveButton->text().count(QStringLiteral("checksum file")) == 2);
    Form->resize(Form->minimumSize());
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QList<QWidget*> Controls(Form->ChecksumBoxes.begin(), Form->ChecksumBoxes.end());
    Controls << Form->SaveButton << Form->SignatureIcon << Form->SignatureLabel << Form->FilesView;
    const QRect Panel = Form->MainPanel->contentsRect();
    for (qsizetype I = 0; I < Controls.size(); ++I) {
      QWidget* Each = Controls[I];
      const QString Name = Each->objectName();
      if (Each != Form->SignatureLabel && Each != Form->FilesView) {
        QVERIFY2(Each->width() >= Each->sizeHint().width() && Each->height() >= Each->sizeHint().height(),
                 qPrintable(Name));
      }
      QVERIFY2(Each->width() >= Each->minimumSizeHint().width() && Each->height() > 0, qPrintable(Name));
      QVERIFY2(Panel.contains(Each->geometry()), qPrintable(Name));
      for (qsizetype J = 0; J < I; ++J)
        QVERIFY2(!Controls[J]->geometry().intersects(Each->geometry()),
                 qPrintable(Controls[J]->objectName() + " overlaps " + Name));
    }
    // The checksums above the signature, the signature above the list.
    for (QCheckBox* Box : Form->ChecksumBoxes) QVERIFY(Box->geometry().bottom() < Form->SignatureLabel->y());
    QVERIFY(Form->SignatureLabel->geometry().bottom() < Form->FilesView->y());
    if (Form->layout()) {
      QVERIFY(Form->rect().contains(Form->MainPanel->geometry()));
      QVERIFY(Form->MainPanel->geometry().bottom() < Form->StartButton->y());
    }
  }

  // Names show relative to what was given: two folders' by the folder they
  // lie in; a checksum file's absolute names within its folder by it, those
  // outside it whole. Copies name the files as before.
  void namesRelativeToWhatWasGiven() {
    const QString One = FFiles->Write("given/one/a", "a");
    FFiles->Write("given/two/b", "b");
    TFormPtr Form = CreateForm();
    Form->HashFiles({FFiles->Path("given/one"), FFiles->Path("given/two")});
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Column(*Form, 0), QStringList({"one/a", "two/b"}));
    QCOMPARE(Form->Title(), "given – " + ProgramTitle(*Form));

    const QString Given = FFiles->Path("given"), Outside = FFiles->Write("outside", "o");
    FFiles->Write("given/SUMS", Tool(Given, "sha256sum", {One, Outside, "two/b"}));
    Form->CheckChecksumFile(Given + "/SUMS");
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Column(*Form, 0), QStringList({"one/a", Outside, "two/b"}));
    QCOMPARE(Form->Model->index(0, 0).data(Qt::ToolTipRole).toString(), One);
    QCOMPARE(Form->Title(), "SUMS – " + ProgramTitle(*Form));
    QCOMPARE(CopyAll(*Form), QString::fromUtf8(Tool(Given, "sha256sum", {"-c", "SUMS"})));
  }

  // At 1,280 x 800 and at any font, a checksum, size or result column is as
  // wide as its texts and the name column takes the rest (a long name
  // whole in its tool tip); SHA-256 alone shows whole, and its check up to
  // 12 points (above, the list scrolls to the result).
  void columnsFitTheirTexts_data() {
    QTest::addColumn<int>("points");
    for (const int Points : {8, 10, 12, 14, 16}) QTest::addRow("%d pt", Points) << Points;
  }
  void columnsFitTheirTexts() {
    QFETCH(int, points);
    UseDesignFont(points);
    const auto Back = qScopeGuard([] { UseDesignFont(); });
    const QString Folder = FFiles->Path("fit");
    const QString Long = "a name longer than the name column leaves room for at any width of the window, kept.iso";
    FFiles->Write("fit/" + Long, "x");
    FFiles->Write("fit/b", QByteArray(123456, 'b'));
    TFormPtr Form = CreateActiveForm();
    Form->resize(1280, 800);
    QTest::qWait(0);
    QVERIFY(Form->width() == 1280);
    Form->ChecksumBox(ckSHA512)->setChecked(true);
    Form->HashFiles({Folder});
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(CutColumns(*Form), QStringList());
    QCOMPARE(Form->Model->index(0, 0).data(Qt::ToolTipRole).toString(), Folder + "/" + Long);

    for (QCheckBox* Box : Form->ChecksumBoxes) Box->setChecked(Box == Form->ChecksumBox(ckSHA256));
    QTest::mouseClick(Form->StartButton, Qt::LeftButton);
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(CutColumns(*Form), QStringList());
    QCOMPARE(ColumnsOutOfView(*Form), QStringList());
    QHeaderView* Header = Form->FilesView->horizontalHeader();
    QCOMPARE(Header->length(), Form->FilesView->viewport()->width());

    // Checking: the result with its mark.
    FFiles->Write("fit/SHA256SUMS", Tool(Folder, "sha256sum", {"b"}) + QByteArray(64, 'f') + "  missing\n");
    Form->CheckChecksumFile(Folder + "/SHA256SUMS");
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(CutColumns(*Form), QStringList());
    if (points <= 12) QCOMPARE(ColumnsOutOfView(*Form), QStringList());
  }

  // A first start on a screen 1,280 pixels wide: the window fits the
  // screen, and SHA-256 shows whole beside the names, first of the
  // checksums; at the design's font all of those a first start ticks do.
  // Run on such a screen (see CMakeLists.txt).
  void firstSizeOnAWideScreen_data() {
    QTest::addColumn<int>("points");
    for (const int Points : {8, 9, 10, 12, 14, 16}) QTest::addRow("%d pt", Points) << Points;
  }
  void firstSizeOnAWideScreen() {
    QFETCH(int, points);
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (Screen.width() != 1280) QSKIP("needs a screen 1,280 pixels wide");
    UseDesignFont(points);
    const auto Back = qScopeGuard([] { UseDesignFont(); });
    FFiles->Write("first/one.iso", "1");
    TFormPtr Form = CreateActiveForm();
    QVERIFY(Form->frameGeometry().width() <= Screen.width());
    Form->HashFiles({FFiles->Path("first")});
    QVERIFY(WaitIdle(*Form));
    QCOMPARE(Form->Model->columnCount(), 6);
    QCOMPARE(CutColumns(*Form), QStringList());
    QCOMPARE(Form->Model->headerData(2, Qt::Horizontal).toString(), "SHA-256");
    QVERIFY2(!ColumnsOutOfView(*Form).contains("SHA-256"), qPrintable(ColumnsOutOfView(*Form).join(", ")));
    if (points == 8) {
      QCOMPARE(ColumnsOutOfView(*Form), QStringList());
      QCOMPARE(Form->FilesView->horizontalScrollBar()->maximum(), 0);
    }
  }

  // The list window's boxes are its own, apart from the checksum window's.
  void settingsOfItsOwn() {
    {
      TFormPtr Form = CreateForm();
      Form->ChecksumBox(ckSHA1)->setChecked(false);
      Form->FormDestroy(Form.get());
    }
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo\\List"));
    QCOMPARE(Store.ReadInteger("SHA"), 0);
    QVERIFY(Store.ValueExists("Width"));
    QVERIFY(!Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo\\FileName"));
    TFormPtr Again = CreateForm();
    QVERIFY(!Again->ChecksumBox(ckSHA1)->isChecked() && Again->ChecksumBox(ckMD5)->isChecked());
    // No box, nothing to hash with.
    Again->HashFiles({FFiles->Write("z", "z")});
    QVERIFY(WaitIdle(*Again));
    for (QCheckBox* Box : {Again->ChecksumBox(ckCRC32), Again->ChecksumBox(ckMD5), Again->ChecksumBox(ckSHA256)})
      Box->setChecked(false);
    QVERIFY(!Again->StartButton->isEnabled());
    bool Accepted = false;
    SendDrop(Again.get(), {FFiles->Write("w", "w"), FFiles->Write("v", "v")}, &Accepted);
    QVERIFY(WaitIdle(*Again));
    QCOMPARE(FErrors, QStringList{"Choose at least one checksum to calculate"});
  }
};

// The window reads the program's arguments: it is given none of the test's.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int ProgramArgc = 1;
  char* ProgramArgv[] = {argv[0], nullptr};
  TApplication App(ProgramArgc, ProgramArgv);
  App.setAttribute(Qt::AA_Use96Dpi, true);
  UseDesignFont();
  TestListMain Test;
  return QTest::qExec(&Test, argc, argv);
}

#include "tst_listmain.moc"
