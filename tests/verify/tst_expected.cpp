#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTest>

#include "expected.h"
#include "testfiles.h"

Q_DECLARE_METATYPE(TChecksum)

namespace {

// Checksums of "123456789" (the check string): lower case, as publishers print them.
const QString CRC = QStringLiteral("cbf43926");
const QString MD5 = QStringLiteral("25f9e794323b453885f5181f1b624d0b");
const QString SHA1 = QStringLiteral("f7c3bc1d808e04732adf679965ccc34ca7ae3441");
const QString SHA256 = QStringLiteral("15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225");

const QString ClearSigned = QStringLiteral(
    "-----BEGIN PGP SIGNED MESSAGE-----\n"
    "Hash: SHA256\n"
    "\n"
    "# Fedora-39.iso: 2214658048 bytes\n"
    "SHA256 (Fedora-39.iso) = %1\n"
    "- -- a dash-escaped line\n"
    "-----BEGIN PGP SIGNATURE-----\n"
    "\n"
    "iQIzBAEBCAAdFiEE%2\n"
    "-----END PGP SIGNATURE-----\n");

}  // namespace

class TestExpected : public QObject {
  Q_OBJECT

  TTestFiles FFiles;

 private slots:
  void parsesTheForms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TChecksum>("kind");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("listed");
    const struct {
      const char* Tag;
      TChecksum Kind;
      QString Hex;
      const char* BSD;
    } Algorithms[] = {{"CRC32", ckCRC32, CRC, nullptr},
                      {"MD5", ckMD5, MD5, "MD5"},
                      {"SHA-1", ckSHA1, SHA1, "SHA1"},
                      {"SHA-256", ckSHA256, SHA256, "SHA256"}};
    for (const auto& A : Algorithms) {
      const QString Upper = A.Hex.toUpper();
      QTest::addRow("%s bare", A.Tag) << A.Hex << A.Kind << Upper << "";
      QTest::addRow("%s bare, upper case, blanks around", A.Tag) << " \t" + Upper + " \n" << A.Kind << Upper << "";
      QTest::addRow("%s GNU", A.Tag) << A.Hex + "  file.iso" << A.Kind << Upper << "file.iso";
      QTest::addRow("%s GNU binary", A.Tag) << A.Hex + " *file.iso" << A.Kind << Upper << "file.iso";
      QTest::addRow("%s GNU, ./ and CR LF", A.Tag) << A.Hex + "  ./file.iso\r\n" << A.Kind << Upper << "file.iso";
      if (A.BSD)
        QTest::addRow("%s BSD", A.Tag) << QStringLiteral("%1 (disk image.iso) = %2").arg(A.BSD, Upper) << A.Kind
                                       << Upper << "disk image.iso";
    }
    QTest::newRow("GNU name with blanks kept")
        << SHA256 + "   two  blanks " << ckSHA256 << SHA256.toUpper() << " two  blanks ";
    QTest::newRow("GNU escaped name") << "\\" + MD5 + "  a\\\\b\\nc" << ckMD5 << MD5.toUpper() << "a\\b\nc";
    QTest::newRow("SFV") << "disk image.iso " + CRC.toUpper() << ckCRC32 << CRC.toUpper() << "disk image.iso";
    QTest::newRow("clear-signed block") << ClearSigned.arg(SHA256, "x") << ckSHA256 << SHA256.toUpper()
                                        << "Fedora-39.iso";
    QTest::newRow("a whole file: the line of this file wins")
        << MD5 + "  other.iso\n" + SHA1 + "  file.iso\n" + SHA256 + "  file.iso\n"
        << ckSHA256 << SHA256.toUpper() << "file.iso";
  }
  void parsesTheForms() {
    QFETCH(QString, text);
    QFETCH(TChecksum, kind);
    QFETCH(QString, hex);
    QFETCH(QString, listed);
    const auto Parsed = ParseExpectedText(text, "file.iso");
    QVERIFY(Parsed);
    QCOMPARE(Parsed->Kind, kind);
    QCOMPARE(Parsed->Hex, hex);
    QCOMPARE(Parsed->ListedName, listed);
  }

  void refusesWhatIsNoChecksum_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "  \n ";
    QTest::newRow("words") << "not a checksum at all";
    QTest::newRow("one digit short") << SHA256.chopped(1);
    QTest::newRow("one digit too many") << MD5 + "0";
    QTest::newRow("not hex") << SHA1.chopped(1) + "g";
    QTest::newRow("blank inside") << MD5.left(16) + " " + MD5.mid(16);
    QTest::newRow("BSD with the wrong length") << "SHA256 (file.iso) = " + SHA1;
    QTest::newRow("BSD with 8 digits, no SFV line") << "SHA256 (file.iso) = " + CRC;
    QTest::newRow("GNU with one blank") << MD5 + " file.iso";
    QTest::newRow("a comment") << "# " + SHA256;
    QTest::newRow("SFV comment") << "; file.iso " + CRC;
    QTest::newRow("a whole file without this one") << MD5 + "  a.iso\n" + SHA1 + "  b.iso\n";
  }
  void refusesWhatIsNoChecksum() {
    QFETCH(QString, text);
    QVERIFY(!ParseExpectedText(text, "file.iso"));
  }

  void neighbourFiles_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("found");  // the hex found, empty for none
    QTest::newRow("<file>.sha256, GNU") << "file.iso.sha256" << SHA256 + "  file.iso\n" << SHA256;
    QTest::newRow("<file>.sha256sum, bare") << "file.iso.sha256sum" << SHA256 + "\n" << SHA256;
    QTest::newRow("<file>.sha1, binary") << "file.iso.sha1" << SHA1 + " *file.iso\n" << SHA1;
    QTest::newRow("<file>.md5, BSD") << "file.iso.md5"
                                     << "MD5 (file.iso) = " + MD5 << MD5;
    QTest::newRow("<file>.sfv") << "file.iso.sfv"
                                << "; made by hand\nfile.iso " + CRC + "\n"
                                << CRC;
    QTest::newRow("SHA256SUMS, ./name") << "SHA256SUMS" << SHA256 + "  ./other.iso\n" + SHA256 + "  ./file.iso\n"
                                        << SHA256;
    QTest::newRow("SHA1SUMS") << "SHA1SUMS" << SHA1 + "  file.iso\n" << SHA1;
    QTest::newRow("MD5SUMS, *name") << "MD5SUMS" << MD5 + " *file.iso\n" << MD5;
    QTest::newRow("CHECKSUM, clear-signed")
        << "CHECKSUM" << ClearSigned.arg(SHA256, "x").replace("Fedora-39.iso", "file.iso") << SHA256;
    QTest::newRow("CHECKSUMS") << "CHECKSUMS"
                               << "SHA1 (file.iso) = " + SHA1 << SHA1;
    QTest::newRow("sha256sums.txt") << "sha256sums.txt" << SHA256 + "  file.iso" << SHA256;
    QTest::newRow("md5sums.txt") << "md5sums.txt" << MD5 + "  file.iso" << MD5;
    QTest::newRow("not listed") << "SHA256SUMS" << SHA256 + "  other.iso\n"
                                << "";
    QTest::newRow("a bare line in a shared file") << "SHA256SUMS" << SHA256 + "\n"
                                                  << "";
    QTest::newRow("too large") << "SHA256SUMS"
                               << SHA256 + "  file.iso\n" + QString(MaxChecksumFileSize, QLatin1Char('#')) << "";
    QTest::newRow("binary bytes") << "SHA256SUMS" << SHA256 + QStringLiteral("  file.iso\n\u0000\n") << "";
    QTest::newRow("unreadable") << "SHA256SUMS" << SHA256 + "  file.iso\n"
                                << "unreadable";
    QTest::newRow("a folder of that name") << "SHA256SUMS/"
                                           << ""
                                           << "";
    QTest::newRow("a pipe of that name") << "SHA256SUMS|"
                                         << ""
                                         << "";
  }
  void neighbourFiles() {
    QFETCH(QString, source);
    QFETCH(QString, content);
    QFETCH(QString, found);
    const QString Folder = FFiles.Path(QTest::currentDataTag()) + QLatin1Char('/');
    const QString File = FFiles.Write(QTest::currentDataTag() + QStringLiteral("/file.iso"), "123456789");
    if (source.endsWith(u'/')) {
      QVERIFY(QDir().mkpath(Folder + source));
    } else if (source.endsWith(u'|')) {
      source.chop(1);  // a FIFO without a writer: opening it must not wait for one
      QCOMPARE(::mkfifo(QFile::encodeName(Folder + source).constData(), 0600), 0);
    } else
      WriteFileBytes(Folder + source, content.toUtf8());
    if (found == "unreadable") {
      if (geteuid() == 0) QSKIP("root reads every file: a file without read permission needs another user");
      QCOMPARE(::chmod(QFile::encodeName(Folder + source).constData(), 0), 0);
      found.clear();
    }
    const auto Neighbour = FindNeighbourChecksum(File, {ckCRC32, ckMD5, ckSHA1, ckSHA256});
    QCOMPARE(Neighbour ? Neighbour->Checksum.Hex : QString(), found.toUpper());
    if (Neighbour) QCOMPARE(Neighbour->SourceName, source);
  }

  // Two files that disagree: the strongest algorithm that was calculated wins.
  void strongestCalculatedWins() {
    const QString File = FFiles.Write("two/file.iso", "123456789");
    WriteFileBytes(FFiles.Path("two/file.iso.md5"), ("00000000000000000000000000000000  file.iso\n"));
    WriteFileBytes(FFiles.Path("two/SHA256SUMS"), (SHA256 + "  file.iso\n").toUtf8());
    auto Neighbour = FindNeighbourChecksum(File, {ckMD5, ckSHA256});
    QVERIFY(Neighbour);
    QCOMPARE(Neighbour->Checksum.Kind, ckSHA256);
    QCOMPARE(Neighbour->SourceName, "SHA256SUMS");
    Neighbour = FindNeighbourChecksum(File, {ckCRC32, ckMD5});
    QVERIFY(Neighbour);
    QCOMPARE(Neighbour->Checksum.Kind, ckMD5);
    QCOMPARE(Neighbour->SourceName, "file.iso.md5");
    QVERIFY(!FindNeighbourChecksum(File, {ckCRC32, ckSHA1}));
  }
};

QTEST_GUILESS_MAIN(TestExpected)
#include "tst_expected.moc"
