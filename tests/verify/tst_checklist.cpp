#include <gpgme.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "checklist.h"
#include "checklistreader.h"
#include "checksumengine.h"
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

TDigestBytes BytesOf(const QString& Hex) { return DigestOfHex(Hex.toStdString()); }

// Kind's checksum of Data, by the engine the run uses.
TDigestBytes DigestOf(TChecksum Kind, const QByteArray& Data) {
  const std::unique_ptr<TChecksumEngine> Engine = MakeChecksumEngine(Kind);
  Engine->Update(reinterpret_cast<const uint8_t*>(Data.constData()), size_t(Data.size()));
  return Engine->Final();
}

QStringList Entries(const TChecklist& List) {
  QStringList Lines;
  for (const TChecklistEntry& Entry : List.Entries)
    Lines
        << QStringLiteral("%1|%2|%3").arg(Entry.ListedName, Entry.Algorithm, QString::fromLatin1(Entry.Digest.toHex()));
  return Lines;
}

// Everything of an entry, for entries read two ways.
QStringList FullEntries(const std::vector<TChecklistEntry>& Entries) {
  QStringList Lines;
  for (const TChecklistEntry& Entry : Entries)
    Lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(Entry.ListedName, Entry.Algorithm, QString::fromLatin1(Entry.Digest.toHex()), Entry.WindowsName)
                 .arg(Entry.Kind)
                 .arg(Entry.Candidates);
  return Lines;
}

// 64 hex digits: Byte over and over.
QByteArray Hex64(const char* Byte) { return QByteArray(Byte).repeated(32); }

TChecklist ListOfText(const QByteArray& Text, const QString& FileName) {
  TChecklist List;
  List.FileName = FileName;
  ReadChecklistText(QString::fromUtf8(Text), List);
  return List;
}

// Every batch of Reader at MaxLines lines: their entries, and each line's
// text by its number in the file.
struct TBatches {
  QStringList Entries;
  QStringList Lines;
  bool Ended = false;
};
TBatches ReadBatches(TChecklistReader& Reader, qsizetype MaxLines) {
  TBatches Read;
  TChecklistReader::TBatch Batch;
  size_t EntriesBefore = 0;
  while (Reader.Next(Batch, MaxLines)) {
    if (Batch.FirstLineNumber != Read.Lines.size() + 1 || Batch.EntriesBefore != EntriesBefore)
      qWarning("batch at line %lld after %zu entries", qlonglong(Batch.FirstLineNumber), Batch.EntriesBefore);
    const QStringList Lines = Batch.Text.split(u'\n');
    if (Lines.size() > MaxLines) qWarning("a batch of %lld lines", qlonglong(Lines.size()));
    if (!Batch.Text.isEmpty() || !Reader.AtEnd()) Read.Lines << Lines;
    Read.Entries << FullEntries(Batch.Entries);
    EntriesBefore += Batch.Entries.size();
  }
  Read.Ended = Reader.AtEnd();
  return Read;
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
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("escapes");  // the tool escapes "\", new lines and carriage returns
    QTest::newRow("sha256sum") << "sha256sum" << QStringList{} << "SHA256SUMS" << int(ckSHA256) << true;
    QTest::newRow("sha256sum --tag") << "sha256sum" << QStringList{"--tag"} << "SHA256SUMS" << int(ckSHA256) << true;
    QTest::newRow("md5sum") << "md5sum" << QStringList{} << "MD5SUMS" << int(ckMD5) << true;
    QTest::newRow("sha1sum") << "sha1sum" << QStringList{} << "SHA1SUMS" << int(ckSHA1) << true;
    QTest::newRow("sha512sum") << "sha512sum" << QStringList{} << "SHA512SUMS" << int(ckSHA512) << true;
    QTest::newRow("b2sum, B2SUMS") << "b2sum" << QStringList{} << "B2SUMS" << int(ckBLAKE2b) << true;
    QTest::newRow("b2sum --tag") << "b2sum" << QStringList{"--tag"} << "checksums" << int(ckBLAKE2b) << true;
    QTest::newRow("rhash --sfv") << "rhash" << QStringList{"--sfv"} << "names.sfv" << int(ckCRC32) << false;
    // 64 digits named by the file, as b3sum's users name them.
    QTest::newRow("b3sum, B3SUMS") << "b3sum" << QStringList{} << "B3SUMS" << int(ckBLAKE3) << true;
    QTest::newRow("b3sum, BLAKE3SUMS") << "b3sum" << QStringList{} << "BLAKE3SUMS" << int(ckBLAKE3) << true;
    QTest::newRow("xxhsum -H2, XXH128SUMS") << "xxhsum" << QStringList{"-H2"} << "XXH128SUMS" << int(ckXXH128) << false;
    QTest::newRow("xxhsum -H3, tagged") << "xxhsum" << QStringList{"-H3"} << "checksums" << int(ckXXH3) << false;
    QTest::newRow("sha384sum, SHA384SUMS") << "sha384sum" << QStringList{} << "SHA384SUMS" << int(ckSHA384) << true;
    QTest::newRow("sha384sum, neutral") << "sha384sum" << QStringList{} << "checksums" << int(ckSHA384) << true;
    QTest::newRow("rhash --sha3-256, SHA3-256SUMS")
        << "rhash" << QStringList{"--sha3-256"} << "SHA3-256SUMS" << int(ckSHA3_256) << false;
    QTest::newRow("rhash --bsd --sha3-512")
        << "rhash" << QStringList{"--bsd", "--sha3-512"} << "checksums" << int(ckSHA3_512) << false;
  }
  void readsWhatTheToolsWrite() {
    QFETCH(QString, program);
    QFETCH(QStringList, options);
    QFETCH(QString, sumsName);
    QFETCH(int, kind);
    QFETCH(bool, escapes);
    if (QStandardPaths::findExecutable(program).isEmpty()) QSKIP(qPrintable(program + " is not installed"));
    const QString Folder = OddFolder();
    QStringList Names = OddNames;
    // rhash takes a backslash for a folder's; it and xxhsum write no escapes.
    if (!escapes)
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
      const std::string Hex = HexOf(DigestOf(TChecksum(kind), ReadFileBytes(Folder + '/' + Name)), false);
      Expected << QStringLiteral("%1|%2|%3").arg(Listed, ChecksumName(TChecksum(kind)), QString::fromStdString(Hex));
    }
    QCOMPARE(Entries(List), Expected);
    for (const TChecklistEntry& Entry : List.Entries) {
      QVERIFY(QFileInfo::exists(ListedFilePath(List.Folder, Entry.ListedName)));
      QCOMPARE(Entry.Candidates, ChecksumBit(TChecksum(kind)));
    }
    QCOMPARE(ListedFileCount(Sums), Names.size());
  }

  // A file whose name tells nothing leaves a shared length open: the
  // first of it stands, with every one it may be.
  void unlabelledLinesKeepTheirCandidates() {
    TChecklist List;
    List.FileName = FFiles.Path("release.txt");
    ReadChecklistText(QString(64, 'a') + "  a.iso\n" + QString(40, 'b') + "  b.iso\n" + QString(16, 'c') + "  c.iso\n",
                      List);
    QCOMPARE(List.Entries.size(), size_t(3));
    QCOMPARE(List.Entries[0].Kind, int(ckSHA256));
    QCOMPARE(List.Entries[0].Candidates, ChecksumBit(ckSHA256) | ChecksumBit(ckSHA3_256) | ChecksumBit(ckBLAKE3));
    QCOMPARE(List.Entries[1].Candidates, ChecksumBit(ckSHA1));
    // xxhsum's bare 16 digits: XXH3 or XXH64.
    QCOMPARE(List.Entries[2].Kind, int(ckXXH3));
    QCOMPARE(List.Entries[2].Candidates, ChecksumBit(ckXXH3));
  }

  // Every row of the table: its checksum file, written under its customary
  // name, reads back as the lines it was given, each of its own kind; and
  // its lines read back as that kind in the file's name.
  void everyChecksumRoundTrips() {
    const QStringList Names{"plain.iso", "a b", "-lead", QString::fromUtf8("ünï"), "back\\slash", "new\nline"};
    for (const TChecksumKind& Kind : Checksums) {
      QList<TChecksumFileLine> Lines;
      for (const QString& Name : Names)
        if (Kind.Form != lfSFV || NamesSFVCannotHold({{Name, DigestOf(Kind.Checksum, {})}}).isEmpty())
          Lines << TChecksumFileLine{Name, DigestOf(Kind.Checksum, Name.toUtf8())};
      TChecklist Back;
      Back.FileName = FFiles.Path("roundtrip/" + DefaultChecksumFileName(Kind.Checksum));
      ReadChecklistText(QString::fromUtf8(ChecksumFileText(Kind.Checksum, Lines)), Back);
      QVERIFY2(Back.Error.isEmpty(), qPrintable(Back.Error));
      QCOMPARE(Back.Entries.size(), size_t(Lines.size()));
      for (size_t I = 0; I < Back.Entries.size(); ++I) {
        const TChecklistEntry& Entry = Back.Entries[I];
        QCOMPARE(Entry.ListedName, Lines[qsizetype(I)].Name);
        QCOMPARE(Entry.Kind, int(Kind.Checksum));
        QCOMPARE(Entry.Candidates, ChecksumBit(Kind.Checksum));
        QCOMPARE(Entry.Algorithm, QLatin1String(Kind.Name));
        const TDigestBytes& Written = Lines[qsizetype(I)].Digest;
        QCOMPARE(Entry.Digest, QByteArray(reinterpret_cast<const char*>(Written.Data()), Written.Size));
      }
    }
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

    // A line that cannot be read is told by its number in the file, not in
    // the text the signature covers.
    const QByteArray WithJunk = FKeyring.Sign(TTestKeyring::Publisher, Lines + "junk\n", TTestKeyring::kfClear);
    const qsizetype JunkLine = WithJunk.left(WithJunk.indexOf("junk")).count('\n') + 1;
    List = ReadChecklist(FFiles.Write("signed/junk-SUMS", WithJunk));
    QCOMPARE(List.Signature.State, ssValid);
    QCOMPARE(List.UnreadLines, std::vector<qsizetype>{JunkLine});

    const QString Detached = FFiles.Write("signed/SHA256SUMS", Lines);
    FFiles.Write("signed/SHA256SUMS.gpg", FKeyring.Sign(TTestKeyring::Other, Lines, TTestKeyring::kfBinary));
    QCOMPARE(ReadChecklist(Detached).Signature.State, ssNotCertified);
  }

  // The lines "sha256sum -c -w" warns of, by number: neither blank, a
  // comment, nor a file's checksum.
  void unreadLines_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<std::vector<qsizetype>>("unread");
    const QByteArray A = QByteArray(64, 'a') + "  a", B = QByteArray(64, 'b') + "  b";
    QTest::newRow("none") << A + "\n" + B + "\n" << std::vector<qsizetype>{};
    QTest::newRow("among good ones") << A + "\nnot a checksum\n" + B + "\n0123  c\n" << std::vector<qsizetype>{2, 4};
    QTest::newRow("comments and blanks") << "# made by hand\n; SFV\n\n \t\n" + A + "\n" << std::vector<qsizetype>{};
    QTest::newRow("a bare checksum names no file") << A + "\n" + QByteArray(64, 'c') + "\n"
                                                   << std::vector<qsizetype>{2};
    QTest::newRow("no checksum's length") << A + "\n" + QByteArray(20, 'c') + "  c\n" << std::vector<qsizetype>{2};
    // Forms that span lines: Get-FileHash's table (its heading and rule)
    // and its Format-List block; a line of junk after them still counts.
    const QByteArray Table = ReadTestData("checksums/windows/get-filehash-table.txt");
    const QByteArray Block = ReadTestData("checksums/windows/get-filehash-list-sha512.txt");
    QTest::newRow("Get-FileHash's table") << Table << std::vector<qsizetype>{};
    QTest::newRow("Format-List") << Block << std::vector<qsizetype>{};
    QTest::newRow("Format-List, then junk") << Block + "junk\n"
                                            << std::vector<qsizetype>{qsizetype(Block.count('\n') + 1)};
    QTest::newRow("CRLF, no final line end") << A + "\r\njunk\r\n" + B << std::vector<qsizetype>{2};
  }
  void unreadLines() {
    QFETCH(QByteArray, content);
    QFETCH(std::vector<qsizetype>, unread);
    const TChecklist List = ReadChecklist(FFiles.Write("unread.sha256", content));
    QVERIFY2(List.Error.isEmpty(), qPrintable(List.Error));
    QCOMPARE(List.UnreadLines, unread);
    QCOMPARE(List.UnreadLineCount, qsizetype(unread.size()));
  }

  void namesOutsideTheFolder() {
    for (const char* Outside : {"../x", "a/../../b", "/etc/passwd", "./../x"})
      QVERIFY2(LiesOutsideFolder(Outside), Outside);
    for (const char* Inside : {"x", "./x", "..x", "a..b/c", "sub/...", "a/../b", "sub/.."})
      QVERIFY2(!LiesOutsideFolder(Inside), Inside);
  }

  // A file listed by a line per checksum is one file.
  void countsFilesNotLines() { QCOMPARE(ListedFileCount(TestDataPath("checksums/lists/rhash-bsd.txt")), 4); }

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
    QTest::newRow("BLAKE3") << int(ckBLAKE3) << "b3sum" << QStringList{"-c"};
    QTest::newRow("XXH128") << int(ckXXH128) << "xxhsum" << QStringList{"-c"};
    QTest::newRow("XXH3") << int(ckXXH3) << "xxhsum" << QStringList{"-c"};
    QTest::newRow("SHA-384") << int(ckSHA384) << "sha384sum" << QStringList{"--strict", "-c"};
    QTest::newRow("SHA3-256") << int(ckSHA3_256) << "rhash" << QStringList{"--skip-ok", "-c"};
    QTest::newRow("SHA3-512") << int(ckSHA3_512) << "rhash" << QStringList{"--skip-ok", "-c"};
  }
  void writtenFilesPassTheTools() {
    QFETCH(int, kind);
    QFETCH(QString, program);
    QFETCH(QStringList, check);
    if (QStandardPaths::findExecutable(program).isEmpty()) QSKIP(qPrintable(program + " is not installed"));
    // rhash and xxhsum read no escapes, b3sum none for a carriage return.
    const bool Escapes = program != "rhash" && program != "xxhsum";
    const QString Folder = OddFolder();
    const QString Outside = FFiles.Write("outside.bin", "outside");
    const QString Saved = Folder + '/' + DefaultChecksumFileName(TChecksum(kind));
    QList<TChecksumFileLine> Lines;
    QStringList Files = OddNames;
    Files << Outside;
    for (const QString& File : Files) {
      const QString Path = File.startsWith('/') ? File : Folder + '/' + File;
      if (!Escapes && (File.contains('\n') || File.contains('\r') || File.contains('\\'))) continue;
      if (program == "b3sum" && File.contains('\r')) continue;
      Lines << TChecksumFileLine{NameRelativeTo(Folder, Path), DigestOf(TChecksum(kind), ReadFileBytes(Path))};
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
    const QByteArray Text = ChecksumFileText(ckSHA256, {{"data.bin", DigestOf(ckSHA256, ReadFileBytes(Data))}});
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

  // Names that SFV cannot say are refused there, by name, and the GNU
  // lines of every checksum carry them all: what is written reads back as
  // the same list, and passes sha256sum -c; rhash -c, which trims blanks at
  // a name's ends and reads "*" and "\\" as marks, passes the others.
  void hostileNamesRoundTrip() {
    const QStringList Refused = {";a",          "#b",
                                 "c ",          " d",
                                 "e\t",         QString::fromUtf8("\u200Bf"),
                                 "new\nline",   "*i",
                                 "back\\slash", "01234567 89abcdef 01234567"};
    const QStringList Held{"g;", "h#", "i*", "j deadbeef", "-k", "l(m) = n", QString::fromUtf8("ö")};
    const QString Folder = FFiles.Path("hostile");
    QStringList Names = Refused + Held;
    std::sort(Names.begin(), Names.end());
    const QString SHA256 = OpenSSLDigestHex("SHA256", "x");
    QList<TChecksumFileLine> CRCLines, SHALines, HeldCRCLines;
    for (const QString& Name : Names) {
      FFiles.Write("hostile/" + Name, "x");
      CRCLines << TChecksumFileLine{Name, BytesOf("8CDC1683")};
      SHALines << TChecksumFileLine{Name, BytesOf(SHA256)};
      if (Held.contains(Name)) HeldCRCLines << CRCLines.last();
    }
    QStringList Expected = Refused;
    std::sort(Expected.begin(), Expected.end());
    QCOMPARE(NamesSFVCannotHold(CRCLines), Expected);
    const QString Message = ErrorOf([&] { ChecksumFileText(ckCRC32, CRCLines); });
    for (const QString& Name : Refused) QVERIFY2(Message.contains('"' + Name + '"'), qPrintable(Message));

    const auto ReadsBack = [&](const QString& FileName, const QList<TChecksumFileLine>& Lines, int Kind) {
      const TChecklist Back = ReadChecklist(FileName);
      QVERIFY2(Back.Error.isEmpty(), qPrintable(Back.Error));
      QCOMPARE(Back.Entries.size(), size_t(Lines.size()));
      for (size_t I = 0; I < Back.Entries.size(); ++I) {
        QCOMPARE(Back.Entries[I].ListedName, Lines[qsizetype(I)].Name);
        QCOMPARE(Back.Entries[I].Kind, Kind);
      }
    };
    int ExitCode = -1;
    WriteChecksumFile(Folder + "/SHA256SUMS", ChecksumFileText(ckSHA256, SHALines));
    const QByteArray Checked = Tool(Folder, "sha256sum", {"--strict", "-c", "SHA256SUMS"}, &ExitCode);
    QVERIFY2(ExitCode == 0, Checked.constData());
    ReadsBack(Folder + "/SHA256SUMS", SHALines, ckSHA256);
    WriteChecksumFile(Folder + "/CRC32SUMS", ChecksumFileText(ckCRC32, CRCLines, cfGNU));
    ReadsBack(Folder + "/CRC32SUMS", CRCLines, ckCRC32);
    WriteChecksumFile(Folder + "/held.crc", ChecksumFileText(ckCRC32, HeldCRCLines, cfGNU));
    WriteChecksumFile(Folder + "/held.sfv", ChecksumFileText(ckCRC32, HeldCRCLines));
    for (const QString Name : {"held.crc", "held.sfv"}) {
      const QByteArray Output = Tool(Folder, "rhash", {"--skip-ok", "-c", Name}, &ExitCode);
      QVERIFY2(ExitCode == 0, Output.constData());
      ReadsBack(Folder + '/' + Name, HeldCRCLines, ckCRC32);
    }
    ::unlink(QFile::encodeName(Folder + "/new\nline").constData());
  }

  // Read in batches, a list gives the entries of a whole read, line by line
  // across pieces and batches of any size (a BOM, CRLF, escapes, comments,
  // lines of no form, no line feed at the end).
  void batchesGiveTheWholeRead() {
    QByteArray Text = "\xEF\xBB\xBF# made by hand\r\n";
    for (int I = 0; I < 3000; ++I) {
      const QByteArray Hex = QByteArray::number(I).rightJustified(64, '0');
      switch (I % 6) {
        case 0: Text += Hex + "  file " + QByteArray::number(I) + "\n"; break;
        case 1: Text += "SHA512 (b" + QByteArray::number(I) + ") = " + Hex + Hex + "\r\n"; break;
        case 2: Text += "\\" + Hex + "  new\\nline" + QByteArray::number(I) + "\n"; break;
        case 3: Text += "not a checksum line\n\n"; break;
        case 4: Text += "sub\\win" + QByteArray::number(I) + ".bin " + Hex.left(8) + "\n"; break;
        case 5: Text += Hex + " *./bin" + QByteArray::number(I) + "\n"; break;
      }
    }
    Text += Hex64("ab") + "  last";
    const QString Name = FFiles.Write("batched/SHA256SUMS", Text);
    const TChecklist Whole = ReadChecklist(Name);
    QVERIFY(Whole.Entries.size() > 2000);
    const QStringList FileLines = QString::fromUtf8(Text.mid(3)).split(u'\n');
    for (const qsizetype MaxLines : {1, 7, 1000, 100000}) {
      TChecklistReader Reader(Name, FFiles.Path("batched"));
      QVERIFY(Reader.Batched());
      QCOMPARE(Reader.Signature().State, ssNotSigned);
      QCOMPARE(Reader.Signature().SignedName, QStringLiteral("SHA256SUMS"));
      QCOMPARE(Reader.EntryCount(), Whole.Entries.size());
      const TBatches Read = ReadBatches(Reader, MaxLines);
      QVERIFY(Read.Ended);
      QCOMPARE(Read.Entries, FullEntries(Whole.Entries));
      QCOMPARE(Read.Lines, FileLines);
    }
  }

  // Files whose lines hang on each other, or that are not plain UTF-8 text
  // of a regular file, are left to be read whole.
  void filesReadWhole_data() {
    QTest::addColumn<QByteArray>("Text");
    const QByteArray Line = Hex64("01") + "  a\n";
    QTest::newRow("plain") << Line;  // the one that is batched
    QTest::newRow("clear-signed") << "-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\n" + Line +
                                         "-----BEGIN PGP SIGNATURE-----\nxx\n-----END PGP SIGNATURE-----\n";
    QTest::newRow("armour alone") << Line + "-----BEGIN PGP SIGNATURE-----\n";
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE") +
                                   QByteArray::fromRawData(reinterpret_cast<const char*>(u"0123  a\n"), 16);
    QTest::newRow("a Latin-1 line") << Line + "\xE9t\xE9  b\n";
    QTest::newRow("a NUL") << Line + QByteArray("x\0y\n", 4);
    QTest::newRow("Format-List") << "Algorithm : SHA256\nHash      : " + Hex64("01").toUpper() +
                                        "\nPath      : /tmp/a\n\n" + Line;
    QTest::newRow("a file twice") << Line + Hex64("02") + "  ./a\n";
    QTest::newRow("no file") << QByteArray("# nothing\nnot a line\n");
    QTest::newRow("empty") << QByteArray();
  }
  void filesReadWhole() {
    QFETCH(QByteArray, Text);
    const QString Name = FFiles.Write("whole/SUMS", Text);
    QCOMPARE(TChecklistReader(Name, FFiles.Path("whole")).Batched(), QByteArray(QTest::currentDataTag()) == "plain");
    TChecklistReader::TBatch Batch;
    TChecklistReader Reader(FFiles.Path("whole"), FFiles.Path("whole"));
    QVERIFY(!Reader.Batched());
    QVERIFY(!Reader.Next(Batch, 10));
    QVERIFY(!TChecklistReader(FFiles.Path("whole/missing"), FFiles.Path("whole")).Batched());
    const QString Fifo = FFiles.Path("whole/fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(Fifo).constData(), 0600), 0);
    QVERIFY(!TChecklistReader(Fifo, FFiles.Path("whole")).Batched());
    QFile::remove(Fifo);
  }

  // The signature is checked over the bytes the batches give: a file that
  // changes after its first read gives no line of what it became, one
  // renamed over it afterwards is not read at all.
  void batchesReadTheSignedBytes() {
    const QString Folder = FFiles.Path("signed-batches");
    QByteArray Lines;
    for (int I = 0; I < 5000; ++I)
      Lines += QByteArray::number(I).rightJustified(64, '0') + "  f" + QByteArray::number(I) + "\n";
    const QString Name = FFiles.Write("signed-batches/SHA256SUMS", Lines);
    FFiles.Write("signed-batches/SHA256SUMS.sig",
                 FKeyring.Sign(TTestKeyring::Publisher, Lines, TTestKeyring::kfBinary));
    const TSignature Expected = CheckChecksumFile(Name, Lines).Signature;
    QCOMPARE(Expected.State, ssValid);
    const std::atomic<bool> Cancelled = true, NotCancelled = false;
    QVERIFY(!TChecklistReader(Name, Folder, &Cancelled).Batched());
    {
      TChecklistReader Reader(Name, Folder, &NotCancelled);
      QVERIFY(Reader.Batched());
      QCOMPARE(Reader.Signature(), Expected);
      // Swapped for other lines once read: the batches still read the file that was checked.
      QByteArray Other = Lines;
      Other.replace("  f1\n", "  fX\n");
      FFiles.Write("signed-batches/other", Other);
      QVERIFY(QFile::remove(Name));
      QVERIFY(QFile::rename(FFiles.Path("signed-batches/other"), Name));
      const TBatches Read = ReadBatches(Reader, 1000);
      QVERIFY(Read.Ended);
      QVERIFY(Reader.Error().isEmpty());
      QCOMPARE(Read.Entries, FullEntries(ListOfText(Lines, Name).Entries));
    }
    for (const bool Grows : {false, true}) {
      WriteFileBytes(Name, Lines);
      TChecklistReader Reader(Name, Folder);
      QVERIFY(Reader.Batched());
      QFile File(Name);
      QVERIFY(File.open(QIODevice::ReadWrite));
      // In its last piece.
      if (Grows) {
        QVERIFY(File.seek(File.size()));
        QVERIFY(File.write(Hex64("ff") + "  more\n") > 0);
      } else {
        // Rewritten in place, at the same size.
        QVERIFY(File.seek(Lines.indexOf("  f4990\n")));
        QVERIFY(File.write("  g4990") == 7);
      }
      File.close();
      const TBatches Read = ReadBatches(Reader, 1000);
      QVERIFY(!Read.Ended);
      QCOMPARE(Reader.Error(), QStringLiteral("it changed while it was read"));
      QVERIFY(std::none_of(Read.Entries.begin(), Read.Entries.end(), [](const QString& Entry) {
        return Entry.startsWith(QLatin1String("g4990|")) || Entry.startsWith(QLatin1String("more|"));
      }));
      QCOMPARE(Read.Entries.size(), 4000);  // none from the piece that changed
    }
    // A bad signature is told, and its lines still name the files.
    WriteFileBytes(Name, Lines + Hex64("ff") + "  added\n");
    TChecklistReader Reader(Name, Folder);
    QVERIFY(Reader.Batched());
    QCOMPARE(Reader.Signature().State, ssBad);
    QCOMPARE(ReadBatches(Reader, 8192).Entries.size(), 5001);
    QFile::remove(Name + ".sig");
  }

  // A list of more than a million files is refused, naming how many; one
  // that is aborted gives nothing.
  void boundedLists() {
    const QString Line = QStringLiteral("a 00000000\n");
    QString Text;
    Text.reserve(Line.size() * qsizetype(MaxChecklistEntries + 1) + 20);
    Text += QStringLiteral("; a comment\n");
    for (size_t I = 0; I <= MaxChecklistEntries; ++I) Text += Line;
    TChecklist List;
    List.FileName = FFiles.Path("many.sfv");
    ReadChecklistText(Text, List);
    QCOMPARE(List.Error, QStringLiteral("The checksum file \"many.sfv\" lists 1,000,001 files, more than the 1,000,000 "
                                        "a list can hold: check it in parts"));
    QVERIFY(List.Entries.empty());
    const std::atomic<bool> Cancelled = true;
    ReadChecklistText(Text, List, &Cancelled);
    QVERIFY(List.Entries.empty());
    QCOMPARE(List.Error, QStringLiteral("Reading the checksum file \"many.sfv\" was aborted"));
  }

  // Names relative to the saved file's folder, the quick way for a folder's
  // own files and QDir's way for the rest.
  void namesRelativeToTheFolder() {
    const struct {
      const char* Folder;
      const char* File;
      const char* Name;
    } Cases[] = {
        {"/a/b", "/a/b/c", "c"},   {"/a/b", "/a/b/c/d e", "c/d e"}, {"/a/b", "/a/bc", "../bc"},
        {"/a/b", "/a/b/./c", "c"}, {"/a/b", "/a/b/../c", "../c"},   {"/a/b", "/a//b/c", "c"},
        {"/", "/x", "x"},          {"/a/b/", "/a/b/c", "c"},        {"/a/b", "/x/y", "../../x/y"},
    };
    for (const auto& Case : Cases) QCOMPARE(NameRelativeTo(Case.Folder, Case.File), QString::fromUtf8(Case.Name));
  }

  void writingErrors() {
    const QString Message = ErrorOf([] { ChecksumFileText(ckCRC32, {{"new\nline", BytesOf("CBF43926")}}); });
    QVERIFY2(Message.startsWith("An SFV file cannot list these names (1)") && Message.endsWith("\n\"new\nline\""),
             qPrintable(Message));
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

  // A cancel stops the first read while gpg, which never answers, checks the
  // signature beside: at once, not at gpg's time limit. Last: the engine is
  // the real gpg again only once it is set back.
  void cancelStopsTheSignatureCheck() {
    const QString Gpg =
        FFiles.Write("hanging/gpg", QStringLiteral("#!/bin/sh\n"
                                                   "case \"$*\" in *--version*) exec gpg \"$@\";; esac\n"
                                                   "echo $$ > '%1'\n"
                                                   "exec sleep 60 <&- >&- 2>&-\n")
                                        .arg(FFiles.Path("hanging/pid"))
                                        .toUtf8());
    QFile::setPermissions(Gpg, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray Lines = Hex64("01") + "  a\n";
    const QString Name = FFiles.Write("hanging/SHA256SUMS", Lines);
    FFiles.Write("hanging/SHA256SUMS.gpg", FKeyring.Sign(TTestKeyring::Publisher, Lines, TTestKeyring::kfBinary));
    gpgme_check_version(nullptr);
    gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, QFile::encodeName(Gpg).constData(), nullptr);
    std::atomic<bool> Cancelled = false;
    std::thread Cancelling([&Cancelled] {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      Cancelled = true;
    });
    QElapsedTimer Stopping;
    Stopping.start();
    const bool Batched = TChecklistReader(Name, FFiles.Path("hanging"), &Cancelled).Batched();
    const qint64 Took = Stopping.elapsed();
    Cancelling.join();
    gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, nullptr, nullptr);
    const int Pid = ReadFileBytes(FFiles.Path("hanging/pid")).trimmed().toInt();
    if (Pid > 0) ::kill(Pid, SIGKILL);
    QVERIFY2(Pid > 0, "gpg was not asked");
    QVERIFY(!Batched);
    QVERIFY2(Took < 4000, qPrintable(QString::number(Took)));
  }
};

QTEST_GUILESS_MAIN(TestChecklist)
#include "tst_checklist.moc"
