/*
 * Writes disk.iso into a fresh numbered folder, beside whatever checksum file and detached
 * signatures a case needs, signing them through the test keyring, then opens the checksum window,
 * types the file's path, runs, and checks the verdict, the signature row's text, its mark and its
 * tooltip. Each case gets its own folder, so no file from an earlier row sits beside the download.
 * The last two tests check that gpg processes end: one feeds gpg a compression bomb, the other
 * swaps gpg for a script that never answers, with abort and close as the ways out.
 */
#include <gpgme.h>
#include <signal.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "contrast.h"
#include "dulomain.h"
#include "markicon.h"
#include "newslabel.h"
#include "statusbar.h"
#include "testkeyring.h"
#include "testwindows.h"
#include "verifier.h"

namespace {

// The download's contents; SumsLine lists their SHA-256 for disk.iso, so a found checksum always
// matches.
const QByteArray Download = "the publisher's download";
// A second entry, so the checksum file lists more than disk.iso; the "changed" cases alter its
// name, which leaves disk.iso's own line intact.
const QByteArray OtherLine = "7d865e959b2466918c9863afca942d0fb89d7c9ac0c99bafc3749504ded97730  other.iso\n";

// One line in the two-space form "<lowercase hex>  disk.iso", ending in a newline.
QByteArray SumsLine() { return OpenSSLDigestHex("SHA256", Download).toLower().toLatin1() + "  disk.iso\n"; }

}  // namespace

// The window's signature row, over keyrings and signatures made by gpg: who
// signed the checksum file the verdict comes from, and the download itself.
class TestSignatureRow : public QObject {
  Q_OBJECT

  TTestKeyring FKeyring;  // first: it sets GNUPGHOME for the process
  TWindowTestEnvironment FEnvironment;
  TTestFiles FFiles;
  // Counter for the per-case folder names: "1", "2" and so on across every row and test.
  int FFolder = 0;

  static std::unique_ptr<TDuloMainForm> CreateForm() { return CreateTestWindow<TDuloMainForm>(); }
  // Starts a run with the Start button and fails the test if processing has not ended within 60000
  // ms.
  static void RunAndWait(TDuloMainForm& Form) {
    Form.StartButton->click();
    if (!QTest::qWaitFor([&] { return !Form.Processing(); }, 60000)) QFAIL("the run did not end");
  }

 private slots:
  // Each test runs between Begin and End of the window environment.
  void init() { FEnvironment.Begin(); }
  void cleanup() { FEnvironment.End(); }

  void rowTexts_data() {
    QTest::addColumn<QString>("sums");      // who signs SHA256SUMS, "changed", "none" or "" for no SHA256SUMS
    QTest::addColumn<QString>("download");  // who signs disk.iso.sig, "changed" (another file), "" for none
    QTest::addColumn<bool>("pasted");       // the checksum pasted rather than found
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("verdict");
    const QString Matches = QStringLiteral("Matches SHA-256 (from SHA256SUMS)");
    const QString By = QStringLiteral("SHA256SUMS is signed by ");
    QTest::newRow("valid") << TTestKeyring::Publisher << "" << false << By + TTestKeyring::Publisher << "Good signature"
                           << Matches;
    QTest::newRow("not certified") << TTestKeyring::Other << "" << false
                                   << By + TTestKeyring::Other + ", a key you have not certified"
                                   << "Signature warning" << Matches;
    // The %1 is filled in by rowTexts with the fingerprint, which is only known once the keyring
    // exists.
    QTest::newRow("unknown key") << TTestKeyring::Unknown << "" << false
                                 << "SHA256SUMS is signed by an unknown key, fingerprint %1"
                                 << "Signature warning" << Matches;
    // The signature was made over other bytes than the file holds, so the verdict turns to
    // distrust even though disk.iso's checksum matches.
    QTest::newRow("bad") << "changed"
                         << "" << false << "SHA256SUMS has a bad signature"
                         << "Bad signature"
                         << "Cannot be trusted: bad signature (from SHA256SUMS)";
    QTest::newRow("revoked") << TTestKeyring::Revoked << "" << false
                             << By + TTestKeyring::Revoked + ", whose key is revoked"
                             << "Bad signature" << Matches;
    // Signed with a date 1000 days back, passed to the keyring's Sign.
    QTest::newRow("expired") << TTestKeyring::Old << "" << false << By + TTestKeyring::Old + ", whose key has expired"
                             << "Signature warning" << Matches;
    QTest::newRow("not signed") << "none"
                                << "" << false << "SHA256SUMS is not signed"
                                << "" << Matches;
    // Both signatures: the row gives the download's line first, then the checksum file's, joined
    // by a newline.
    QTest::newRow("the download's, then the checksum file's")
        << TTestKeyring::Publisher << TTestKeyring::Other << false
        << "disk.iso is signed by " + TTestKeyring::Other + ", a key you have not certified\n" + By +
               TTestKeyring::Publisher
        << "Signature warning" << Matches;
    QTest::newRow("the download's, beside a pasted checksum")
        << "" << TTestKeyring::Publisher << true << "disk.iso is signed by " + TTestKeyring::Publisher
        << "Good signature"
        << "Matches SHA-256";
    // Whatever the checksums say: the file is not what its publisher signed.
    const QString Distrusted = QStringLiteral("Cannot be trusted: bad signature (from disk.iso.sig)");
    // A bad signature on the download overrides a matching checksum; the verdict names
    // disk.iso.sig as its source.
    QTest::newRow("the download's bad, the checksum file's good")
        << TTestKeyring::Publisher << "changed" << false << "disk.iso has a bad signature\n" + By + TTestKeyring::Publisher
        << "Bad signature" << Distrusted;
    QTest::newRow("the download's bad, beside a pasted checksum")
        << "" << "changed" << true << "disk.iso has a bad signature"
        << "Bad signature" << Distrusted;
    // Nothing signed and nothing beside: the row and the mark stay empty.
    QTest::newRow("a pasted checksum") << ""
                                       << "" << true << ""
                                       << ""
                                       << "Matches SHA-256";
  }
  void rowTexts() {
    QFETCH(QString, sums);
    QFETCH(QString, download);
    QFETCH(bool, pasted);
    QFETCH(QString, row);
    QFETCH(QString, mark);
    QFETCH(QString, verdict);
    const QString Folder = QString::number(++FFolder);
    const QString File = FFiles.Write(Folder + "/disk.iso", Download);
    const QByteArray Listed = SumsLine() + OtherLine;
    // The checksum file on disk differs by one letter from the signed bytes (Listed), so gpg
    // reports a bad signature.
    if (sums == "changed") {
      QByteArray Changed = Listed;
      Changed[Changed.indexOf("other.iso")] = 'O';
      FFiles.Write(Folder + "/SHA256SUMS", Changed);
      FFiles.Write(Folder + "/SHA256SUMS.sign",
                   FKeyring.Sign(TTestKeyring::Publisher, Listed, TTestKeyring::kfArmoured));
    } else if (!sums.isEmpty()) {
      FFiles.Write(Folder + "/SHA256SUMS", Listed);
      // Only the Old signer gets a past date; every other signer signs with an empty list.
      const QStringList When = sums == TTestKeyring::Old ? TTestKeyring::DaysAgo(1000) : QStringList();
      // "none" leaves SHA256SUMS without a .sign file.
      if (sums != "none")
        FFiles.Write(Folder + "/SHA256SUMS.sign", FKeyring.Sign(sums, Listed, TTestKeyring::kfArmoured, When));
    }
    // The binary signature covers Download + "x", not the file written, so it is bad for disk.iso.
    if (download == "changed")
      FFiles.Write(Folder + "/disk.iso.sig",
                   FKeyring.Sign(TTestKeyring::Publisher, Download + "x", TTestKeyring::kfBinary));
    else if (!download.isEmpty())
      FFiles.Write(Folder + "/disk.iso.sig", FKeyring.Sign(download, Download, TTestKeyring::kfBinary));
    if (sums == TTestKeyring::Unknown) row = row.arg(GroupedFingerprint(FKeyring.Fingerprint(sums)));

    auto Form = CreateForm();
    // The field is cleared first so the typed path is the whole text.
    Form->FileEdit->clearEditText();
    QTest::keyClicks(Form->FileEdit, File);
    if (pasted) {
      // Goes through the clipboard and the Paste key sequence, as a user's paste would, rather
      // than setting the text.
      QGuiApplication::clipboard()->setText(OpenSSLDigestHex("SHA256", Download));
      QTest::keySequence(Form->ExpectedEdit, QKeySequence::Paste);
    }
    RunAndWait(*Form);
    // QTRY because the row can be filled after processing ends, once the files beside have been
    // read.
    QTRY_COMPARE(Form->VerdictLabel->text(), verdict);
    QTRY_COMPARE(Form->SignatureLabel->text(), row);
    QCOMPARE(Form->SignatureLabel->accessibleName(), row);
    QCOMPARE(Form->SignatureIcon->accessibleName(), mark);
    // The icon has a pixmap exactly when a mark is expected.
    QCOMPARE(Form->SignatureIcon->pixmap().isNull(), mark.isEmpty());
    if (verdict.startsWith("Cannot be trusted")) QCOMPARE(Form->VerdictIcon->accessibleName(), "Mismatch");
    const QString Tip = Form->SignatureLabel->toolTip();
    if (!mark.isEmpty()) QVERIFY2(Tip.contains("Read from "), qPrintable(Tip));
    if (sums == TTestKeyring::Unknown) QVERIFY2(Tip.contains("gpg --import"), qPrintable(Tip));
    if (mark == "Good signature") QVERIFY2(Tip.contains("Signed on "), qPrintable(Tip));

    // A name typed key by key empties the row, and the same name back
    // shows it again; a new run empties it until the run is done.
    QTest::keyClick(Form->FileEdit, Qt::Key_Backspace);
    // The path ends in "disk.iso"; Backspace leaves "disk.is", which at once empties the row, and
    // typing "o" gives back the path whose row is shown again.
    QCOMPARE(Form->SignatureLabel->text(), QString());
    QTest::keyClicks(Form->FileEdit, QStringLiteral("o"));
    QTRY_COMPARE(Form->SignatureLabel->text(), row);
    // Clicking Start empties the row synchronously; it only returns once the new run has finished.
    Form->StartButton->click();
    QCOMPARE(Form->SignatureLabel->text(), QString());
    QTRY_VERIFY(!Form->Processing());
    QTRY_COMPARE(Form->SignatureLabel->text(), row);
  }

  // A checksum file signed by several builders, their detached signatures
  // one after the other: the row names one and counts the others, and a bad
  // one among good ones makes it red.
  void manySigners_data() {
    // A "bad:" entry names its signer after the four-character prefix, e.g. "bad:" + Publisher
    // signs Listed + "x".
    QTest::addColumn<QStringList>("signers");  // "bad:" signs other data
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("verdict");
    const QStringList Three{TTestKeyring::Certified, TTestKeyring::Other, TTestKeyring::Unknown};
    QTest::newRow("certified, not certified, unknown")
        << Three << "SHA256SUMS is signed by " + TTestKeyring::Certified + " and 2 other signatures"
        << "Good signature"
        << "Matches SHA-256 (from SHA256SUMS)";
    // Three good or unknown signatures plus one bad one: the row leads with the bad one and counts
    // the other 3.
    QTest::newRow("and a bad one") << (QStringList(Three) << "bad:" + TTestKeyring::Publisher)
                                   << "SHA256SUMS has a bad signature and 3 other signatures"
                                   << "Bad signature"
                                   << "Cannot be trusted: bad signature (from SHA256SUMS)";
  }
  void manySigners() {
    QFETCH(QStringList, signers);
    QFETCH(QString, row);
    QFETCH(QString, mark);
    QFETCH(QString, verdict);
    const QString Folder = QString::number(++FFolder);
    const QString File = FFiles.Write(Folder + "/disk.iso", Download);
    const QByteArray Listed = SumsLine() + OtherLine;
    FFiles.Write(Folder + "/SHA256SUMS", Listed);
    // The armoured signatures are concatenated into one .asc file, one block after another.
    QByteArray Signatures;
    for (const QString& Signer : signers)
      Signatures += Signer.startsWith("bad:")
                        ? FKeyring.Sign(Signer.mid(4), Listed + "x", TTestKeyring::kfArmoured)
                        : FKeyring.Sign(Signer, Listed, TTestKeyring::kfArmoured);
    FFiles.Write(Folder + "/SHA256SUMS.asc", Signatures);

    auto Form = CreateForm();
    Form->FileEdit->clearEditText();
    QTest::keyClicks(Form->FileEdit, File);
    RunAndWait(*Form);
    QTRY_COMPARE(Form->VerdictLabel->text(), verdict);
    QTRY_COMPARE(Form->SignatureLabel->text(), row);
    QCOMPARE(Form->SignatureLabel->accessibleName(), row);
    QCOMPARE(Form->SignatureIcon->accessibleName(), mark);
    // The label's text colour must be the mark's hue made readable on the label's own background:
    // mkBad for the bad case, mkGood otherwise.
    const TMark Mark = mark == "Bad signature" ? mkBad : mkGood;
    QCOMPARE(Form->SignatureLabel->palette().color(QPalette::WindowText),
             ReadableOn(MarkHue(Mark), Form->SignatureLabel->palette().color(QPalette::Window)));
    // The tooltip is checked line by line; the unknown key's grouped fingerprint sits on its own
    // line, indented by four spaces.
    const QStringList Tip = Form->SignatureLabel->toolTip().split('\n');
    const QString Unknown = GroupedFingerprint(FKeyring.Fingerprint(TTestKeyring::Unknown));
    for (const QString& Line : {QStringLiteral("1 good, by a key you have not certified"),
                                QStringLiteral("1 by an unknown key:"), "    " + Unknown})
      QVERIFY2(Tip.contains(Line), qPrintable(Tip.join('\n')));
  }

  // gpg unpacking a compression bomb is ended when the run is aborted and
  // when the window closes during the check of the checksum file beside.
  void gpgEndsWithAbortAndClose() {
    // A signature whose contents unpack to 512 << 20 = 536870912 bytes, long enough for gpg still
    // to be running when the test acts.
    const QByteArray Bomb = FKeyring.CompressionBomb(TTestKeyring::Publisher, qint64(512) << 20);
    // True once the keyring sees no gpg process left running.
    const auto Gone = [this] { return FKeyring.RunningGpgs().isEmpty(); };
    const QString Folder = QString::number(++FFolder);
    const QString File = FFiles.Write(Folder + "/disk.iso", Download);
    FFiles.Write(Folder + "/disk.iso.sig", Bomb);
    {
      auto Form = CreateActiveTestWindow<TDuloMainForm>();
      Form->FileEdit->clearEditText();
      QTest::keyClicks(Form->FileEdit, File);
      QTest::keyClick(Form->FileEdit, Qt::Key_Return);
      // Waits up to 10 s for gpg to start on disk.iso.sig before aborting.
      QTRY_VERIFY_WITH_TIMEOUT(!Gone(), 10000);
      QTest::keyClick(Form.get(), Qt::Key_Escape);
      QVERIFY(Form->AbortQuestion());
      // Enter confirms the abort question; processing must be off at once and gpg gone within 200
      // ms.
      QTest::keyClick(Form->AbortQuestion(), Qt::Key_Return);
      QVERIFY(!Form->Processing());
      QTRY_VERIFY_WITH_TIMEOUT(Gone(), 200);
    }

    const QString Beside = QString::number(++FFolder);
    const QString Other = FFiles.Write(Beside + "/disk.iso", Download);
    FFiles.Write(Beside + "/SHA256SUMS", SumsLine());
    // Here the bomb is the checksum file's signature rather than the download's.
    FFiles.Write(Beside + "/SHA256SUMS.gpg", Bomb);
    auto Form = CreateActiveTestWindow<TDuloMainForm>();
    Form->FileEdit->clearEditText();
    QTest::keyClicks(Form->FileEdit, Other);
    QTest::keyClick(Form->FileEdit, Qt::Key_Return);  // the files beside are read once the run is done
    QTRY_VERIFY_WITH_TIMEOUT(!Gone(), 10000);
    Form->close();
    // Closing and destroying the window must end the gpg it started.
    Form.reset();
    QTRY_VERIFY_WITH_TIMEOUT(Gone(), 200);
  }

  // A gpg that never answers holds up neither the window nor an abort: the
  // run shows that it checks the signature, and Escape, Enter on Yes leave
  // the window idle at once.
  void hangingCheckLeavesTheWindowUsable() {
    const QString Folder = QString::number(++FFolder);
    const QString File = FFiles.Write(Folder + "/disk.iso", Download);
    FFiles.Write(Folder + "/disk.iso.sig", FKeyring.Sign(TTestKeyring::Publisher, Download, TTestKeyring::kfBinary));
    // It keeps gpg's pipes open and says nothing; its pid is kept to end it.
    const QString Pids = FFiles.Path("hanging-gpg.pids");
    const QString Gpg =
        FFiles.Write("hanging-gpg", QStringLiteral("#!/bin/sh\n"
                                                   "case \"$*\" in *--version*) exec gpg \"$@\";; esac\n"
                                                   "echo $$ >> '%1'\n"
                                                   "exec sleep 60\n")
                                        .arg(Pids)
                                        .toUtf8());
    // The script must be executable by its owner to be run as the engine.
    QFile::setPermissions(Gpg, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // gpgme must be initialised with gpgme_check_version before the engine can be set.
    gpgme_check_version(nullptr);
    gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, QFile::encodeName(Gpg).constData(), nullptr);
    // On leaving the test, whatever its result, restores the default engine and kills every
    // recorded pid; lines that do not parse to a positive number, such as the trailing empty one,
    // are skipped.
    const auto Restore = qScopeGuard([Pids] {
      gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, nullptr, nullptr);
      for (const QByteArray& Pid : ReadFileBytes(Pids).split('\n'))
        if (Pid.toInt() > 0) ::kill(Pid.toInt(), SIGKILL);
    });

    auto Form = CreateActiveTestWindow<TDuloMainForm>();
    Form->FileEdit->clearEditText();
    QTest::keyClicks(Form->FileEdit, File);
    QTest::keyClick(Form->FileEdit, Qt::Key_Return);
    // The status panel text carries a leading space.
    QTRY_COMPARE(Form->StatusBar->PanelText(StatusPanel), " Checking the signature");
    QVERIFY(Form->Processing());
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    QVERIFY(Form->AbortQuestion());
    QTest::keyClick(Form->AbortQuestion(), Qt::Key_Return);
    QVERIFY(!Form->Processing());
    // The abort must take effect without waiting for the sleeping script.
    QCOMPARE(Form->StatusBar->PanelText(StatusPanel), " Processing aborted by user!");
    QCOMPARE(Form->SignatureLabel->text(), QString());
    // The abandoned check does not keep the next run waiting for gpg.
    gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, nullptr, nullptr);
    // With the real gpg back, a fresh run checks the same signature and shows the publisher.
    RunAndWait(*Form);
    QTRY_COMPARE(Form->SignatureLabel->text(), "disk.iso is signed by " + TTestKeyring::Publisher);
  }
};

// Runs this class's slots as the test program.
DULO_TEST_MAIN(TestSignatureRow)
#include "tst_signaturerow.moc"
