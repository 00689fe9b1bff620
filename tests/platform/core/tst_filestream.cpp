#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <clocale>

#include "filestream.h"
#include "testfiles.h"

class TestFileStream : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void openErrors_data();
  void openErrors();
  void readsASmallFileInPieces();
  void emptyFileHasSizeZero();
  void sizeBeyond4GiB();
  void blockDeviceIsReadByItsSize();
  void readErrorNamesTheFile();

 private:
  TTestFiles FFolder;
  QString FOldCurrent;
};

void TestFileStream::initTestCase() {
  // The messages carry the system's texts; compare them in English.
  std::setlocale(LC_MESSAGES, "C");
  FOldCurrent = QDir::currentPath();
  QVERIFY(QDir::setCurrent(FFolder.Folder()));
  QVERIFY(QDir(FFolder.Folder()).mkdir(QStringLiteral("folder")));
  QCOMPARE(::mkfifo(QFile::encodeName(FFolder.Path(QStringLiteral("fifo"))).constData(), 0600), 0);
  QVERIFY(QFile::link(QStringLiteral("nowhere"), FFolder.Path(QStringLiteral("dangling"))));
}

void TestFileStream::cleanupTestCase() { QDir::setCurrent(FOldCurrent); }

void TestFileStream::openErrors_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");
  const QString Folder = QDir(FFolder.Folder()).canonicalPath();
  const auto Message = [](const QString& Name, const char* Reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(Name, QLatin1String(Reason));
  };
  const char* NotRegular = "Not a regular file or block device";
  QTest::newRow("missing") << "missing.bin" << Message(Folder + "/missing.bin", "No such file or directory");
  QTest::newRow("dots cleaned") << "./folder/../missing.bin"
                                << Message(Folder + "/missing.bin", "No such file or directory");
  QTest::newRow("symbolic link kept as named")
      << "dangling" << Message(Folder + "/dangling", "No such file or directory");
  QTest::newRow("empty name") << "" << Message("", "No such file or directory");
  QTest::newRow("directory") << "folder" << Message(Folder + "/folder", "Is a directory");
  QTest::newRow("FIFO without a writer") << "fifo" << Message(Folder + "/fifo", NotRegular);
  QTest::newRow("character device") << "/dev/null" << Message("/dev/null", NotRegular);
  QTest::newRow("quotes and blanks in the name")
      << "a \"b\" c" << Message(Folder + "/a \"b\" c", "No such file or directory");
}

void TestFileStream::openErrors() {
  QFETCH(QString, name);
  QFETCH(QString, message);
  try {
    TFileStream Stream(name);
    QFAIL("opened");
  } catch (const EFOpenError& E) {
    QCOMPARE(E.Message(), message);
  }
}

void TestFileStream::readsASmallFileInPieces() {
  QByteArray Data(100000, Qt::Uninitialized);
  for (int I = 0; I < Data.size(); ++I) Data[I] = char(I * 7 + I / 251);
  FFolder.Write(QStringLiteral("small.bin"), Data);

  TFileStream Stream(QStringLiteral("./small.bin"));
  QCOMPARE(Stream.FileName(), QDir(FFolder.Folder()).canonicalPath() + QStringLiteral("/small.bin"));
  QCOMPARE(Stream.Size(), int64_t(Data.size()));
  QByteArray Read;
  char Buffer[65536];
  QList<int64_t> Pieces;
  for (int64_t Length; (Length = Stream.Read(Buffer, sizeof Buffer)) > 0;) {
    Pieces << Length;
    Read.append(Buffer, Length);
  }
  QCOMPARE(Pieces, (QList<int64_t>{65536, 100000 - 65536}));
  QCOMPARE(Read, Data);
  QCOMPARE(Stream.Read(Buffer, sizeof Buffer), int64_t(0));
  QCOMPARE(Stream.Read(Buffer, 0), int64_t(0));
}

void TestFileStream::emptyFileHasSizeZero() {
  FFolder.Write(QStringLiteral("empty.bin"), QByteArray());
  TFileStream Stream(QStringLiteral("empty.bin"));
  QCOMPARE(Stream.Size(), int64_t(0));
  char Buffer[16];
  QCOMPARE(Stream.Read(Buffer, sizeof Buffer), int64_t(0));
}

void TestFileStream::sizeBeyond4GiB() {
  const int64_t Size = int64_t(5) << 30;
  QFile File(FFolder.Path(QStringLiteral("sparse.bin")));
  QVERIFY(File.open(QIODevice::WriteOnly));
  if (!File.resize(Size)) QSKIP("the temporary folder's file system has no room for a sparse 5 GiB file");
  File.close();

  TFileStream Stream(File.fileName());
  QCOMPARE(Stream.Size(), Size);
  char Buffer[4096];
  QCOMPARE(Stream.Read(Buffer, sizeof Buffer), int64_t(sizeof Buffer));
  QCOMPARE(QByteArray(Buffer, sizeof Buffer), QByteArray(sizeof Buffer, '\0'));
  File.remove();
}

void TestFileStream::blockDeviceIsReadByItsSize() {
  // Any block device this user may open; the kernel states its size in 512-byte sectors.
  const QStringList Devices = QDir(QStringLiteral("/sys/class/block")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& Name : Devices) {
    const QString Device = QStringLiteral("/dev/") + Name;
    if (::access(QFile::encodeName(Device).constData(), R_OK) != 0) continue;
    QFile Sectors(QStringLiteral("/sys/class/block/%1/size").arg(Name));
    if (!Sectors.open(QIODevice::ReadOnly)) continue;
    const int64_t Expected = Sectors.readAll().trimmed().toLongLong() * 512;
    if (Expected == 0) continue;  // an unattached loop device proves nothing
    int64_t Size;
    try {
      Size = TFileStream(Device).Size();
    } catch (const EFOpenError&) {
      continue;  // a container may deny the device despite its permissions
    }
    QCOMPARE(Size, Expected);
    return;
  }
  QSKIP("no block device of some size that this process may open");
}

void TestFileStream::readErrorNamesTheFile() {
  // The first page of the process's own memory is never mapped: reading it fails with EIO.
  TFileStream Stream(QStringLiteral("/proc/self/mem"));
  char Buffer[16];
  try {
    Stream.Read(Buffer, sizeof Buffer);
    QFAIL("read succeeded");
  } catch (const EReadError& E) {
    QCOMPARE(E.Message(), QStringLiteral("Cannot read file \"/proc/self/mem\". Input/output error"));
  }
}

QTEST_GUILESS_MAIN(TestFileStream)
#include "tst_filestream.moc"
