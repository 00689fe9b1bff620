/*
 * Holds the in-process OpenPGP check against gpg itself. initTestCase adds RSA, NIST and subkey
 * signing keys to the test keyring through the gpg command line, and Sign sends each signer either
 * to those keys or to TTestKeyring's own. agreesWithGpg signs a generated file in many ways, runs
 * GPGME, the gpg command and TInProcessSignature over the same files, and requires matching
 * verdicts. The other tests build a TSignerKey by hand and feed damaged signatures and key packets
 * to VerifyOpenPgpSignature, which must never call them valid. Every gpg run here goes through
 * RunGpg with the keyring's home folder, so all tests share that one keyring.
 */
#include <openssl/evp.h>

#include <QDateTime>
#include <QProcess>
#include <QTest>
#include <map>

#include "openpgp.h"
#include "signature.h"
#include "testfiles.h"
#include "testkeyring.h"

// The in-process check held against gpg: every signature the test makes
// with the real gpg is checked both ways, and where the in-process check
// gives a verdict it must be gpg's, field by field.

namespace {

// gpg's status word for each verdict the in-process check gives.
const std::map<TSignatureState, QByteArray> StatusWords = {
    {ssValid, "GOODSIG"},        {ssNotCertified, "GOODSIG"}, {ssUnknownKey, "NO_PUBKEY"},    {ssBad, "BADSIG"},
    {ssKeyRevoked, "REVKEYSIG"}, {ssKeyExpired, "EXPKEYSIG"}, {ssSignatureExpired, "EXPSIG"},
};

// Outcome of one gpg run: Status is whatever gpg wrote to standard output, which holds the status
// lines when --status-fd 1 is given, and Errors is its standard error.
struct TGpgRun {
  int ExitCode = -1;
  QByteArray Status;
  QByteArray Errors;
};

// Runs gpg in batch mode on the given home folder, with those options placed before the caller's
// arguments. Input is written to standard input, which is then closed so gpg sees the end of the
// data. A run that takes over two minutes or crashes aborts the whole test with qFatal. A non-zero
// exit code is only returned, because verification runs are expected to end with 1 or 2.
TGpgRun RunGpg(const QString& Home, QStringList Arguments, const QByteArray& Input = {}) {
  Arguments = QStringList{QStringLiteral("--batch"), QStringLiteral("--homedir"), Home} + Arguments;
  QProcess Process;
  Process.start(QStringLiteral("gpg"), Arguments);
  Process.write(Input);
  Process.closeWriteChannel();
  if (!Process.waitForFinished(120000) || Process.exitStatus() != QProcess::NormalExit) qFatal("gpg did not finish");
  return {Process.exitCode(), Process.readAllStandardOutput(), Process.readAllStandardError()};
}

// For runs that must succeed: any non-zero exit aborts with the command line and gpg's error text.
// Only standard output is returned, such as an exported key or a detached signature.
QByteArray MustGpg(const QString& Home, const QStringList& Arguments, const QByteArray& Input = {}) {
  const TGpgRun Run = RunGpg(Home, Arguments, Input);
  if (Run.ExitCode != 0) qFatal("gpg %s failed: %s", qPrintable(Arguments.join(' ')), Run.Errors.constData());
  return Run.Status;
}

// Lists the keys matching UserID in colon format and collects field 9 of each fpr line in gpg's
// listing order: the primary key first, then each subkey. This is why value(0) and value(1) are
// read elsewhere as the primary key and the subkey.
QStringList FingerprintsOf(const QString& Home, const QString& UserID) {
  QStringList Found;
  for (const QByteArray& Line :
       MustGpg(Home, {QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), UserID}).split('\n'))
    if (Line.startsWith("fpr:")) Found << QString::fromLatin1(Line.split(':').value(9));
  return Found;
}

// The run's digest of the file, as it hands it over: fed, not finalised.
struct TFileDigest {
  // Fetched by name, so any algorithm OpenSSL knows can be asked for; both pointers are owned here
  // and freed in the destructor.
  EVP_MD* Algorithm = nullptr;
  EVP_MD_CTX* Context = nullptr;
  // Starts the digest and feeds it all of Data. An unknown name or any failed step aborts the
  // test, so a constructed object always holds a context over the whole input.
  TFileDigest(const char* Name, const QByteArray& Data) {
    Algorithm = EVP_MD_fetch(nullptr, Name, nullptr);
    Context = EVP_MD_CTX_new();
    if (!Algorithm || !Context || !EVP_DigestInit_ex(Context, Algorithm, nullptr) ||
        !EVP_DigestUpdate(Context, Data.constData(), size_t(Data.size())))
      qFatal("no digest %s", Name);
  }
  ~TFileDigest() {
    EVP_MD_CTX_free(Context);
    EVP_MD_free(Algorithm);
  }
  // Copying is barred because the destructor frees both pointers, and two copies would free them
  // twice.
  TFileDigest(const TFileDigest&) = delete;
  TFileDigest& operator=(const TFileDigest&) = delete;
};

// Gives 100000 bytes of a fixed pattern, the same in every test. Byte i is the low eight bits of
// i*7919 shifted right by three; for example, i = 1 gives 989, stored as 221. The largest product,
// 99999*7919, still fits in an int.
QByteArray SomeFile() {
  QByteArray Data;
  for (int Index = 0; Index < 100000; ++Index) Data += char(Index * 7919 >> 3);
  return Data;
}

}  // namespace

// Sign and the keys made in initTestCase are shared by all test functions, while FCase gives each
// agreesWithGpg row a folder of its own.
class TestOpenPgp : public QObject {
  Q_OBJECT

  TTestKeyring FKeyring;  // first: it sets GNUPGHOME for the process
  // Where each row writes the checked file and its signature.
  TTestFiles FFiles;
  // The keys made here in the user's keyring (ultimately trusted): who
  // signs, by the key gpg is to sign with ("<fingerprint>!" for a subkey).
  std::map<QString, QString> FSigningKeys;
  // Incremented before use, so the first row writes under "1".
  int FCase = 0;

  // User IDs of the keys initTestCase makes; they are also the keys of FSigningKeys.
  static inline const QString Rsa2048 = QStringLiteral("RSA 2048 <rsa2048@example.org>");
  static inline const QString Rsa4096 = QStringLiteral("RSA 4096 <rsa4096@example.org>");
  static inline const QString P256 = QStringLiteral("NIST P-256 <p256@example.org>");
  static inline const QString P384 = QStringLiteral("NIST P-384 <p384@example.org>");
  static inline const QString Subkey = QStringLiteral("Subkey Signer <subkey@example.org>");

  // Generates a key with an empty passphrase, the given algorithm and usage, and no expiry, then
  // records its primary fingerprint as the key to sign with.
  void MakeKey(const QString& UserID, const QString& Algorithm, const QString& Usage) {
    MustGpg(FKeyring.Home(), {QStringLiteral("--passphrase"), QString(), QStringLiteral("--quick-gen-key"), UserID,
                              Algorithm, Usage, QStringLiteral("never")});
    FSigningKeys[UserID] = FingerprintsOf(FKeyring.Home(), UserID).value(0);
  }

  // Signers not made here go to TTestKeyring::Sign. For the others, gpg makes a detached signature
  // with exactly the recorded key: armoured for kfArmoured, binary for any other form. Extra comes
  // first, so options such as --faked-system-time and --digest-algo apply to the signing. The data
  // goes in on standard input and the signature comes back on standard output.
  QByteArray Sign(const QString& Signer, const QByteArray& Data, TTestKeyring::TForm Form,
                  const QStringList& Extra) const {
    const auto Made = FSigningKeys.find(Signer);
    if (Made == FSigningKeys.end()) return FKeyring.Sign(Signer, Data, Form, Extra);
    QStringList Arguments = Extra;
    Arguments << QStringLiteral("--local-user") << Made->second;
    if (Form == TTestKeyring::kfArmoured) Arguments << QStringLiteral("--armor");
    Arguments << QStringLiteral("--detach-sign");
    return MustGpg(FKeyring.Home(), Arguments, Data);
  }

 private slots:
  // Order matters for the subkey: --quick-add-key needs the primary fingerprint that MakeKey has
  // just stored, and only after that call is the entry replaced by the subkey's fingerprint.
  void initTestCase() {
    UseGpgLauncher(QStringLiteral(DULO_GPG_LAUNCHER));
    MakeKey(Rsa2048, QStringLiteral("rsa2048"), QStringLiteral("sign"));
    MakeKey(Rsa4096, QStringLiteral("rsa4096"), QStringLiteral("sign"));
    MakeKey(P256, QStringLiteral("nistp256"), QStringLiteral("sign"));
    MakeKey(P384, QStringLiteral("nistp384"), QStringLiteral("sign"));
    // A primary key that only certifies, and a subkey of another kind that signs.
    MakeKey(Subkey, QStringLiteral("rsa2048"), QStringLiteral("cert"));
    MustGpg(FKeyring.Home(),
            {QStringLiteral("--passphrase"), QString(), QStringLiteral("--quick-add-key"), FSigningKeys[Subkey],
             QStringLiteral("nistp256/ecdsa"), QStringLiteral("sign"), QStringLiteral("never")});
    // The second fpr line is the new subkey. The trailing '!' makes gpg sign with that subkey
    // itself instead of choosing one of the key's signing keys.
    FSigningKeys[Subkey] = FingerprintsOf(FKeyring.Home(), Subkey).value(1) + QLatin1Char('!');
  }

  // Each case becomes two rows, armoured and binary. Understood is false where the in-process
  // check must give no verdict: signatures made with gpg's clock two days ahead, text-mode
  // signatures, and two signatures in one file. Those rows only check that it declines.
  void agreesWithGpg_data() {
    QTest::addColumn<QString>("Signer");
    QTest::addColumn<QStringList>("SignArguments");
    QTest::addColumn<int>("Data");  // 0 the file, 1 one byte of it changed, 2 other data
    QTest::addColumn<int>("Form");
    QTest::addColumn<bool>("Twice");       // two signatures one after the other
    QTest::addColumn<bool>("Understood");  // whether the in-process check is to give a verdict
    // gpg's clock set two days ahead, so these signatures carry a creation time in the future.
    const QStringList InFuture{QStringLiteral("--faked-system-time"),
                               QDateTime::currentDateTimeUtc().addDays(2).toString(QStringLiteral("yyyyMMddTHHmmss"))};
    const struct {
      const char* Name;
      QString Signer;
      QStringList SignArguments;
      int Data;
      bool Twice;
      bool Understood;
    } Cases[] = {
        {"Ed25519, ultimately trusted", TTestKeyring::Publisher, {}, 0, false, true},
        {"Ed25519, not certified", TTestKeyring::Other, {}, 0, false, true},
        {"Ed25519, certified by the user", TTestKeyring::Certified, {}, 0, false, true},
        {"RSA 2048", Rsa2048, {}, 0, false, true},
        {"RSA 4096", Rsa4096, {}, 0, false, true},
        {"ECDSA P-256", P256, {}, 0, false, true},
        {"ECDSA P-384", P384, {}, 0, false, true},
        {"signing subkey", Subkey, {}, 0, false, true},
        {"RSA, SHA-1", Rsa2048, {QStringLiteral("--digest-algo"), QStringLiteral("SHA1")}, 0, false, true},
        {"RSA, SHA-224", Rsa2048, {QStringLiteral("--digest-algo"), QStringLiteral("SHA224")}, 0, false, true},
        {"RSA, SHA-384", Rsa2048, {QStringLiteral("--digest-algo"), QStringLiteral("SHA384")}, 0, false, true},
        {"RSA, SHA-512", Rsa2048, {QStringLiteral("--digest-algo"), QStringLiteral("SHA512")}, 0, false, true},
        {"P-256, SHA-512", P256, {QStringLiteral("--digest-algo"), QStringLiteral("SHA512")}, 0, false, true},
        {"key revoked", TTestKeyring::Revoked, {}, 0, false, true},
        {"key expired", TTestKeyring::Old, TTestKeyring::DaysAgo(1000), 0, false, true},
        {"signature expired", TTestKeyring::Publisher,
         TTestKeyring::DaysAgo(365) << QStringLiteral("--default-sig-expire") << QStringLiteral("1d"), 0, false, true},
        {"unknown key", TTestKeyring::Unknown, {}, 0, false, true},
        {"Ed25519, one byte changed", TTestKeyring::Publisher, {}, 1, false, true},
        {"RSA 4096, one byte changed", Rsa4096, {}, 1, false, true},
        {"P-384, one byte changed", P384, {}, 1, false, true},
        {"subkey, one byte changed", Subkey, {}, 1, false, true},
        {"revoked key, one byte changed", TTestKeyring::Revoked, {}, 1, false, true},
        {"Ed25519, over other data", TTestKeyring::Publisher, {}, 2, false, true},
        {"P-256, over other data", P256, {}, 2, false, true},
        {"from the future", TTestKeyring::Publisher, InFuture, 0, false, false},
        {"RSA from the future", Rsa2048, InFuture, 0, false, false},
        {"text mode", TTestKeyring::Publisher, {QStringLiteral("--textmode")}, 0, false, false},
        {"text mode, one byte changed", Rsa2048, {QStringLiteral("--textmode")}, 1, false, false},
        {"two signatures", TTestKeyring::Publisher, {}, 0, true, false},
        {"two signatures, other data", P256, {}, 2, true, false},
    };
    for (const auto& Case : Cases)
      for (const auto& [FormName, Form] :
           {std::pair{"armoured", TTestKeyring::kfArmoured}, std::pair{"binary", TTestKeyring::kfBinary}})
        QTest::addRow("%s, %s", Case.Name, FormName)
            << Case.Signer << Case.SignArguments << Case.Data << int(Form) << Case.Twice << Case.Understood;
  }

  void agreesWithGpg() {
    QFETCH(QString, Signer);
    QFETCH(QStringList, SignArguments);
    QFETCH(int, Data);
    QFETCH(int, Form);
    QFETCH(bool, Twice);
    QFETCH(bool, Understood);
    const QByteArray File = SomeFile();
    // For Data 2 only the first 5000 bytes are signed while the whole file is checked, so the
    // signature cannot match.
    QByteArray Signed = Data == 2 ? File.left(5000) : File;
    QByteArray Signature = Sign(Signer, Signed, TTestKeyring::TForm(Form), SignArguments);
    // A second detached signature, by another key over the same data, appended after the first.
    if (Twice) Signature += Sign(TTestKeyring::Other, Signed, TTestKeyring::TForm(Form), {});
    QByteArray Checked = File;
    // Flips bit 0x20 of the middle byte, index 50000, after signing.
    if (Data == 1) Checked[Checked.size() / 2] = char(Checked[Checked.size() / 2] ^ 0x20);
    // Each row writes into its own numbered folder, so files from earlier rows are never reused.
    const QString Folder = QString::number(++FCase);
    const QString FileName = FFiles.Write(Folder + QStringLiteral("/disk.iso"), Checked);
    const QString SignatureFile = FFiles.Write(Folder + QStringLiteral("/disk.iso.sig"), Signature);

    // gpg, through GPGME as the run asks it, and on its own.
    TDownloadSignatureCheck ThroughGpgme;
    ThroughGpgme.Begin(FileName, SignatureFile);
    // The whole file goes to GPGME in a single piece.
    ThroughGpgme.Update(Checked);
    const TSignature Gpgs = ThroughGpgme.Finish();
    // --status-fd 1 sends gpg's status lines to standard output, which RunGpg returns as Status.
    const TGpgRun Gpg = RunGpg(FKeyring.Home(), {QStringLiteral("--status-fd"), QStringLiteral("1"),
                                                 QStringLiteral("--verify"), SignatureFile, FileName});

    TInProcessSignature InProcess;
    InProcess.Prepare(Signature);
    std::optional<TSignature> Ours;
    // A null digest name means the in-process check cannot handle the signature. Ours then stays
    // empty, which is what rows with Understood false expect.
    if (const char* Name = InProcess.DigestName()) {
      const TFileDigest Digest(Name, Checked);
      Ours = InProcess.Verify(Digest.Context, QStringLiteral("disk.iso"), SignatureFile);
    }
    QCOMPARE(Ours.has_value(), Understood);
    if (!Ours) return;
    // Fields are compared one by one first, so a failure names the field that differs; the
    // whole-structure comparison then covers the rest.
    QCOMPARE(Ours->State, Gpgs.State);
    QCOMPARE(Ours->Fingerprint, Gpgs.Fingerprint);
    QCOMPARE(Ours->UserID, Gpgs.UserID);
    QCOMPARE(Ours->Date, Gpgs.Date);
    QCOMPARE(*Ours, Gpgs);
    // gpg's status must carry the word for the in-process verdict, and the space after it keeps a
    // longer status word that starts with the same letters from passing. ssValid and
    // ssNotCertified both expect GOODSIG.
    QVERIFY2(Gpg.Status.contains("[GNUPG:] " + StatusWords.at(Ours->State) + ' '), Gpg.Status.constData());
    // gpg's exit code must fit the verdict: 1 for a bad or expired signature, 2 for an unknown
    // key, and 0 otherwise, so a revoked or expired key gives 0.
    QCOMPARE(Gpg.ExitCode, Ours->State == ssBad || Ours->State == ssSignatureExpired ? 1
                           : Ours->State == ssUnknownKey                             ? 2
                                                                                     : 0);
  }

  // Damaged signatures and keys gpg would not take: none is good.
  void damagedIsNeverGood() {
    const QByteArray File = SomeFile();
    // A binary RSA signature with SHA-256 fixed, so the SHA-256 digest made below is the one it
    // needs.
    const QByteArray Genuine =
        Sign(Rsa2048, File, TTestKeyring::kfBinary, {QStringLiteral("--digest-algo"), QStringLiteral("SHA256")});
    const TFileDigest Digest("SHA256", File);
    const std::optional<TOpenPgpSignature> Parsed = ParseOpenPgpSignature(Genuine);
    QVERIFY(Parsed);
    const QString Fingerprint = FSigningKeys.at(Rsa2048);
    // The key as the verifier receives it: gpg's export, a one-entry listing that may sign, and
    // marked certified, so a good signature gives ssValid.
    TSignerKey Key;
    Key.Exported = MustGpg(FKeyring.Home(), {QStringLiteral("--export"), Fingerprint});
    Key.Subkeys.push_back({Fingerprint, true});
    Key.Certified = true;
    const qint64 Now = QDateTime::currentSecsSinceEpoch();
    const auto Verdict = VerifyOpenPgpSignature(*Parsed, &Key, Digest.Context, Now);
    QVERIFY(Verdict);
    QCOMPARE(Verdict->State, ssValid);
    // Every byte of the signature flipped in turn, and of the key's packet.
    for (qsizetype Index = 0; Index < Genuine.size(); ++Index) {
      QByteArray Damaged = Genuine;
      // Flips the lowest bit of one byte. Signatures that no longer parse are skipped, since they
      // cannot be called good.
      Damaged[Index] = char(Damaged[Index] ^ 0x01);
      const auto Signature = ParseOpenPgpSignature(Damaged);
      if (!Signature) continue;
      const auto Result = VerifyOpenPgpSignature(*Signature, &Key, Digest.Context, Now);
      // Only the unhashed subpackets may change without harm.
      if (Result && Result->State == ssValid) QCOMPARE(Signature->HashedPart, Parsed->HashedPart);
      if (Result && Result->State == ssValid) QCOMPARE(Signature->Values, Parsed->Values);
    }
    // The primary key's packet, old format with a two-byte length as gpg writes it.
    QCOMPARE(uint8_t(Key.Exported[0]), 0x99);
    // Header byte, plus two length bytes, plus the body. For example, length bytes 0x01 and 0x0D
    // give a 269-byte body, so 272 bytes are damaged in turn.
    const qsizetype KeyPacket = 3 + (uint8_t(Key.Exported[1]) << 8 | uint8_t(Key.Exported[2]));
    for (qsizetype Index = 0; Index < KeyPacket; ++Index) {
      TSignerKey Damaged = Key;
      Damaged.Exported[Index] = char(Damaged.Exported[Index] ^ 0x01);
      const auto Result = VerifyOpenPgpSignature(*Parsed, &Damaged, Digest.Context, Now);
      // Damaging any byte of the primary key's packet must give no verdict, or a verdict other
      // than valid; the failing index is printed.
      QVERIFY2(!Result || Result->State != ssValid, qPrintable(QString::number(Index)));
    }
    // A digest of another algorithm than the signature's is not taken.
    const TFileDigest Other("SHA512", File);
    // No verdict at all, rather than a bad one.
    QVERIFY(!VerifyOpenPgpSignature(*Parsed, &Key, Other.Context, Now));
    // gpg names the key a subkey when the listing says so; a primary key
    // packet of that fingerprint is then not taken.
    TSignerKey Mislisted = Key;
    // With a dummy entry first, the real fingerprint sits second, where gpg lists subkeys, while
    // the export holds it as the primary key.
    Mislisted.Subkeys = {{QStringLiteral("00"), true}, {Fingerprint, true}};
    QVERIFY(!VerifyOpenPgpSignature(*Parsed, &Mislisted, Digest.Context, Now));
    TSignerKey CannotSign = Key;
    // The only listed key is marked unable to sign, so again there is no verdict.
    CannotSign.Subkeys[0].CanSign = false;
    QVERIFY(!VerifyOpenPgpSignature(*Parsed, &CannotSign, Digest.Context, Now));
  }

  // A signing subkey counts only with its own signature over the primary
  // key, which gpg asks for too: without its binding signature it is left to gpg.
  void subkeyNeedsItsBackSignature() {
    const QByteArray File = SomeFile();
    const std::optional<TOpenPgpSignature> Parsed =
        ParseOpenPgpSignature(Sign(Subkey, File, TTestKeyring::kfBinary, {}));
    QVERIFY(Parsed);
    // No --digest-algo was given, so the digest follows the hash algorithm the signature names.
    const TFileDigest Digest(OpenPgpDigestName(Parsed->HashAlgorithm), File);
    const QStringList Fingerprints = FingerprintsOf(FKeyring.Home(), Subkey);
    TSignerKey Key;
    Key.Exported = MustGpg(FKeyring.Home(), {QStringLiteral("--export"), Fingerprints[0]});
    // The primary key only certifies, so it is listed as unable to sign and only the subkey may
    // sign.
    Key.Subkeys = {{Fingerprints[0], false}, {Fingerprints[1], true}};
    Key.Certified = true;
    const qint64 Now = QDateTime::currentSecsSinceEpoch();
    const auto Verdict = VerifyOpenPgpSignature(*Parsed, &Key, Digest.Context, Now);
    QVERIFY(Verdict);
    QCOMPARE(Verdict->State, ssValid);
    // The packets as gpg writes them, old format; all but the subkey's signatures.
    QByteArray Stripped;
    bool AfterSubkey = false;
    // Walks the export packet by packet. Each packet must be old format (top bits 10) with 1, 2 or
    // 4 length bytes. For example, header 0x99 gives tag 6 and LengthSize 2, while length type 3
    // gives LengthSize 8 and fails the check.
    for (qsizetype At = 0; At < Key.Exported.size();) {
      const uint8_t Header = uint8_t(Key.Exported[At]);
      const int LengthSize = 1 << (Header & 3);
      QVERIFY((Header & 0xC0) == 0x80 && LengthSize <= 4);
      qsizetype Length = 0;
      // The length is read big-endian over the length bytes.
      for (int Index = 1; Index <= LengthSize; ++Index) Length = Length << 8 | uint8_t(Key.Exported[At + Index]);
      const int Tag = (Header >> 2) & 0x0F;
      // AfterSubkey turns on at a tag 14 packet and stays on only through the tag 2 packets right
      // after it. Any other packet turns it off, so signatures on the primary key and on user IDs
      // are kept.
      AfterSubkey = Tag == 14 || (AfterSubkey && Tag == 2);
      if (!(AfterSubkey && Tag == 2)) Stripped += Key.Exported.mid(At, 1 + LengthSize + Length);
      At += 1 + LengthSize + Length;
    }
    // Without the subkey's binding signatures the verifier must give no verdict at all.
    Key.Exported = Stripped;
    QVERIFY(!VerifyOpenPgpSignature(*Parsed, &Key, Digest.Context, Now));
  }
};

// Runs the test class with a QCoreApplication, since no widgets are used.
QTEST_GUILESS_MAIN(TestOpenPgp)
#include "tst_openpgp.moc"
