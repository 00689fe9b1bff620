#include <sys/stat.h>

#include <QDir>
#include <QProcess>
#include <QTest>

#include "checklist.h"
#include "exceptions.h"
#include "testfiles.h"
#include "testkeyring.h"

namespace {

// Names a checksum file must carry as they are: blanks, a backslash, line
// breaks, a sub-folder given with "./".
const QStringList OddNames{"a b", "back\\slash", "new\nline", "cr\rx", "./sub/x", "plain.iso"};

// Runs a tool in Folder; its standard output, or a failed test.
QByteArray Tool(const QString& Folder, const QString& Program, const QStringList& Arguments, int* ExitCode = nullptr) {
  QProcess Process;
  Process.setWorkingDirectory(Folder);
  Process.start(Program, Arguments);
  if (!Process.waitForFinished(60000)) qFatal("%s did not finish", qPrintable(Program));
  if (ExitCode)
    *ExitCode = Process.exitCode();
  else if (Process.exitCode() != 0)
    qWarning("%s %s: %s", qPrintable(Program), qPrintable(Arguments.join(' ')), Process.readAllStandardError().data());
  return Process.readAllStandardOutput();
}

// The message of the error Action raises; empty for none.
template <class TAction>
QString ErrorOf(TAction&& Action) {
  try {
    Action();
  } catch (const Exception& Error) {
    return Error.Message();
  }
  return QString();
}

QStringList Entries(const TChecklist& List) {
  QStringList Lines;
  for (const TChecklistEntry& Entry : List.Entries)
    Lines
        << QStringLiteral("%1|%2|%3").arg(Entry.ListedName, Entry.Algorithm, QString::fromLatin1(Entry.Digest.toHex()));
  return Lines;
}

}  // namespace

class TestChecklist : public QObject {
  Q_OBJECT

  TTestKeyring FKeyring;  // before any check: GPGME reads GNUPGHOME once
  TTestFiles FFiles;

  // The odd names in a folder of their own, each holding its name.
  QString OddFolder() {
    const QString Folder = FFiles.Path("odd");
    for (const QString& Name : OddNames) WriteFileBytes(Folder + '/' + Name, Name.toUtf8());
    return Folder;
  }
  static QString Digest(const char* Algorithm, const QString& Folder, const QString& Name) {
    return OpenSSLDigestHex(Algorithm, ReadFileBytes(Folder + '/' + Name)).toLower();
  }

 private slots:
  // Files made by the real tools list every name as the tool wrote it, with
  // the algorithm its lines give.
  void readsWhatTheToolsWrite_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("sumsName");
    QTest::addColumn<QString>("algorithm");
    QTest::addColumn<QString>("reference");
    QTest::newRow("sha256sum") << "sha256sum" << QStringList{} << "SHA256SUMS"
                               << "SHA-256"
                               << "SHA256";
    QTest::newRow("sha256sum --tag") << "sha256sum" << QStringList{"--tag"} << "SHA256SUMS"
                                     << "SHA-256"
                                     << "SHA256";
    QTest::newRow("md5sum") << "md5sum" << QStringList{} << "MD5SUMS"
                            << "MD5"
                            << "MD5";
    QTest::newRow("sha1sum") << "sha1sum" << QStringList{} << "SHA1SUMS"
                             << "SHA-1"
                             << "SHA1";
    QTest::newRow("sha512sum") << "sha512sum" << QStringList{} << "SHA512SUMS"
                               << "SHA-512"
                               << "SHA512";
    QTest::newRow("b2sum, B2SUMS") << "b2sum" << QStringList{} << "B2SUMS"
                                   << "BLAKE2b"
                                   << "BLAKE2b512";
    QTest::newRow("b2sum --tag") << "b2sum" << QStringList{"--tag"} << "checksums"
                                 << "BLAKE2b"
                                 << "BLAKE2b512";
    QTest::newRow("rhash --sfv") << "rhash" << QStringList{"--sfv"} << "names.sfv"
                                 << "CRC32"
                                 << "";
  }
  void readsWhatTheToolsWrite() {
    QFETCH(QString, program);
    QFETCH(QStringList, options);
    QFETCH(QString, sumsName);
    QFETCH(QString, algorithm);
    QFETCH(QString, reference);
    const QString Folder = OddFolder();
    QStringList Names = OddNames;
    // rhash takes a backslash for a folder's, and writes no escapes.
    if (program == "rhash")
      Names.removeIf(
          [](const QString& Name) { return Name.contains('\n') || Name.contains('\r') || Name.contains('\\'); });
    const QString Sums = Folder + '/' + sumsName;
    WriteFileBytes(Sums, Tool(Folder, program, options + Names));
    const TChecklist List = ReadChecklist(Sums);
    QVERIFY2(List.Error.isEmpty(), qPrintable(List.Error));
    QCOMPARE(List.Folder, Folder);
    QCOMPARE(List.Signature.State, ssNotSigned);
    QStringList Expected;
    for (const QString& Name : Names) {
      // rhash writes the name without its "./".
      const QString Listed = program == "rhash" ? QString(Name).remove(QRegularExpression("^\\./")) : Name;
      const QString Hex = reference.isEmpty()
                              ? QString::fromLatin1(Tool(Folder, "rhash", {"--crc32", "--printf=%c", Name})).toLower()
                              : Digest(reference.toLatin1(), Folder, Name);
      Expected << QStringLiteral("%1|%2|%3").arg(Listed, algorithm, Hex);
    }
    QCOMPARE(Entries(List), Expected);
    for (const TChecklistEntry& Entry : List.Entries)
      QVERIFY(QFileInfo::exists(ListedFilePath(List.Folder, Entry.ListedName)));
    QCOMPARE(ListedFileCount(Sums), Names.size());
  }

  // A clear-signed file counts by what its signature covers; under a bad
  // signature its lines still name the files (to show them as failed).
  void signedChecksumFiles() {
    const QString Folder = FFiles.Path("signed");
    const QByteArray Lines =
        "5feceb66ffc86f38d952786c6d696c79c2dbc239dd4e91b46729d73a27fb57e9  zero\n"
        "6b86b273ff34fce19c6b804eff5a3f5747ada4ea2f1f1c1e1e1a1e1a1a1a1a1a  ./one\n";
    QByteArray Signed = FKeyring.Sign(TTestKeyring::Publisher, Lines, TTestKeyring::kfClear);
    // Lines after the armour are no part of what is signed.
    const QString Good = FFiles.Write("signed/good-SUMS", Signed + "\n" + QByteArray(64, 'e') + "  unsigned\n");
    TChecklist List = ReadChecklist(Good);
    QCOMPARE(List.Signature.State, ssValid);
    QCOMPARE(List.Entries.size(), size_t(2));
    QCOMPARE(List.Entries[1].ListedName, "./one");
    QCOMPARE(ListedFilePath(List.Folder, List.Entries[1].ListedName), Folder + "/one");

    Signed.replace("zero", "Zero");
    const QString Bad = FFiles.Write("signed/bad-SUMS", Signed);
    List = ReadChecklist(Bad);
    QCOMPARE(List.Signature.State, ssBad);
    QCOMPARE(List.Entries.size(), size_t(2));
    QCOMPARE(List.Entries[0].ListedName, "Zero");

    const QString Detached = FFiles.Write("signed/SHA256SUMS", Lines);
    FFiles.Write("signed/SHA256SUMS.gpg", FKeyring.Sign(TTestKeyring::Other, Lines, TTestKeyring::kfBinary));
    QCOMPARE(ReadChecklist(Detached).Signature.State, ssNotCertified);
  }

  void filesThatListNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::newRow("no checksum lines") << QByteArray("hello\nworld\n") << "lists no files";
    QTest::newRow("bare checksums only") << QByteArray(64, 'a') + "\n"
                                         << "lists no files";
    QTest::newRow("binary") << QByteArray(
                                   "\x7f"
                                   "ELF\0\0\0",
                                   7) +
                                   QByteArray(64, 'a') + "  x\n"
                            << "it is not a text file";
    QTest::newRow("not UTF-8") << QByteArray(64, 'a') + "  caf\xe9\n"
                               << "it is not a text file";
  }
  void filesThatListNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const QString Name = FFiles.Write("nothing", content);
    const TChecklist List = ReadChecklist(Name);
    QVERIFY2(List.Error.contains(error) && List.Error.contains("nothing"), qPrintable(List.Error));
    QVERIFY(List.Entries.empty());
    QCOMPARE(ListedFileCount(Name), 0);
  }

  void checksumFilesThatCannotBeRead() {
    QDir().mkpath(FFiles.Path("a folder"));
    for (const auto& [Name, Reason] :
         {std::pair{"missing", "No such file or directory"}, std::pair{"a folder", "Is a directory"}}) {
      const TChecklist List = ReadChecklist(FFiles.Path(Name));
      QCOMPARE(List.Error, QStringLiteral("Cannot read the checksum file \"%1\": %2").arg(FFiles.Path(Name), Reason));
      QCOMPARE(ListedFileCount(FFiles.Path(Name)), 0);
    }
  }

  // What is written passes the tools' own checks from the file's folder,
  // names with line breaks and backslashes, sub-folders and files outside
  // the folder included.
  void writtenFilesPassTheTools_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("check");
    QTest::newRow("SHA-256") << int(ckSHA256) << "sha256sum" << QStringList{"--strict", "-c"};
    QTest::newRow("SHA-1") << int(ckSHA1) << "sha1sum" << QStringList{"--strict", "-c"};
    QTest::newRow("MD5") << int(ckMD5) << "md5sum" << QStringList{"--strict", "-c"};
    QTest::newRow("SHA-512") << int(ckSHA512) << "sha512sum" << QStringList{"--strict", "-c"};
    QTest::newRow("BLAKE2b") << int(ckBLAKE2b) << "b2sum" << QStringList{"--strict", "-c"};
    QTest::newRow("CRC-32") << int(ckCRC32) << "rhash" << QStringList{"--skip-ok", "-c"};
  }
  void writtenFilesPassTheTools() {
    QFETCH(int, kind);
    QFETCH(QString, program);
    QFETCH(QStringList, check);
    const QString Folder = OddFolder();
    const QString Outside = FFiles.Write("outside.bin", "outside");
    const QString Saved = Folder + '/' + DefaultChecksumFileName(TChecksum(kind));
    static const char* Names[] = {nullptr, "MD5", "SHA1", "SHA256", "SHA512", "BLAKE2b512"};
    QList<TChecksumFileLine> Lines;
    QStringList Files = OddNames;
    Files << Outside;
    for (const QString& File : Files) {
      const QString Path = File.startsWith('/') ? File : Folder + '/' + File;
      if (kind == ckCRC32 && (File.contains('\n') || File.contains('\r') || File.contains('\\'))) continue;
      const QByteArray Data = ReadFileBytes(Path);
      const QString Hex = kind == ckCRC32 ? QString::fromLatin1(Tool(Folder, "rhash", {"--crc32", "--printf=%c", Path}))
                                          : OpenSSLDigestHex(Names[kind], Data);
      Lines << TChecksumFileLine{NameRelativeTo(Folder, Path), Hex};
    }
    QCOMPARE(Lines.last().Name, "../outside.bin");
    QVERIFY(
        std::any_of(Lines.begin(), Lines.end(), [](const TChecksumFileLine& Line) { return Line.Name == "sub/x"; }));
    // For others to read, as a new file is made.
    const mode_t Mask = ::umask(022);
    WriteChecksumFile(Saved, ChecksumFileText(TChecksum(kind), Lines));
    ::umask(Mask);
    QCOMPARE(QFileInfo(Saved).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::ReadOther);
    int ExitCode = -1;
    const QByteArray Output = Tool(Folder, program, check << QFileInfo(Saved).fileName(), &ExitCode);
    QVERIFY2(ExitCode == 0, Output.constData());
    // And read back as it was written.
    const TChecklist Back = ReadChecklist(Saved);
    QCOMPARE(Back.Entries.size(), size_t(Lines.size()));
    for (size_t I = 0; I < Back.Entries.size(); ++I) {
      QCOMPARE(Back.Entries[I].ListedName, Lines[qsizetype(I)].Name);
      QCOMPARE(Back.Entries[I].Kind, kind);
    }
  }

  // A checksum file of the longest name its folder takes is saved, checks
  // with sha256sum, leaves no temporary beside it, and keeps its mode when it
  // is saved again.
  void longestNameIsSaved() {
    const QString Folder = FFiles.Path("longest");
    const QString Data = FFiles.Write("longest/data.bin", "data");
    const QString Saved = Folder + '/' + QString(248, 'n') + ".sha256";
    QCOMPARE(QFile::encodeName(QFileInfo(Saved).fileName()).size(), 255);
    const QByteArray Text = ChecksumFileText(ckSHA256, {{"data.bin", OpenSSLDigestHex("SHA256", ReadFileBytes(Data))}});
    WriteChecksumFile(Saved, Text);
    QCOMPARE(::chmod(QFile::encodeName(Saved).constData(), 0640), 0);
    WriteChecksumFile(Saved, Text);
    struct stat Info {};
    QCOMPARE(::stat(QFile::encodeName(Saved).constData(), &Info), 0);
    QCOMPARE(Info.st_mode & 07777, mode_t(0640));
    int ExitCode = -1;
    const QByteArray Output = Tool(Folder, "sha256sum", {"--strict", "-c", QFileInfo(Saved).fileName()}, &ExitCode);
    QVERIFY2(ExitCode == 0, Output.constData());
    QCOMPARE(QDir(Folder).entryList(QDir::Files | QDir::Hidden),
             QStringList({"data.bin", QFileInfo(Saved).fileName()}));
  }

  void writingErrors() {
    const QString Message = ErrorOf([] { ChecksumFileText(ckCRC32, {{"new\nline", "CBF43926"}}); });
    QVERIFY2(Message.contains("An SFV file cannot list \"new\nline\""), qPrintable(Message));
    const QString Nowhere = FFiles.Path("none/SHA256SUMS");
    QVERIFY(ErrorOf([&] {
              WriteChecksumFile(Nowhere, "new\n");
            }).startsWith(QStringLiteral("Cannot save the checksum file \"%1\".").arg(Nowhere)));
    // A full disk: the old file stays whole.
    const QString Existing = FFiles.Write("SHA256SUMS", "old\n");
    {
      TFileSizeLimit Full(16);
      QVERIFY(Full.Active());
      QVERIFY(ErrorOf([&] {
                WriteChecksumFile(Existing, QByteArray(4096, 'x'));
              }).startsWith("Cannot save the checksum file"));
    }
    QCOMPARE(ReadFileBytes(Existing), "old\n");
  }
};

QTEST_GUILESS_MAIN(TestChecklist)
#include "tst_checklist.moc"
