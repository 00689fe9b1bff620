#include <gpgme.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <chrono>

#include "backgroundrun.h"
#include "downloadsignature.h"
#include "openpgp.h"
#include "signature.h"
#include "testfiles.h"
#include "testkeyring.h"

// A download's signature read along with its checksums: the verdict is gpg's
// to the last field whichever way it was reached, the run's checksums are the
// user's, and an abort or a close during the signature's part ends at once.

namespace {

// Only MD5: every digest a signature is made over is one the user has off.
const TChecksumSet UsersChoice = ChecksumBit(ckMD5);

struct TRunOutcome {
  std::optional<TChecksumResults> Results;
  std::optional<TSignature> Signature;
};

TRunOutcome RunWithSignature(const QString& FileName) {
  auto Reader = std::make_shared<TDownloadSignatureReader>();
  TBackgroundRun Run(FileName, UsersChoice, TRunOptions{}, nullptr, {}, Reader);
  Run.EndedFuture().wait();
  return {Run.Results(), Reader->Signature()};
}

// What gpg alone makes of the file, fed as the run feeds it.
TSignature GpgVerdict(const QString& FileName, const QString& SignatureFile) {
  TDownloadSignatureCheck Check;
  Check.Begin(FileName, SignatureFile);
  const QByteArray Data = ReadFileBytes(FileName);
  for (qsizetype Offset = 0; Offset < Data.size(); Offset += 65536)
    Check.Update(QByteArrayView(Data).sliced(Offset, std::min<qsizetype>(65536, Data.size() - Offset)));
  return Check.Finish();
}

QByteArray Gpg(const QString& Home, QStringList Arguments, const QByteArray& Input = {}) {
  Arguments = QStringList{QStringLiteral("--batch"), QStringLiteral("--homedir"), Home} + Arguments;
  QProcess Process;
  Process.start(QStringLiteral("gpg"), Arguments);
  Process.write(Input);
  Process.closeWriteChannel();
  if (!Process.waitForFinished(120000) || Process.exitCode() != 0)
    qFatal("gpg %s failed", qPrintable(Arguments.join(' ')));
  return Process.readAllStandardOutput();
}

bool Gone(pid_t Pid) { return ::kill(Pid, 0) != 0 && errno == ESRCH; }

}  // namespace

class TestDownloadSignature : public QObject {
  Q_OBJECT

  TTestKeyring FKeyring;  // first: it sets GNUPGHOME for the process
  TTestFiles FFiles;
  int FFolder = 0;
  // The gpg GPGME runs: the real one, logging its arguments, or one that
  // hangs (after --version, which GPGME asks when the engine is set).
  QString FLog, FHang, FPids;
  // An RSA key of the user's (SHA-224 is too short for Ed25519), by its fingerprint.
  static inline const QString Rsa = QStringLiteral("RSA Publisher <rsa@example.org>");
  QString FRsa;

  QByteArray Sign(const QString& Signer, const QByteArray& Data, TTestKeyring::TForm Form,
                  const QStringList& Arguments) const {
    if (Signer != Rsa) return FKeyring.Sign(Signer, Data, Form, Arguments);
    QStringList All = Arguments;
    All << QStringLiteral("--local-user") << FRsa;
    if (Form == TTestKeyring::kfArmoured) All << QStringLiteral("--armor");
    return Gpg(FKeyring.Home(), All << QStringLiteral("--detach-sign"), Data);
  }

  QString Log() const { return QString::fromUtf8(ReadFileBytes(FLog)); }
  QList<pid_t> HungPids() const {
    QList<pid_t> Pids;
    for (const QByteArray& Line : ReadFileBytes(FPids).split('\n'))
      if (Line.toInt() > 0) Pids << pid_t(Line.toInt());
    return Pids;
  }
  void SetHanging(bool Hangs) {
    if (Hangs)
      WriteFileBytes(FHang, "");
    else
      QFile::remove(FHang);
  }

 private slots:
  void initTestCase() {
    Gpg(FKeyring.Home(), {QStringLiteral("--passphrase"), QString(), QStringLiteral("--quick-gen-key"), Rsa,
                          QStringLiteral("rsa2048"), QStringLiteral("sign"), QStringLiteral("never")});
    for (const QByteArray& Line :
         Gpg(FKeyring.Home(), {QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), Rsa}).split('\n'))
      if (Line.startsWith("fpr:") && FRsa.isEmpty()) FRsa = QString::fromLatin1(Line.split(':').value(9));
    FLog = FFiles.Path(QStringLiteral("log"));
    FHang = FFiles.Path(QStringLiteral("hang"));
    FPids = FFiles.Path(QStringLiteral("pids"));
    const QString Script = FFiles.Write(QStringLiteral("gpg"),
                                        QStringLiteral("#!/bin/sh\n"
                                                       "echo \"$*\" >> '%1'\n"
                                                       "case \"$*\" in *--version*) exec gpg \"$@\";; esac\n"
                                                       "if [ -e '%2' ]; then echo $$ >> '%3'; exec sleep 60 <&- >&- "
                                                       "2>&-; fi\n"
                                                       "exec gpg \"$@\"\n")
                                            .arg(FLog, FHang, FPids)
                                            .toUtf8());
    QFile::setPermissions(Script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    gpgme_check_version(nullptr);
    gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, QFile::encodeName(Script).constData(), nullptr);
  }
  void cleanupTestCase() {
    for (pid_t Pid : HungPids()) ::kill(Pid, SIGKILL);
  }
  void init() { SetHanging(false); }

  // Taken in process (gpg only reads the key) or handed to gpg, the verdict
  // and the row's text and tool tip are gpg's; the results hold only MD5.
  void sameAsGpg_data() {
    QTest::addColumn<QString>("Signer");
    QTest::addColumn<QStringList>("SignArguments");
    QTest::addColumn<bool>("OneByteChanged");
    QTest::addColumn<QString>("Extension");  // empty: no signature beside the file
    QTest::addColumn<bool>("InProcess");
    QTest::addColumn<int>("State");
    const QStringList Sha512{QStringLiteral("--digest-algo"), QStringLiteral("SHA512")};
    QTest::newRow("good") << TTestKeyring::Publisher << Sha512 << false << "sig" << true << int(ssValid);
    QTest::newRow("good, armoured, SHA-256")
        << TTestKeyring::Publisher << QStringList{QStringLiteral("--digest-algo"), QStringLiteral("SHA256")} << false
        << "asc" << true << int(ssValid);
    const QStringList Sha224{QStringLiteral("--digest-algo"), QStringLiteral("SHA224")};
    QTest::newRow("good, RSA, SHA-224: no checksum of the table")
        << Rsa << Sha224 << false << "sig" << true << int(ssValid);
    QTest::newRow("RSA, SHA-224, one byte changed") << Rsa << Sha224 << true << "sig" << true << int(ssBad);
    QTest::newRow("Ed25519, SHA-224: gpg's")
        << TTestKeyring::Publisher << Sha224 << false << "sig" << false << int(ssValid);
    QTest::newRow("not certified") << TTestKeyring::Other << Sha512 << false << "sig" << true << int(ssNotCertified);
    QTest::newRow("one byte changed") << TTestKeyring::Publisher << Sha512 << true << "sig" << true << int(ssBad);
    QTest::newRow("unknown key") << TTestKeyring::Unknown << Sha512 << false << "sig" << true << int(ssUnknownKey);
    QTest::newRow("key revoked") << TTestKeyring::Revoked << Sha512 << false << "sig" << true << int(ssKeyRevoked);
    QTest::newRow("text mode: gpg's") << TTestKeyring::Publisher << QStringList{QStringLiteral("--textmode")} << false
                                      << "sig" << false << int(ssValid);
    QTest::newRow("text mode changed: gpg's")
        << TTestKeyring::Publisher << QStringList{QStringLiteral("--textmode")} << true << "sig" << false << int(ssBad);
    QTest::newRow("no signature") << TTestKeyring::Publisher << QStringList() << false << "" << false << int(ssNone);
  }
  void sameAsGpg() {
    QFETCH(QString, Signer);
    QFETCH(QStringList, SignArguments);
    QFETCH(bool, OneByteChanged);
    QFETCH(QString, Extension);
    QFETCH(bool, InProcess);
    QFETCH(int, State);
    const QString Folder = QString::number(++FFolder);
    QByteArray Data = RandomBytes((3 << 20) + 5, unsigned(FFolder));
    const QByteArray Signature =
        Sign(Signer, Data, Extension == QLatin1String("asc") ? TTestKeyring::kfArmoured : TTestKeyring::kfBinary,
             SignArguments);
    if (OneByteChanged) Data[Data.size() / 3] = char(Data[Data.size() / 3] ^ 4);
    const QString FileName = FFiles.Write(Folder + QStringLiteral("/disk.iso"), Data);
    const QString SignatureFile =
        Extension.isEmpty() ? QString() : FFiles.Write(Folder + QStringLiteral("/disk.iso.") + Extension, Signature);

    QFile::remove(FLog);
    const TRunOutcome Run = RunWithSignature(FileName);
    const QString Asked = Log();
    QVERIFY(Run.Results);
    for (const TChecksumKind& Kind : Checksums) QCOMPARE((*Run.Results)[Kind.Checksum].Empty(), Kind.Checksum != ckMD5);
    QCOMPARE(QString::fromStdString(HexOf((*Run.Results)[ckMD5], true)), OpenSSLDigestHex("MD5", Data));
    if (SignatureFile.isEmpty()) {
      QVERIFY(!Run.Signature);
      QVERIFY2(Asked.isEmpty(), qPrintable(Asked));
      return;
    }
    // In process, gpg reads the key and nothing of the file.
    QVERIFY2(Asked.contains(QLatin1String("--verify")) != InProcess, qPrintable(Asked));
    QVERIFY(Run.Signature);
    const TSignature Gpg = GpgVerdict(FileName, SignatureFile);
    QCOMPARE(int(Gpg.State), State);
    QCOMPARE(Run.Signature->State, Gpg.State);
    QCOMPARE(Run.Signature->Fingerprint, Gpg.Fingerprint);
    QCOMPARE(Run.Signature->Date, Gpg.Date);
    QCOMPARE(*Run.Signature, Gpg);
    QCOMPARE(SignatureText(*Run.Signature), SignatureText(Gpg));
    QCOMPARE(SignatureToolTip(*Run.Signature), SignatureToolTip(Gpg));
  }

  // A gpg that does not answer the key's look-up: the look-up gives up at
  // its limit with gpg's words and ends it; an abort while the run waits for
  // it, or the run going away (the window closing), ends the run at once,
  // every thread joined, every gpg ended, and no verdict said.
  void hangingKeyLookup() {
    const QString Folder = QString::number(++FFolder);
    const QByteArray Data = RandomBytes(1 << 20, 77);
    const QByteArray Signature = FKeyring.Sign(TTestKeyring::Publisher, Data, TTestKeyring::kfBinary);
    const QString FileName = FFiles.Write(Folder + QStringLiteral("/disk.iso"), Data);
    FFiles.Write(Folder + QStringLiteral("/disk.iso.sig"), Signature);
    SetHanging(true);
    QElapsedTimer Timer;

    Timer.start();
    TInProcessSignature Check;
    Check.Prepare(Signature, std::chrono::milliseconds(1000));
    QVERIFY2(Timer.elapsed() < 5000, qPrintable(QString::number(Timer.elapsed())));
    QCOMPARE(Check.DigestName(), nullptr);
    QCOMPARE(Check.Problem(), QStringLiteral("gpg did not answer within 1 second"));
    QVERIFY(!HungPids().isEmpty());
    for (pid_t Pid : HungPids()) QTRY_VERIFY(Gone(Pid));

    for (const bool Aborted : {true, false}) {
      QFile::remove(FPids);
      auto Reader = std::make_shared<TDownloadSignatureReader>();
      std::optional<TBackgroundRun> Run;
      Run.emplace(FileName, UsersChoice, TRunOptions{}, nullptr, std::vector<std::shared_future<void>>{}, Reader);
      QTRY_VERIFY(!HungPids().isEmpty());
      std::shared_future<void> Ended = Run->EndedFuture();
      Timer.restart();
      if (Aborted) {
        Run->RequestAbort();
        QVERIFY(Ended.wait_for(std::chrono::seconds(3)) == std::future_status::ready);
      }
      // Joined, not left: the run had ended within the destructor's grace.
      Run.reset();
      QVERIFY2(Timer.elapsed() < 3000, qPrintable(QString::number(Timer.elapsed())));
      QVERIFY(Ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
      QVERIFY(!Reader->Signature() || Reader->Signature()->State == ssNone);
      for (pid_t Pid : HungPids()) QTRY_VERIFY(Gone(Pid));
    }
  }
};

QTEST_GUILESS_MAIN(TestDownloadSignature)
#include "tst_downloadsignature.moc"
