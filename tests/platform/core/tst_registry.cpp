#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "regfile.h"
#include "registry.h"
#include "testfiles.h"

namespace {

const QString ProgramKey = QStringLiteral("\\Software\\Quenlar\\dulo");

// Everything in the store folder, name -> content, to show that nothing changed.
QMap<QString, QByteArray> FolderContents(const QString& Folder) {
  QMap<QString, QByteArray> Contents;
  for (const QString& Name : QDir(Folder).entryList(QDir::Files | QDir::Hidden))
    Contents[Name] = ReadFileBytes(Folder + u'/' + Name);
  return Contents;
}

// The file's identity: a commit replaces the file, so a new one means a write.
ino_t Inode(const QString& FileName) {
  struct stat Info {};
  return ::stat(QFile::encodeName(FileName).constData(), &Info) == 0 ? Info.st_ino : 0;
}

#define VERIFY_RAISES(Statement, Text)                          \
  do {                                                          \
    bool Raised = false;                                        \
    try {                                                       \
      Statement;                                                \
    } catch (const ERegistryException& Error) {                 \
      Raised = true;                                            \
      QCOMPARE(Error.Message(), QString(Text));                 \
    }                                                           \
    QVERIFY2(Raised, "no ERegistryException from " #Statement); \
  } while (false)

}  // namespace

class TestRegistry : public QObject {
  Q_OBJECT

  std::unique_ptr<TSettingsFolder> FSettings;
  QString FFolder, FFile;

  // The store as a first save leaves it: the program's key with "Top" = 1.
  static void WriteStoreWithOneValue() {
    TRegistry Store;
    if (!Store.OpenKey(ProgramKey, true)) qFatal("cannot open the program's key");
    Store.WriteInteger(QStringLiteral("Top"), 1);
  }

 private slots:
  void init() {
    FSettings = std::make_unique<TSettingsFolder>();
    FFolder = FSettings->StoreFolder();
    FFile = FSettings->StoreFile();
  }
  void cleanup() { FSettings.reset(); }

  void storeLocation() {
    QCOMPARE(TRegistry::StoreFileName(), FFile);
    WriteStoreWithOneValue();
    // A folder and a file for this user only.
    QCOMPARE(QFileInfo(FSettings->ConfigFolder()).permissions() & 0x0077, 0);
    QCOMPARE(QFileInfo(FFolder).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                   QFileDevice::WriteUser | QFileDevice::ExeUser);
    QCOMPARE(QFileInfo(FFile).permissions(),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QVERIFY(ReadFileBytes(FFile).startsWith(QByteArray(RegFileHeader) + '\n'));
    // A relative XDG_CONFIG_HOME is to be ignored.
    const QByteArray Home = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", "relative/config");
    qputenv("HOME", QFile::encodeName(FSettings->Home()));
    QCOMPARE(TRegistry::StoreFileName(), FSettings->Home() + QStringLiteral("/.config/Quenlar/settings.reg"));
    qputenv("HOME", Home);
  }

  void valuesOfEachType() {
    {
      TRegistry Store;
      QVERIFY(!Store.OpenKeyReadOnly(ProgramKey));  // nothing stored yet
      QVERIFY(Store.OpenKey(ProgramKey, true));
      QCOMPARE(Store.CurrentPath(), QStringLiteral("Software\\Quenlar\\dulo"));
      Store.WriteInteger(QStringLiteral("Top"), -42);
      Store.WriteInteger(QStringLiteral("Min"), INT32_MIN);
      Store.WriteInteger(QStringLiteral("Max"), INT32_MAX);
      Store.WriteBool(QStringLiteral("CRC32"), true);
      Store.WriteBool(QStringLiteral("MD5"), false);
      Store.WriteString(QStringLiteral("Text"), QStringLiteral(" a \"file\"\nname\\ ä "));
      Store.WriteString(QString(), QStringLiteral("unnamed"));
    }
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(ProgramKey));
    QCOMPARE(Store.ReadInteger(QStringLiteral("top")), -42);  // names match in any case
    QCOMPARE(Store.ReadInteger(QStringLiteral("Min")), INT32_MIN);
    QCOMPARE(Store.ReadInteger(QStringLiteral("Max")), INT32_MAX);
    QCOMPARE(Store.ReadBool(QStringLiteral("CRC32")), true);
    QCOMPARE(Store.ReadBool(QStringLiteral("MD5")), false);
    QCOMPARE(Store.ReadInteger(QStringLiteral("CRC32")), 1);
    QCOMPARE(Store.ReadString(QStringLiteral("Text")), QStringLiteral(" a \"file\"\nname\\ ä "));
    QCOMPARE(Store.ReadString(QString()), QStringLiteral("unnamed"));
    QVERIFY(Store.ValueExists(QString()));
    QVERIFY(!Store.ValueExists(QStringLiteral("Missing")));
    QCOMPARE(Store.ReadString(QStringLiteral("Missing")), QString());
    VERIFY_RAISES(Store.ReadInteger(QStringLiteral("Missing")), "Failed to get data for 'Missing'");
    VERIFY_RAISES(Store.ReadBool(QStringLiteral("Missing")), "Failed to get data for 'Missing'");
    QStringList Names;
    Store.GetValueNames(Names);
    QCOMPARE(Names, (QStringList{"Top", "Min", "Max", "CRC32", "MD5", "Text", ""}));
  }

  // A hand-edited store: any nonzero integer is true, expandable text reads
  // as stored, and types that cannot be read as asked say so.
  void handWrittenTypes_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Read");    // "integer", "bool" or "string"
    QTest::addColumn<QString>("Result");  // the value, or the error
    QTest::newRow("text read as integer") << "Top"
                                          << "integer"
                                          << "Invalid data type for 'Top'";
    QTest::newRow("text read as bool") << "Top"
                                       << "bool"
                                       << "Invalid data type for 'Top'";
    QTest::newRow("integer read as text") << "State"
                                          << "string"
                                          << "Invalid data type for 'State'";
    QTest::newRow("binary read as text") << "Data"
                                         << "string"
                                         << "Invalid data type for 'Data'";
    QTest::newRow("binary read as integer") << "Data"
                                            << "integer"
                                            << "Invalid data type for 'Data'";
    QTest::newRow("expandable read as integer") << "Path"
                                                << "integer"
                                                << "Invalid data type for 'Path'";
    QTest::newRow("expandable read as text") << "Path"
                                             << "string"
                                             << "$HOME/x %TEMP%";
    QTest::newRow("nonzero is true") << "CRC32"
                                     << "bool"
                                     << "true";
    QTest::newRow("short dword") << "State"
                                 << "integer"
                                 << "2";
  }
  void handWrittenTypes() {
    QFETCH(QString, Name);
    QFETCH(QString, Read);
    QFETCH(QString, Result);
    WriteFileBytes(FFile, QByteArray(RegFileHeader) +
                              "\n[software\\QUENLAR\\Dulo]\n\"Top\"=\"100\"\n\"State\"=dword:2\n\"Data\"=hex:01,02\n"
                              "\"Path\"=str(2):\"$HOME/x %TEMP%\"\n\"CRC32\"=dword:00000005\n");
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(ProgramKey));
    QCOMPARE(Store.CurrentPath(), QStringLiteral("software\\QUENLAR\\Dulo"));  // the stored spelling
    QString Got;
    try {
      if (Read == u"integer") Got = QString::number(Store.ReadInteger(Name));
      if (Read == u"bool") Got = Store.ReadBool(Name) ? QStringLiteral("true") : QStringLiteral("false");
      if (Read == u"string") Got = Store.ReadString(Name);
    } catch (const ERegistryException& Error) {
      Got = Error.Message();
    }
    QCOMPARE(Got, Result);
  }

  // Enumeration follows line order: new values at the end, overwrites in
  // place, deletes remove the line. Twelve history entries stay in order.
  void enumerationOrder() {
    TRegistry Store;
    QVERIFY(Store.OpenKey(ProgramKey + QStringLiteral("\\FileName"), true));
    Store.WriteString(QString(), QStringLiteral("current"));
    for (int I = 0; I < 12; ++I) Store.WriteString(QString::number(I), QStringLiteral("file %1").arg(I));
    Store.WriteString(QStringLiteral("3"), QStringLiteral("file three"));
    QVERIFY(Store.DeleteValue(QStringLiteral("5")));
    QVERIFY(!Store.DeleteValue(QStringLiteral("5")));
    QVERIFY(!Store.DeleteValue(QStringLiteral("never")));
    Store.WriteString(QStringLiteral("5"), QStringLiteral("file 5 again"));

    TRegistry Fresh;
    QVERIFY(Fresh.OpenKeyReadOnly(ProgramKey + QStringLiteral("\\filename")));
    QStringList Names;
    Fresh.GetValueNames(Names);
    QCOMPARE(Names, (QStringList{"", "0", "1", "2", "3", "4", "6", "7", "8", "9", "10", "11", "5"}));
    QCOMPARE(Fresh.ReadString(QStringLiteral("3")), QStringLiteral("file three"));
    QCOMPARE(Fresh.ReadString(QStringLiteral("11")), QStringLiteral("file 11"));
    // The history's save pass: deleting every listed value empties the key.
    for (const QString& Name : Names) QVERIFY(Store.DeleteValue(Name));
    Store.GetValueNames(Names);
    QVERIFY(Names.isEmpty());
    QVERIFY(ReadFileBytes(FFile).endsWith("[Software\\Quenlar\\dulo\\FileName]\n"));
  }

  void keyPaths() {
    TRegistry Store;
    QVERIFY(Store.OpenKey(ProgramKey, true));
    QVERIFY(Store.OpenKey(QStringLiteral("FileName"), true));  // relative to the open key
    QCOMPARE(Store.CurrentPath(), QStringLiteral("Software\\Quenlar\\dulo\\FileName"));
    Store.WriteString(QStringLiteral("0"), QStringLiteral("x"));
    QVERIFY(Store.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\quenlar")));  // an ancestor exists too
    QCOMPARE(Store.CurrentPath(), QStringLiteral("Software\\Quenlar"));
    QVERIFY(Store.OpenKeyReadOnly(QStringLiteral("DULO\\filename")));
    QCOMPARE(Store.CurrentPath(), QStringLiteral("Software\\Quenlar\\dulo\\FileName"));
    QCOMPARE(Store.ReadString(QStringLiteral("0")), QStringLiteral("x"));
    QVERIFY(!Store.OpenKeyReadOnly(QStringLiteral("\\Software\\Other")));
    QCOMPARE(Store.CurrentPath(), QStringLiteral("Software\\Quenlar\\dulo\\FileName"));  // a failed open keeps the key
    QVERIFY(!Store.OpenKey(QStringLiteral("\\Software\\bad\nname"), true));
    Store.CloseKey();
    QCOMPARE(Store.CurrentPath(), QString());
    QVERIFY(!Store.ValueExists(QStringLiteral("0")));
  }

  void writesThatAreRefused() {
    WriteStoreWithOneValue();
    const QByteArray Before = ReadFileBytes(FFile);
    TRegistry Store;
    VERIFY_RAISES(Store.WriteInteger(QStringLiteral("Top"), 2), "Failed to set data for 'Top'");  // no key open
    QVERIFY(Store.OpenKeyReadOnly(ProgramKey));
    VERIFY_RAISES(Store.WriteInteger(QStringLiteral("Top"), 2), "Failed to set data for 'Top'");
    VERIFY_RAISES(Store.WriteString(QString(), QStringLiteral("x")), "Failed to set data for ''");
    VERIFY_RAISES(Store.WriteBool(QStringLiteral("MD5"), true), "Failed to set data for 'MD5'");
    QVERIFY(!Store.DeleteValue(QStringLiteral("Top")));
    QCOMPARE(ReadFileBytes(FFile), Before);
  }

  // Two accessors in one process: each applies only its own change to the
  // store as it is now, so neither undoes the other's.
  void accessorsDoNotUndoEachOther() {
    TRegistry First, Second;
    QVERIFY(First.OpenKey(ProgramKey, true));
    QVERIFY(Second.OpenKey(ProgramKey, true));
    First.WriteInteger(QStringLiteral("Top"), 1);
    Second.WriteInteger(QStringLiteral("Left"), 2);
    First.DeleteValue(QStringLiteral("Missing"));
    TRegistry Reader;
    QVERIFY(Reader.OpenKeyReadOnly(ProgramKey));
    QCOMPARE(Reader.ReadInteger(QStringLiteral("Top")), 1);
    QCOMPARE(Reader.ReadInteger(QStringLiteral("Left")), 2);
  }

  // A transaction stages its writes, deletes and new keys, and its reads see
  // them; the file changes only at EndUpdate, once, keeping what another
  // accessor wrote since this one read the store.
  void transactionCommitsWhatItStaged() {
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(ProgramKey, true));
      Store.WriteInteger(QStringLiteral("Top"), 1);
      Store.WriteInteger(QStringLiteral("Left"), 2);
    }
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(ProgramKey));
    {
      TRegistry Other;  // after this accessor's read
      QVERIFY(Other.OpenKey(ProgramKey, true));
      Other.WriteInteger(QStringLiteral("Width"), 3);
    }
    const QByteArray Before = ReadFileBytes(FFile);
    Store.BeginUpdate();
    QVERIFY(Store.InUpdate());
    QVERIFY(Store.OpenKey(ProgramKey + QStringLiteral("\\FileName"), true));
    Store.WriteString(QStringLiteral("0"), QStringLiteral("/data/a.iso"));
    QVERIFY(Store.OpenKey(ProgramKey, true));
    Store.WriteInteger(QStringLiteral("Top"), 5);
    QVERIFY(Store.DeleteValue(QStringLiteral("Left")));
    QCOMPARE(Store.ReadInteger(QStringLiteral("Top")), 5);
    QVERIFY(!Store.ValueExists(QStringLiteral("Left")));
    QCOMPARE(Store.ReadInteger(QStringLiteral("Width")), 3);
    QVERIFY(Store.OpenKeyReadOnly(QStringLiteral("FileName")));
    QCOMPARE(Store.ReadString(QStringLiteral("0")), QStringLiteral("/data/a.iso"));
    QCOMPARE(ReadFileBytes(FFile), Before);
    {
      TRegistry Reader;
      QVERIFY(!Reader.OpenKeyReadOnly(ProgramKey + QStringLiteral("\\FileName")));
    }
    Store.EndUpdate();
    QVERIFY(!Store.InUpdate());
    TRegistry Reader;
    QVERIFY(Reader.OpenKeyReadOnly(ProgramKey));
    QStringList Names;
    Reader.GetValueNames(Names);
    QCOMPARE(Names, (QStringList{"Top", "Width"}));
    QCOMPARE(Reader.ReadInteger(QStringLiteral("Top")), 5);
    QCOMPARE(Reader.ReadInteger(QStringLiteral("Width")), 3);
    QVERIFY(Reader.OpenKeyReadOnly(QStringLiteral("FileName")));
    QCOMPARE(Reader.ReadString(QStringLiteral("0")), QStringLiteral("/data/a.iso"));

    // A transaction that leaves the store as it was writes nothing.
    const ino_t Written = Inode(FFile);
    Store.BeginUpdate();
    QVERIFY(Store.OpenKey(ProgramKey, true));
    Store.WriteInteger(QStringLiteral("Top"), 5);
    Store.WriteInteger(QStringLiteral("Width"), 4);
    Store.WriteInteger(QStringLiteral("Width"), 3);
    Store.EndUpdate();
    QCOMPARE(Inode(FFile), Written);
  }

  // Left by an error, cancelled, or freed with the accessor, a transaction
  // commits nothing, and what it staged is gone from the reads too. Nested
  // ones commit with the outermost.
  void transactionLeftUncommitted() {
    WriteStoreWithOneValue();
    const QByteArray Before = ReadFileBytes(FFile);
    TRegistry Store;
    QVERIFY(Store.OpenKey(ProgramKey, true));
    try {
      TRegistryUpdate Update(Store);
      Store.WriteInteger(QStringLiteral("Top"), 2);
      {
        TRegistryUpdate Inner(Store);
        Store.WriteInteger(QStringLiteral("Left"), 3);
        Inner.Commit();
      }
      QCOMPARE(ReadFileBytes(FFile), Before);
      throw ERegistryException(QStringLiteral("cut short"));
    } catch (const ERegistryException&) {
    }
    QVERIFY(!Store.InUpdate());
    QCOMPARE(Store.ReadInteger(QStringLiteral("Top")), 1);
    QVERIFY(!Store.ValueExists(QStringLiteral("Left")));

    Store.BeginUpdate();
    Store.WriteInteger(QStringLiteral("Top"), 9);
    Store.CancelUpdate();
    Store.EndUpdate();  // nothing open: nothing to do
    QCOMPARE(Store.ReadInteger(QStringLiteral("Top")), 1);
    {
      TRegistry Freed;
      Freed.BeginUpdate();
      QVERIFY(Freed.OpenKey(ProgramKey, true));
      Freed.WriteInteger(QStringLiteral("Top"), 8);
    }
    QCOMPARE(ReadFileBytes(FFile), Before);
    // Each of them let go of the lock: a write goes through at once.
    QElapsedTimer Clock;
    Clock.start();
    Store.WriteInteger(QStringLiteral("Top"), 4);
    QVERIFY(Clock.elapsed() < 5000);
    TRegistry Reader;
    QVERIFY(Reader.OpenKeyReadOnly(ProgramKey));
    QCOMPARE(Reader.ReadInteger(QStringLiteral("Top")), 4);
  }

  // A store that could not be read whole is kept, byte for byte, before the
  // next commit writes over it, under the name the accessor gave when it read.
  void keptAsideAsAsked() {
    WriteFileBytes(FFile, QByteArray(RegFileHeader) + "\n[Software\\Quenlar\\dulo]\n\"Top\"=hex:01\n\"SHA\"=dword:0\n");
    const QByteArray Before = ReadFileBytes(FFile);
    QString KeptAs;
    {
      TRegistry Reader;
      QVERIFY(Reader.OpenKeyReadOnly(ProgramKey));
      KeptAs = Reader.KeepAsideName();
    }
    QVERIFY2(KeptAs.startsWith(FFile + QStringLiteral(".damaged-")), qPrintable(KeptAs));
    TRegistry Store;
    Store.KeepAside();
    QVERIFY(Store.OpenKey(ProgramKey, true));
    QVERIFY(!QFileInfo::exists(KeptAs));
    Store.WriteInteger(QStringLiteral("Top"), 7);
    QCOMPARE(ReadFileBytes(KeptAs), Before);
    QCOMPARE(Store.DamageNotice(), QStringLiteral("The settings file \"%1\" could not be read whole. It was kept as "
                                                  "\"%2\" and a new one was written")
                                       .arg(FFile, KeptAs));
    Store.WriteInteger(QStringLiteral("Left"), 7);  // once
    QCOMPARE(QDir(FFolder).entryList({QStringLiteral("settings.reg.damaged-*")}, QDir::Files).size(), 1);
    QCOMPARE(Store.ReadInteger(QStringLiteral("SHA")), 0);
  }

  void linkedStore_data() {
    QTest::addColumn<bool>("Relative");
    QTest::newRow("absolute link") << false;
    QTest::newRow("relative link") << true;
  }
  // A store kept elsewhere through a symbolic link, in folders whose names
  // hold %1 and %2: the messages name the paths as they are, the save
  // replaces the link's target and the link stays, and the damaged target is
  // kept beside the link.
  void linkedStore() {
    QFETCH(bool, Relative);
    FSettings.reset();  // first: it puts back the variable as it found it
    FSettings = std::make_unique<TSettingsFolder>(QStringLiteral("config %1%2"));
    FFolder = FSettings->StoreFolder();
    FFile = FSettings->StoreFile();
    const QString Target = FSettings->Home() + QStringLiteral("/synced %2%1/ombrisk.reg");
    const QByteArray Damaged = ReadTestData(QStringLiteral("registry/cut.reg"));
    WriteFileBytes(Target, Damaged);
    QVERIFY(QDir().mkpath(FFolder));
    const QString Link = Relative ? QStringLiteral("../../synced %2%1/ombrisk.reg") : Target;
    QCOMPARE(symlink(QFile::encodeName(Link).constData(), QFile::encodeName(FFile).constData()), 0);

    QString Message;
    {
      TRegistry Store;
      QVERIFY(Store.OpenKeyReadOnly(ProgramKey));
      Message = Store.LoadNotice();
    }
    QVERIFY2(Message.startsWith(QStringLiteral("The settings file \"") + FFile +
                                QStringLiteral("\" is damaged: line 6 could not be read (")),
             qPrintable(Message));
    const QString KeptAs = Message.section(u'"', 3, 3);
    QVERIFY2(KeptAs.startsWith(FFile + QStringLiteral(".damaged-")), qPrintable(Message));
    {
      TRegistry Store;
      TRegistryUpdate Update(Store);
      QVERIFY(Store.OpenKey(ProgramKey, true));
      Store.WriteInteger(QStringLiteral("Top"), 7);
      Update.Commit();
      QVERIFY2(Store.DamageNotice().startsWith(QStringLiteral("The settings file \"") + FFile +
                                               QStringLiteral("\" was damaged: line 6 could not be read (")),
               qPrintable(Store.DamageNotice()));
      QVERIFY2(Store.DamageNotice().contains(KeptAs), qPrintable(Store.DamageNotice()));
    }
    QCOMPARE(QFile::symLinkTarget(FFile), Target);
    QCOMPARE(QFileInfo(FFile).isSymLink(), true);
    QCOMPARE(ReadFileBytes(KeptAs), Damaged);
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(ProgramKey));
    QCOMPARE(Store.ReadInteger(QStringLiteral("Top")), 7);
    QCOMPARE(Store.ReadInteger(QStringLiteral("Left")), -100);  // salvaged
    QVERIFY(ReadFileBytes(Target).contains("\"Top\"=dword:00000007"));
    for (const QString& Folder : {FFolder, QFileInfo(Target).absolutePath()})
      QCOMPARE(QDir(Folder).entryList({QStringLiteral(".dulo-*")}, QDir::Files | QDir::Hidden), QStringList());
  }

  void damagedLines_data() {
    QTest::addColumn<QString>("Damage");  // the text that takes the place of line Line
    QTest::addColumn<int>("Line");
    QTest::addColumn<QString>("Lost");         // how the notice counts the lines not read
    QTest::addColumn<QStringList>("Main");     // the values of the program's key that load
    QTest::addColumn<QStringList>("History");  // those of its FileName key
    // The values under a key line that cannot be read have no key that is known.
    QTest::newRow("key line") << "[Software\\Quenlar\\dulo" << 3
                              << "4 lines could not be read, the first of them line 3" << QStringList{}
                              << QStringList{"0", "1"};
    QTest::newRow("value line") << "\"Left\"==dword:1" << 5 << "line 5 could not be read" << QStringList{"Top", "Width"}
                                << QStringList{"0", "1"};
    QTest::newRow("last line") << "\"1\"=\"/data/b" << 10 << "line 10 could not be read"
                               << QStringList{"Top", "Left", "Width"} << QStringList{"0"};
  }
  // A store with a damaged line: every other value loads and the user is
  // told how many lines could not be read; the file is left as it is until
  // the next save keeps it, byte for byte, where the notice said, and writes
  // the values that could be read together with the new one.
  void damagedLines() {
    QFETCH(QString, Damage);
    QFETCH(int, Line);
    QFETCH(QString, Lost);
    QFETCH(QStringList, Main);
    QFETCH(QStringList, History);
    QByteArray Data = QByteArray(RegFileHeader) +
                      "\n\n[Software\\Quenlar\\dulo]\n\"Top\"=dword:00000001\n\"Left\"=dword:00000002\n"
                      "\"Width\"=dword:00000003\n\n[Software\\Quenlar\\dulo\\FileName]\n\"0\"=\"/data/a\"\n"
                      "\"1\"=\"/data/b\"\n";
    QList<QByteArray> Lines = Data.split('\n');
    Lines[Line - 1] = Damage.toUtf8();
    Data = Lines.join('\n');
    if (Line == Lines.size() - 1) Data.chop(1);  // cut short: the last line's end is missing too
    WriteFileBytes(FFile, Data);

    const auto Names = [](TRegistry& Store, const QString& Path) {
      QStringList List;
      if (Store.OpenKeyReadOnly(Path)) Store.GetValueNames(List);
      return List;
    };
    QString KeptAs;
    {
      TRegistry Store;
      QCOMPARE(Names(Store, ProgramKey), Main);
      QCOMPARE(Names(Store, ProgramKey + QStringLiteral("\\FileName")), History);
      const QString Notice = Store.LoadNotice();
      QVERIFY2(Notice.startsWith(QStringLiteral("The settings file \"%1\" is damaged: %2 (").arg(FFile, Lost)),
               qPrintable(Notice));
      KeptAs = Notice.section(u'"', 3, 3);
      QVERIFY2(KeptAs.startsWith(FFile + QStringLiteral(".damaged-")), qPrintable(Notice));
      QVERIFY(Notice.endsWith(QStringLiteral("and writes a new one with the values that could be read")));
    }
    QCOMPARE(ReadFileBytes(FFile), Data);
    QVERIFY(!QFileInfo::exists(KeptAs));
    {
      TRegistry Store;
      TRegistryUpdate Update(Store);
      QVERIFY(Store.OpenKey(ProgramKey, true));
      Store.WriteInteger(QStringLiteral("State"), 0);
      Update.Commit();
      QVERIFY2(Store.DamageNotice().contains(KeptAs), qPrintable(Store.DamageNotice()));
    }
    QCOMPARE(ReadFileBytes(KeptAs), Data);
    TRegistry Store;
    QCOMPARE(Names(Store, ProgramKey), Main + QStringList{"State"});
    QCOMPARE(Names(Store, ProgramKey + QStringLiteral("\\FileName")), History);
    for (const QString& Name : History)
      QCOMPARE(Store.ReadString(Name), Name == u"0" ? QStringLiteral("/data/a") : QStringLiteral("/data/b"));
    QVERIFY(Store.LoadNotice().isEmpty());
  }

  void notAStore_data() {
    QTest::addColumn<QByteArray>("Data");
    QTest::addColumn<bool>("OtherFileSystem");  // the store a link to a file where no hard link can reach
    QTest::newRow("empty file") << ReadTestData(QStringLiteral("registry/empty.reg")) << false;
    QTest::newRow("binary") << RandomBytes(100000, 2) << false;
    // Past the size limit a read stops: the copy is made from the file itself.
    const QByteArray Huge = QByteArray(RegFileHeader) + '\n' + RandomBytes(RegFileMaxSize + 1024 * 1024, 3);
    QTest::newRow("larger than the limit") << Huge << false;
    QTest::newRow("larger than the limit, copied") << Huge << true;
  }
  // A file that is not a store at all: loading names the file and changes
  // nothing; the next save keeps it whole where the message said.
  void notAStore() {
    QFETCH(QByteArray, Data);
    QFETCH(bool, OtherFileSystem);
    QString Target = FFile;
    std::unique_ptr<QTemporaryDir> Elsewhere;
    if (OtherFileSystem) {
      Elsewhere = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tst_registry-XXXXXX"));
      struct stat Here {
      }, There{};
      if (!Elsewhere->isValid() || ::stat(QFile::encodeName(FSettings->Home()), &Here) != 0 ||
          ::stat(QFile::encodeName(Elsewhere->path()), &There) != 0 || Here.st_dev == There.st_dev)
        QSKIP("no second file system at /dev/shm");
      Target = Elsewhere->filePath(QStringLiteral("ombrisk.reg"));
      QVERIFY(QDir().mkpath(FFolder));
      QCOMPARE(symlink(QFile::encodeName(Target).constData(), QFile::encodeName(FFile).constData()), 0);
    }
    WriteFileBytes(Target, Data);
    QString Message;
    {
      TRegistry Store;
      try {
        Store.OpenKeyReadOnly(ProgramKey);
      } catch (const ERegistryException& Error) {
        Message = Error.Message();
      }
      QVERIFY2(Message.startsWith(QStringLiteral("The settings file \"%1\" is damaged at line 1: ").arg(FFile)),
               qPrintable(Message));
      VERIFY_RAISES(Store.OpenKey(ProgramKey, false), Message);
    }
    QVERIFY(ReadFileBytes(Target) == Data);

    const QString KeptAs = Message.section(QStringLiteral("keeps it as \""), 1).section(u'"', 0, 0);
    QVERIFY2(KeptAs.startsWith(FFile + QStringLiteral(".damaged-")), qPrintable(Message));
    QVERIFY(!QFileInfo::exists(KeptAs));
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(ProgramKey, true));
      Store.WriteInteger(QStringLiteral("Top"), 7);
      QVERIFY2(Store.DamageNotice().contains(KeptAs), qPrintable(Store.DamageNotice()));
    }
    QVERIFY(ReadFileBytes(KeptAs) == Data);
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(ProgramKey));
    QCOMPARE(Store.ReadInteger(QStringLiteral("Top")), 7);
    QVERIFY(Store.DamageNotice().isEmpty());
  }

  // A second damaged file is kept beside the first, never over it.
  void damagedTwice() {
    for (int Round = 0; Round < 2; ++Round) {
      WriteFileBytes(FFile, QByteArray("garbage ") + QByteArray::number(Round) + '\n');
      QFile File(FFile);
      QVERIFY(File.open(QIODevice::ReadWrite));
      QVERIFY(File.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000), QFileDevice::FileModificationTime));
      File.close();
      TRegistry Store;
      QVERIFY(Store.OpenKey(ProgramKey, true));
      Store.WriteInteger(QStringLiteral("Top"), Round);
    }
    const QStringList Kept =
        QDir(FFolder).entryList({QStringLiteral("settings.reg.damaged-*")}, QDir::Files, QDir::Name);
    QCOMPARE(Kept.size(), 2);
    QCOMPARE(ReadFileBytes(FFolder + u'/' + Kept[0]), QByteArray("garbage 0\n"));
    QCOMPARE(ReadFileBytes(FFolder + u'/' + Kept[1]), QByteArray("garbage 1\n"));
  }

  // A full disk, made real with a file size limit (which binds root too):
  // the write fails part way, is reported with the value's name, and leaves
  // the old file and nothing else behind.
  void fullDisk() {
    WriteStoreWithOneValue();
    const auto Before = FolderContents(FFolder);
    auto FullDisk = std::make_unique<TFileSizeLimit>(4096);
    QVERIFY(FullDisk->Active());
    QString Message;
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(ProgramKey, true));
      try {
        Store.WriteString(QStringLiteral("Big"), QString(8192, u'x'));
      } catch (const ERegistryException& Error) {
        Message = Error.Message();
      }
    }
    // A transaction's commit is refused with the name of its first value.
    QString CommitMessage;
    TRegistry Store;
    QVERIFY(Store.OpenKey(ProgramKey, true));
    Store.BeginUpdate();
    Store.WriteInteger(QStringLiteral("First"), 1);
    Store.WriteString(QStringLiteral("Big"), QString(8192, u'x'));
    try {
      Store.EndUpdate();
    } catch (const ERegistryException& Error) {
      CommitMessage = Error.Message();
    }
    FullDisk.reset();
    const QString Reason = QStringLiteral(". The settings were not saved to \"%1\": %2").arg(FFile, strerror(EFBIG));
    QCOMPARE(Message, QStringLiteral("Failed to set data for 'Big'") + Reason);
    QCOMPARE(CommitMessage, QStringLiteral("Failed to set data for 'First'") + Reason);
    QCOMPARE(FolderContents(FFolder), Before);
    QVERIFY(!Store.InUpdate());
    QVERIFY(!Store.ValueExists(QStringLiteral("First")));  // reads show the store as it is
  }

  // The settings folder cannot be made: where it should be is a file.
  void folderCannotBeMade() {
    WriteFileBytes(FSettings->ConfigFolder(), "a file, not a folder");
    TRegistry Store;
    QVERIFY(!Store.OpenKeyReadOnly(ProgramKey));
    QVERIFY(Store.OpenKey(ProgramKey, true));
    VERIFY_RAISES(Store.WriteInteger(QStringLiteral("Top"), 1),
                  QStringLiteral("Failed to set data for 'Top'. The settings were not saved to \"%1\": its folder "
                                 "\"%2\" cannot be made: %3")
                      .arg(FFile, FFolder, strerror(ENOTDIR)));
    QCOMPARE(ReadFileBytes(FSettings->ConfigFolder()), QByteArray("a file, not a folder"));
  }

  void storeInTheWay_data() {
    QTest::addColumn<QString>("Kind");
    QTest::addColumn<QString>("ReadReason");  // why loading fails; empty when the store just reads as missing
    QTest::addColumn<QString>("SaveReason");  // why the save is refused
    const auto Text = [](int Code) { return QString::fromLocal8Bit(strerror(Code)); };
    QTest::newRow("dangling link") << "dangling" << QString() << "it is a link to \"%1\": " + Text(ENOENT);
    QTest::newRow("folder in its place") << "folder" << Text(EISDIR) << Text(EISDIR);
    QTest::newRow("link loop") << "loop" << Text(ELOOP) << Text(ELOOP);
  }
  // What stands where the store should be: loading says why it cannot read
  // it, the refused save says why it was not saved, with the same cause when
  // it is the same, and what stands there is left as it is.
  void storeInTheWay() {
    QFETCH(QString, Kind);
    QFETCH(QString, ReadReason);
    QFETCH(QString, SaveReason);
    QVERIFY(QDir().mkpath(FFolder));
    const QString Gone = FSettings->Home() + QStringLiteral("/gone/ombrisk.reg");
    if (Kind == u"dangling")
      QCOMPARE(symlink(QFile::encodeName(Gone).constData(), QFile::encodeName(FFile).constData()), 0);
    if (Kind == u"folder") QVERIFY(QDir().mkdir(FFile));
    if (Kind == u"loop") QCOMPARE(symlink("settings.reg", QFile::encodeName(FFile).constData()), 0);
    SaveReason = SaveReason.arg(Gone);

    QString ReadCause;
    {
      TRegistry Store;
      if (ReadReason.isEmpty()) {
        QVERIFY(!Store.OpenKeyReadOnly(ProgramKey));
      } else {
        VERIFY_RAISES(Store.OpenKeyReadOnly(ProgramKey),
                      QStringLiteral("Cannot read the settings file \"%1\": %2. The settings cannot be saved until "
                                     "it can be read")
                          .arg(FFile, ReadReason));
        try {
          Store.OpenKeyReadOnly(ProgramKey);
        } catch (const ERegistryException& Error) {
          ReadCause = Error.Cause();
        }
        QCOMPARE(ReadCause, ReadReason);
      }
    }
    TRegistry Store;
    TRegistryUpdate Update(Store);
    QVERIFY(Store.OpenKey(ProgramKey, true));
    Store.WriteInteger(QStringLiteral("Top"), 1);
    QString SaveCause;
    VERIFY_RAISES(Update.Commit(),
                  QStringLiteral("Failed to set data for 'Top'. The settings were not saved to \"%1\": %2")
                      .arg(FFile, SaveReason));
    try {
      TRegistry Again;
      Again.OpenKey(ProgramKey, true);
      Again.WriteInteger(QStringLiteral("Top"), 1);
    } catch (const ERegistryException& Error) {
      SaveCause = Error.Cause();
    }
    QCOMPARE(SaveCause, SaveReason);
    QCOMPARE(QFileInfo(FFile).isSymLink(), Kind != u"folder");
    QCOMPARE(QFileInfo(FFile).isDir(), Kind == u"folder");
    QVERIFY(!QFileInfo::exists(Gone));
  }

  void readOnlyStore_data() {
    QTest::addColumn<bool>("Damaged");
    QTest::newRow("whole") << false;
    QTest::newRow("damaged") << true;  // not kept aside and replaced either
  }
  // A store its owner made read-only is read, said to be read-only, and never
  // replaced: every write is refused for that cause, and so is a commit that
  // only writes what is stored. The file keeps its mode.
  void readOnlyStore() {
    QFETCH(bool, Damaged);
    WriteStoreWithOneValue();
    if (Damaged) WriteFileBytes(FFile, ReadFileBytes(FFile) + "not a line of a store\n");
    QCOMPARE(chmod(QFile::encodeName(FFile), 0444), 0);
    const auto Before = FolderContents(FFolder);
    const QString Refused =
        QStringLiteral("Failed to set data for 'Top'. The settings were not saved to \"%1\": the file is read-only")
            .arg(FFile);
    {
      TRegistry Store;
      QVERIFY(Store.OpenKeyReadOnly(ProgramKey));
      QCOMPARE(Store.LoadNotice(), QStringLiteral("The settings file \"%1\" is read-only. The settings in it are "
                                                  "used, but changes to them will not be saved")
                                       .arg(FFile));
      QCOMPARE(Store.LoadNoticeCause(), QStringLiteral("the file is read-only"));
      QCOMPARE(Store.ReadInteger(QStringLiteral("Top")), 1);
      QVERIFY(Store.OpenKey(ProgramKey, true));
      VERIFY_RAISES(Store.WriteInteger(QStringLiteral("Top"), 2), Refused);
    }
    {
      TRegistry Store;
      Store.BeginUpdate();
      QVERIFY(Store.OpenKey(ProgramKey, true));
      Store.WriteInteger(QStringLiteral("Top"), 1);
      VERIFY_RAISES(Store.EndUpdate(), Refused);
      QVERIFY(!Store.InUpdate());
    }
    QCOMPARE(FolderContents(FFolder), Before);
    struct stat Info {};
    QCOMPARE(::stat(QFile::encodeName(FFile).constData(), &Info), 0);
    QCOMPARE(Info.st_mode & 07777, mode_t(0444));
  }

  void modeOfTheStore_data() {
    QTest::addColumn<int>("OldMode");  // -1: no store yet
    QTest::addColumn<int>("Expected");
    QTest::newRow("new") << -1 << 0600;
    QTest::newRow("group may read") << 0640 << 0640;
    QTest::newRow("others may read") << 0644 << 0644;
  }
  // A new store is private; a writable one that is replaced keeps its mode.
  void modeOfTheStore() {
    QFETCH(int, OldMode);
    QFETCH(int, Expected);
    const mode_t OldUmask = umask(022);
    if (OldMode >= 0) {
      WriteStoreWithOneValue();
      QCOMPARE(chmod(QFile::encodeName(FFile), mode_t(OldMode)), 0);
    }
    const ino_t Before = Inode(FFile);
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(ProgramKey, true));
      Store.WriteInteger(QStringLiteral("Top"), 2);
    }
    umask(OldUmask);
    QVERIFY(Inode(FFile) != Before);
    struct stat Info {};
    QCOMPARE(::stat(QFile::encodeName(FFile).constData(), &Info), 0);
    QCOMPARE(int(Info.st_mode & 07777), Expected);
  }

  // A store linked to a file of the longest name its folder takes is saved:
  // the temporary beside it has a short name of its own. Temporaries that a
  // writer which died left, under this name or the one earlier saves used,
  // go with the next save.
  void longestNameAndStaleTemporaries() {
    const QString Other = FSettings->Home() + QStringLiteral("/elsewhere");
    const QString Target = Other + u'/' + QString(251, u'n') + QStringLiteral(".reg");
    QCOMPARE(QFile::encodeName(QFileInfo(Target).fileName()).size(), 255);
    QVERIFY(QDir().mkpath(FFolder));
    QVERIFY(QDir().mkpath(Other));
    QCOMPARE(symlink(QFile::encodeName(Target).constData(), QFile::encodeName(FFile).constData()), 0);
    WriteFileBytes(Other + QStringLiteral("/.dulo-settings-Ab3dE9"), "left by a writer that died");
    WriteFileBytes(Other + u'/' + QString(200, u'n') + QStringLiteral(".new-AAAAAA"), "not a temporary of ours");
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(ProgramKey, true));
      Store.WriteInteger(QStringLiteral("Top"), 3);
    }
    QVERIFY(QFileInfo(FFile).isSymLink());
    QVERIFY(ReadFileBytes(Target).contains("\"Top\"=dword:00000003"));
    QCOMPARE(QDir(Other).entryList(QDir::Files | QDir::Hidden),
             QStringList({QString(200, u'n') + QStringLiteral(".new-AAAAAA"), QFileInfo(Target).fileName()}));
  }

  // A store that is another user's to write, in a folder that would let us
  // replace it, is read-only to us too.
  void storeNotOursToWrite() {
    if (geteuid() != 0) QSKIP("needs root, to write as another user");
    WriteStoreWithOneValue();
    for (const QString& Path : {FSettings->Home(), FSettings->ConfigFolder()})
      QCOMPARE(chmod(QFile::encodeName(Path), 0755), 0);
    QCOMPARE(chmod(QFile::encodeName(FFolder), 0777), 0);
    QCOMPARE(chmod(QFile::encodeName(FFile), 0644), 0);
    QCOMPARE(chmod(QFile::encodeName(FFile + QStringLiteral(".lock")), 0666), 0);
    const auto Before = FolderContents(FFolder);
    QProcess Child;
    Child.start(QStringLiteral(REGISTRY_HELPER),
                {QStringLiteral("write"), QStringLiteral("Top"), QStringLiteral("--drop-root")});
    QVERIFY(Child.waitForFinished(10000));
    QCOMPARE(Child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(Child.readAllStandardOutput()).trimmed(),
             QStringLiteral("error: Failed to set data for 'Top'. The settings were not saved to \"%1\": the file is "
                            "read-only")
                 .arg(FFile));
    QCOMPARE(FolderContents(FFolder), Before);
  }

  // A read-only settings folder. Root ignores permission bits, so as root the
  // write runs in a child process that gives up root first.
  void readOnlyFolder() {
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(ProgramKey, true));
      Store.WriteInteger(QStringLiteral("Top"), 5);  // the child writes 1
    }
    // Readable by the unprivileged child, writable by no one.
    for (const QString& Path : {FSettings->Home(), FSettings->ConfigFolder()})
      QCOMPARE(chmod(QFile::encodeName(Path), 0755), 0);
    QCOMPARE(chmod(QFile::encodeName(FFolder), 0555), 0);
    QCOMPARE(chmod(QFile::encodeName(FFile), 0666), 0);  // the folder alone says no
    QCOMPARE(chmod(QFile::encodeName(FFile + QStringLiteral(".lock")), 0666), 0);
    const auto Before = FolderContents(FFolder);
    // Value by value the first write is refused; in a transaction the commit,
    // naming its first value.
    for (const QString& Mode : {QStringLiteral("write"), QStringLiteral("update")}) {
      QProcess Child;
      Child.start(QStringLiteral(REGISTRY_HELPER),
                  {Mode, QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("--drop-root")});
      QVERIFY(Child.waitForFinished(10000));
      QCOMPARE(Child.exitCode(), 0);
      QCOMPARE(QString::fromUtf8(Child.readAllStandardOutput()).trimmed(),
               QStringLiteral("error: Failed to set data for 'Top'. The settings were not saved to \"%1\": %2")
                   .arg(FFile, strerror(EACCES)));
      QCOMPARE(FolderContents(FFolder), Before);
    }
    chmod(QFile::encodeName(FFolder), 0700);
  }
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
