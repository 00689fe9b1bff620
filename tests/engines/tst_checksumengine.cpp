/*
 * Runs a table of "abc" digests through every TChecksum. The test checks that each engine's digit
 * and byte counts agree with ChecksumDigits and ChecksumBytes, that HexOf prints the digest in
 * lower and upper case, and that feeding one byte at a time gives the same digest as feeding the
 * input whole. It also checks that DigestOfHex parses the hex back into the same bytes and gives
 * an empty digest for text that is no digest. The row count must equal ChecksumCount, so a
 * checksum added without a row fails the test.
 */
#include <QTest>

#include <string>

#include "checksumengine.h"

// This lets TChecksum be a QTest data column.
Q_DECLARE_METATYPE(TChecksum)

// Every row of the table makes an engine that gives its published result,
// fed whole or a byte at a time; the hex round trip keeps the bytes.
class TestChecksumEngine : public QObject {
  Q_OBJECT

 private slots:
  void everyRowCalculates_data() {
    QTest::addColumn<TChecksum>("Checksum");
    QTest::addColumn<QByteArray>("Expected");
    // "abc" in every checksum: the standards' examples, and for BLAKE3, XXH3
    // and XXH128 what b3sum and xxhsum print.
    const std::pair<TChecksum, const char*> Vectors[] = {
        {ckCRC32, "352441c2"},
        {ckMD5, "900150983cd24fb0d6963f7d28e17f72"},
        {ckSHA1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {ckSHA256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {ckSHA512,
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce"
         "80e"
         "2a9ac94fa54ca49f"},
        {ckBLAKE2b,
         "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de4533cc9518d38aa8dbf19"
         "25a"
         "b92386edd4009923"},
        {ckSHA384, "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
        {ckSHA3_256, "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532"},
        {ckSHA3_512,
         "b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e10e116e9192af3c91a7ec57647e3934057340b4cf408d"
         "5a5"
         "6592f8274eec53f0"},
        {ckBLAKE3, "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85"},
        {ckXXH3, "78af5f94892f3950"},
        {ckXXH128, "06b05ab6733a618578af5f94892f3950"},
    };
    // Each row is named after the checksum itself, through ChecksumName.
    for (const auto& [Checksum, Hex] : Vectors) QTest::newRow(ChecksumName(Checksum)) << Checksum << QByteArray(Hex);
    // A checksum missing from the table, or listed twice, makes the counts differ and fails the
    // test.
    QCOMPARE(int(std::size(Vectors)), ChecksumCount);
  }
  void everyRowCalculates() {
    QFETCH(TChecksum, Checksum);
    QFETCH(QByteArray, Expected);
    // Each checksum has two hex digits per byte. For SHA-256, for example, that is 64 digits and
    // 32 bytes, as checked below.
    QCOMPARE(Expected.size(), ChecksumDigits(Checksum));
    const auto Whole = MakeChecksumEngine(Checksum);
    Whole->Update(reinterpret_cast<const uint8_t*>("abc"), 3);
    const TDigestBytes Result = Whole->Final();
    QCOMPARE(int(Result.Size), ChecksumBytes(Checksum));
    // HexOf's second argument chooses upper case. Both cases must print the same digits.
    QCOMPARE(QByteArray::fromStdString(HexOf(Result, false)), Expected);
    QCOMPARE(QByteArray::fromStdString(HexOf(Result, true)), Expected.toUpper());
    const auto Bytewise = MakeChecksumEngine(Checksum);
    // Each call passes a single byte of "abc", three calls in all.
    for (const char C : std::string("abc")) Bytewise->Update(reinterpret_cast<const uint8_t*>(&C), 1);
    QVERIFY(Bytewise->Final() == Result);
    // Parsing the upper-case hex must give back exactly the calculated bytes.
    QVERIFY(DigestOfHex(Expected.toUpper().toStdString()) == Result);
  }

  void hexThatIsNoDigest_data() {
    QTest::addColumn<QByteArray>("Hex");
    // The rows give no digits, an odd number of digits, a character that is not hex, and 130
    // digits, which is two more than the 128 of the longest row.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("odd") << QByteArray("abc");
    QTest::newRow("not hex") << QByteArray("0g");
    QTest::newRow("too long") << QByteArray(130, 'a');
  }
  void hexThatIsNoDigest() {
    QFETCH(QByteArray, Hex);
    // An empty digest is how DigestOfHex reports that it could not parse its input.
    QVERIFY(DigestOfHex(Hex.toStdString()).Empty());
  }
};

QTEST_APPLESS_MAIN(TestChecksumEngine)
#include "tst_checksumengine.moc"
