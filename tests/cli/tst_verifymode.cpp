// dulosum --verify: each verdict with its exit status, against checksum
// files written by the real tools and signatures made by gpg.

#include <gpgme.h>
#include <signal.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "runfollow.h"
#include "signature.h"
#include "testfiles.h"
#include "testkeyring.h"
#include "verifymode.h"

namespace {

// Every folder made by NewFolder holds a file of this name, and the rows' checksum lines and
// signature file names refer to it.
const QString Download = QStringLiteral("disk.iso");

// What a tool prints for the files, run in Folder.
QByteArray ToolOutput(const QString& Folder, const QString& Tool, const QStringList& Arguments) {
  QProcess Process;
  // The tool runs inside Folder, so it prints the plain name "disk.iso" as a checksum file lists
  // it, not a full path.
  Process.setWorkingDirectory(Folder);
  Process.start(Tool, Arguments);
  // A tool that fails or runs longer than 60 s ends the whole test program through qFatal, not
  // just the current row.
  if (!Process.waitForFinished(60000) || Process.exitCode() != 0)
    qFatal("%s failed: %s", qPrintable(Tool), Process.readAllStandardError().constData());
  // For sha256sum this is one line: 64 hex digits, two spaces and the name.
  return Process.readAllStandardOutput();
}

// The status and the two texts that a single VerifyDownload call produced.
struct TOutcome {
  int Status = -1;
  QString Out, Err;
};

// VerifyDownload runs in this process, with its standard output and error written to two strings.
// With no Expected, the call is the same as giving no --expect.
TOutcome Verify(const QString& FileName, const std::optional<QString>& Expected = std::nullopt) {
  TOutcome Outcome;
  QTextStream Out(&Outcome.Out), Err(&Outcome.Err);
  Outcome.Status = VerifyDownload({FileName, Expected}, Out, Err);
  // QTextStream buffers, so both streams are flushed before the strings are read. Without the
  // flush the strings could be incomplete.
  Out.flush();
  Err.flush();
  return Outcome;
}

}  // namespace

// The forward declaration is needed because TSetUp names the class before the class is defined.
class TestVerifyMode;
// Makes what lies beside the download in its folder.
using TSetUp = std::function<void(TestVerifyMode&, const QString& Folder)>;
// This lets a set-up function be a QTest data column.
Q_DECLARE_METATYPE(TSetUp)

class TestVerifyMode : public QObject {
  Q_OBJECT

  std::unique_ptr<TTestKeyring> FKeyring;
  // All test folders live under this one temporary directory, which is removed with the test
  // object.
  QTemporaryDir FRoot;
  // This counter names the folders 1, 2, 3 and so on, so each call gets a folder that no earlier
  // row has written into.
  int FFolders = 0;

  // A new folder holding the download.
  QString NewFolder() {
    const QString Folder = FRoot.filePath(QString::number(++FFolders));
    // The download is 300 × 1024 + 7 = 307207 bytes. That length is odd, so no power-of-two block
    // size divides it.
    WriteFileBytes(Folder + u'/' + Download, RandomBytes(300 * 1024 + 7, 5));
    return Folder;
  }
  // This gives what Tool prints for the download, in that tool's own line format.
  QByteArray Sums(const QString& Folder, const QString& Tool) const { return ToolOutput(Folder, Tool, {Download}); }
  // sha256sum's line starts with the digest, so its first 64 characters are the digits alone,
  // without the name.
  QByteArray BareSHA256(const QString& Folder) const { return Sums(Folder, QStringLiteral("sha256sum")).left(64); }

 private slots:
  void initTestCase() {
    QVERIFY(FRoot.isValid());
    // One keyring serves the whole test case, and every signing row uses it.
    FKeyring = std::make_unique<TTestKeyring>();
    // The gpg launcher is chosen once, before any row checks a signature.
    UseGpgLauncher(QStringLiteral(DULO_GPG_LAUNCHER));
  }

  void verdicts_data() {
    QTest::addColumn<TSetUp>("SetUp");
    QTest::addColumn<QString>("Expected");  // --expect; "-" for none
    QTest::addColumn<int>("Status");
    QTest::addColumn<QString>("Out");  // "*" before a text that the output must hold, not equal

    // The Expected column holds "-" for rows that give no --expect. "@name" reads the value from
    // that file in the folder, and any other text is passed as it stands.
    const QString None = QStringLiteral("-");
    // Publisher is captured by value in the lambdas below, because the rows run after this
    // function has returned.
    const auto Publisher = TTestKeyring::Publisher;
    QTest::newRow("match from SHA256SUMS") << TSetUp([](TestVerifyMode& T, const QString& F) {
      // The second line lists all zeros for other.iso. It has to be ignored, because it names
      // another file.
      WriteFileBytes(F + "/SHA256SUMS", T.Sums(F, "sha256sum") +
                                            "0000000000000000000000000000000000000000000"
                                            "000000000000000000000  other.iso\n");
    }) << None << 0 << "Matches SHA-256 (from SHA256SUMS)\nSHA256SUMS is not signed\n";
    QTest::newRow("mismatch") << TSetUp([](TestVerifyMode& T, const QString& F) {
      QByteArray Line = T.Sums(F, "sha256sum");
      // This flips the first hex digit, which guarantees a wrong digest whatever the real one is.
      // For example, "a3…" becomes "03…" and "07…" becomes "17…".
      Line[0] = Line[0] == '0' ? '1' : '0';
      WriteFileBytes(F + "/SHA256SUMS", Line);
    }) << None << 1 << "Does not match SHA-256 (from SHA256SUMS)\nSHA256SUMS is not signed\n";
    QTest::newRow("conflict between two files") << TSetUp([](TestVerifyMode& T, const QString& F) {
      // SHA256SUMS is correct, but disk.iso.sha256 lists all a's for the same file. The two
      // disagree, so the status is 1 even though one of them matches.
      WriteFileBytes(F + "/SHA256SUMS", T.Sums(F, "sha256sum"));
      WriteFileBytes(F + "/disk.iso.sha256", QByteArray(64, 'a') + "  disk.iso\n");
    }) << None << 1 << "*Conflicting checksums (from SHA256SUMS and disk.iso.sha256)\n";
    // Unlabelled digits could be SHA-256, SHA3-256 or BLAKE3: all of them are calculated.
    QTest::newRow("b3sum's line in CHECKSUMS")
        << TSetUp([](TestVerifyMode& T, const QString& F) { WriteFileBytes(F + "/CHECKSUMS", T.Sums(F, "b3sum")); })
        << None << 0 << "Matches BLAKE3 (from CHECKSUMS)\nCHECKSUMS is not signed\n";
    // Only a SHA-512 listing lies beside the download, so only SHA-512 should be reported.
    QTest::newRow("SHA-512 beside, SHA-512 read") << TSetUp([](TestVerifyMode& T, const QString& F) {
      WriteFileBytes(F + "/SHA512SUMS", T.Sums(F, "sha512sum"));
    }) << None << 0 << "Matches SHA-512 (from SHA512SUMS)\nSHA512SUMS is not signed\n";
    // SHA-224 is listed but cannot be checked, so the status is 2: no verdict, rather than a
    // mismatch.
    QTest::newRow("only a checksum not offered") << TSetUp([](TestVerifyMode& T, const QString& F) {
      WriteFileBytes(F + "/SHA224SUMS", T.Sums(F, "sha224sum"));
    }) << None << 2 << "SHA-224 is not offered (from SHA224SUMS)\nSHA224SUMS is not signed\n";
    // The detached binary signature in SHA256SUMS.gpg covers exactly the bytes of SHA256SUMS.
    QTest::newRow("good signature") << TSetUp([Publisher](TestVerifyMode& T, const QString& F) {
      const QByteArray Listing = T.Sums(F, "sha256sum");
      WriteFileBytes(F + "/SHA256SUMS", Listing);
      WriteFileBytes(F + "/SHA256SUMS.gpg", T.FKeyring->Sign(Publisher, Listing, TTestKeyring::kfBinary));
    }) << None << 0 << "Matches SHA-256 (from SHA256SUMS)\nSHA256SUMS is signed by " + Publisher + "\n";
    QTest::newRow("clear-signed by a key not certified")
        << TSetUp([](TestVerifyMode& T, const QString& F) {
             // A clear-signed file carries the listing and its signature in SHA256SUMS itself. A
             // key that is not certified still gives status 0.
             WriteFileBytes(F + "/SHA256SUMS",
                            T.FKeyring->Sign(TTestKeyring::Other, T.Sums(F, "sha256sum"), TTestKeyring::kfClear));
           })
        << None << 0
        << "Matches SHA-256 (from SHA256SUMS)\nSHA256SUMS is signed by " + TTestKeyring::Other +
               ", a key you have not certified\n";
    QTest::newRow("bad signature") << TSetUp([Publisher](TestVerifyMode& T, const QString& F) {
      const QByteArray Listing = T.Sums(F, "sha256sum");
      WriteFileBytes(F + "/SHA256SUMS", Listing);
      // The signature covers the listing plus one newline, while the file holds the listing
      // without it. The signature therefore does not verify, and the status is 1 although the
      // digest matches.
      WriteFileBytes(F + "/SHA256SUMS.sign", T.FKeyring->Sign(Publisher, Listing + "\n", TTestKeyring::kfArmoured));
    }) << None << 1 << "Cannot be trusted: bad signature (from SHA256SUMS)\nSHA256SUMS has a bad signature\n";
    // A match, but the key that vouches for it is revoked: nothing a script should accept.
    QTest::newRow("revoked key") << TSetUp([](TestVerifyMode& T, const QString& F) {
      // The signature itself is valid, but it is made with the key named Revoked.
      const QByteArray Listing = T.Sums(F, "sha256sum");
      WriteFileBytes(F + "/SHA256SUMS", Listing);
      WriteFileBytes(F + "/SHA256SUMS.sign",
                     T.FKeyring->Sign(TTestKeyring::Revoked, Listing, TTestKeyring::kfArmoured));
    }) << None << 1 << "*SHA256SUMS is signed by " + TTestKeyring::Revoked + ", whose key is revoked\n";
    QTest::newRow("own signature, nothing else") << TSetUp([Publisher](TestVerifyMode& T, const QString& F) {
      // With no checksum file beside, a signature over disk.iso itself is the only check.
      WriteFileBytes(F + "/disk.iso.sig",
                     T.FKeyring->Sign(Publisher, ReadFileBytes(F + "/disk.iso"), TTestKeyring::kfBinary));
    }) << None << 0 << "*disk.iso is signed by " + Publisher + "\n";
    QTest::newRow("own signature bad, SHA256SUMS matches")
        << TSetUp([Publisher](TestVerifyMode& T, const QString& F) {
             // The SHA-256 listing matches, but the download's own signature covers the bytes of
             // "another file". The bad signature makes the status 1.
             WriteFileBytes(F + "/SHA256SUMS", T.Sums(F, "sha256sum"));
             WriteFileBytes(F + "/disk.iso.asc", T.FKeyring->Sign(Publisher, "another file", TTestKeyring::kfArmoured));
           })
        << None << 1
        << "Cannot be trusted: bad signature (from disk.iso.asc)\ndisk.iso has a bad signature\n"
           "SHA256SUMS is not signed\n";
    QTest::newRow("--expect matches") << TSetUp([](TestVerifyMode& T, const QString& F) {
      // What a checksum file beside says does not count then.
      WriteFileBytes(F + "/SHA256SUMS", QByteArray(64, 'a') + "  disk.iso\n");
      // SHA256SUMS lists all a's and would not match. The --expect value is given in upper case,
      // so the case of the digits must not matter.
      WriteFileBytes(F + "/expected", T.BareSHA256(F).toUpper());
    }) << "@expected" << 0 << "Matches SHA-256\n";
    // The whole b3sum line is given, name included, as --expect.
    QTest::newRow("--expect a checksum line of b3sum")
        << TSetUp([](TestVerifyMode& T, const QString& F) { WriteFileBytes(F + "/expected", T.Sums(F, "b3sum")); })
        << "@expected" << 0 << "Matches BLAKE3\n";
    // Bare digits that match none of SHA-256 and BLAKE3: the file is read again for SHA3-256.
    QTest::newRow("--expect does not match")
        << TSetUp([](TestVerifyMode&, const QString&) {}) << QString(QByteArray(64, 'b')) << 1
        << "Does not match SHA-256, SHA3-256 or BLAKE3\n";
    // openssl -r prints the digest first, so its first 64 characters are the bare SHA3-256 digits.
    QTest::newRow("--expect a bare SHA3-256") << TSetUp([](TestVerifyMode&, const QString& F) {
      WriteFileBytes(F + "/expected", ToolOutput(F, "openssl", {"dgst", "-sha3-256", "-r", "disk.iso"}).left(64));
    }) << "@expected" << 0 << "Matches SHA3-256\n";
    // The "sha256:" prefix limits the comparison to SHA-256, so only that algorithm is named in
    // the output.
    QTest::newRow("--expect sha256: does not match")
        << TSetUp([](TestVerifyMode&, const QString&) {}) << "sha256:" + QString(QByteArray(64, 'b')) << 1
        << "Does not match SHA-256\n";
  }

  void verdicts() {
    QFETCH(TSetUp, SetUp);
    QFETCH(QString, Expected);
    QFETCH(int, Status);
    QFETCH(QString, Out);
    // A fresh folder holds only the download until SetUp adds the row's files.
    const QString Folder = NewFolder();
    SetUp(*this, Folder);
    std::optional<QString> Given;
    // The "@" form lets a row pass a value that SetUp computes inside the folder.
    if (Expected.startsWith(u'@'))
      Given = QString::fromUtf8(ReadFileBytes(Folder + u'/' + Expected.mid(1)));
    else if (Expected != QLatin1String("-"))
      Given = Expected;
    // The download is always given by its full path.
    const TOutcome Outcome = Verify(Folder + u'/' + Download, Given);
    // A leading "*" means the output must contain the text after it, not equal it.
    if (Out.startsWith(u'*'))
      QVERIFY2(Outcome.Out.contains(Out.mid(1)), qPrintable(Outcome.Out));
    else
      QCOMPARE(Outcome.Out, Out);
    QCOMPARE(Outcome.Status, Status);
    // No row may write anything to the error stream.
    QCOMPARE(Outcome.Err, QString());
  }

  // Nothing to compare with: the checksum sha256sum prints, and a word on what is missing.
  void nothingBeside() {
    const QString Folder = NewFolder();
    // The only listing names another.iso, so nothing beside applies to the download.
    WriteFileBytes(Folder + "/SHA256SUMS", QByteArray(64, 'c') + "  another.iso\n");
    const TOutcome Outcome = Verify(Folder + u'/' + Download);
    // Status 2 means there was nothing to compare with.
    QCOMPARE(Outcome.Status, 2);
    // Standard output must equal, byte for byte, sha256sum's line for the same full path.
    QCOMPARE(Outcome.Out.toUtf8(), ToolOutput(Folder, "sha256sum", {Folder + u'/' + Download}));
    // The error text must name the file and mention --expect.
    QVERIFY2(Outcome.Err.contains(Folder + u'/' + Download) && Outcome.Err.contains("--expect"),
             qPrintable(Outcome.Err));
  }

  void cannotRead_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Reason");
    QTest::newRow("missing") << "missing.iso"
                             << "No such file or directory";
    QTest::newRow("a folder") << "folder.iso"
                              << "Is a directory";
    // Its checksum and signature files would need a second read of it.
    QTest::newRow("standard input") << "-"
                                    << "--verify needs a file";
  }
  void cannotRead() {
    QFETCH(QString, Name);
    QFETCH(QString, Reason);
    const QString Folder = NewFolder();
    // Every row gets folder.iso as a directory, which the "a folder" row then names.
    QDir(Folder).mkdir("folder.iso");
    // SHA256SUMS lists the very name given, so a listing for it exists.
    WriteFileBytes(Folder + "/SHA256SUMS", QByteArray(64, 'd') + "  " + Name.toUtf8() + "\n");
    // "-" is passed as it stands, meaning standard input. The other names become full paths in the
    // folder.
    const QString FileName = Name == u'-' ? Name : Folder + u'/' + Name;
    const TOutcome Outcome = Verify(FileName);
    // A file that cannot be read gives status 2, nothing on standard output, and an error text
    // with the name and the reason.
    QCOMPARE(Outcome.Status, 2);
    QCOMPARE(Outcome.Out, QString());
    QVERIFY2(Outcome.Err.contains(FileName) && Outcome.Err.contains(Reason), qPrintable(Outcome.Err));
  }

  // Text that holds no checksum for the file is told at once, without reading it.
  void expectNothingUsable_data() {
    QTest::addColumn<QString>("Expected");
    QTest::addColumn<QString>("Err");
    QTest::newRow("not a checksum") << "hello"
                                    << "Not a checksum";
    QTest::newRow("another file's line") << QString(QByteArray(64, 'e') + "  other.iso")
                                         << "Listed for another file: other.iso";
    QTest::newRow("blank") << "  "
                           << "--expect gives no checksum";
  }
  void expectNothingUsable() {
    QFETCH(QString, Expected);
    QFETCH(QString, Err);
    // This path never exists. Getting the --expect error instead of a read error shows the text is
    // judged before the file is opened.
    const TOutcome Outcome = Verify(FRoot.filePath("never read.iso"), Expected);
    QCOMPARE(Outcome.Status, 2);
    QCOMPARE(Outcome.Out, QString());
    QVERIFY2(Outcome.Err.contains(Err), qPrintable(Outcome.Err));
  }

  // The program as a user runs it, its own gpg launcher found beside it.
  void program() {
    // The real executable runs here, built as DULOSUM, with an armoured signature over SHA256SUMS
    // beside the download.
    const QString Folder = NewFolder();
    const QByteArray Listing = Sums(Folder, "sha256sum");
    WriteFileBytes(Folder + "/SHA256SUMS", Listing);
    WriteFileBytes(Folder + "/SHA256SUMS.sign",
                   FKeyring->Sign(TTestKeyring::Publisher, Listing, TTestKeyring::kfArmoured));
    QProcess Program;
    Program.start(QStringLiteral(DULOSUM), {"--verify", Folder + u'/' + Download});
    // The program is given up to 60 s to finish.
    QVERIFY(Program.waitForFinished(60000));
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Program.readAllStandardOutput(),
             "Matches SHA-256 (from SHA256SUMS)\nSHA256SUMS is signed by " + TTestKeyring::Publisher.toUtf8() + "\n");
    QCOMPARE(Program.exitCode(), 0);

    QProcess Expecting;
    // The second run adds --expect with a SHA-256 of all f's, which overrides the matching
    // SHA256SUMS and gives exit code 1.
    Expecting.start(QStringLiteral(DULOSUM),
                    {"--verify", Folder + u'/' + Download, "--expect", "sha256:" + QString(QByteArray(64, 'f'))});
    QVERIFY(Expecting.waitForFinished(60000));
    QCOMPARE(Expecting.readAllStandardOutput(), "Does not match SHA-256\n");
    QCOMPARE(Expecting.exitCode(), 1);
  }

  // Ctrl+C during the read: the command stops at once, its threads joined.
  void interrupt() {
    const QString Folder = FRoot.filePath("large");
    QDir().mkpath(Folder);
    // Sparse: read at memory's speed, hashed at the digests'.
    QFile File(Folder + "/disk.iso");
    // Resizing to 64 GiB (64 << 30) without writing anything makes a sparse file. Reading it all
    // would take far longer than the wait below.
    QVERIFY(File.open(QIODevice::WriteOnly) && File.resize(qint64(64) << 30));
    File.close();
    // This is a SHA-512 listing of 128 hex digits, so there is a checksum to calculate while the
    // file is read.
    WriteFileBytes(Folder + "/SHA512SUMS", QByteArray(128, 'a') + "  disk.iso\n");
    QProcess Program;
    Program.start(QStringLiteral(DULOSUM), {"--verify", File.fileName()});
    QVERIFY(Program.waitForStarted());
    // After 700 ms the program must still be running, so the SIGINT arrives in the middle of the
    // read.
    QTest::qWait(700);
    QCOMPARE(Program.state(), QProcess::Running);
    ::kill(pid_t(Program.processId()), SIGINT);
    QElapsedTimer Stopping;
    Stopping.start();
    // Finishing within 20 s is required, and the check below then demands that it took under 5 s.
    QVERIFY(Program.waitForFinished(20000));
    QVERIFY2(Stopping.elapsed() < 5000, qPrintable(QString::number(Stopping.elapsed())));
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    // 130 is 128 plus SIGINT's number 2, the exit status shells use for Ctrl+C.
    QCOMPARE(Program.exitCode(), 130);
    // Nothing may be printed on standard output after the interruption.
    QCOMPARE(Program.readAllStandardOutput(), QByteArray());
    // When the program is built with ThreadSanitizer, any report it writes to standard error fails
    // the test.
    QVERIFY2(!Program.readAllStandardError().contains("ThreadSanitizer"), "a race");
  }

  // Ctrl+C while gpg, which never answers, checks the signature beside: the
  // command stops at once, not at gpg's time limit. Last: Ctrl+C stays
  // pressed for the rest of the process.
  void interruptSignatureCheck() {
    TTestFiles Files;
    // The script passes --version calls on to the real gpg. For any other call it writes its pid
    // to a file and becomes "sleep 60" with standard input, output and error closed, so it never
    // answers.
    const QString Gpg =
        Files.Write(QStringLiteral("gpg"), QStringLiteral("#!/bin/sh\n"
                                                          "case \"$*\" in *--version*) exec gpg \"$@\";; esac\n"
                                                          "echo $$ > '%1'\n"
                                                          "exec sleep 60 <&- >&- 2>&-\n")
                                               .arg(Files.Path(QStringLiteral("pid")))
                                               .toUtf8());
    // The owner needs execute permission for gpgme to start the script.
    QFile::setPermissions(Gpg, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // gpgme must be initialised this way before its engine can be set.
    gpgme_check_version(nullptr);
    // From here on, OpenPGP calls in this process start the script instead of gpg.
    gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, QFile::encodeName(Gpg).constData(), nullptr);
    const QString Folder = NewFolder();
    const QByteArray Listing = Sums(Folder, "sha256sum");
    WriteFileBytes(Folder + "/SHA256SUMS", Listing);
    WriteFileBytes(Folder + "/SHA256SUMS.gpg",
                   FKeyring->Sign(TTestKeyring::Publisher, Listing, TTestKeyring::kfBinary));

    // Interrupts are watched before the SIGINT is sent, so the signal reaches the command instead
    // of ending the test process.
    WatchInterrupts();
    // After 500 ms the SIGINT is sent to this very process, while the check waits on the script.
    std::thread Pressing([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      ::kill(::getpid(), SIGINT);
    });
    QElapsedTimer Stopping;
    Stopping.start();
    const TOutcome Outcome = Verify(Folder + u'/' + Download);
    // The time is taken before the join, so it measures only Verify.
    const qint64 Took = Stopping.elapsed();
    Pressing.join();
    // This restores gpgme's default engine.
    gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, nullptr, nullptr);
    // exec keeps the script's pid, so the pid in the file is that of the sleep. It is killed here
    // so it does not outlive the test.
    const int Pid = ReadFileBytes(Files.Path(QStringLiteral("pid"))).trimmed().toInt();
    if (Pid > 0) ::kill(Pid, SIGKILL);
    QCOMPARE(Outcome.Status, 130);
    QCOMPARE(Outcome.Out, QString());
    // A pid in the file proves that the script was asked to check the signature.
    QVERIFY2(Pid > 0, "gpg was not asked");
    // The check must stop within 4 s, far below the script's 60 s sleep.
    QVERIFY2(Took < 4000, qPrintable(QString::number(Took)));
  }
};

// QTEST_GUILESS_MAIN provides the QCoreApplication that QProcess and qWait use.
QTEST_GUILESS_MAIN(TestVerifyMode)
#include "tst_verifymode.moc"
