#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "atomicsave.h"
#include "testfiles.h"

namespace {

mode_t ModeOf(const QString& FileName) {
  struct stat Info {};
  return ::stat(QFile::encodeName(FileName).constData(), &Info) == 0 ? Info.st_mode & 07777 : 0;
}

// Every row once with a temporary made without a name and once with a named
// one, as where the file system has no O_TMPFILE.
void AddRowsForBothTemporaries(const char* Name, const std::function<void(QTestData&)>& Fill) {
  for (const bool Unnamed : {true, false}) {
    QTestData& Row = QTest::addRow("%s, %s temporary", Name, Unnamed ? "unnamed" : "named") << Unnamed;
    Fill(Row);
  }
}

}  // namespace

class TestAtomicSave : public QObject {
  Q_OBJECT

  std::optional<TTestFiles> FFiles;
  mode_t FOldUmask = 0;

  static TAtomicSaveOptions Options(bool Unnamed, mode_t NewFileMode = 0666) {
    TAtomicSaveOptions Result;
    Result.UnnamedFirst = Unnamed;
    Result.NewFileMode = NewFileMode;
    return Result;
  }
  QStringList FolderEntries() const {
    return QDir(FFiles->Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
  }

 private slots:
  void init() {
    FFiles.emplace();
    FOldUmask = ::umask(022);
  }
  void cleanup() {
    ::umask(FOldUmask);
    FFiles.reset();
  }

  void savesAnyName_data() {
    QTest::addColumn<bool>("Unnamed");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<bool>("Replaces");
    // The longest name a folder takes: a temporary named after it would not fit.
    const QString Longest = QString(250, u'n') + QStringLiteral(".sha1");
    const QString LongestUtf8 = QString(127, QChar(0xe9)) + u'x';
    for (const QString& Name : {Longest, LongestUtf8})
      if (QFile::encodeName(Name).size() != 255)
        qFatal("a name of 255 bytes is %d", int(QFile::encodeName(Name).size()));
    AddRowsForBothTemporaries("short, new", [](QTestData& Row) { Row << QStringLiteral("SHA1SUMS") << false; });
    AddRowsForBothTemporaries("255 bytes, new", [&](QTestData& Row) { Row << Longest << false; });
    AddRowsForBothTemporaries("255 bytes, replaced", [&](QTestData& Row) { Row << Longest << true; });
    // Multi-byte characters: the limit is in bytes.
    AddRowsForBothTemporaries("255 bytes of UTF-8", [&](QTestData& Row) { Row << LongestUtf8 << true; });
  }
  // The file holds the new content whole, and nothing else is left beside it.
  void savesAnyName() {
    QFETCH(bool, Unnamed);
    QFETCH(QString, Name);
    QFETCH(bool, Replaces);
    const QString File = FFiles->Path(Name);
    if (Replaces) WriteFileBytes(File, "old content, longer than the new one\n");
    QString ErrorText;
    QVERIFY2(SaveFileAtomically(File, "new\n", Options(Unnamed), ErrorText), qPrintable(ErrorText));
    QCOMPARE(ReadFileBytes(File), QByteArray("new\n"));
    QCOMPARE(FolderEntries(), QStringList{Name});
  }

  void modes_data() {
    QTest::addColumn<bool>("Unnamed");
    QTest::addColumn<int>("OldMode");      // -1: no file yet
    QTest::addColumn<int>("NewFileMode");  // as the caller asks for a new file
    QTest::addColumn<int>("Expected");
    AddRowsForBothTemporaries("new, as the umask gives", [](QTestData& Row) { Row << -1 << 0666 << 0644; });
    AddRowsForBothTemporaries("new, private", [](QTestData& Row) { Row << -1 << 0600 << 0600; });
    AddRowsForBothTemporaries("replaced, group may read", [](QTestData& Row) { Row << 0640 << 0600 << 0640; });
    AddRowsForBothTemporaries("replaced, wider than the umask", [](QTestData& Row) { Row << 0666 << 0600 << 0666; });
    AddRowsForBothTemporaries("replaced, executable", [](QTestData& Row) { Row << 0750 << 0666 << 0750; });
  }
  // A replaced file keeps its mode; a new one gets the caller's, less the umask.
  void modes() {
    QFETCH(bool, Unnamed);
    QFETCH(int, OldMode);
    QFETCH(int, NewFileMode);
    QFETCH(int, Expected);
    const QString File = FFiles->Path(QStringLiteral("file"));
    if (OldMode >= 0) {
      WriteFileBytes(File, "old");
      QCOMPARE(::chmod(QFile::encodeName(File).constData(), mode_t(OldMode)), 0);
    }
    QString ErrorText;
    QVERIFY2(SaveFileAtomically(File, "new", Options(Unnamed, mode_t(NewFileMode)), ErrorText), qPrintable(ErrorText));
    QCOMPARE(ReadFileBytes(File), QByteArray("new"));
    QCOMPARE(int(ModeOf(File)), Expected);
  }

  void failureLeavesTheFileAsItWas_data() {
    QTest::addColumn<bool>("Unnamed");
    QTest::addColumn<QString>("Kind");
    QTest::addColumn<int>("Error");
    AddRowsForBothTemporaries("full disk", [](QTestData& Row) { Row << QStringLiteral("full") << EFBIG; });
    AddRowsForBothTemporaries("no folder", [](QTestData& Row) { Row << QStringLiteral("no folder") << ENOENT; });
    AddRowsForBothTemporaries("a folder in its place",
                              [](QTestData& Row) { Row << QStringLiteral("folder") << EISDIR; });
  }
  // The system's reason, the old file untouched and no temporary left.
  void failureLeavesTheFileAsItWas() {
    QFETCH(bool, Unnamed);
    QFETCH(QString, Kind);
    QFETCH(int, Error);
    QString File = FFiles->Path(QStringLiteral("SHA256SUMS"));
    const QByteArray Old = "0123456789abcdef  old\n";
    if (Kind == u"folder")
      QVERIFY(QDir().mkdir(File));
    else
      WriteFileBytes(File, Old);
    if (Kind == u"no folder") File = FFiles->Path(QStringLiteral("gone/SHA256SUMS"));
    const QStringList Before = FolderEntries();
    QString ErrorText;
    {
      std::optional<TFileSizeLimit> FullDisk;
      if (Kind == u"full") QVERIFY(FullDisk.emplace(4096).Active());
      QVERIFY(!SaveFileAtomically(File, QByteArray(8192, 'x'), Options(Unnamed), ErrorText));
    }
    QCOMPARE(ErrorText, QString::fromLocal8Bit(std::strerror(Error)));
    QCOMPARE(FolderEntries(), Before);
    if (Kind != u"folder") QCOMPARE(ReadFileBytes(FFiles->Path(QStringLiteral("SHA256SUMS"))), Old);
  }

  // A symbolic link in the file's place is replaced, not followed: callers
  // that keep links follow them first.
  void linkInItsPlaceIsReplaced() {
    const QString Target = FFiles->Write(QStringLiteral("target"), "target");
    const QString File = FFiles->Path(QStringLiteral("link"));
    QCOMPARE(::symlink("target", QFile::encodeName(File).constData()), 0);
    QString ErrorText;
    QVERIFY2(SaveFileAtomically(File, "new", Options(true), ErrorText), qPrintable(ErrorText));
    QVERIFY(!QFileInfo(File).isSymLink());
    QCOMPARE(ReadFileBytes(File), QByteArray("new"));
    QCOMPARE(ReadFileBytes(Target), QByteArray("target"));
  }
};

QTEST_GUILESS_MAIN(TestAtomicSave)
#include "tst_atomicsave.moc"
