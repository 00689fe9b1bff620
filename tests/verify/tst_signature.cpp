/*
 * Tests the gpg-backed signature check of checksum files and downloads against TTestKeyring's
 * keys; the keyring sets GNUPGHOME for the process. Each test writes its files into a new numbered
 * folder under FFiles and signs them in the form under test. It then calls CheckChecksumFile,
 * ExpectationBeside and Judge, or drives a TDownloadSignatureCheck through Begin, Update and then
 * Finish or Abandon, and compares verdict, text, severity and tool tip. Further tests check that
 * each gpg process ends with its check, that the keyring folder is left unchanged, and that gpg
 * stays offline and within its time limit. While a TWrappedGpg lives, GPGME runs its logging or
 * hanging script in place of gpg.
 */
#include <gpgme.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <random>
#include <thread>

#include "expected.h"
#include "signature.h"
#include "testfiles.h"
#include "testkeyring.h"

namespace {

// Checksum text used by most tests. Its middle line begins with a dash, so a clear signature
// dash-escapes it; comparing the text read back from a clear-signed file with this shows the
// escape is undone.
const QByteArray Sums =
    "b5bb9d8014a0f9b1d61e21e796d78dccdf1352f23cd32812f4850b878ae4944c  disk.iso\n"
    "--- a line that a clear signature escapes\n"
    "7d865e959b2466918c9863afca942d0fb89d7c9ac0c99bafc3749504ded97730  other.iso\n";

// Who signs, and what is done to the signed data, for each case.
struct TCase {
  const char* Name;
  // A TTestKeyring signer name; for those keys the name is also the user ID that CheckFacts
  // expects.
  QString Signer;
  QStringList SignArguments;  // gpg's clock and the signature's life
  // What the check is given: the signed data, that data with one byte changed after signing, or
  // data other than what was signed.
  enum { cdSame, cdOneByteChanged, cdAnotherFile } Data;
  // The verdict the check must reach for this case.
  TSignatureState State;
};

// Rows refer to cases by index, so every call must return the same list in the same order.
QList<TCase> Cases() {
  return {
      {"good, ultimately trusted", TTestKeyring::Publisher, {}, TCase::cdSame, ssValid},
      {"good, key certified by the user", TTestKeyring::Certified, {}, TCase::cdSame, ssValid},
      {"good, key not certified", TTestKeyring::Other, {}, TCase::cdSame, ssNotCertified},
      {"unknown key", TTestKeyring::Unknown, {}, TCase::cdSame, ssUnknownKey},
      {"one byte changed", TTestKeyring::Publisher, {}, TCase::cdOneByteChanged, ssBad},
      {"over another file", TTestKeyring::Publisher, {}, TCase::cdAnotherFile, ssBad},
      {"key revoked", TTestKeyring::Revoked, {}, TCase::cdSame, ssKeyRevoked},
      {"key expired", TTestKeyring::Old, TTestKeyring::DaysAgo(1000), TCase::cdSame, ssKeyExpired},
      {"signature expired", TTestKeyring::Publisher,
       TTestKeyring::DaysAgo(365) << QStringLiteral("--default-sig-expire") << QStringLiteral("1d"), TCase::cdSame,
       ssSignatureExpired},
  };
}

// Replaces the first character of the first "disk.iso" with 'D', so "disk.iso" becomes "Disk.iso".
// In a clear-signed file that line lies inside the signed text, so the change also turns the
// signature bad.
QByteArray ChangeOneByte(QByteArray Data) {
  Data[Data.indexOf("disk.iso")] = 'D';
  return Data;
}

// Detached signatures, each by one signer, one after the other in one file
// (as a release's builders add theirs); "bad:" signs other data.
QByteArray Concatenated(const TTestKeyring& Keyring, const QStringList& Signers, const QByteArray& Data,
                        TTestKeyring::TForm Form) {
  // A signer written as "bad:" plus a name signs Data with an "x" appended under the named key, so
  // that signature is well formed but does not match.
  QByteArray Signatures;
  for (const QString& Signer : Signers)
    Signatures +=
        Signer.startsWith("bad:") ? Keyring.Sign(Signer.mid(4), Data + "x", Form) : Keyring.Sign(Signer, Data, Form);
  return Signatures;
}

// A gpg for GPGME that answers --version (GPGME asks it when the engine is
// set) and then either hangs or runs the real gpg, logging its arguments.
class TWrappedGpg {
 public:
  // Writes the script, makes it runnable by its owner only, and points GPGME's OpenPGP engine at
  // it. For a hanging gpg, the shell records its own process ID, which exec keeps for sleep, and
  // closes its standard streams so sleep holds none of them. Every other call runs the gpg found
  // on PATH.
  explicit TWrappedGpg(bool Hangs) {
    const QString Script = FFiles.Write(
        QStringLiteral("gpg"), QStringLiteral("#!/bin/sh\n"
                                              "echo \"$*\" >> '%1'\n"
                                              "case \"$*\" in *--version*) exec gpg \"$@\";; esac\n"
                                              "%2\n"
                                              "exec gpg \"$@\"\n")
                                   .arg(Log(), Hangs ? QStringLiteral("echo $$ >> '%1'; exec sleep 60 <&- >&- 2>&-")
                                                           .arg(FFiles.Path(QStringLiteral("pid")))
                                                     : QString())
                                   .toUtf8());
    QFile::setPermissions(Script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // GPGME has to be initialised before its engine can be set.
    gpgme_check_version(nullptr);
    gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, QFile::encodeName(Script).constData(), nullptr);
  }
  ~TWrappedGpg() {
    // A null file name puts GPGME back on its default gpg. Each recorded sleep is killed so none
    // outlives the test; empty lines, read as 0, are skipped.
    gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, nullptr, nullptr);
    for (const QByteArray& Pid : ReadFileBytes(FFiles.Path(QStringLiteral("pid"))).split('\n'))
      if (Pid.toInt() > 0) ::kill(Pid.toInt(), SIGKILL);
  }
  // Each run's arguments, one line per run.
  QString Log() const { return FFiles.Path(QStringLiteral("log")); }

 private:
  // A folder of its own, so the script, log and pid file never mix with the test's files.
  TTestFiles FFiles;
};

}  // namespace

class TestSignature : public QObject {
  Q_OBJECT

  TTestKeyring FKeyring;  // first: it sets GNUPGHOME for the process
  TTestFiles FFiles;
  // Last folder number given out by NewFolder.
  int FFolder = 0;

  // A folder of its own for each case, by its name under FFiles.
  QString NewFolder() { return QString::number(++FFolder); }

  // Checks what every kind of check must report for a case: the verdict, the names it was handed,
  // and who signed. For a bad signature, gpg gives only the key ID, which is the tail of the full
  // fingerprint; that is why the fingerprint is compared with endsWith.
  void CheckFacts(const TSignature& Signature, const TCase& Case, const QString& SignedName,
                  const QString& SignatureFile) {
    QCOMPARE(Signature.State, Case.State);
    QCOMPARE(Signature.SignedName, SignedName);
    QCOMPARE(Signature.SignatureFile, SignatureFile);
    // A bad signature names only the key ID it gives.
    if (Case.State == ssBad)
      QVERIFY2(FKeyring.Fingerprint(Case.Signer).endsWith(Signature.Fingerprint), qPrintable(Signature.Fingerprint));
    else
      QCOMPARE(Signature.Fingerprint, FKeyring.Fingerprint(Case.Signer));
    // An unknown key has no user ID, and its fingerprint appears grouped in the text. Bad
    // signatures skip the user ID and date checks.
    if (Case.State == ssUnknownKey) {
      QCOMPARE(Signature.UserID, QString());
      QVERIFY(SignatureText(Signature).contains(GroupedFingerprint(FKeyring.Fingerprint(Case.Signer))));
    } else if (Case.State != ssBad) {
      // For TTestKeyring signers, the name is the key's user ID.
      QCOMPARE(Signature.UserID, Case.Signer);
      QVERIFY(Signature.Date.isValid());
    }
  }

 private slots:
  // Runs gpg through the build's launcher; keyringFolderLeftAlone changes this and then sets it
  // back.
  void initTestCase() { UseGpgLauncher(QStringLiteral(DULO_GPG_LAUNCHER)); }

  // Pairs each of the forms with each case, by index into Cases(). Extension is the detached
  // signature's suffix, and it is empty for a clear signature.
  void checksumFile_data() {
    QTest::addColumn<QString>("Extension");  // empty: clear-signed
    QTest::addColumn<int>("Form");
    QTest::addColumn<int>("Index");
    const struct {
      const char* Name;
      const char* Extension;
      TTestKeyring::TForm Form;
    } Forms[] = {{".sign", "sign", TTestKeyring::kfArmoured},
                 {".gpg", "gpg", TTestKeyring::kfBinary},
                 {".asc", "asc", TTestKeyring::kfArmoured},
                 {"clear-signed", "", TTestKeyring::kfClear}};
    const QList<TCase> All = Cases();
    for (const auto& Form : Forms)
      for (int Index = 0; Index < All.size(); ++Index)
        // A clear signature is always over its own text.
        if (Form.Form != TTestKeyring::kfClear || All[Index].Data != TCase::cdAnotherFile)
          QTest::addRow("%s, %s", Form.Name, All[Index].Name)
              << QString::fromLatin1(Form.Extension) << int(Form.Form) << Index;
  }

  void checksumFile() {
    QFETCH(QString, Extension);
    QFETCH(int, Form);
    QFETCH(int, Index);
    const TCase Case = Cases()[Index];
    const QString Folder = NewFolder();
    // The another-file case signs a different checksum text from the one written.
    const QByteArray Signed = Case.Data == TCase::cdAnotherFile ? "0000  other.iso\n" : Sums;
    const QByteArray Signature = FKeyring.Sign(Case.Signer, Signed, TTestKeyring::TForm(Form), Case.SignArguments);
    const bool Clear = Extension.isEmpty();
    // A clear-signed file is itself the signature. Otherwise the plain Sums is written and the
    // signature goes beside it.
    QByteArray Content = Clear ? Signature : Sums;
    // Changed after signing, so for a clear signature the change falls inside its signed text.
    if (Case.Data == TCase::cdOneByteChanged) Content = ChangeOneByte(Content);
    const QString SumsFile = FFiles.Write(Folder + (Clear ? "/CHECKSUM" : "/SHA256SUMS"), Content);
    // The detached signature takes the checksum file's name plus the extension, where the check
    // looks for it. For a clear signature, the signature file is the checksum file itself.
    const QString SignatureFile = Clear ? SumsFile : FFiles.Write(Folder + "/SHA256SUMS." + Extension, Signature);

    const TChecksumFileSignature Result = CheckChecksumFile(SumsFile, Content);
    CheckFacts(Result.Signature, Case, QFileInfo(SumsFile).fileName(), SignatureFile);
    // Only the signed text counts: that of the clear signature, without its armour.
    QCOMPARE(Result.Text, !Clear ? Content : Case.Data == TCase::cdOneByteChanged ? ChangeOneByte(Sums) : Sums);
  }

  // Every case twice: as a binary .sig and as an armoured .asc.
  void download_data() {
    QTest::addColumn<QString>("Extension");
    QTest::addColumn<int>("Form");
    QTest::addColumn<int>("Index");
    const QList<TCase> All = Cases();
    for (int Index = 0; Index < All.size(); ++Index) {
      QTest::addRow(".sig, %s", All[Index].Name) << QStringLiteral("sig") << int(TTestKeyring::kfBinary) << Index;
      QTest::addRow(".asc, %s", All[Index].Name) << QStringLiteral("asc") << int(TTestKeyring::kfArmoured) << Index;
    }
  }

  // The pieces come in sizes the run never uses, around GPGME's buffer and
  // the queue's bound, so that no boundary is special.
  void download() {
    QFETCH(QString, Extension);
    QFETCH(int, Form);
    QFETCH(int, Index);
    const TCase Case = Cases()[Index];
    const QString Folder = NewFolder();
    // 3 << 20 bytes, which is 3 MiB, from RandomBytes.
    QByteArray Download = RandomBytes(3 << 20, unsigned(Index));
    // In the another-file case the signature covers 1000 other bytes instead of the download.
    const QByteArray Signature =
        FKeyring.Sign(Case.Signer, Case.Data == TCase::cdAnotherFile ? RandomBytes(1000, 99) : Download,
                      TTestKeyring::TForm(Form), Case.SignArguments);
    // Flipped after signing: the lowest bit of the middle byte.
    if (Case.Data == TCase::cdOneByteChanged) Download[Download.size() / 2] = char(Download[Download.size() / 2] ^ 1);
    const QString File = FFiles.Write(Folder + "/disk.iso", Download);
    const QString SignatureFile = FFiles.Write(Folder + "/disk.iso." + Extension, Signature);
    // The signature must be the one found beside the download by its name.
    QCOMPARE(SignatureBesideDownload(File), SignatureFile);

    TDownloadSignatureCheck Check;
    Check.Begin(File, SignatureFile);
    std::mt19937 Generator(unsigned(Index) + 7);
    for (qsizetype Offset = 0; Offset < Download.size();) {
      // Pieces of 1 to 140000 bytes from a seeded generator, the last one cut to what is left. For
      // example, with 30 bytes left, a draw of 5000 asks for 5001 and gets a 30-byte piece.
      const qsizetype Length = std::min<qsizetype>(Download.size() - Offset, 1 + Generator() % 140000);
      Check.Update(QByteArrayView(Download).sliced(Offset, Length));
      Offset += Length;
    }
    // The check is handed the full path but reports only the file's name.
    CheckFacts(Check.Finish(), Case, QStringLiteral("disk.iso"), SignatureFile);
  }

  // Text around a clear-signed block, and a second block signed by someone
  // else, must not pass for what the publisher signed.
  void onlyTheSignedTextCounts() {
    const QByteArray Good = FKeyring.Sign(TTestKeyring::Publisher, Sums, TTestKeyring::kfClear);
    const QByteArray Forged = "1111111111111111111111111111111111111111111111111111111111111111  disk.iso\n";
    const QString Folder = NewFolder();

    // Forged lines sit before and after the clear-signed block. The verdict is good, but the text
    // given back is only Sums, so the forged line for disk.iso never counts.
    const QByteArray Around = Forged + Good + Forged;
    TChecksumFileSignature Result = CheckChecksumFile(FFiles.Write(Folder + "/CHECKSUM", Around), Around);
    QCOMPARE(Result.Signature.State, ssValid);
    QCOMPARE(Result.Text, Sums);

    // A second clear-signed block after the good one, by another key over the forged line, makes
    // the whole file bad instead of keeping the good block's verdict.
    const QByteArray Appended = Good + FKeyring.Sign(TTestKeyring::Unknown, Forged, TTestKeyring::kfClear);
    Result = CheckChecksumFile(FFiles.Write(Folder + "/CHECKSUM2", Appended), Appended);
    QCOMPARE(Result.Signature.State, ssBad);
  }

  // What lies beside, or fails to be a signature.
  // What a checksum file's signature does to the verdict: a good or missing
  // one leaves it to the checksums, a bad one decides against the file even
  // where its line would match, and of a clear-signed file only the signed
  // text counts. Only files whose lines concern the file are checked.
  void signaturesInTheVerdict_data() {
    QTest::addColumn<QString>("Layout");  // how the folder is made
    QTest::addColumn<QString>("Verdict");
    QTest::addColumn<QStringList>("Signatures");  // SignatureText of each checked file
    const QString Matches = QStringLiteral("Matches SHA-256 (from %1)");
    const QString Bad = QStringLiteral("Cannot be trusted: bad signature (from %1)");
    QTest::newRow("good, detached") << "sign" << Matches.arg("SHA256SUMS")
                                    << QStringList{"SHA256SUMS is signed by " + TTestKeyring::Publisher};
    // A line for another file differs from what was signed, yet disk.iso's own line still matches;
    // the bad signature still decides.
    QTest::newRow("another line changed")
        << "changed" << Bad.arg("SHA256SUMS") << QStringList{"SHA256SUMS has a bad signature"};
    QTest::newRow("over another file") << "other" << Bad.arg("SHA256SUMS")
                                       << QStringList{"SHA256SUMS has a bad signature"};
    QTest::newRow("clear-signed, a forged line around it")
        << "clear" << Matches.arg("CHECKSUM") << QStringList{"CHECKSUM is signed by " + TTestKeyring::Publisher};
    QTest::newRow("not signed") << "unsigned" << Matches.arg("SHA256SUMS") << QStringList{"SHA256SUMS is not signed"};
    // The listing names only other.iso, so it does not concern the download: no verdict and no
    // signature.
    QTest::newRow("not listing the file") << "unlisted" << QString() << QStringList{};
    // disk.iso.md5 is unsigned, but SHA-256 decides, so the verdict and its source come from
    // SHA256SUMS.
    QTest::newRow("strongest decides, its file's signature named")
        << "two" << Matches.arg("SHA256SUMS")
        << QStringList{"disk.iso.md5 is not signed", "SHA256SUMS is signed by " + TTestKeyring::Publisher};
  }
  void signaturesInTheVerdict() {
    QFETCH(QString, Layout);
    QFETCH(QString, Verdict);
    QFETCH(QStringList, Signatures);
    const QByteArray Download = "the download";
    const QString Folder = NewFolder();
    const QString File = FFiles.Write(Folder + "/disk.iso", Download);
    // The listing line for the download: lowercase SHA-256 hex, two spaces, then the name.
    const QByteArray Line = OpenSSLDigestHex("SHA256", Download).toLower().toLatin1() + "  disk.iso\n";
    const QByteArray Other = "7d865e959b2466918c9863afca942d0fb89d7c9ac0c99bafc3749504ded97730  other.iso\n";
    const QByteArray Listed = Line + Other;
    const auto Signed = [&](const QByteArray& Data) {
      return FKeyring.Sign(TTestKeyring::Publisher, Data, TTestKeyring::kfArmoured);
    };
    if (Layout == "sign" || Layout == "two") {
      FFiles.Write(Folder + "/SHA256SUMS", Listed);
      FFiles.Write(Folder + "/SHA256SUMS.sign", Signed(Listed));
    } else if (Layout == "changed") {
      QByteArray Changed = Listed;
      // Only other.iso's line is changed after signing.
      Changed[Changed.indexOf("other.iso")] = 'O';
      FFiles.Write(Folder + "/SHA256SUMS", Changed);
      FFiles.Write(Folder + "/SHA256SUMS.sign", Signed(Listed));
    } else if (Layout == "other") {
      FFiles.Write(Folder + "/SHA256SUMS", Listed);
      // An armoured signature over other.iso's line alone, stored under the .sig name.
      FFiles.Write(Folder + "/SHA256SUMS.sig", Signed(Other));
    } else if (Layout == "clear") {
      const QByteArray Forged = "1111111111111111111111111111111111111111111111111111111111111111  disk.iso\n";
      // Only disk.iso's true line is signed; the forged line follows the armour, outside the
      // signed text.
      FFiles.Write(Folder + "/CHECKSUM", FKeyring.Sign(TTestKeyring::Publisher, Line, TTestKeyring::kfClear) + Forged);
    } else if (Layout == "unsigned") {
      FFiles.Write(Folder + "/SHA256SUMS", Listed);
    } else if (Layout == "unlisted") {
      FFiles.Write(Folder + "/SHA256SUMS", Other);
      // A signature over a listing that names disk.iso, beside a file that does not name it.
      FFiles.Write(Folder + "/SHA256SUMS.sign", Signed(Listed));
    }
    // An unsigned MD5 file beside the download; both digests go to Judge, which must let SHA-256
    // decide.
    if (Layout == "two") FFiles.Write(Folder + "/disk.iso.md5", OpenSSLDigestHex("MD5", Download).toLatin1() + "\n");
    TChecksumResults Results;
    // The digests Judge compares against, computed from the same download.
    Results[ckSHA256] = DigestOfHex(OpenSSLDigestHex("SHA256", Download).toStdString());
    Results[ckMD5] = DigestOfHex(OpenSSLDigestHex("MD5", Download).toStdString());

    // Found beside the file, and the same file chosen.
    const TExpectation Beside = ExpectationBeside(File);
    QStringList Texts;
    for (const TSignature& Signature : Beside.Signatures) Texts << SignatureText(Signature);
    QCOMPARE(Texts, Signatures);
    // Judged as for a file named disk.iso with these digests.
    const TVerdict Judged = Judge(Beside, "disk.iso", Results);
    QCOMPARE(Judged.Text, Verdict);
    QCOMPARE(IsMismatch(Judged), Verdict.startsWith("Cannot"));
    // The verdict's source is the checksum file of the last signature listed; in the two-file
    // layout that is SHA256SUMS, after disk.iso.md5.
    if (!Verdict.isEmpty()) QCOMPARE(Judged.Sources, QStringList{Beside.Signatures.last().SignedName});
    // With a single checksum file, picking that file by hand must give the same signatures and
    // verdict as finding it beside the download.
    if (Layout != "two" && Layout != "unlisted") {
      const QString Chosen = Folder + (Layout == "clear" ? "/CHECKSUM" : "/SHA256SUMS");
      const TExpectation OfFile = ExpectationOfFile(FFiles.Path(Chosen), "disk.iso");
      QCOMPARE(OfFile.Signatures, Beside.Signatures);
      QCOMPARE(Judge(OfFile, "disk.iso", Results).Text, Verdict);
    }
  }

  void besideAndUnreadable() {
    const QString Folder = NewFolder();
    const QString Plain = FFiles.Write(Folder + "/SHA256SUMS", Sums);
    // Without a signature file the verdict is "not signed", and the whole file is the text.
    TChecksumFileSignature Result = CheckChecksumFile(Plain, Sums);
    QCOMPARE(Result.Signature.State, ssNotSigned);
    QCOMPARE(SignatureText(Result.Signature), QStringLiteral("SHA256SUMS is not signed"));
    QCOMPARE(Result.Text, Sums);

    // A FIFO of the name is passed over, never opened.
    QCOMPARE(::mkfifo(QFile::encodeName(FFiles.Path(Folder + "/SHA256SUMS.sign")).constData(), 0600), 0);
    // Opening a FIFO for reading would wait for a writer. With only the FIFO there, no signature
    // file is found.
    QCOMPARE(SignatureBesideChecksumFile(Plain), QString());
    // An .asc that holds no signature, beside a good .sig: the .asc is still the one taken, and
    // the check reports it unreadable as a warning.
    const QString Asc = FFiles.Write(Folder + "/SHA256SUMS.asc", "not a signature\n");
    FFiles.Write(Folder + "/SHA256SUMS.sig", FKeyring.Sign(TTestKeyring::Publisher, Sums, TTestKeyring::kfBinary));
    QCOMPARE(SignatureBesideChecksumFile(Plain), Asc);  // .asc before .sig
    Result = CheckChecksumFile(Plain, Sums);
    QCOMPARE(Result.Signature.State, ssUnchecked);
    QCOMPARE(
        SignatureText(Result.Signature),
        QStringLiteral("The signature of SHA256SUMS could not be checked: SHA256SUMS.asc holds no OpenPGP signature"));
    QCOMPARE(SignatureSeverity(Result.Signature), svWarning);

    TDownloadSignatureCheck Check;
    // A signature file that does not exist: the data is taken, and the verdict is unchecked.
    Check.Begin(FFiles.Path(Folder + "/disk.iso"), FFiles.Path(Folder + "/missing.sig"));
    Check.Update("data");
    QCOMPARE(Check.Finish().State, ssUnchecked);

    // gpg gives up before the data: the run is not held up by what it no longer reads.
    TDownloadSignatureCheck Garbage;
    Garbage.Begin(FFiles.Path(Folder + "/disk.iso"), Asc);
    QElapsedTimer Timer;
    Timer.start();
    const QByteArray Piece(65536, 'x');
    // 4 MiB in 64 pieces of 64 KiB, fed after gpg has already refused the .asc; Finish must come
    // within five seconds.
    for (int Count = 0; Count < 64; ++Count) Garbage.Update(Piece);
    const TSignature Signature = Garbage.Finish();
    QVERIFY2(Timer.elapsed() < 5000, qPrintable(QString::number(Timer.elapsed())));
    // The text names the download, and SHA256SUMS.asc as the unreadable signature beside it.
    QCOMPARE(
        SignatureText(Signature),
        QStringLiteral("The signature of disk.iso could not be checked: SHA256SUMS.asc holds no OpenPGP signature"));
  }

  // Several signatures on one checksum file: the row names the one it would
  // name alone (the strongest of detached ones, the weakest in a clear
  // signature, a bad one always) and counts the others, whose kinds the tool
  // tip gives.
  void manySigners_data() {
    QTest::addColumn<QStringList>("Signers");  // in the file's order; for a clear signature one block by all
    QTest::addColumn<int>("Form");
    QTest::addColumn<QString>("Text");  // %1: the unknown key's fingerprint, grouped
    QTest::addColumn<int>("Severity");
    QTest::addColumn<QStringList>("Tip");  // lines the tool tip holds
    const QString By = QStringLiteral("SHA256SUMS is signed by ");
    // Unknown, Other and Certified in that file order; the certified one is the best, so it is
    // named.
    const QStringList Three{TTestKeyring::Unknown, TTestKeyring::Other, TTestKeyring::Certified};
    QTest::newRow("armoured, the best named")
        << Three << int(TTestKeyring::kfArmoured) << By + TTestKeyring::Certified + " and 2 other signatures"
        << int(svGood)
        << QStringList{"2 other signatures:", "1 good, by a key you have not certified",
                       "1 by an unknown key:", "    %1"};
    // A bad signature appended last is named whatever comes before it, and the three earlier
    // signatures are counted by kind.
    QTest::newRow("binary, one bad among them")
        << (QStringList(Three) << "bad:" + TTestKeyring::Publisher) << int(TTestKeyring::kfBinary)
        << "SHA256SUMS has a bad signature and 3 other signatures" << int(svBad)
        << QStringList{"3 other signatures:", "1 good, by a key you have certified",
                       "1 good, by a key you have not certified", "1 by an unknown key:", "    %1"};
    QTest::newRow("one other, not certified")
        << QStringList{TTestKeyring::Other, TTestKeyring::Publisher} << int(TTestKeyring::kfArmoured)
        << By + TTestKeyring::Publisher + " and 1 other signature" << int(svGood)
        << QStringList{"1 other signature:", "1 good, by a key you have not certified"};
    // gpg stops at a bad signature: those after it go uncounted.
    QTest::newRow("a bad one before others")
        << QStringList{TTestKeyring::Certified, "bad:" + TTestKeyring::Other, TTestKeyring::Unknown}
        << int(TTestKeyring::kfArmoured) << "SHA256SUMS has a bad signature and 1 other signature" << int(svBad)
        << QStringList{"1 other signature:", "1 good, by a key you have certified"};
    // One clear-signed block by Other and Unknown. The unknown key is named as the weaker one, and
    // the verdict is only a warning.
    QTest::newRow("clear-signed by two, the weakest named")
        << QStringList{TTestKeyring::Other, TTestKeyring::Unknown} << int(TTestKeyring::kfClear)
        << "CHECKSUM is signed by an unknown key, fingerprint %1, and 1 other signature" << int(svWarning)
        << QStringList{"1 other signature:", "1 good, by a key you have not certified"};
  }
  void manySigners() {
    QFETCH(QStringList, Signers);
    QFETCH(int, Form);
    QFETCH(QString, Text);
    QFETCH(int, Severity);
    QFETCH(QStringList, Tip);
    const QString Folder = NewFolder();
    const QString Unknown = GroupedFingerprint(FKeyring.Fingerprint(TTestKeyring::Unknown));
    QString File;
    QByteArray Content = Sums;
    if (Form == TTestKeyring::kfClear) {
      QStringList Also;
      // One gpg run signs with the first signer plus a --local-user for each further signer,
      // giving a single clear-signed block with several signatures.
      for (const QString& Signer : Signers.mid(1)) Also << "--local-user" << FKeyring.Fingerprint(Signer);
      Content = FKeyring.Sign(Signers.first(), Sums, TTestKeyring::kfClear, Also);
      File = FFiles.Write(Folder + "/CHECKSUM", Content);
    } else {
      File = FFiles.Write(Folder + "/SHA256SUMS", Sums);
      // Detached signatures one after another, in a .sig for binary or an .asc for armoured.
      FFiles.Write(Folder + (Form == TTestKeyring::kfBinary ? "/SHA256SUMS.sig" : "/SHA256SUMS.asc"),
                   Concatenated(FKeyring, Signers, Sums, TTestKeyring::TForm(Form)));
    }
    const TSignature Signature = CheckChecksumFile(File, Content).Signature;
    // %1 is replaced, where it appears, with the unknown key's grouped fingerprint.
    QCOMPARE(SignatureText(Signature), Text.contains("%1") ? Text.arg(Unknown) : Text);
    QCOMPARE(int(SignatureSeverity(Signature)), Severity);
    const QStringList Lines = SignatureToolTip(Signature).split('\n');
    for (const QString& Line : Tip)
      QVERIFY2(Lines.contains(Line.contains("%1") ? Line.arg(Unknown) : Line), qPrintable(Lines.join('\n')));
    // Only the kinds there are.
    QCOMPARE(Lines.filter(QRegularExpression("^\\d+ (good|bad|by)")).size(),
             Tip.filter(QRegularExpression("^\\d+ (good|bad|by)")).size());
    // For a clear signature with several signers, the text given back is still Sums alone.
    if (Form == TTestKeyring::kfClear) QCOMPARE(CheckChecksumFile(File, Content).Text, Sums);
  }

  // A compression bomb for a signature: gpg is ended at the time limit, at a
  // cancel, when a download's check is abandoned and when the program exits
  // during a check, instead of being left to unpack it.
  void everyGpgEndsWithItsCheck() {
    // A signature built by CompressionBomb with 512 << 20, which is 512 MiB, as its size, under
    // the publisher's key.
    const QByteArray Bomb = FKeyring.CompressionBomb(TTestKeyring::Publisher, qint64(512) << 20);
    const QString Folder = NewFolder();
    const QString File = FFiles.Write(Folder + "/SHA256SUMS", Sums);
    FFiles.Write(Folder + "/SHA256SUMS.gpg", Bomb);
    // By the clock: no event loop is involved, and none is to shorten the wait.
    const auto Within = [](int Milliseconds, const auto& Condition) {
      // Condition is checked before the deadline, so it gets at least one look even when the time
      // is short, then again every 10 ms.
      const QDeadlineTimer Deadline(Milliseconds);
      for (;;) {
        if (Condition()) return true;
        if (Deadline.hasExpired()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    };
    // An empty RunningGpgs list means no gpg is left running.
    const auto Gone = [this] { return FKeyring.RunningGpgs().isEmpty(); };
    const auto Running = [this] { return !FKeyring.RunningGpgs().isEmpty(); };

    // A 300 ms limit, which the problem states in seconds; gpg must be gone within 200 ms of the
    // return.
    QCOMPARE(CheckChecksumFile(File, Sums, nullptr, std::chrono::milliseconds(300)).Signature.Problem,
             QStringLiteral("gpg did not answer within 0.3 seconds"));
    QVERIFY(Within(200, Gone));

    std::atomic<bool> Cancelled{false};
    // Waits up to 500 tries of 10 ms, five seconds in all, for gpg to start, then cancels; the
    // check must return with no verdict at all.
    std::thread Canceller([&] {
      for (int Tries = 0; Tries < 500 && !Running(); ++Tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Cancelled = true;
    });
    QCOMPARE(CheckChecksumFile(File, Sums, &Cancelled).Signature.State, ssNone);
    Canceller.join();
    QVERIFY(Within(200, Gone));

    TDownloadSignatureCheck Download;
    // Begin alone must start gpg, before any data is fed.
    Download.Begin(FFiles.Write(Folder + "/disk.iso", "data"), FFiles.Write(Folder + "/disk.iso.sig", Bomb));
    QVERIFY(Within(5000, Running));
    // Abandoning must end the running gpg without a call to Finish.
    Download.Abandon();
    QVERIFY(Within(200, Gone));

    // A program that ends, also by the quick exit that skips the static
    // teardown (as one does with a read that never returns).
    for (const QStringList& Arguments : {QStringList{File}, QStringList{File, "quick"}}) {
      QProcess Program;
      // Once gpg runs, the helper gets a line and the end of its standard input. It must then exit
      // normally with code 0, and no gpg may remain, checked at once without waiting.
      Program.start(QStringLiteral(GPGEXIT_HELPER), Arguments);
      QVERIFY(Within(10000, Running));
      Program.write("\n");
      Program.closeWriteChannel();
      QVERIFY(Program.waitForFinished(10000));
      QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
      QCOMPARE(Program.exitCode(), 0);
      QCOMPARE(FKeyring.RunningGpgs(), QList<int>());
    }
  }

  // Checking leaves the user's keyring folder as it was: gpg would rewrite
  // its random_seed after a clear signature. Without the launcher a check
  // still runs, with gpg as it is.
  void keyringFolderLeftAlone() {
    const QString Folder = NewFolder();
    const QByteArray Clear = FKeyring.Sign(TTestKeyring::Publisher, Sums, TTestKeyring::kfClear);
    const QString File = FFiles.Write(Folder + "/CHECKSUM", Clear);
    // A launcher path that does not exist; the check must still succeed, and the build's launcher
    // is restored right after.
    UseGpgLauncher(FFiles.Path(Folder + "/no launcher"));
    QCOMPARE(CheckChecksumFile(File, Clear).Signature.State, ssValid);
    UseGpgLauncher(QStringLiteral(DULO_GPG_LAUNCHER));

    // Every entry with its time of change to the nanosecond, and what a file holds.
    const auto Listing = [this] {
      QStringList Entries;
      QDirIterator Entry(FKeyring.Home(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
      while (Entry.hasNext()) {
        const QString Path = Entry.next();
        // lstat, so a link is listed as itself and not followed.
        struct stat Status {};
        ::lstat(QFile::encodeName(Path).constData(), &Status);
        Entries << QStringLiteral("%1 %2.%3 %4")
                       .arg(Path)
                       .arg(Status.st_mtim.tv_sec)
                       .arg(Status.st_mtim.tv_nsec)
                       .arg(S_ISREG(Status.st_mode)
                                ? QString::fromLatin1(
                                      QCryptographicHash::hash(ReadFileBytes(Path), QCryptographicHash::Sha256).toHex())
                                : QString());
      }
      // Sorted, so the order of the directory walk does not matter.
      Entries.sort();
      return Entries;
    };
    const QStringList Before = Listing();
    // random_seed must exist beforehand, or a rewrite would not show. The trailing space matches
    // the entry's own name and not a longer one.
    QVERIFY(!Before.filter("/random_seed ").isEmpty());
    QCOMPARE(CheckChecksumFile(File, Clear).Signature.State, ssValid);
    QCOMPARE(Listing(), Before);
  }

  // A user without a keyring gets none made: the key is unknown.
  void noKeyringMade() {
    const QString Folder = NewFolder();
    const QString File = FFiles.Write(Folder + "/SHA256SUMS", Sums);
    FFiles.Write(Folder + "/SHA256SUMS.sign", FKeyring.Sign(TTestKeyring::Publisher, Sums, TTestKeyring::kfArmoured));
    const QByteArray Home = qgetenv("HOME");
    // HOME becomes the case folder and GNUPGHOME is removed, so gpg's default home would be a
    // .gnupg there.
    qputenv("HOME", QFile::encodeName(FFiles.Path(Folder)));
    qunsetenv("GNUPGHOME");
    const TSignature Signature = CheckChecksumFile(File, Sums).Signature;
    // Both are restored before any comparison, because a failing QCOMPARE returns at once and
    // would leave them changed for later tests.
    qputenv("HOME", Home);
    qputenv("GNUPGHOME", QFile::encodeName(FKeyring.Home()));
    QCOMPARE(Signature.State, ssUnknownKey);
    // The fingerprint comes from the signature itself even without the key.
    QCOMPARE(Signature.Fingerprint, FKeyring.Fingerprint(TTestKeyring::Publisher));
    QVERIFY(!QFileInfo::exists(FFiles.Path(Folder + "/.gnupg")));
  }

  void texts_data() {
    QTest::addColumn<int>("State");
    QTest::addColumn<QString>("Fingerprint");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("Severity");
    // A 40-character fingerprint, shown in groups of four.
    const QString Full = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");
    const QString By = QStringLiteral("SHA256SUMS is signed by Test Publisher <pub@example.org>");
    QTest::newRow("valid") << int(ssValid) << Full << By << int(svGood);
    QTest::newRow("not certified") << int(ssNotCertified) << Full << By + ", a key you have not certified"
                                   << int(svWarning);
    QTest::newRow("unknown")
        << int(ssUnknownKey) << Full
        << "SHA256SUMS is signed by an unknown key, fingerprint 0123 4567 89AB CDEF 0123 4567 89AB CDEF 0123 4567"
        << int(svWarning);
    // A 16-character value is reported as a key ID, also in groups of four.
    QTest::newRow("unknown, key ID only")
        << int(ssUnknownKey) << QStringLiteral("89ABCDEF01234567")
        << "SHA256SUMS is signed by an unknown key, key ID 89AB CDEF 0123 4567" << int(svWarning);
    QTest::newRow("bad") << int(ssBad) << Full << "SHA256SUMS has a bad signature" << int(svBad);
    QTest::newRow("revoked") << int(ssKeyRevoked) << Full << By + ", whose key is revoked" << int(svBad);
    QTest::newRow("key expired") << int(ssKeyExpired) << Full << By + ", whose key has expired" << int(svWarning);
    QTest::newRow("signature expired") << int(ssSignatureExpired) << Full << By + ", whose signature has expired"
                                       << int(svWarning);
    QTest::newRow("not signed") << int(ssNotSigned) << QString() << "SHA256SUMS is not signed" << int(svNone);
    // ssNone gives no text and no severity.
    QTest::newRow("none") << int(ssNone) << QString() << QString() << int(svNone);
  }

  void texts() {
    QFETCH(int, State);
    QFETCH(QString, Fingerprint);
    QFETCH(QString, Text);
    QFETCH(int, Severity);
    TSignature Signature;
    Signature.State = TSignatureState(State);
    Signature.SignedName = QStringLiteral("SHA256SUMS");
    Signature.SignatureFile = QStringLiteral("/downloads/SHA256SUMS.sign");
    Signature.Fingerprint = Fingerprint;
    Signature.Date = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    // Only an unknown key goes without a user ID.
    if (State != ssUnknownKey) Signature.UserID = TTestKeyring::Publisher;
    QCOMPARE(SignatureText(Signature), Text);
    QCOMPARE(int(SignatureSeverity(Signature)), Severity);
    const QString ToolTip = SignatureToolTip(Signature);
    // The tool tip is empty only for ssNone. Otherwise it names the file it read and shows any
    // fingerprint grouped, and only an unknown key gets the gpg --import hint.
    QCOMPARE(ToolTip.isEmpty(), State == ssNone);
    if (State != ssNone) QVERIFY(ToolTip.contains("Read from /downloads/SHA256SUMS.sign"));
    if (!Fingerprint.isEmpty()) QVERIFY(ToolTip.contains(GroupedFingerprint(Fingerprint)));
    QCOMPARE(ToolTip.contains("gpg --import"), State == ssUnknownKey);
  }

  // gpg runs offline: without dirmngr nothing can be fetched, and it is
  // never asked to import or retrieve.
  void offline() {
    const TWrappedGpg Gpg(false);
    const QString Folder = NewFolder();
    const QString File = FFiles.Write(Folder + "/SHA256SUMS", Sums);
    FFiles.Write(Folder + "/SHA256SUMS.gpg", FKeyring.Sign(TTestKeyring::Unknown, Sums, TTestKeyring::kfBinary));
    // The key must stay unknown, so no key was fetched.
    QCOMPARE(CheckChecksumFile(File, Sums).Signature.State, ssUnknownKey);
    const QString Log = QString::fromUtf8(ReadFileBytes(Gpg.Log()));
    // The first logged run with --verify is the check itself; the --version run is logged too.
    const QString Verify = Log.split('\n').filter("--verify").value(0);
    QVERIFY2(Verify.contains("--disable-dirmngr"), qPrintable(Log));
    // None of these options may appear in any run, not only in the check.
    for (const char* Refused : {"--import", "--recv-keys", "--auto-key-retrieve", "--locate-keys", "--fetch-keys"})
      QVERIFY2(!Log.contains(Refused), qPrintable(Log));
  }

  // A gpg that never answers costs the caller its time limit, no more, and
  // a cancelled check returns at once.
  void hangingGpg() {
    const TWrappedGpg Gpg(true);
    const QString Folder = NewFolder();
    const QString File = FFiles.Write(Folder + "/SHA256SUMS", Sums);
    FFiles.Write(Folder + "/SHA256SUMS.gpg", FKeyring.Sign(TTestKeyring::Publisher, Sums, TTestKeyring::kfBinary));
    QElapsedTimer Timer;
    Timer.start();
    // A one-second limit: the call must return well within five seconds, with the limit stated in
    // the problem text.
    const TChecksumFileSignature Result = CheckChecksumFile(File, Sums, nullptr, std::chrono::milliseconds(1000));
    QVERIFY2(Timer.elapsed() < 5000, qPrintable(QString::number(Timer.elapsed())));
    QCOMPARE(SignatureText(Result.Signature),
             QStringLiteral("The signature of SHA256SUMS could not be checked: gpg did not answer within 1 second"));
    QCOMPARE(SignatureSeverity(Result.Signature), svWarning);

    // Already cancelled before the call, so it returns at once with no verdict.
    const std::atomic<bool> Cancelled{true};
    Timer.restart();
    QCOMPARE(CheckChecksumFile(File, Sums, &Cancelled).Signature.State, ssNone);
    QVERIFY(Timer.elapsed() < 5000);

    // The download: pieces beyond the queue wait for the limit once, then go nowhere.
    const QString Download = FFiles.Write(Folder + "/disk.iso", RandomBytes(1 << 20, 3));
    // A signature over "x" only; it never matters, since the wrapped gpg never answers.
    const QString SignatureFile =
        FFiles.Write(Folder + "/disk.iso.sig", FKeyring.Sign(TTestKeyring::Publisher, "x", TTestKeyring::kfBinary));
    Timer.restart();
    TDownloadSignatureCheck Check;
    // The same one-second limit for the download.
    Check.Begin(Download, SignatureFile, std::chrono::milliseconds(1000));
    const QByteArray Piece(65536, 'x');
    // 4 MiB in 64 pieces of 64 KiB, more than the queue holds.
    for (int Count = 0; Count < 64; ++Count) Check.Update(Piece);
    const TSignature Signature = Check.Finish();
    QVERIFY2(Timer.elapsed() < 8000, qPrintable(QString::number(Timer.elapsed())));
    QCOMPARE(Signature.State, ssUnchecked);
    QCOMPARE(Signature.Problem, QStringLiteral("gpg did not answer within 1 second"));

    // Abandoned during the run: nothing waits, nothing is said.
    TDownloadSignatureCheck Aborted;
    // Abandoned before any data, so the later Updates and Finish return at once with no verdict.
    Aborted.Begin(Download, SignatureFile);
    Timer.restart();
    Aborted.Abandon();
    for (int Count = 0; Count < 64; ++Count) Aborted.Update(Piece);
    QCOMPARE(Aborted.Finish().State, ssNone);
    QVERIFY(Timer.elapsed() < 5000);
  }
};

// Runs the tests with a QCoreApplication only, since no widgets are used.
QTEST_GUILESS_MAIN(TestSignature)
#include "tst_signature.moc"
