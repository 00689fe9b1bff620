#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <atomic>

#include "folderwalk.h"
#include "testfiles.h"

namespace {

// What the walk found, one "name|why" a line; why is empty for a file and
// begins with "unreadable: " for what could not be read.
QStringList Walked(const QString& Folder, const std::atomic<bool>* Cancelled = nullptr,
                   const std::function<void()>& AfterEach = {}) {
  QStringList Found;
  WalkFolder(
      Folder,
      [&](const QString& Name, TWalkFind Find, const QString& Reason) {
        if ((Find == wfFile) != Reason.isEmpty()) qFatal("a file with a reason, or a reason missing");
        Found << Name + u'|' + (Find == wfUnreadable ? QStringLiteral("unreadable: ") : QString()) + Reason;
        if (AfterEach) AfterEach();
      },
      Cancelled);
  return Found;
}

const QString Link = QStringLiteral("a symbolic link, not followed");

}  // namespace

class TestFolderWalk : public QObject {
  Q_OBJECT

  TTestFiles FFiles;
  QString FRoot;

 private slots:
  void initTestCase() {
    FRoot = FFiles.Path("root");
    FFiles.Write("root/a", "a");
    FFiles.Write("root/b c", "b");
    FFiles.Write("root/empty", "");
    FFiles.Write("root/sub/d", "d");
    FFiles.Write("root/sub/deeper/e", "e");
    QVERIFY(QDir().mkpath(FFiles.Path("root/z-sub")));
    QCOMPARE(::mkfifo(QFile::encodeName(FFiles.Path("root/fifo")).constData(), 0600), 0);
    QVERIFY(QFile::link("a", FFiles.Path("root/link-to-a")));
    QVERIFY(QFile::link(".", FFiles.Path("root/loop")));
    QVERIFY(QFile::link("../..", FFiles.Path("root/sub/up")));
    const QByteArray Bad = QFile::encodeName(FRoot) + "/\xff name";
    QCOMPARE(::close(::open(Bad.constData(), O_CREAT | O_WRONLY, 0600)), 0);
    QVERIFY(QFile::link(FRoot, FFiles.Path("root-link")));
  }

  // Depth first in byte order; links (loops among them) and the FIFO are
  // passed over with why, the name that is not UTF-8 is unreadable; the empty
  // folder gives nothing. The folder as given begins every name, also a
  // link to it or with a slash at its end.
  void walk_data() {
    QTest::addColumn<QString>("given");
    QTest::newRow("as given") << "root";
    QTest::newRow("trailing slash") << "root/";
    QTest::newRow("link to the folder") << "root-link";
  }
  void walk() {
    QFETCH(QString, given);
    const QString Folder = FFiles.Path(given);
    QString Prefix = Folder;
    if (!Prefix.endsWith('/')) Prefix += '/';
    const QStringList Expected{
        Prefix + "a|",
        Prefix + "b c|",
        Prefix + "empty|",
        Prefix + "fifo|a named pipe (FIFO), not a file to read",
        Prefix + "link-to-a|" + Link,
        Prefix + "loop|" + Link,
        Prefix + "sub/d|",
        Prefix + "sub/deeper/e|",
        Prefix + "sub/up|" + Link,
        QFile::decodeName(QFile::encodeName(Prefix) + "\xff name") + "|unreadable: its name is not valid UTF-8"};
    QCOMPARE(Walked(Folder), Expected);
  }

  void folderThatCannotBeRead() {
    const QStringList Missing = Walked(FFiles.Path("none"));
    QCOMPARE(Missing,
             QStringList{FFiles.Path("none") + "|unreadable: a folder that cannot be read: No such file or directory"});
    FFiles.Write("closed/sub/x", "x");
    FFiles.Write("closed/y", "y");
    QVERIFY(QFile::setPermissions(FFiles.Path("closed/sub"), QFile::WriteOwner));
    QStringList Closed;
    {
      const TPermissionsBindRoot Binding;
      QVERIFY(Binding.Binding());
      Closed = Walked(FFiles.Path("closed"));
    }
    QFile::setPermissions(FFiles.Path("closed/sub"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(Closed,
             QStringList({FFiles.Path("closed/sub") + "|unreadable: a folder that cannot be read: Permission denied",
                          FFiles.Path("closed/y") + "|"}));
  }

  // Qt's own removal of the folder cannot name that file.
  void cleanupTestCase() { ::unlink((QFile::encodeName(FRoot) + "/\xff name").constData()); }

  void cancelStopsBetweenEntries() {
    std::atomic<bool> Cancelled = false;
    const QStringList Found = Walked(FRoot, &Cancelled, [&] { Cancelled = true; });
    QCOMPARE(Found, QStringList{FRoot + "/a|"});
  }
};

QTEST_GUILESS_MAIN(TestFolderWalk)
#include "tst_folderwalk.moc"
