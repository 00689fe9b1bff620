/*
 * Tests how expected checksums are read and judged against the digests of the check string
 * "123456789", whose hex digests the namespace holds. ParseChecksumLines and DecodeChecksumText
 * turn text and file bytes into TExpectedChecksum lines. JudgeExpected judges pasted text, and
 * Judge judges the TExpectation built by ExpectationBeside, ExpectationOfFile or
 * ExpectationOfText; each gives a TVerdict with text, state, kind, wanted set and expected digits.
 * Result tables come from those digests: some kinds are blanked to play a run where they were not
 * selected, and std::nullopt plays no run at all. Most slots are data-driven, with rows built in
 * their _data twin, and several run installed checksum tools, skipping the row when the tool is
 * missing.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "checksumengine.h"
#include "expected.h"
#include "testfiles.h"

// Lets TChecksum values travel through QTest data columns, which hold each cell as a QVariant;
// addColumn<TChecksum> and QFETCH(TChecksum, ...) rely on this declaration.
Q_DECLARE_METATYPE(TChecksum)

namespace {

// Checksums of "123456789" (the check string): lower case, as publishers print them.
const QString CRC = QStringLiteral("cbf43926");
const QString MD5 = QStringLiteral("25f9e794323b453885f5181f1b624d0b");
const QString SHA1 = QStringLiteral("f7c3bc1d808e04732adf679965ccc34ca7ae3441");
const QString SHA256 = QStringLiteral("15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225");
// Computed through OpenSSL when the program starts rather than written out, then lowered so they
// share the lower case of the literal digests above; rows that want the parsed form call toUpper
// on them.
const QString SHA512 = OpenSSLDigestHex("SHA512", "123456789").toLower();
const QString BLAKE2b = OpenSSLDigestHex("BLAKE2B512", "123456789").toLower();
// Digests of different bytes with the same lengths as SHA256 and SHA512: they play another file's
// line and a mismatch, and they parse in exactly the same forms.
const QString OtherSHA256 = OpenSSLDigestHex("SHA256", "other").toLower();
const QString OtherSHA512 = OpenSSLDigestHex("SHA512", "other").toLower();

// Turns hex digits into digest bytes through DigestOfHex; it fills the result tables and hands
// ChecksumLine the bytes it writes back out as hex.
TDigestBytes Digest(const QString& Hex) { return DigestOfHex(Hex.toStdString()); }

// The designed six calculated (the rows the checksum window always shows).
const TChecksumResults AllResults = [] {
  TChecksumResults Results;
  const QString Hex[] = {CRC, MD5, SHA1, SHA256, SHA512, BLAKE2b};
  // Hex[int(Kind)] pairs each kind with its digest only if ckCRC32 through ckBLAKE2b are 0 to 5 in
  // this order; reorder the enum or the array and a kind gets another kind's digest.
  for (const TChecksum Kind : {ckCRC32, ckMD5, ckSHA1, ckSHA256, ckSHA512, ckBLAKE2b})
    Results[Kind] = Digest(Hex[int(Kind)]);
  return Results;
}();
// A missing list that blanks both 128-digit designed kinds, so that no calculated result has that
// length.
const QStringList Without512{"SHA-512", "BLAKE2b"};

// Every checksum of Data, by the engines a run uses.
TChecksumResults ResultsOfEvery(const QByteArray& Data) {
  TChecksumResults Results;
  // Runs each kind in the Checksums table through the same engine a run would use: one Update with
  // all the bytes, then Final. So kinds outside the designed six, such as BLAKE3 or XXH3, get real
  // digests too.
  for (const TChecksumKind& Kind : Checksums) {
    const std::unique_ptr<TChecksumEngine> Engine = MakeChecksumEngine(Kind.Checksum);
    Engine->Update(reinterpret_cast<const uint8_t*>(Data.constData()), size_t(Data.size()));
    Results[Kind.Checksum] = Engine->Final();
  }
  return Results;
}
// Unlike AllResults, this table holds a digest for every kind, so tool lines for kinds the window
// does not show by default can still match.
const TChecksumResults EveryResult = ResultsOfEvery("123456789");

// Builds the bitmask that Verdict.Wanted is compared with. Names that no kind in the table
// carries, such as "no run", add nothing, so an empty list gives 0.
TChecksumSet SetOf(const QStringList& Names) {
  TChecksumSet Set = 0;
  for (const TChecksumKind& Kind : Checksums)
    if (Names.contains(QLatin1String(Kind.Name))) Set |= ChecksumBit(Kind.Checksum);
  return Set;
}

// The results with the kinds named in Missing ("CRC32", "SHA-256", ...) not calculated.
TChecksumResults ResultsWithout(const QStringList& Missing) {
  // Starts from the designed six only, so kinds outside them stay empty whatever Missing says;
  // each name found in Missing empties its kind with {}, and names that are no kind are ignored.
  TChecksumResults Results = AllResults;
  for (const TChecksumKind& Kind : Checksums)
    if (Missing.contains(QLatin1String(Kind.Name))) Results[Kind.Checksum] = {};
  return Results;
}

// The results of a run without those in Missing; "no run" for none at all.
std::optional<TChecksumResults> ResultsOf(const QStringList& Missing) {
  // The "no run" entry wins over any kind names beside it: the verdict then gets no table at all
  // rather than an empty one.
  if (Missing.contains("no run")) return std::nullopt;
  return ResultsWithout(Missing);
}

// The text with its "%1" ... "%4" replaced by the check string's CRC32,
// MD5, SHA-1 and SHA-256, "%5" by another file's SHA-256, "%6" and "%7" by
// the check string's SHA-512 and BLAKE2b, "%8" by another file's SHA-512.
QString Filled(QString Text) {
  // Each replace runs in turn over the text already changed; the inserted digits hold no '%', so a
  // later placeholder never matches inside an earlier one's digits.
  return Text.replace("%1", CRC)
      .replace("%2", MD5)
      .replace("%3", SHA1)
      .replace("%4", SHA256)
      .replace("%5", OtherSHA256)
      .replace("%6", SHA512)
      .replace("%7", BLAKE2b)
      .replace("%8", OtherSHA512);
}

// Whether a line of Hex that names no algorithm leaves it open: another
// checksum has its length.
bool SharedLength(const QString& Hex) {
  // Counts kinds of the table with that many digits, plus the "other" checksums marked Plain,
  // which also read from bare digits. For example, if only SHA-256 and one Plain checksum have 64
  // digits, Kinds is 2 and the line is unlabelled.
  int Kinds = 0;
  for (const TChecksumKind& Kind : Checksums) Kinds += Kind.Digits == Hex.size();
  for (const TOtherChecksum& Other : OtherChecksums) Kinds += Other.Plain && Other.Digits == Hex.size();
  return Kinds > 1;
}

// The checksum an unlabelled line of Hex stands as: the first of its length.
TChecksum FirstOfLength(const QString& Hex) {
  // The table's order decides what an unlabelled line stands as: the first kind with that many
  // digits. A length that no kind has falls back to ckCRC32; callers only pass lengths the table
  // knows.
  for (const TChecksumKind& Kind : Checksums)
    if (Kind.Digits == Hex.size()) return Kind.Checksum;
  return ckCRC32;
}

// Splits the digits into chunks of Size and joins them with single blanks; the last chunk may be
// shorter. For example, 40 SHA-1 digits in groups of 16 become chunks of 16, 16 and 8.
QString Grouped(const QString& Hex, int Size) {
  QStringList Groups;
  for (qsizetype I = 0; I < Hex.size(); I += Size) Groups.append(Hex.mid(I, Size));
  return Groups.join(u' ');
}

// The names that break naive checksum files, as file names.
struct TAwkwardName {
  const char* Tag;
  QString Name;
};
// Each name breaks a different rule of the line formats: blanks at the ends and inside, a
// non-ASCII letter, a dash a tool could read as an option, and the backslash, new line and
// carriage return that GNU lines must escape.
const TAwkwardName AwkwardNames[] = {
    {"blanks", QStringLiteral(" two  blanks ")},   {"non-ASCII", QStringLiteral("ünï.iso")},
    {"leading dash", QStringLiteral("-lead.iso")}, {"backslash", QStringLiteral("a\\b")},
    {"new line", QStringLiteral("new\nline")},     {"carriage return", QStringLiteral("cr\rret")},
};

}  // namespace

// QTest runs the private slots in order and pairs each slot with its _data twin. The FFiles member
// is shared by every slot, so rows write under folders named after their data tag and never see
// each other's files.
class TestExpected : public QObject {
  Q_OBJECT

  TTestFiles FFiles;

 private slots:
  void readsEveryForm_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TChecksum>("kind");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<bool>("unlabelled");  // a shared length in a form that does not say which algorithm
    // Prefix is the algorithm's label as written in the prefixed and BSD forms; Kind is what a
    // labelled line must parse as.
    const struct {
      const char* Tag;
      TChecksum Kind;
      QString Hex;
      const char* Prefix;
    } Algorithms[] = {{"CRC32", ckCRC32, CRC, "crc32"},        {"MD5", ckMD5, MD5, "MD5"},
                      {"SHA-1", ckSHA1, SHA1, "SHA1"},         {"SHA-256", ckSHA256, SHA256, "SHA256"},
                      {"SHA-512", ckSHA512, SHA512, "SHA512"}, {"BLAKE2b", ckBLAKE2b, BLAKE2b, "BLAKE2b"}};
    for (const auto& A : Algorithms) {
      // Parsed digits always come back upper case, so the hex column is the upper-case form
      // whatever case the row writes.
      const QString Upper = A.Hex.toUpper();
      const QString Prefix = QLatin1String(A.Prefix);
      // Its length alone may tell no more than "SHA-512, BLAKE2b or SHA3-512", which stands as SHA-512.
      const bool Shared = SharedLength(A.Hex);
      // Forms that name no algorithm parse as the first kind of that length, so their expected
      // kind is ByLength, not A.Kind, and they are unlabelled only when Shared.
      const TChecksum ByLength = FirstOfLength(A.Hex);
      QTest::addRow("%s bare", A.Tag) << A.Hex << ByLength << Upper << "" << Shared;
      QTest::addRow("%s bare, upper case, blanks around", A.Tag)
          << " \t" + Upper + " " << ByLength << Upper << "" << Shared;
      QTest::addRow("%s in groups of 4", A.Tag) << Grouped(A.Hex, 4) << ByLength << Upper << "" << Shared;
      // A prefix names the algorithm, so these rows expect A.Kind and are never unlabelled,
      // whatever the length.
      QTest::addRow("%s prefixed, lower case", A.Tag)
          << Prefix.toLower() + ":" + A.Hex << A.Kind << Upper << "" << false;
      QTest::addRow("%s prefixed, upper case, a blank", A.Tag)
          << Prefix.toUpper() + ": " + Upper << A.Kind << Upper << "" << false;
      // The GNU forms give "file.iso" as the listed name: the '*' binary mark, a leading "./" and
      // a trailing CR LF must all be stripped from it.
      QTest::addRow("%s GNU", A.Tag) << A.Hex + "  file.iso" << ByLength << Upper << "file.iso" << Shared;
      QTest::addRow("%s GNU binary", A.Tag) << A.Hex + " *file.iso" << ByLength << Upper << "file.iso" << Shared;
      QTest::addRow("%s GNU, ./ and CR LF", A.Tag) << A.Hex + "  ./file.iso\r\n"
                                                   << ByLength << Upper << "file.iso" << Shared;
      // The BSD name holds its own parentheses, so the parser must split at the ") = " before the
      // digits, not at the first ')'.
      QTest::addRow("%s BSD", A.Tag) << QStringLiteral("%1 (disk (1).iso) = %2").arg(Prefix.toUpper(), Upper) << A.Kind
                                     << Upper << "disk (1).iso" << false;
    }
    QTest::newRow("BLAKE2b BSD, as b2sum --tag writes it")
        << "BLAKE2b (file.iso) = " + BLAKE2b << ckBLAKE2b << BLAKE2b.toUpper() << "file.iso" << false;
    QTest::newRow("BLAKE2b-512 prefixed") << "BLAKE2b-512: " + BLAKE2b << ckBLAKE2b << BLAKE2b.toUpper() << "" << false;
    // Eight groups of 16 still make 128 digits, which several algorithms share, so the line stays
    // unlabelled and stands as SHA-512.
    QTest::newRow("SHA-512 in groups of 16") << Grouped(SHA512, 16) << ckSHA512 << SHA512.toUpper() << "" << true;
    QTest::newRow("SHA-256 in groups of 8, as release pages print it")
        << Grouped(SHA256, 8) << ckSHA256 << SHA256.toUpper() << "" << true;
    QTest::newRow("SHA-1 in groups of 16, the last shorter")
        << Grouped(SHA1, 16) << ckSHA1 << SHA1.toUpper() << "" << false;
    // Only one blank between digits and name: the name is still read, as a GNU line with no mode
    // character.
    QTest::newRow("GNU with one blank") << MD5 + " file.iso" << ckMD5 << MD5.toUpper() << "file.iso" << true;
    // Three blanks: one separator, one text-mode blank, and the name's own leading blank, which
    // must survive along with its trailing one.
    QTest::newRow("GNU name with blanks kept")
        << SHA256 + "   two  blanks " << ckSHA256 << SHA256.toUpper() << " two  blanks " << true;
    // A leading backslash marks an escaped GNU line: "\\\\" reads as one backslash, "\\n" as a new
    // line and "\\r" as a carriage return, so a\\b\nc\rd in the line becomes a\b, LF, c, CR, d.
    QTest::newRow("GNU escaped name") << "\\" + MD5 + "  a\\\\b\\nc\\rd" << ckMD5 << MD5.toUpper() << "a\\b\nc\rd"
                                      << true;
    QTest::newRow("BSD escaped name") << "\\SHA256 (a\\\\b\\r) = " + SHA256 << ckSHA256 << SHA256.toUpper() << "a\\b\r"
                                      << false;
    // The name itself holds ") = ", so only the last one before the digits ends it.
    QTest::newRow("BSD name holding ') = '") << "MD5 (x) = y) = " + MD5 << ckMD5 << MD5.toUpper() << "x) = y" << false;
    // The armor header sits inside an escaped name, not at the start of a line, so it must not
    // open a clear-signed part that would drop this line.
    QTest::newRow("a name holding the armor's first line, no signed text")
        << "\\" + SHA256 + "  a\\\\b-----BEGIN PGP SIGNED MESSAGE-----" << ckSHA256 << SHA256.toUpper()
        << "a\\b-----BEGIN PGP SIGNED MESSAGE-----" << true;
    // SFV puts the name first and eight hex digits last; the name's blank stays part of it.
    QTest::newRow("SFV") << "disk image.iso " + CRC.toUpper() << ckCRC32 << CRC.toUpper() << "disk image.iso" << false;
    // A name made only of hex digits followed by eight digits must read as an SFV line, not as a
    // 16-digit checksum in two groups.
    QTest::newRow("SFV of a name in hex digits, no grouped checksum")
        << "deadbeef " + CRC << ckCRC32 << CRC.toUpper() << "deadbeef" << false;
    // Byte order mark, zero-width space and no-break space count as blanks, so the bare digits
    // still read and stay unlabelled.
    QTest::newRow("zero-width space, no-break space and BOM around")
        << QStringLiteral("\uFEFF\u200B\u00A0") + SHA256 + QStringLiteral("\u00A0\u200B") << ckSHA256
        << SHA256.toUpper() << "" << true;
    // PowerShell's Get-FileHash; the header and rule lines hold no checksum.
    const QString Header =
        "Algorithm       Hash" + QString(67, u' ') + "Path\r\n---------       ----" + QString(67, u' ') + "----\r\n";
    // The cmdlet's table: the header and rule lines are skipped, and the path keeps its blank and
    // backslashes while the blank lines and CR LF around it drop.
    QTest::newRow("Get-FileHash table") << "\r\n" + Header + "SHA1            " + SHA1.toUpper() + QString(31, u' ') +
                                               "C:\\Users\\me\\disk image.iso\r\n\r\n"
                                        << ckSHA1 << SHA1.toUpper() << "C:\\Users\\me\\disk image.iso" << false;
    QTest::newRow("Get-FileHash row without a path")
        << "MD5             " + MD5.toUpper() + "       " << ckMD5 << MD5.toUpper() << "" << false;
    // Format-List output: the Algorithm line labels the Hash line that follows it in the same
    // block, and the Path line gives the name.
    QTest::newRow("Format-List") << "\r\nAlgorithm : SHA256\r\nHash      : " + SHA256.toUpper() +
                                        "\r\nPath      : \\\\server\\share\\file.iso\r\n\r\n"
                                 << ckSHA256 << SHA256.toUpper() << "\\\\server\\share\\file.iso" << false;
    // A path too long for one line goes on in an indented line; the indent is dropped and the
    // parts are joined with nothing between them, giving "a longname.iso".
    QTest::newRow("Format-List, the path wrapped")
        << "Algorithm : MD5\nHash      : " + MD5.toUpper() +
               "\nPath      : C:\\Users\\me\\a long\n            name.iso\n"
        << ckMD5 << MD5.toUpper() << "C:\\Users\\me\\a longname.iso" << false;
    // A Hash line with no Algorithm line is read like bare digits, so its shared length leaves it
    // unlabelled.
    QTest::newRow("a lone Hash line") << "Hash      : " + SHA256.toUpper() << ckSHA256 << SHA256.toUpper() << ""
                                      << true;
    // The blank line ends the block, so the Algorithm line before it does not label this Hash; the
    // MD5 digits stand unlabelled.
    QTest::newRow("Hash line, Algorithm of another block before")
        << "Algorithm : SHA1\n\nHash : " + MD5 << ckMD5 << MD5.toUpper() << "" << true;
    // "CRC32" followed by eight digits is read as an SFV line for a file of that name, not as a
    // tag.
    QTest::newRow("SFV of a file named as a tag") << "CRC32 " + CRC << ckCRC32 << CRC.toUpper() << "CRC32" << false;
    // A blank between tag and colon still reads as a prefix naming SHA-256.
    QTest::newRow("tag and colon with a blank between")
        << "SHA256 : " + SHA256 << ckSHA256 << SHA256.toUpper() << "" << false;
    // Only the text between the signed-message header and the signature block counts: the junk
    // line before is ignored, the "- " dash escape is removed, and the digits inside the signature
    // are never read.
    QTest::newRow("clear-signed: only the signed part")
        << "junk " + MD5 + "\n-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\n- SHA256 (Fedora.iso) = " + SHA256 +
               "\n-----BEGIN PGP SIGNATURE-----\n\niQIz" + SHA1 + "\n-----END PGP SIGNATURE-----\n"
        << ckSHA256 << SHA256.toUpper() << "Fedora.iso" << false;
  }
  void readsEveryForm() {
    QFETCH(QString, text);
    QFETCH(TChecksum, kind);
    QFETCH(QString, hex);
    QFETCH(QString, listed);
    QFETCH(bool, unlabelled);
    // Every row must give exactly one line, with no algorithm reported as known but not offered.
    const QList<TExpectedChecksum> Lines = ParseChecksumLines(text);
    QCOMPARE(Lines.size(), 1);
    QCOMPARE(Lines[0].Kind, kind);
    QCOMPARE(Lines[0].Hex, hex);
    QCOMPARE(Lines[0].ListedName, listed);
    QCOMPARE(Lines[0].NotOffered, QString());
    QCOMPARE(Lines[0].Unlabelled, unlabelled);
  }

  // Inputs the fuzzer found: every named line they hold reads back from
  // the line Ombrisk writes for it (labelled where its form labels it).
  void fuzzFindingsStayFixed() {
    const QDir Dir(TestDataPath(QStringLiteral("checksums/fuzz")));
    // Guards against a missing or empty fixture folder, which would let the loop below pass
    // without checking anything.
    QVERIFY(!Dir.entryList(QDir::Files).isEmpty());
    for (const QString& Name : Dir.entryList(QDir::Files))
      for (const TExpectedChecksum& Line :
           ParseChecksumLines(QString::fromUtf8(ReadTestData("checksums/fuzz/" + Name)))) {
        // Only lines with a name of an offered kind other than CRC32 go through the round trip.
        if (Line.Kind == ckCRC32 || !Line.NotOffered.isEmpty() || Line.ListedName.isEmpty()) continue;
        TExpectedChecksum Written = Line;
        // The written line is GNU for kinds whose form is lfGNU, and with a shared length it reads
        // back unlabelled as the first kind of that length, so the expected copy takes on both.
        Written.Unlabelled = KindOf(Line.Kind).Form == lfGNU && SharedLength(Line.Hex);
        if (Written.Unlabelled) Written.Kind = FirstOfLength(Line.Hex);
        Written.WindowsPath = false;  // the "\\" it writes is escaped
        // Writes each line with ChecksumLine and parses it again; the result must be the one
        // expected line, field for field.
        QCOMPARE(ParseChecksumLines(ChecksumLine(Line.Kind, Digest(Line.Hex), Line.ListedName)),
                 QList<TExpectedChecksum>{Written});
      }
  }

  void refusesWhatIsNoChecksumLine_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "not a checksum at all";
    QTest::newRow("one digit short") << SHA256.chopped(1);
    // 33 digits match no length, even though the first 32 are a valid MD5.
    QTest::newRow("one digit too many") << MD5 + "0";
    QTest::newRow("not hex") << SHA1.chopped(1) + "g";
    // 32 digits split 10 and 22: groups of unequal size are no grouped checksum.
    QTest::newRow("groups of unequal length") << MD5.left(10) + " " + MD5.mid(10);
    QTest::newRow("BSD with the wrong length") << "SHA256 (file.iso) = " + SHA1;
    // Eight digits in a BSD line do not fit SHA-256 and must not fall back to an SFV reading.
    QTest::newRow("BSD with 8 digits, no SFV line") << "SHA256 (file.iso) = " + CRC;
    QTest::newRow("prefix with the wrong length") << "sha1:" + SHA256;
    QTest::newRow("a comment") << "# " + SHA256;
    QTest::newRow("SFV comment") << "; file.iso " + CRC;
    QTest::newRow("Get-FileHash header and rule alone")
        << "Algorithm       Hash       Path\r\n---------       ----       ----\r\n";
    QTest::newRow("Get-FileHash row, wrong length") << "SHA256          " + SHA1 + "       C:\\x.iso";
    QTest::newRow("Format-List, wrong length") << "Algorithm : SHA1\r\nHash      : " + SHA256 + "\r\n";
    QTest::newRow("Format-List, Hash not hex") << "Hash      : " + SHA256.chopped(1) + "x";
    // A line before the clear-signed header is outside the signed part, and the part itself holds
    // nothing, so nothing is read.
    QTest::newRow("outside a clear-signed part") << SHA256 + "  x.iso\n-----BEGIN PGP SIGNED MESSAGE-----\n\n";
  }
  void refusesWhatIsNoChecksumLine() {
    QFETCH(QString, text);
    // An empty list, not a line flagged as bad, is what every refused text gives.
    QCOMPARE(ParseChecksumLines(text), QList<TExpectedChecksum>());
  }

  // A Windows path: "\\" the separator, a drive or root makes it absolute;
  // an escaped line's "\\" is no separator.
  void windowsPaths() {
    const struct {
      // Windows holds WindowsListedName's result, with '/' for separators, and is empty where the
      // line is escaped or holds no backslash; Absolute says whether a drive or root starts it.
      QString Line, Windows;
      bool Absolute;
    } Cases[] = {
        {MD5 + " *sub\\x.bin", "sub/x.bin", false},
        {MD5 + " *.\\x.bin", "x.bin", false},
        {MD5 + " *C:\\Users\\me\\x.bin", "C:/Users/me/x.bin", true},
        {"MD5 (\\\\server\\share\\x.bin) = " + MD5, "//server/share/x.bin", true},
        {"MD5 (\\x.bin) = " + MD5, "/x.bin", true},
        {"\\" + MD5 + "  a\\\\b", "", false},
        {MD5 + "  plain.bin", "", false},
    };
    for (const auto& Case : Cases) {
      const QList<TExpectedChecksum> Read = ParseChecksumLines(Case.Line);
      QCOMPARE(Read.size(), 1);
      QCOMPARE(WindowsListedName(Read[0]), Case.Windows);
      QCOMPARE(IsWindowsAbsolute(WindowsListedName(Read[0])), Case.Absolute);
    }
    // As pasted text the last part of any Windows path names the file; the name as written comes first.
    QCOMPARE(JudgeExpected(MD5 + " *C:\\Users\\me\\x.bin", "x.bin", AllResults).Text, "Matches MD5");
    QCOMPARE(JudgeExpected(MD5 + " *sub\\x.bin", "sub\\x.bin", AllResults).Text, "Matches MD5");
    // Another last part is another file, and the verdict quotes the path as the line wrote it,
    // backslashes and all.
    QCOMPARE(JudgeExpected(MD5 + " *C:\\Users\\me\\x.bin", "y.bin", AllResults).Text,
             "Listed for another file: C:\\Users\\me\\x.bin");
  }

  // Get-FileHash | Format-List of several files: a block each, its
  // Algorithm line labelling its Hash only.
  void formatListBlocks() {
    const QString Text = "\r\n\r\nAlgorithm : SHA256\r\nHash      : " + SHA256.toUpper() +
                         "\r\nPath      : C:\\a.iso\r\n\r\nAlgorithm : MD5\r\nHash      : " + MD5.toUpper() +
                         "\r\nPath      : C:\\b.iso\r\n\r\nHash      : " + SHA256.toUpper() + "\r\n\r\n\r\n";
    const QList<TExpectedChecksum> Read = ParseChecksumLines(Text);
    // Three blocks, three lines: each Algorithm line labels only the Hash of its own block, and
    // the third block has neither label nor path.
    QCOMPARE(Read.size(), 3);
    QCOMPARE(Read[0].Kind, ckSHA256);
    QCOMPARE(Read[0].ListedName, "C:\\a.iso");
    QCOMPARE(Read[1].Kind, ckMD5);
    QCOMPARE(Read[1].ListedName, "C:\\b.iso");
    QVERIFY(Read[2].Unlabelled);
    QCOMPARE(Read[2].ListedName, QString());
    // One that stops after the first line is not handed the rest.
    int Visited = 0;
    // The callback returns whether to go on; ++Visited < 1 is false on the first call, so Visited
    // stays at 1 only if no later line is handed over.
    ForEachChecksumLine(Text, QString(), [&](TExpectedChecksum&&) { return ++Visited < 1; });
    QCOMPARE(Visited, 1);
  }

  // Checksum files' bytes: UTF-16 and a UTF-8 BOM read as text; a line of
  // another encoding is named, the others kept in place.
  void decodesChecksumFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");  // "<none>": not text at all
    QTest::addColumn<QString>("unreadable");
    // The length is given because the bytes hold NULs, which would end a C string; the BOM is FF
    // FE, then 'a', CR, LF and é, two bytes each.
    QTest::newRow("UTF-16LE, BOM, CR LF") << QByteArray(
                                                 "\xff\xfe"
                                                 "a\0\r\0\n\0\xe9\0",
                                                 10)
                                          << "a\r\n\u00e9"
                                          << "";
    QTest::newRow("UTF-16BE, BOM") << QByteArray("\xfe\xff\0a\0\n\0b", 8) << "a\nb"
                                   << "";
    QTest::newRow("UTF-8, BOM") << QByteArray(
                                       "\xef\xbb\xbf"
                                       "a\r\n")
                                << "a\r\n"
                                << "";
    // A line that is not UTF-8 becomes an empty line, so the other lines keep their numbers, and
    // the report names it by number.
    QTest::newRow("a Latin-1 line") << QByteArray("a\nr\xe9sum\xe9\nb\n") << "a\n\nb\n"
                                    << "line 2 is not UTF-8 text";
    QTest::newRow("a broken sequence ends with its line") << QByteArray("\xe2\x82\na\n\xff\n") << "\na\n\n"
                                                          << "lines 1 and 3 are not UTF-8 text";
    QTest::newRow("UTF-16LE, a lone surrogate") << QByteArray(
                                                       "\xff\xfe"
                                                       "a\0\n\0\x00\xd8\n\0b\0",
                                                       12)
                                                << "a\n\nb"
                                                << "line 2 is not UTF-16 text";
    // No line of these bytes decodes, so there is no text at all and no line is named.
    QTest::newRow("no line of text") << QByteArray("\xff\xd8\xff\xe0") << "<none>"
                                     << "";
    // A NUL without a BOM marks the bytes as not text, rather than as one unreadable line.
    QTest::newRow("NUL without a BOM") << QByteArray("a\0\n\0", 4) << "<none>"
                                       << "";
    QTest::newRow("NUL in UTF-16") << QByteArray(
                                          "\xff\xfe"
                                          "a\0\0\0",
                                          6)
                                   << "<none>"
                                   << "";
  }
  void decodesChecksumFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, unreadable);
    const TChecksumText Decoded = DecodeChecksumText(bytes);
    QCOMPARE(Decoded.Text.value_or("<none>"), text);
    QCOMPARE(UnreadableLinesText(Decoded), unreadable);
  }

  void knownButNotOffered() {
    // Strings of one repeated letter: only the length and label count here, and any letter would
    // do.
    const QString D96(96, u'a'), D56(56, u'b'), D64(64, u'c'), D16(16, u'd');
    const struct {
      QString Text, Name, Hex;
    } Lines[] = {{"SHA3-384 (file.iso) = " + D96, "SHA3-384", D96},
                 {"sha3-384:" + D96, "SHA3-384", D96},
                 {"BLAKE2b-384 (file.iso) = " + D96, "BLAKE2b-384", D96},
                 {"SHA224 (file.iso) = " + D56, "SHA-224", D56},
                 {"SHA2-224(file.iso)= " + D56, "SHA-224", D56},
                 {D56, "SHA-224", D56},
                 {"BLAKE2S-256(file.iso)= " + D64, "BLAKE2s", D64},
                 {"XXH64 (file.iso) = " + D16, "XXH64", D16},
                 {"XXH32 (file.iso) = " + D16.left(8), "XXH32", D16.left(8)}};
    for (const auto& Line : Lines) {
      const QList<TExpectedChecksum> Read = ParseChecksumLines(Line.Text);
      QCOMPARE(Read.size(), 1);
      QCOMPARE(Read[0].NotOffered, Line.Name);
      QCOMPARE(Read[0].Hex, Line.Hex.toUpper());
    }
  }

  // Lines as the real tools write them for awkward names, generated where
  // the tool is installed; the data files keep a few of them for machines
  // without the tools.
  void linesMadeByTheTools_data() {
    // The "--" that ends each command makes a name such as "-lead.iso" a file, not an option.
    QTest::addColumn<QStringList>("command");  // the name is added last
    QTest::addColumn<QString>("name");
    QTest::addColumn<TChecksum>("kind");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("unlabelled");
    const struct {
      const char* Tag;
      QStringList Command;
      TChecksum Kind;
      QString Hex;
      bool Escapes;             // the tool escapes "\", new lines and carriage returns
      bool Unlabelled = false;  // a GNU line of a length several share
    } Tools[] = {
        {"sha256sum", {"sha256sum", "--"}, ckSHA256, SHA256, true, true},
        {"sha256sum --tag", {"sha256sum", "--tag", "--"}, ckSHA256, SHA256, true},
        {"md5sum", {"md5sum", "--"}, ckMD5, MD5, true, true},
        {"cksum -a sha256", {"cksum", "-a", "sha256", "--"}, ckSHA256, SHA256, true},
        {"rhash --sfv", {"rhash", "--sfv", "--"}, ckCRC32, CRC, false},
        {"rhash --bsd", {"rhash", "--bsd", "--sha1", "--"}, ckSHA1, SHA1, false},
        {"sha512sum", {"sha512sum", "--"}, ckSHA512, SHA512, true, true},
        {"sha512sum --tag", {"sha512sum", "--tag", "--"}, ckSHA512, SHA512, true},
        {"b2sum", {"b2sum", "--"}, ckBLAKE2b, BLAKE2b, true, true},
        {"b2sum --tag", {"b2sum", "--tag", "--"}, ckBLAKE2b, BLAKE2b, true},
        {"cksum -a blake2b", {"cksum", "-a", "blake2b", "--"}, ckBLAKE2b, BLAKE2b, true},
        {"rhash --bsd --sha512", {"rhash", "--bsd", "--sha512", "--"}, ckSHA512, SHA512, false},
        {"rhash --bsd --blake2b", {"rhash", "--bsd", "--blake2b", "--"}, ckBLAKE2b, BLAKE2b, false},
        {"rhash --blake2b", {"rhash", "--blake2b", "--"}, ckBLAKE2b, BLAKE2b, false, true},
        {"b3sum", {"b3sum", "--"}, ckBLAKE3, {}, true, true},
        {"xxhsum -H3", {"xxhsum", "-H3", "--"}, ckXXH3, {}, false},
        {"xxhsum -H2", {"xxhsum", "-H2", "--"}, ckXXH128, {}, false, true},
        {"xxhsum --tag -H2", {"xxhsum", "--tag", "-H2", "--"}, ckXXH128, {}, false},
        {"sha384sum", {"sha384sum", "--"}, ckSHA384, {}, true},
        {"sha384sum --tag", {"sha384sum", "--tag", "--"}, ckSHA384, {}, true},
        {"rhash --bsd --sha3-256", {"rhash", "--bsd", "--sha3-256", "--"}, ckSHA3_256, {}, false},
        {"rhash --sha3-512", {"rhash", "--sha3-512", "--"}, ckSHA3_512, {}, false, true},
    };
    for (const auto& Tool : Tools)
      for (const TAwkwardName& Name : AwkwardNames) {
        // rhash writes "\" as "/" and a new line as it is: no line could name such a file.
        if (!Tool.Escapes && (Name.Name.contains(u'\\') || Name.Name.contains(u'\n'))) continue;
        QTest::addRow("%s, %s", Tool.Tag, Name.Tag)
            << Tool.Command << Name.Name << Tool.Kind
            << (Tool.Hex.isEmpty() ? QString::fromStdString(HexOf(EveryResult[Tool.Kind], false)) : Tool.Hex)
            << Tool.Unlabelled;
      }
    const struct {
      const char* File;
      TChecksum Kind;
      QString Hex;
      QStringList Names;
      bool Unlabelled = false;  // GNU lines, read as pasted text
    } Kept[] = {
        {"escaped-names.sha256", ckSHA256, SHA256, {"a\\b", "new\nline", "cr\rret"}, true},
        {"tagged-names.sha256", ckSHA256, SHA256, {"a\\b", "new\nline", "cr\rret", " two  blanks "}},
        {"names.sfv", ckCRC32, CRC, {" two  blanks ", "ünï.iso", "-lead.iso", "cr\rret"}},
        {"rhash-names.b2", ckBLAKE2b, BLAKE2b, {" two  blanks ", "ünï.iso", "-lead.iso", "cr\rret"}},
    };
    for (const auto& File : Kept)
      for (const QString& Name : File.Names)
        QTest::addRow("kept %s, %s", File.File, qPrintable(QString(Name).replace('\n', "\\n").replace('\r', "\\r")))
            << QStringList{QString("data:") + File.File} << Name << File.Kind << File.Hex << File.Unlabelled;
  }
  void linesMadeByTheTools() {
    QFETCH(QStringList, command);
    QFETCH(QString, name);
    QFETCH(TChecksum, kind);
    QFETCH(QString, hex);
    QFETCH(bool, unlabelled);
    QByteArray Output;
    if (command.first().startsWith("data:")) {
      Output = ReadTestData("checksums/" + command.first().mid(5));
    } else {
      if (QStandardPaths::findExecutable(command.first()).isEmpty())
        QSKIP(qPrintable(command.first() + " is not installed"));
      const QString Folder = FFiles.Path(QStringLiteral("tools"));
      // The file is written beside the tool, and the tool runs in that folder, so its output names
      // it without a folder.
      FFiles.Write("tools/" + name, "123456789");
      QProcess Tool;
      Tool.setWorkingDirectory(Folder);
      Tool.start(command.first(), command.mid(1) << name);
      QVERIFY(Tool.waitForFinished(10000));
      // Older cksum builds reject -a; their non-zero exit skips the row instead of failing it.
      if (Tool.exitCode() != 0 && command.first() == "cksum")
        QSKIP(qPrintable("this cksum has no -a sha256: " + Tool.readAllStandardError()));
      QCOMPARE(Tool.exitCode(), 0);
      Output = Tool.readAllStandardOutput();
      // What Ombrisk copies as a checksum line is what the tool writes.
      const QList<QStringList> Copied{
          {"sha256sum", "--"}, {"md5sum", "--"}, {"sha512sum", "--tag", "--"}, {"b2sum", "--tag", "--"}};
      // For these four commands the line the program copies must equal the tool's output byte for
      // byte, new line included.
      if (Copied.contains(command)) QCOMPARE(ChecksumLine(kind, Digest(hex), name) + "\n", QString::fromUtf8(Output));
    }
    const TExpectation Expectation = ExpectationOfText(QString::fromUtf8(Output), name);
    QCOMPARE(Expectation.Claims.size(), 1);
    // An unlabelled line stands as the first kind of its length, so the expected claim takes that
    // kind rather than the tool's.
    QCOMPARE(Expectation.Claims[0].Checksum,
             (TExpectedChecksum{unlabelled ? FirstOfLength(hex) : kind, hex.toUpper(), name, {}, unlabelled}));
    // Against every kind's results the claim must match, whichever kind it stands as.
    QCOMPARE(Judge(Expectation, name, EveryResult).State, vsMatch);
  }

  // What a text says of file.iso against the check string's results.
  void verdictsOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("missing");  // results not calculated; "no run" for none at all
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("state");
    QTest::newRow("match") << "%4" << QStringList() << "Matches SHA-256" << int(vsMatch);
    QTest::newRow("mismatch") << "%5" << QStringList() << "Does not match SHA-256" << int(vsMismatch);
    // Eight groups of 8 digits are one SHA-256, never eight CRC32 values.
    QTest::newRow("grouped SHA-256 is no CRC32")
        << Grouped(SHA256, 8) << QStringList() << "Matches SHA-256" << int(vsMatch);
    QTest::newRow("not calculated") << "sha256:%4" << QStringList{"SHA-256"} << "SHA-256 was not calculated"
                                    << int(vsNotCalculated);
    // 64 digits alone may be SHA-256, SHA3-256 or BLAKE3.
    QTest::newRow("none of its length calculated")
        << "%4" << QStringList{"SHA-256"} << "SHA-256, SHA3-256 and BLAKE3 were not calculated" << int(vsNotCalculated);
    QTest::newRow("SHA-512, after a run") << "%6" << QStringList() << "Matches SHA-512" << int(vsMatch);
    // Before any run the verdict is empty and its state vsNone, whatever the text holds.
    QTest::newRow("SHA-512, before any run") << "%6" << QStringList{"no run"} << "" << int(vsNone);
    QTest::newRow("BLAKE2b labelled, not calculated")
        << "BLAKE2b (file.iso) = %7" << QStringList{"BLAKE2b"} << "BLAKE2b was not calculated" << int(vsNotCalculated);
    // Known algorithms the window does not calculate, whatever the engines know.
    QTest::newRow("SHA-384") << "SHA384 (file.iso) = " + QString(96, 'a') << QStringList()
                             << "SHA-384 was not calculated" << int(vsNotCalculated);
    QTest::newRow("SHA3-384") << "SHA3-384 (file.iso) = " + QString(96, 'a') << QStringList()
                              << "SHA3-384 is not offered" << int(vsNotOffered);
    QTest::newRow("SHA-224") << "sha224:" + QString(56, 'b') << QStringList() << "SHA-224 is not offered"
                             << int(vsNotOffered);
    QTest::newRow("BLAKE2b-256") << "BLAKE2b-256 (file.iso) = " + QString(64, 'c') << QStringList()
                                 << "BLAKE2b-256 is not offered" << int(vsNotOffered);
    QTest::newRow("nothing before a run") << "%4" << QStringList{"no run"} << "" << int(vsNone);
    QTest::newRow("blank") << " \u00A0\n" << QStringList() << "" << int(vsNone);
    QTest::newRow("not a checksum") << "the checksum is %4" << QStringList() << "Not a checksum" << int(vsNotAChecksum);
    // A line for another file is reported even with no run: no result is needed to see that the
    // name differs.
    QTest::newRow("the only line lists another file")
        << "%4  other.iso" << QStringList{"no run"} << "Listed for another file: other.iso" << int(vsListedForAnother);
    QTest::newRow("a list without the file") << "%4  a.iso\n%5  b.iso\n"
                                             << QStringList() << "No line for file.iso" << int(vsNoLine);
    QTest::newRow("the file's line in a list") << "%5  a.iso\n%4  file.iso\n%5  b.iso\n"
                                               << QStringList() << "Matches SHA-256" << int(vsMatch);
    QTest::newRow("the file named by its path")
        << "%4  /home/me/Downloads/file.iso" << QStringList() << "Matches SHA-256" << int(vsMatch);
    // SHA-256 is blanked, so the wrong SHA-256 line cannot decide and the MD5 line, the strongest
    // calculated, does.
    QTest::newRow("the strongest calculated decides")
        << "%2  file.iso\n%5  file.iso" << QStringList{"SHA-256"} << "Matches MD5" << int(vsMatch);
    // Two labelled lines for one file disagree, so the verdict is a conflict even though one of
    // them matches.
    QTest::newRow("two lines that disagree: no match although one matches")
        << "SHA256 (file.iso) = %4\nSHA256 (file.iso) = %5" << QStringList() << "Conflicting checksums"
        << int(vsConflict);
    // As sha256sum's and b3sum's lines pasted together: the other may be BLAKE3's.
    QTest::newRow("two unlabelled lines, one matches")
        << "%4  file.iso\n%5  file.iso" << QStringList() << "Matches SHA-256" << int(vsMatch);
    QTest::newRow("two lines that agree")
        << "%4  file.iso\nSHA256 (file.iso) = %4" << QStringList() << "Matches SHA-256" << int(vsMatch);
  }
  void verdictsOfText() {
    QFETCH(QString, text);
    QFETCH(QStringList, missing);
    QFETCH(QString, verdict);
    QFETCH(int, state);
    const TVerdict Verdict = JudgeExpected(Filled(text), "file.iso", ResultsOf(missing));
    QCOMPARE(Verdict.Text, verdict);
    QCOMPARE(int(Verdict.State), state);
    // A match or mismatch must also name its kind, and the text must end with that kind's name.
    if (Verdict.State == vsMatch || Verdict.State == vsMismatch)
      QVERIFY(Verdict.Kind && Verdict.Text.endsWith(QLatin1String(ChecksumName(*Verdict.Kind))));
  }

  // 128 digits in a form that does not name the algorithm (bare, GNU): the
  // SHA-512 or the BLAKE2b they equal, whichever was calculated.
  void verdictsOf128Digits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("missing");  // as verdictsOfText's
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("kind");         // the result field it concerns; -1 none
    QTest::addColumn<QString>("decided");  // the checksum that decided, or before a run the one to show
    // Both blanks nothing; OnlySHA512 blanks BLAKE2b and OnlyBLAKE2b blanks SHA-512: each names
    // what is missing, not what is kept.
    const QStringList Both, OnlySHA512{"BLAKE2b"}, OnlyBLAKE2b{"SHA-512"};
    QTest::newRow("both: SHA-512") << "%6" << Both << "Matches SHA-512" << int(vsMatch) << int(ckSHA512) << "%6";
    QTest::newRow("both: BLAKE2b") << "%7" << Both << "Matches BLAKE2b" << int(vsMatch) << int(ckBLAKE2b) << "%7";
    QTest::newRow("both: BLAKE2b upper case in groups")
        << Grouped(BLAKE2b.toUpper(), 8) << Both << "Matches BLAKE2b" << int(vsMatch) << int(ckBLAKE2b) << "%7";
    QTest::newRow("both: b2sum's line") << "%7  file.iso" << Both << "Matches BLAKE2b" << int(vsMatch) << int(ckBLAKE2b)
                                        << "%7";
    // Matching neither calculated 128-digit result is a mismatch naming both, with no single kind
    // (-1).
    QTest::newRow("both: neither") << "%8" << Both << "Does not match SHA-512 or BLAKE2b" << int(vsMismatch) << -1
                                   << "%8";
    QTest::newRow("only SHA-512: SHA-512")
        << "%6" << OnlySHA512 << "Matches SHA-512" << int(vsMatch) << int(ckSHA512) << "%6";
    // With only SHA-512 calculated, BLAKE2b's digits are judged against SHA-512 and do not match
    // it.
    QTest::newRow("only SHA-512: judged against it")
        << "%7" << OnlySHA512 << "Does not match SHA-512" << int(vsMismatch) << int(ckSHA512) << "%7";
    QTest::newRow("only BLAKE2b: BLAKE2b")
        << "%7" << OnlyBLAKE2b << "Matches BLAKE2b" << int(vsMatch) << int(ckBLAKE2b) << "%7";
    QTest::newRow("only BLAKE2b: judged against it")
        << "%6" << OnlyBLAKE2b << "Does not match BLAKE2b" << int(vsMismatch) << int(ckBLAKE2b) << "%6";
    QTest::newRow("neither calculated") << "%6" << Without512 << "SHA-512, BLAKE2b and SHA3-512 were not calculated"
                                        << int(vsNotCalculated) << -1 << "%6";
    // No 128-digit result exists, so the SHA-256 line decides and becomes the expected digits.
    QTest::newRow("neither calculated, SHA-256 given too")
        << "%6\n%4" << Without512 << "Matches SHA-256" << int(vsMatch) << int(ckSHA256) << "%4";
    // sha512sum's and b2sum's lines pasted together: not a conflict.
    QTest::newRow("both lines, both calculated")
        << "%6  file.iso\n%7  file.iso" << Both << "Matches BLAKE2b" << int(vsMatch) << int(ckBLAKE2b) << "%7";
    // The BLAKE2b line matches nothing calculated, but it may be the kind not calculated, so it
    // does not stop the SHA-512 match.
    QTest::newRow("both lines, only SHA-512: the other is BLAKE2b's")
        << "%7  file.iso\n%6  file.iso" << OnlySHA512 << "Matches SHA-512" << int(vsMatch) << int(ckSHA512) << "%6";
    // Two different 128-digit lines and only SHA-512 calculated: neither matches, so they conflict
    // and no expected digits are given.
    QTest::newRow("two lines, only SHA-512, neither matches")
        << "%8  file.iso\n%7  file.iso" << OnlySHA512 << "Conflicting checksums" << int(vsConflict) << int(ckSHA512)
        << "";
    // %5%5 joins two 64-digit digests into 128 digits of another file, so both lines fail both
    // kinds.
    QTest::newRow("two lines, both wrong") << "%8  file.iso\n%5%5  file.iso" << Both
                                           << "Does not match SHA-512 or BLAKE2b" << int(vsMismatch) << -1 << "%8";
    // One that matches neither is never passed over for a match elsewhere.
    QTest::newRow("a labelled match and one that matches neither")
        << "SHA512 (file.iso) = %6\n%8  file.iso" << Both << "Does not match SHA-512 or BLAKE2b" << int(vsMismatch)
        << -1 << "%8";
    // The label binds the line to BLAKE2b, so SHA-512's digits are judged against BLAKE2b only.
    QTest::newRow("labelled BLAKE2b, SHA-512's digits")
        << "blake2b:%6" << Both << "Does not match BLAKE2b" << int(vsMismatch) << int(ckBLAKE2b) << "%6";
    QTest::newRow("before a run") << "%7" << QStringList{"no run"} << "" << int(vsNone) << -1 << "%7";
  }
  void verdictsOf128Digits() {
    QFETCH(QString, text);
    QFETCH(QStringList, missing);
    QFETCH(QString, verdict);
    QFETCH(int, state);
    QFETCH(int, kind);
    QFETCH(QString, decided);
    const TVerdict Verdict = JudgeExpected(Filled(text), "file.iso", ResultsOf(missing));
    QCOMPARE(Verdict.Text, verdict);
    QCOMPARE(int(Verdict.State), state);
    QCOMPARE(Verdict.Kind ? int(*Verdict.Kind) : -1, kind);
    // decided is filled with lower-case digits even for the upper-case grouped row, so ExpectedHex
    // must come back lower case and ungrouped.
    QCOMPARE(Verdict.ExpectedHex, Filled(decided));
  }

  // What Ombrisk copies as a checksum line, the tools check: also for the
  // names that break naive files. A 128-digit line names its algorithm, so
  // that the other tool refuses it.
  void checksumLinesPassTheTools_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<TChecksum>("kind");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("name");
    const struct {
      const char* Tool;
      TChecksum Kind;
      QString Hex;
    } Tools[] = {{"md5sum", ckMD5, MD5},          {"sha1sum", ckSHA1, SHA1},     {"sha256sum", ckSHA256, SHA256},
                 {"sha512sum", ckSHA512, SHA512}, {"b2sum", ckBLAKE2b, BLAKE2b}, {"b3sum", ckBLAKE3, {}},
                 {"sha384sum", ckSHA384, {}},     {"xxhsum", ckXXH128, {}},      {"xxhsum", ckXXH3, {}},
                 {"rhash", ckSHA3_256, {}},       {"rhash", ckSHA3_512, {}}};
    for (const auto& Tool : Tools)
      for (const TAwkwardName& Name : AwkwardNames) {
        // Kinds without a literal digest take EveryResult's; all go upper case, so ChecksumLine
        // must write lower case itself where tools want it.
        const QString Hex =
            Tool.Hex.isEmpty() ? QString::fromStdString(HexOf(EveryResult[Tool.Kind], false)) : Tool.Hex;
        // rhash and xxhsum read no escapes (and rhash trims a name's blanks);
        // b3sum none for a carriage return.
        const bool Escaped = Name.Name.contains(u'\\') || Name.Name.contains(u'\n') || Name.Name.contains(u'\r');
        if (Escaped && (Tool.Tool == QLatin1String("rhash") || Tool.Tool == QLatin1String("xxhsum"))) continue;
        if (Name.Name.contains(u'\r') && Tool.Tool == QLatin1String("b3sum")) continue;
        if (Name.Name != Name.Name.trimmed() && Tool.Tool == QLatin1String("rhash")) continue;
        // The kind's name is part of the tag because xxhsum and rhash each appear twice.
        QTest::addRow("%s, %s, %s", Tool.Tool, ChecksumName(Tool.Kind), Name.Tag)
            << Tool.Tool << Tool.Kind << Hex.toUpper() << Name.Name;
      }
  }
  void checksumLinesPassTheTools() {
    QFETCH(QString, tool);
    QFETCH(TChecksum, kind);
    QFETCH(QString, hex);
    QFETCH(QString, name);
    if (QStandardPaths::findExecutable(tool).isEmpty()) QSKIP(qPrintable(tool + " is not installed"));
    // Each row gets its own folder, so the tool finds only that row's file under its awkward name.
    const QString Folder = FFiles.Path(QStringLiteral("check/%1").arg(QTest::currentDataTag()));
    FFiles.Write(QStringLiteral("check/%1/").arg(QTest::currentDataTag()) + name, "123456789");
    // "-c -" makes the tool read the list to check from standard input; a timeout returns -1, so a
    // hung tool fails the comparison.
    const auto Check = [&](const QString& Tool) {
      QProcess Process;
      Process.setWorkingDirectory(Folder);
      Process.start(Tool, {"-c", "-"});
      Process.write((ChecksumLine(kind, Digest(hex), name) + "\n").toUtf8());
      Process.closeWriteChannel();
      if (!Process.waitForFinished(10000)) return -1;
      return Process.exitCode();
    };
    QCOMPARE(Check(tool), 0);
    // A 128-digit line names its algorithm, so the other 128-digit tool must refuse it.
    if (kind == ckSHA512) QVERIFY(Check("b2sum") != 0);
    if (kind == ckBLAKE2b) QVERIFY(Check("sha512sum") != 0);
  }

  // The strongest calculated decides by the table's rank, not by the order
  // in which checksums were added: SHA-384 is weaker than SHA-512, SHA3-512
  // stronger than BLAKE2b, XXH3 weaker than SHA-1.
  void strengthIsTheTables() {
    const TChecksumResults Other = ResultsOfEvery("other");
    // Writes each line as tag, colon and digits, the prefixed form, so every line is labelled and
    // only rank can decide between them.
    const auto Line = [](TChecksum Kind, const TChecksumResults& Results) {
      return QStringLiteral("%1:%2\n").arg(QLatin1String(KindOf(Kind).WrittenTag),
                                           QString::fromStdString(HexOf(Results[Kind], false)));
    };
    const struct {
      TChecksum Strong, Weak;
    } Pairs[] = {{ckSHA512, ckSHA384}, {ckSHA3_512, ckBLAKE2b}, {ckSHA1, ckXXH3}, {ckBLAKE3, ckSHA256}};
    for (const auto& Pair : Pairs) {
      // The table's ranks must agree with each pair before the verdicts are checked.
      QVERIFY(KindOf(Pair.Strong).Strength > KindOf(Pair.Weak).Strength);
      // Strong wrong and weak right, in both orders: the stronger kind must decide as a mismatch
      // however the lines are ordered.
      for (const QString& Text : {Line(Pair.Strong, Other) + Line(Pair.Weak, EveryResult),
                                  Line(Pair.Weak, EveryResult) + Line(Pair.Strong, Other)})
        QCOMPARE(JudgeExpected(Text, "file.iso", EveryResult).Text,
                 QStringLiteral("Does not match %1").arg(QLatin1String(ChecksumName(Pair.Strong))));
      // Strong right and weak wrong: the match of the stronger kind wins over the weaker mismatch.
      QCOMPARE(JudgeExpected(Line(Pair.Strong, EveryResult) + Line(Pair.Weak, Other), "file.iso", EveryResult).Text,
               QStringLiteral("Matches %1").arg(QLatin1String(ChecksumName(Pair.Strong))));
    }
  }

  // The lines the tools make for file.iso (the check string), pasted or in
  // a checksum file of that name beside it, against results: "designed" the
  // six designed rows', "all" every checksum's, "other" every checksum of
  // other bytes, "no run"; "... but A|B" without those.
  void verdictsOfTheToolsLines_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("checksumFile");  // empty: pasted
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QStringList>("wanted");
    const QStringList B3{"b3sum"}, SHA3_256{"rhash", "--bsd", "--sha3-256"}, SHA3_256GNU{"rhash", "--sha3-256"},
        SHA3_512{"rhash", "--bsd", "--sha3-512"}, SHA3_512GNU{"rhash", "--sha3-512"}, SHA384{"sha384sum", "--tag"},
        SHA384GNU{"sha384sum"}, XXH128{"xxhsum", "-H2"}, XXH3{"xxhsum", "-H3"}, XXH64{"xxhsum", "-H1"};
    // Of64 is the wanted set for 64 digits when none of the three kinds of that length was
    // calculated.
    const QStringList Of64{"SHA-256", "SHA3-256", "BLAKE3"}, None;
    // 64 digits: SHA-256, SHA3-256, BLAKE3.
    QTest::newRow("b3sum, pasted") << B3 << ""
                                   << "all"
                                   << "Matches BLAKE3" << None;
    // Among the designed rows only SHA-256 has 64 digits, so BLAKE3's digits are judged against
    // it, and the two kinds not calculated are wanted.
    QTest::newRow("b3sum, pasted, designed rows") << B3 << ""
                                                  << "designed"
                                                  << "Does not match SHA-256" << QStringList{"SHA3-256", "BLAKE3"};
    QTest::newRow("b3sum, pasted, wrong") << B3 << ""
                                          << "other"
                                          << "Does not match SHA-256, SHA3-256 or BLAKE3" << None;
    QTest::newRow("b3sum, pasted, none of 64 calculated") << B3 << ""
                                                          << "designed but SHA-256"
                                                          << "SHA-256, SHA3-256 and BLAKE3 were not calculated" << Of64;
    QTest::newRow("b3sum, pasted, before a run") << B3 << ""
                                                 << "no run"
                                                 << "" << Of64;
    // CHECKSUMS names no algorithm, so the line is judged against every calculated 64-digit kind,
    // and BLAKE3 is wanted.
    QTest::newRow("b3sum, CHECKSUMS, all but BLAKE3")
        << B3 << "CHECKSUMS"
        << "all but BLAKE3"
        << "Does not match SHA-256 or SHA3-256 (from CHECKSUMS)" << QStringList{"BLAKE3"};
    // The file's name says BLAKE3, so the line is not judged against SHA-256 even though SHA-256
    // was calculated.
    QTest::newRow("b3sum, B3SUMS, designed rows") << B3 << "B3SUMS"
                                                  << "designed"
                                                  << "BLAKE3 was not calculated (from B3SUMS)" << QStringList{"BLAKE3"};
    QTest::newRow("b3sum, B3SUMS, before a run") << B3 << "B3SUMS"
                                                 << "no run"
                                                 << "" << QStringList{"BLAKE3"};
    QTest::newRow("b3sum, <file>.b3") << B3 << "file.iso.b3"
                                      << "all"
                                      << "Matches BLAKE3 (from file.iso.b3)" << None;
    QTest::newRow("b3sum, <file>.blake3") << B3 << "file.iso.blake3"
                                          << "all"
                                          << "Matches BLAKE3 (from file.iso.blake3)" << None;
    QTest::newRow("b3sum, BLAKE3SUMS, wrong") << B3 << "BLAKE3SUMS"
                                              << "other"
                                              << "Does not match BLAKE3 (from BLAKE3SUMS)" << None;
    QTest::newRow("rhash --bsd --sha3-256, designed rows") << SHA3_256 << ""
                                                           << "designed"
                                                           << "SHA3-256 was not calculated" << QStringList{"SHA3-256"};
    QTest::newRow("rhash --bsd --sha3-256") << SHA3_256 << ""
                                            << "all"
                                            << "Matches SHA3-256" << None;
    QTest::newRow("rhash --bsd --sha3-256, before a run") << SHA3_256 << ""
                                                          << "no run"
                                                          << "" << QStringList{"SHA3-256"};
    QTest::newRow("rhash --sha3-256, pasted") << SHA3_256GNU << ""
                                              << "all"
                                              << "Matches SHA3-256" << None;
    QTest::newRow("rhash --sha3-256, SHA3-256SUMS") << SHA3_256GNU << "SHA3-256SUMS"
                                                    << "all"
                                                    << "Matches SHA3-256 (from SHA3-256SUMS)" << None;
    QTest::newRow("rhash --sha3-256, <file>.sha3-256, wrong")
        << SHA3_256GNU << "file.iso.sha3-256"
        << "other"
        << "Does not match SHA3-256 (from file.iso.sha3-256)" << None;
    QTest::newRow("openssl dgst -sha3-256") << QStringList{"openssl", "dgst", "-sha3-256"} << ""
                                            << "all"
                                            << "Matches SHA3-256" << None;
    QTest::newRow("openssl dgst -sha256") << QStringList{"openssl", "dgst", "-sha256"} << ""
                                          << "designed"
                                          << "Matches SHA-256" << None;
    QTest::newRow("sha256sum, CHECKSUMS") << QStringList{"sha256sum"} << "CHECKSUMS"
                                          << "all"
                                          << "Matches SHA-256 (from CHECKSUMS)" << None;
    // 128 digits: SHA-512, BLAKE2b, SHA3-512.
    QTest::newRow("rhash --bsd --sha3-512, designed rows") << SHA3_512 << ""
                                                           << "designed"
                                                           << "SHA3-512 was not calculated" << QStringList{"SHA3-512"};
    QTest::newRow("rhash --bsd --sha3-512") << SHA3_512 << ""
                                            << "all"
                                            << "Matches SHA3-512" << None;
    QTest::newRow("rhash --sha3-512, pasted") << SHA3_512GNU << ""
                                              << "all"
                                              << "Matches SHA3-512" << None;
    QTest::newRow("rhash --sha3-512, pasted, wrong") << SHA3_512GNU << ""
                                                     << "other"
                                                     << "Does not match SHA-512, BLAKE2b or SHA3-512" << None;
    // The designed rows hold SHA-512 and BLAKE2b but not SHA3-512, so the line is judged against
    // the two present and SHA3-512 is wanted.
    QTest::newRow("rhash --sha3-512, pasted, designed rows")
        << SHA3_512GNU << ""
        << "designed"
        << "Does not match SHA-512 or BLAKE2b" << QStringList{"SHA3-512"};
    QTest::newRow("rhash --sha3-512, SHA3-512SUMS, designed rows")
        << SHA3_512GNU << "SHA3-512SUMS"
        << "designed"
        << "SHA3-512 was not calculated (from SHA3-512SUMS)" << QStringList{"SHA3-512"};
    QTest::newRow("openssl dgst -sha3-512") << QStringList{"openssl", "dgst", "-sha3-512"} << ""
                                            << "all"
                                            << "Matches SHA3-512" << None;
    QTest::newRow("openssl dgst -blake2b512") << QStringList{"openssl", "dgst", "-blake2b512"} << ""
                                              << "designed"
                                              << "Matches BLAKE2b" << None;
    QTest::newRow("b2sum, pasted, none of 128 calculated")
        << QStringList{"b2sum"} << ""
        << "designed but SHA-512|BLAKE2b"
        << "SHA-512, BLAKE2b and SHA3-512 were not calculated" << QStringList{"SHA-512", "BLAKE2b", "SHA3-512"};
    // 96 digits: SHA-384 alone.
    QTest::newRow("sha384sum --tag, designed rows") << SHA384 << ""
                                                    << "designed"
                                                    << "SHA-384 was not calculated" << QStringList{"SHA-384"};
    QTest::newRow("sha384sum --tag") << SHA384 << ""
                                     << "all"
                                     << "Matches SHA-384" << None;
    QTest::newRow("sha384sum, pasted, before a run") << SHA384GNU << ""
                                                     << "no run"
                                                     << "" << QStringList{"SHA-384"};
    QTest::newRow("sha384sum, SHA384SUMS") << SHA384GNU << "SHA384SUMS"
                                           << "all"
                                           << "Matches SHA-384 (from SHA384SUMS)" << None;
    QTest::newRow("sha384sum, <file>.sha384, wrong") << SHA384GNU << "file.iso.sha384"
                                                     << "other"
                                                     << "Does not match SHA-384 (from file.iso.sha384)" << None;
    QTest::newRow("sha384sum, CHECKSUMS") << SHA384GNU << "CHECKSUMS"
                                          << "all"
                                          << "Matches SHA-384 (from CHECKSUMS)" << None;
    QTest::newRow("openssl dgst -sha384") << QStringList{"openssl", "dgst", "-sha384"} << ""
                                          << "all"
                                          << "Matches SHA-384" << None;
    // 32 digits: MD5, XXH128.
    QTest::newRow("xxhsum -H2, pasted") << XXH128 << ""
                                        << "all"
                                        << "Matches XXH128" << None;
    // MD5 and XXH128 share 32 digits; with only MD5 calculated, XXH128's line fails MD5 and XXH128
    // is wanted.
    QTest::newRow("xxhsum -H2, pasted, designed rows") << XXH128 << ""
                                                       << "designed"
                                                       << "Does not match MD5" << QStringList{"XXH128"};
    QTest::newRow("xxhsum -H2, pasted, wrong") << XXH128 << ""
                                               << "other"
                                               << "Does not match MD5 or XXH128" << None;
    QTest::newRow("xxhsum -H2, pasted, before a run") << XXH128 << ""
                                                      << "no run"
                                                      << "" << QStringList{"MD5", "XXH128"};
    QTest::newRow("xxhsum -H2, XXH128SUMS, designed rows")
        << XXH128 << "XXH128SUMS"
        << "designed"
        << "XXH128 was not calculated (from XXH128SUMS)" << QStringList{"XXH128"};
    QTest::newRow("xxhsum -H2, <file>.xxh128") << XXH128 << "file.iso.xxh128"
                                               << "all"
                                               << "Matches XXH128 (from file.iso.xxh128)" << None;
    QTest::newRow("xxhsum --tag -H2") << QStringList{"xxhsum", "--tag", "-H2"} << ""
                                      << "all"
                                      << "Matches XXH128" << None;
    QTest::newRow("md5sum, pasted") << QStringList{"md5sum"} << ""
                                    << "all"
                                    << "Matches MD5" << None;
    QTest::newRow("openssl dgst -md5") << QStringList{"openssl", "dgst", "-md5"} << ""
                                       << "all"
                                       << "Matches MD5" << None;
    // 16 digits: XXH3, always tagged by xxhsum; its bare lines are XXH64.
    QTest::newRow("xxhsum -H3") << XXH3 << ""
                                << "all"
                                << "Matches XXH3" << None;
    QTest::newRow("xxhsum -H3, designed rows") << XXH3 << ""
                                               << "designed"
                                               << "XXH3 was not calculated" << QStringList{"XXH3"};
    QTest::newRow("xxhsum -H3, <file>.xxh3") << XXH3 << "file.iso.xxh3"
                                             << "all"
                                             << "Matches XXH3 (from file.iso.xxh3)" << None;
    QTest::newRow("xxhsum -H3, XXH3SUMS, wrong") << XXH3 << "XXH3SUMS"
                                                 << "other"
                                                 << "Does not match XXH3 (from XXH3SUMS)" << None;
    // Bare 16 digits are XXH64, which is not offered; before a run the wanted set still names
    // XXH3, the offered kind of that length.
    QTest::newRow("xxhsum -H1, pasted") << XXH64 << ""
                                        << "all"
                                        << "XXH64 is not offered" << None;
    QTest::newRow("xxhsum -H1, pasted, designed rows") << XXH64 << ""
                                                       << "designed"
                                                       << "XXH64 is not offered" << None;
    QTest::newRow("xxhsum -H1, pasted, before a run") << XXH64 << ""
                                                      << "no run"
                                                      << "" << QStringList{"XXH3"};
    QTest::newRow("xxhsum -H1, CHECKSUMS") << XXH64 << "CHECKSUMS"
                                           << "all"
                                           << "XXH64 is not offered (from CHECKSUMS)" << None;
    QTest::newRow("xxhsum --tag -H1") << QStringList{"xxhsum", "--tag", "-H1"} << ""
                                      << "all"
                                      << "XXH64 is not offered" << None;
    // "xxh3" lies in "xxh32": not an XXH3 file.
    QTest::newRow("xxhsum -H0, XXH32SUMS") << QStringList{"xxhsum", "-H0"} << "XXH32SUMS"
                                           << "all"
                                           << "XXH32 is not offered (from XXH32SUMS)" << None;
  }
  void verdictsOfTheToolsLines() {
    QFETCH(QStringList, command);
    QFETCH(QString, checksumFile);
    QFETCH(QString, results);
    QFETCH(QString, verdict);
    QFETCH(QStringList, wanted);
    if (QStandardPaths::findExecutable(command.first()).isEmpty())
      QSKIP(qPrintable(command.first() + " is not installed"));
    // Each row gets its own folder, so the search beside file.iso sees only that row's checksum
    // file.
    const QString Folder = QStringLiteral("tools-lines/") + QTest::currentDataTag();
    const QString File = FFiles.Write(Folder + "/file.iso", "123456789");
    QProcess Tool;
    Tool.setWorkingDirectory(FFiles.Path(Folder));
    Tool.start(command.first(), command.mid(1) << "file.iso");
    QVERIFY(Tool.waitForFinished(10000));
    QCOMPARE(Tool.exitCode(), 0);
    const QByteArray Output = Tool.readAllStandardOutput();
    std::optional<TChecksumResults> Results;
    // The word before " but " picks the base table, and the names after it, split at '|', are
    // blanked; without " but " section gives an empty string and nothing is blanked.
    if (results != "no run") {
      Results = results.startsWith("designed") ? AllResults
                : results.startsWith("other")  ? ResultsOfEvery("other")
                                               : EveryResult;
      for (const TChecksumKind& Kind : Checksums)
        if (results.section(" but ", 1).split(u'|').contains(QLatin1String(Kind.Name))) (*Results)[Kind.Checksum] = {};
    }
    TVerdict Verdict;
    // An empty checksumFile judges the output as pasted text; otherwise it is saved under that
    // name and found by the search beside the file.
    if (checksumFile.isEmpty()) {
      Verdict = JudgeExpected(QString::fromUtf8(Output), "file.iso", Results);
    } else {
      FFiles.Write(Folder + "/" + checksumFile, Output);
      Verdict = Judge(ExpectationBeside(File), "file.iso", Results);
    }
    QCOMPARE(Verdict.Text, verdict);
    QCOMPARE(Verdict.Wanted, SetOf(wanted));
    // Before a run, the checksum to show.
    if (!Results) QVERIFY(!Verdict.ExpectedHex.isEmpty() && Output.contains(Verdict.ExpectedHex.toLatin1()));
  }

  // Checksum files beside file.iso, and what they say of it with the check
  // string's results.
  void checksumFilesBeside_data() {
    // "name=content" ("%1".."%6" as Filled, "<FF>" that byte), "name/" a folder, "name|" a FIFO,
    // "chmod 0" the file before unreadable
    QTest::addColumn<QStringList>("files");
    // The missing list blanks kinds from the designed six, as ResultsWithout does.
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("verdict");
    const QStringList All;
    QTest::newRow("<file>.sha256, GNU") << QStringList{"file.iso.sha256=%4  file.iso\n"} << All
                                        << "Matches SHA-256 (from file.iso.sha256)";
    QTest::newRow("<file>.sha256sum, bare")
        << QStringList{"file.iso.sha256sum=%4\n"} << All << "Matches SHA-256 (from file.iso.sha256sum)";
    QTest::newRow("<file>.SHA1, binary") << QStringList{"file.iso.SHA1=%3 *file.iso\n"} << All
                                         << "Matches SHA-1 (from file.iso.SHA1)";
    QTest::newRow("<file>.md5, BSD") << QStringList{"file.iso.md5=MD5 (file.iso) = %2"} << All
                                     << "Matches MD5 (from file.iso.md5)";
    // A line that starts with ';' is an SFV comment and is skipped; the next line is read.
    QTest::newRow("<file>.sfv") << QStringList{"file.iso.sfv=; made by hand\nfile.iso %1\n"} << All
                                << "Matches CRC32 (from file.iso.sfv)";
    // The "./" of a name listed in the same folder is dropped, so the second line names file.iso.
    QTest::newRow("SHA256SUMS, ./name") << QStringList{"SHA256SUMS=%5  ./other.iso\n%4  ./file.iso\n"} << All
                                        << "Matches SHA-256 (from SHA256SUMS)";
    QTest::newRow("MD5SUMS, *name") << QStringList{"MD5SUMS=%2 *file.iso\n"} << All << "Matches MD5 (from MD5SUMS)";
    QTest::newRow("CHECKSUMS") << QStringList{"CHECKSUMS=SHA1 (file.iso) = %3"} << All
                               << "Matches SHA-1 (from CHECKSUMS)";
    QTest::newRow("release-sums.txt") << QStringList{"release-sums.txt=%4  file.iso"} << All
                                      << "Matches SHA-256 (from release-sums.txt)";
    QTest::newRow("checksum.txt, letter case ignored")
        << QStringList{"Checksum.TXT=%4  file.iso"} << All << "Matches SHA-256 (from Checksum.TXT)";
    QTest::newRow("listed only with an algorithm not selected")
        << QStringList{"SHA256SUMS=%4  file.iso\n"} << QStringList{"SHA-256"}
        << "SHA-256 was not calculated (from SHA256SUMS)";
    QTest::newRow("SHA512SUMS") << QStringList{"SHA512SUMS=%6  file.iso\n"} << All
                                << "Matches SHA-512 (from SHA512SUMS)";
    // The name labels 128 digits of a GNU or bare line: without it each
    // would be judged against the one that was calculated.
    QTest::newRow("SHA512SUMS, only BLAKE2b calculated")
        << QStringList{"SHA512SUMS=%6  file.iso\n"} << QStringList{"SHA-512"}
        << "SHA-512 was not calculated (from SHA512SUMS)";
    QTest::newRow("b2sums.txt, only SHA-512 calculated")
        << QStringList{"b2sums.txt=%7  file.iso\n"} << QStringList{"BLAKE2b"}
        << "BLAKE2b was not calculated (from b2sums.txt)";
    QTest::newRow("BLAKE2SUMS") << QStringList{"BLAKE2SUMS=%7  file.iso\n"} << All
                                << "Matches BLAKE2b (from BLAKE2SUMS)";
    QTest::newRow("<file>.sha512, bare") << QStringList{"file.iso.sha512=%6\n"} << QStringList{"BLAKE2b"}
                                         << "Matches SHA-512 (from file.iso.sha512)";
    QTest::newRow("<file>.sha512sum") << QStringList{"file.iso.sha512sum=%6  file.iso\n"} << All
                                      << "Matches SHA-512 (from file.iso.sha512sum)";
    QTest::newRow("<file>.b2, bare, only SHA-512 calculated")
        << QStringList{"file.iso.b2=%7\n"} << QStringList{"BLAKE2b"} << "BLAKE2b was not calculated (from file.iso.b2)";
    // The name's SHA512 part picks the kind, and another file's digits make the file's own line a
    // mismatch.
    QTest::newRow("CHECKSUM.SHA512-..., another file's") << QStringList{"CHECKSUM.SHA512-x=SHA512 (file.iso) = %8\n"}
                                                         << All << "Does not match SHA-512 (from CHECKSUM.SHA512-x)";
    QTest::newRow("a name that tells neither: both tried")
        << QStringList{"release-sums.txt=%7  file.iso\n"} << All << "Matches BLAKE2b (from release-sums.txt)";
    // Both files match; BLAKE2b ranks higher, so b2sums.txt alone is named.
    QTest::newRow("SHA512SUMS and b2sums.txt, the strongest decides")
        << QStringList{"SHA512SUMS=%6  file.iso\n", "b2sums.txt=%7  file.iso\n"} << All
        << "Matches BLAKE2b (from b2sums.txt)";
    // The stronger file decides even when it is wrong and the weaker one is right.
    QTest::newRow("SHA512SUMS and a wrong b2sums.txt")
        << QStringList{"SHA512SUMS=%6  file.iso\n", "b2sums.txt=%8  file.iso\n"} << All
        << "Does not match BLAKE2b (from b2sums.txt)";
    QTest::newRow("two sources that disagree")
        << QStringList{"SHA256SUMS=%4  file.iso\n", "file.iso.sha256=%5  file.iso\n"} << All
        << "Conflicting checksums (from SHA256SUMS and file.iso.sha256)";
    QTest::newRow("one source with two lines that disagree")
        << QStringList{"SHA256SUMS=%4  file.iso\n%5  other.iso\n%5  file.iso\n"} << All
        << "Conflicting checksums (from SHA256SUMS)";
    // The two sources disagree, and that is reported although SHA-256 itself was not calculated.
    QTest::newRow("a conflict in what was not calculated")
        << QStringList{"SHA256SUMS=%4  file.iso\n", "file.iso.sha256=%5"} << QStringList{"SHA-256"}
        << "Conflicting checksums (from SHA256SUMS and file.iso.sha256)";
    QTest::newRow("two sources that agree") << QStringList{"SHA256SUMS=%4  file.iso\n", "file.iso.sha256=%4"} << All
                                            << "Matches SHA-256 (from SHA256SUMS and file.iso.sha256)";
    // CRC32 and SHA-1 are blanked but SHA-256 is calculated, so the SHA-256 line decides over the
    // wrong MD5 line.
    QTest::newRow("the strongest calculated decides")
        << QStringList{"file.iso.md5=00000000000000000000000000000000  file.iso\n", "SHA256SUMS=%4  file.iso\n"}
        << QStringList{"CRC32", "SHA-1"} << "Matches SHA-256 (from SHA256SUMS)";
    // With SHA-256 blanked, the next strongest calculated is MD5, and its wrong line decides.
    QTest::newRow("then the next calculated")
        << QStringList{"file.iso.md5=00000000000000000000000000000000  file.iso\n", "SHA256SUMS=%4  file.iso\n"}
        << QStringList{"SHA-256"} << "Does not match MD5 (from file.iso.md5)";
    // An empty verdict means the search beside found nothing that speaks of file.iso.
    QTest::newRow("not listed") << QStringList{"SHA256SUMS=%4  other.iso\n"} << All << "";
    QTest::newRow("a path is another file") << QStringList{"SHA256SUMS=%4  sub/file.iso\n"} << All << "";
    // A bare line names no file, so in a shared list it cannot be taken as file.iso's.
    QTest::newRow("a bare line in a shared file") << QStringList{"SHA256SUMS=%4\n"} << All << "";
    // file.iso2.sha256 starts with the file's name but belongs to another file, so it is not read
    // as the file's own.
    QTest::newRow("another file's own") << QStringList{"file.iso2.sha256=%4\n"} << All << "";
    // The pad puts the file above MaxChecksumFileSize, so it is left unread, even though its first
    // line matches.
    QTest::newRow("too large") << QStringList{"SHA256SUMS=%4  file.iso\n" +
                                              QString(MaxChecksumFileSize, QLatin1Char('#'))}
                               << All << "";
    // Windows paths: "\\" is the folder separator, only an absolute path's last part names the file.
    QTest::newRow("Windows path of another folder")
        << QStringList{"file.iso.sha256=%5 *sub\\file.iso\r\n"} << All << "";
    QTest::newRow("Windows path .\\file.iso")
        << QStringList{"SHA256SUMS=%4 *.\\file.iso\r\n"} << All << "Matches SHA-256 (from SHA256SUMS)";
    QTest::newRow("Windows drive path") << QStringList{"hashes.md5=%2 *C:\\Users\\me\\file.iso\r\n"} << All
                                        << "Matches MD5 (from hashes.md5)";
    // Any checksum file of the table's extensions, the file's own first, then those of its stem.
    QTest::newRow("release.sfv") << QStringList{"release.sfv=other.iso 12345678\nfile.iso %1\n"} << All
                                 << "Matches CRC32 (from release.sfv)";
    QTest::newRow("<stem>.md5") << QStringList{"file.md5=%2  file.iso\n"} << All << "Matches MD5 (from file.md5)";
    // The NUL makes the whole file not text, so even its matching line is lost.
    QTest::newRow("binary bytes") << QStringList{QStringLiteral("SHA256SUMS=%4  file.iso\n\u0000\n")} << All << "";
    // Only the line that is not UTF-8 is lost.
    QTest::newRow("not UTF-8") << QStringList{"SHA256SUMS=%4  file.iso\n<FF>"} << All
                               << "Matches SHA-256 (from SHA256SUMS)";
    QTest::newRow("unreadable") << QStringList{"SHA256SUMS=%4  file.iso\n", "chmod 0"} << All << "";
    QTest::newRow("a folder of that name") << QStringList{"SHA256SUMS/"} << All << "";
    QTest::newRow("a pipe of that name") << QStringList{"SHA256SUMS|"} << All << "";
  }
  void checksumFilesBeside() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, missing);
    QFETCH(QString, verdict);
    const QString Folder = FFiles.Path(QTest::currentDataTag()) + QLatin1Char('/');
    const QString File = FFiles.Write(QTest::currentDataTag() + QStringLiteral("/file.iso"), "123456789");
    QString Last;
    for (const QString& Entry : files) {
      // "chmod 0" acts on Last, the file written by the entry before it, so it must follow a file
      // entry.
      if (Entry == "chmod 0") {
        if (geteuid() == 0) QSKIP("root reads every file: a file without read permission needs another user");
        QCOMPARE(::chmod(QFile::encodeName(Folder + Last).constData(), 0), 0);
      } else if (Entry.endsWith(u'/')) {
        QVERIFY(QDir().mkpath(Folder + Entry));
      } else if (Entry.endsWith(u'|')) {
        // A FIFO without a writer: opening it must not wait for one.
        QCOMPARE(::mkfifo(QFile::encodeName(Folder + Entry.chopped(1)).constData(), 0600), 0);
      } else {
        // The default end of section keeps every field after the first '=', so a BSD line's own "
        // = " stays in the content.
        Last = Entry.section(u'=', 0, 0);
        // "<FF>" is replaced after UTF-8 encoding, so the file gets the raw byte 0xFF rather than
        // its UTF-8 form.
        WriteFileBytes(Folder + Last, Filled(Entry.section(u'=', 1)).toUtf8().replace("<FF>", "\xff"));
      }
    }
    const TExpectation Expectation = ExpectationBeside(File);
    QCOMPARE(Judge(Expectation, "file.iso", ResultsWithout(missing)).Text, verdict);
  }

  // Files as Windows tools and OpenSSL 3 write them (tests/data/checksums/
  // windows, made by its make.sh), chosen and pasted: x.bin is the check string.
  void windowsAndOpenSSL3Files_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("verdict");  // as a chosen file; pasted, without " (from <file>)"
    const struct {
      const char* File;
      const char* Name;
      const char* Verdict;
    } Cases[] = {
        {"openssl3-sha256.txt", "x.bin", "Matches SHA-256"},
        {"openssl3-sha512.txt", "x.bin", "Matches SHA-512"},
        {"openssl3-sha3-256.txt", "x.bin", "Matches SHA3-256"},
        {"openssl3-sha3-512.txt", "x.bin", "Matches SHA3-512"},
        {"openssl3-blake2b512.txt", "x.bin", "Matches BLAKE2b"},
        {"openssl3-md5.txt", "x.bin", "Matches MD5"},
        {"openssl3-r-sha256.txt", "x.bin", "Matches SHA-256"},
        {"SHA256SUMS-utf16le", "x.bin", "Matches SHA-256"},
        {"B3SUMS-utf16be", "x.bin", "Matches BLAKE3"},
        {"XXH128SUMS-utf8bom", "x.bin", "Matches XXH128"},
        {"rhash.sfv", "x.bin", "Matches CRC32"},
        {"latin1.sfv", "x.bin", "Matches CRC32"},
        {"latin1.sfv", "r\u00e9sum\u00e9.txt", "Cannot read latin1.sfv: line 2 is not UTF-8 text"},
        {"get-filehash-table.txt", "x.bin", "Matches SHA-256"},
        {"get-filehash-table.txt", "other.bin", "Does not match SHA-256"},
        {"get-filehash-table-utf16le.txt", "x.bin", "Matches SHA-256"},
        {"get-filehash-row.txt", "x.bin", "Matches SHA-256"},
        {"get-filehash-list.txt", "x.bin", "Matches SHA-256"},
        {"get-filehash-list-sha512.txt", "x.bin", "Matches SHA-512"},
        {"get-filehash-hash-line.txt", "x.bin", "Matches SHA-1"},
        {"hashcheck.sha256", "x.bin", "Matches SHA-256"},
        {"backslash.md5", "x.bin", "Matches MD5"},
        {"backslash.md5", "Downloads", "No line for Downloads (in backslash.md5)"},
    };
    for (const auto& Case : Cases) {
      const QString Name = QString::fromUtf8(Case.Name);
      QString Verdict = QString::fromUtf8(Case.Verdict);
      if (Verdict.startsWith("Matches") || Verdict.startsWith("Does not"))
        Verdict += QStringLiteral(" (from %1)").arg(Case.File);
      QTest::addRow("%s, %s", Case.File, Case.Name) << QString::fromLatin1(Case.File) << Name << Verdict;
    }
  }
  void windowsAndOpenSSL3Files() {
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, verdict);
    const QString Path = TestDataPath("checksums/windows/" + file);
    // Chosen as a file through ExpectationOfFile, then pasted below; both must agree apart from
    // the source suffix.
    QCOMPARE(Judge(ExpectationOfFile(Path, name), name, EveryResult).Text, verdict);
    // These two verdicts are about reading or listing, so there is nothing to paste.
    if (verdict.startsWith("Cannot read") || verdict.startsWith("No line")) return;
    const std::optional<QString> Text = DecodeChecksumText(ReadFileBytes(Path)).Text;
    QVERIFY(Text);
    // Everything from " (from " on is cut, since pasted text has no source to name.
    QCOMPARE(JudgeExpected(*Text, name, EveryResult).Text, verdict.section(" (from ", 0, 0));
  }

  // Beside the file, as Windows saves them: UTF-16 is read, not passed over.
  void besideReadsWindowsFiles_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("savedAs");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("SHA256SUMS, UTF-16LE") << "SHA256SUMS-utf16le"
                                          << "SHA256SUMS"
                                          << "Matches SHA-256 (from SHA256SUMS)";
    QTest::newRow("B3SUMS, UTF-16BE") << "B3SUMS-utf16be"
                                      << "B3SUMS"
                                      << "Matches BLAKE3 (from B3SUMS)";
    QTest::newRow("Get-FileHash saved as x.sha256") << "get-filehash-table-utf16le.txt"
                                                    << "x.sha256"
                                                    << "Matches SHA-256 (from x.sha256)";
    QTest::newRow("HashCheck's backslash paths") << "hashcheck.sha256"
                                                 << "x.bin.sha256"
                                                 << "Matches SHA-256 (from x.bin.sha256)";
  }
  void besideReadsWindowsFiles() {
    QFETCH(QString, fixture);
    QFETCH(QString, savedAs);
    QFETCH(QString, verdict);
    const QString Folder = QStringLiteral("windows/%1/").arg(QTest::currentDataTag());
    const QString File = FFiles.Write(Folder + "x.bin", "123456789");
    // The fixture is saved under the name the row gives it, so the search judges it by that name
    // and its UTF-16 bytes must still decode.
    FFiles.Write(Folder + savedAs, ReadTestData("checksums/windows/" + fixture));
    QCOMPARE(Judge(ExpectationBeside(File), "x.bin", EveryResult).Text, verdict);
  }

  // The file's own checksum files first, then those of its stem, the lists
  // by name, and the other files of a checksum's extension; files of no
  // checksum's name are not read.
  void besideReadsTheFilesOwnFirst() {
    const QString Folder = FFiles.Path("order") + u'/';
    const QString File = FFiles.Write("order/file.iso", "123456789");
    // Every file holds the same matching line, so only the order of Read and which files appear in
    // it are tested.
    for (const char* Name : {"a.sfv", "file.sfv", "file.iso.sfv", "release.sha256", "SHA256SUMS", "notes.txt",
                             "file.iso.txt", "x.sha3-256"})
      FFiles.Write(QStringLiteral("order/") + Name, Filled("%4  file.iso\n").toUtf8());
    // The file's own comes first, then its stem's, then the list named SHA256SUMS, then the other
    // files of a checksum extension in name order; notes.txt and file.iso.txt are never read.
    QCOMPARE(ExpectationBeside(File).Read,
             (QStringList{"file.iso.sfv", "file.sfv", "SHA256SUMS", "a.sfv", "release.sha256", "x.sha3-256"}));
  }

  // b2sum -l writes a shorter BLAKE2b as sha256sum and sha384sum write
  // theirs: in a file named for BLAKE2b, or labelled, it is one Ombrisk does
  // not calculate, never a SHA-256 that does not match.
  void shorterBLAKE2bFromTheTools_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("checksumFile");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("b2sum -l 256, B2SUMS") << QStringList{"b2sum", "-l", "256"} << "B2SUMS"
                                          << "BLAKE2b-256 is not offered (from B2SUMS)";
    QTest::newRow("b2sum -l 384, <file>.b2") << QStringList{"b2sum", "-l", "384"} << "file.iso.b2"
                                             << "BLAKE2b-384 is not offered (from file.iso.b2)";
    QTest::newRow("b2sum -l 256 --tag") << QStringList{"b2sum", "-l", "256", "--tag"} << "CHECKSUMS"
                                        << "BLAKE2b-256 is not offered (from CHECKSUMS)";
    QTest::newRow("cksum -a blake2b -l 256") << QStringList{"cksum", "-a", "blake2b", "-l", "256"} << "CHECKSUMS"
                                             << "BLAKE2b-256 is not offered (from CHECKSUMS)";
    // A name that says SHA-256 keeps its meaning.
    QTest::newRow("b2sum -l 256, SHA256SUMS") << QStringList{"b2sum", "-l", "256"} << "SHA256SUMS"
                                              << "Does not match SHA-256 (from SHA256SUMS)";
  }
  void shorterBLAKE2bFromTheTools() {
    QFETCH(QStringList, command);
    QFETCH(QString, checksumFile);
    QFETCH(QString, verdict);
    const QString Folder = QStringLiteral("short-blake2b/") + QTest::currentDataTag();
    const QString File = FFiles.Write(Folder + "/file.iso", "123456789");
    QProcess Tool;
    Tool.setWorkingDirectory(FFiles.Path(Folder));
    // "--" ends the options before the name, as in the other tool runs.
    Tool.start(command.first(), command.mid(1) << "--"
                                               << "file.iso");
    QVERIFY(Tool.waitForFinished(10000));
    // cksum builds without -a or -l fail here; that skips the row instead of failing it.
    if (Tool.exitCode() != 0 && command.first() == "cksum")
      QSKIP(qPrintable("this cksum has no -a blake2b -l: " + Tool.readAllStandardError()));
    QCOMPARE(Tool.exitCode(), 0);
    FFiles.Write(Folder + "/" + checksumFile, Tool.readAllStandardOutput());
    QCOMPARE(Judge(ExpectationBeside(File), "file.iso", AllResults).Text, verdict);
  }

  // As the distributions publish them, each beside one of its images.
  void distributionsLayouts_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("Fedora, clear-signed") << "fedora"
                                          << "Fedora-Workstation-Live-x86_64-41-1.4.iso" << QStringList()
                                          << "Matches SHA-256 (from Fedora-Workstation-Live-x86_64-41-1.4-CHECKSUM)";
    QTest::newRow("Linux Mint") << "mint"
                                << "linuxmint-22-mate-64bit.iso" << QStringList()
                                << "Matches SHA-256 (from sha256sum.txt)";
    QTest::newRow("FreeBSD, SHA-256 beside SHA-512")
        << "freebsd"
        << "FreeBSD-14.1-RELEASE-amd64-bootonly.iso" << Without512
        << "Matches SHA-256 (from CHECKSUM.SHA256-FreeBSD-14.1-RELEASE-amd64)";
    QTest::newRow("FreeBSD, another image")
        << "freebsd"
        << "FreeBSD-14.1-RELEASE-amd64-disc1.iso" << Without512
        << "Does not match SHA-256 (from CHECKSUM.SHA256-FreeBSD-14.1-RELEASE-amd64)";
    QTest::newRow("FreeBSD, SHA-512 calculated") << "freebsd"
                                                 << "FreeBSD-14.1-RELEASE-amd64-bootonly.iso" << QStringList()
                                                 << "Matches SHA-512 (from CHECKSUM.SHA512-FreeBSD-14.1-RELEASE-amd64)";
    QTest::newRow("Debian, SHA512SUMS beside SHA256SUMS")
        << "debian"
        << "debian-12.8.0-amd64-netinst.iso" << QStringList() << "Matches SHA-512 (from SHA512SUMS)";
    QTest::newRow("Debian, SHA-512 not calculated")
        << "debian"
        << "debian-12.8.0-amd64-netinst.iso" << Without512 << "Matches SHA-256 (from SHA256SUMS)";
    // Unlabelled 128 digits, but the name says BLAKE2b: not judged against SHA-512.
    QTest::newRow("Arch, b2sums.txt, only SHA-512 calculated")
        << "arch"
        << "archlinux-2024.12.01-x86_64.iso" << QStringList{"BLAKE2b"} << "Matches SHA-256 (from sha256sums.txt)";
    QTest::newRow("Arch, b2sums.txt") << "arch"
                                      << "archlinux-2024.12.01-x86_64.iso" << QStringList{"SHA-512"}
                                      << "Matches BLAKE2b (from b2sums.txt)";
    QTest::newRow("Arch, another file") << "arch"
                                        << "archlinux-bootstrap-2024.12.01-x86_64.tar.zst" << QStringList()
                                        << "Does not match BLAKE2b (from b2sums.txt)";
    QTest::newRow("Alpine, <file>.sha512 beside <file>.sha256")
        << "alpine"
        << "alpine-standard-3.21.0-x86_64.iso" << QStringList()
        << "Matches SHA-512 (from alpine-standard-3.21.0-x86_64.iso.sha512)";
    QTest::newRow("FreeBSD, SHA-512 calculated, another image")
        << "freebsd"
        << "FreeBSD-14.1-RELEASE-amd64-disc1.iso" << QStringList()
        << "Does not match SHA-512 (from CHECKSUM.SHA512-FreeBSD-14.1-RELEASE-amd64)";
  }
  void distributionsLayouts() {
    QFETCH(QString, folder);
    QFETCH(QString, image);
    QFETCH(QStringList, missing);
    QFETCH(QString, verdict);
    // The data tag and the fixture folder make each row's copy separate, so rows sharing a fixture
    // never see each other's image file.
    const QString Target = QStringLiteral("%1/%2/").arg(QTest::currentDataTag(), folder);
    const QDir Source(TestDataPath("checksums/" + folder));
    // Copies every fixture beside an image of the check string; the image's name is the one the
    // fixture's lines list.
    for (const QString& Name : Source.entryList(QDir::Files))
      FFiles.Write(Target + Name, ReadFileBytes(Source.filePath(Name)));
    const QString File = FFiles.Write(Target + image, "123456789");
    const TExpectation Expectation = ExpectationBeside(File);
    // Every fixture file is read, in the same name order QDir gives, so a fixture folder holds
    // only checksum files the search takes.
    QCOMPARE(Expectation.Read, Source.entryList(QDir::Files, QDir::Name));
    QCOMPARE(Judge(Expectation, image, ResultsWithout(missing)).Text, verdict);
  }

  // A folder of thousands of files costs no more than MaxChecksumCandidates
  // reads of MaxChecksumBytes in all: what lies beyond is not seen.
  void searchIsBounded() {
    const QString File = FFiles.Write("bounded/file.iso", "123456789");
    // 1000 files of the .iso.sha256 form for other files, each listing file.iso with wrong digits;
    // none is ever read.
    for (int I = 0; I < 1000; ++I)
      FFiles.Write(QStringLiteral("bounded/part%1.iso.sha256").arg(I, 4, 10, QLatin1Char('0')),
                   (OtherSHA256 + "  file.iso\n").toUtf8());
    FFiles.Write("bounded/file.iso.sha256", (SHA256 + "  file.iso\n").toUtf8());
    for (int I = 0; I < 40; ++I)
      FFiles.Write(QStringLiteral("bounded/set%1-SUMS").arg(I, 2, 10, QLatin1Char('0')),
                   ((I < MaxChecksumCandidates - 1 ? SHA256 : OtherSHA256) + "  file.iso\n").toUtf8());
    TExpectation Expectation = ExpectationBeside(File);
    // The own file plus set00 to set30 makes 32 names, so this checks that MaxChecksumCandidates
    // is that count.
    QCOMPARE(Expectation.Read.size(), MaxChecksumCandidates);
    QCOMPARE(Expectation.Read.first(), "file.iso.sha256");
    QCOMPARE(Expectation.Read.last(), "set30-SUMS");
    QCOMPARE(Judge(Expectation, "file.iso", AllResults).Text,
             "Matches SHA-256 (from file.iso.sha256, set00-SUMS, set01-SUMS, set02-SUMS, set03-SUMS, set04-SUMS, "
             "set05-SUMS, set06-SUMS, set07-SUMS, set08-SUMS, set09-SUMS, set10-SUMS, set11-SUMS, set12-SUMS, "
             "set13-SUMS, set14-SUMS, set15-SUMS, set16-SUMS, set17-SUMS, set18-SUMS, set19-SUMS, set20-SUMS, "
             "set21-SUMS, set22-SUMS, set23-SUMS, set24-SUMS, set25-SUMS, set26-SUMS, set27-SUMS, set28-SUMS, "
             "set29-SUMS and set30-SUMS)");

    // Files of 1 MiB each: four fill the budget.
    const QString Big = FFiles.Write("budget/file.iso", "123456789");
    for (int I = 0; I < 12; ++I) {
      // Files 00 to 03 are right, the rest wrong; each is padded to exactly MaxChecksumFileSize.
      QByteArray Content((I < 4 ? SHA256 : OtherSHA256).toUtf8() + "  file.iso\n");
      Content += QByteArray(MaxChecksumFileSize - Content.size(), '#');
      FFiles.Write(QStringLiteral("budget/%1-CHECKSUMS").arg(I, 2, 10, QLatin1Char('0')), Content);
    }
    Expectation = ExpectationBeside(Big);
    // Only the first four are read, so MaxChecksumBytes must be spent before the fifth and the
    // wrong files stay unseen.
    QCOMPARE(Expectation.Read, (QStringList{"00-CHECKSUMS", "01-CHECKSUMS", "02-CHECKSUMS", "03-CHECKSUMS"}));
    QCOMPARE(Judge(Expectation, "file.iso", AllResults).State, vsMatch);

    // A cancel flag already set before the search starts stops it before any file is read.
    const std::atomic<bool> Cancelled{true};
    QCOMPARE(ExpectationBeside(Big, &Cancelled).Read, QStringList());
  }

  void chosenChecksumFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // "%1".."%6" as Filled; empty: a folder
    QTest::addColumn<QString>("verdict");
    QTest::newRow("lists the file") << "SHA256SUMS" << QByteArray("%5  a.iso\n%4  file.iso\n")
                                    << "Matches SHA-256 (from SHA256SUMS)";
    QTest::newRow("a bare checksum") << "published.txt" << QByteArray("sha256: %4\n")
                                     << "Matches SHA-256 (from published.txt)";
    QTest::newRow("does not list the file")
        << "SHA256SUMS" << QByteArray("%4  a.iso\n") << "No line for file.iso (in SHA256SUMS)";
    QTest::newRow("no checksum at all") << "notes.txt" << QByteArray("hello\n")
                                        << "No line for file.iso (in notes.txt)";
    QTest::newRow("two lines that disagree")
        << "SHA256SUMS" << QByteArray("%4  file.iso\n%5  file.iso\n") << "Conflicting checksums (from SHA256SUMS)";
    // The explicit length keeps the bytes past the NUL, which marks the file as not text.
    QTest::newRow("not text") << "photo.jpg" << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF", 10)
                              << "Cannot read photo.jpg: not a text file";
    // One byte over MaxChecksumFileSize is enough to refuse the file with the size named.
    QTest::newRow("too large") << "huge.txt" << QByteArray(MaxChecksumFileSize + 1, '#')
                               << "Cannot read huge.txt: larger than 1 MiB";
    QTest::newRow("a folder") << "folder" << QByteArray() << "Cannot read folder: not a regular file";
  }
  void chosenChecksumFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, verdict);
    const QString Path = FFiles.Path(QStringLiteral("chosen/%1/%2").arg(QTest::currentDataTag(), name));
    // An empty content stands for a folder under that name, which must be refused as not a regular
    // file.
    if (content.isEmpty())
      QVERIFY(QDir().mkpath(Path));
    else
      WriteFileBytes(Path, content.contains('\0') ? content : Filled(QString::fromUtf8(content)).toUtf8());
    QCOMPARE(Judge(ExpectationOfFile(Path, "file.iso"), "file.iso", AllResults).Text, verdict);
    // A path that does not exist gives the system's own error text after the file name.
    QCOMPARE(Judge(ExpectationOfFile(Path + ".missing", "file.iso"), "file.iso", AllResults).Text,
             QStringLiteral("Cannot read %1.missing: No such file or directory").arg(name));
  }
};

// Builds main on a QCoreApplication, with no GUI, and runs every slot of TestExpected.
QTEST_GUILESS_MAIN(TestExpected)
#include "tst_expected.moc"
