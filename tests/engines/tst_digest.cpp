#include <openssl/err.h>

#include <QTest>

#include <algorithm>
#include <cstring>

#include "digest.h"

Q_DECLARE_METATYPE(THashAlg)

namespace {

constexpr uint8_t Guard = 0xA5;

QByteArray Digest(THashContext& Ctx, THashAlg Alg) {
  QByteArray Buffer(MaxHashSize, char(Guard));
  if (!HashResult(Ctx, Buffer.data(), Buffer.size())) return {};
  return Buffer.left(HashSizes[Alg]);
}

}  // namespace

class TestDigest : public QObject {
  Q_OBJECT

 private slots:
  void digests_data() {
    QTest::addColumn<THashAlg>("Alg");
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<int>("Repeat");
    QTest::addColumn<QByteArray>("Expected");

    // RFC 1321, appendix A.5.
    QTest::newRow("MD5 empty") << haMD5 << QByteArray() << 1 << QByteArray("D41D8CD98F00B204E9800998ECF8427E");
    QTest::newRow("MD5 a") << haMD5 << QByteArray("a") << 1 << QByteArray("0CC175B9C0F1B6A831C399E269772661");
    QTest::newRow("MD5 abc") << haMD5 << QByteArray("abc") << 1 << QByteArray("900150983CD24FB0D6963F7D28E17F72");
    QTest::newRow("MD5 message digest") << haMD5 << QByteArray("message digest") << 1
                                        << QByteArray("F96B697D7CB7938D525A2F31AAF161D0");
    QTest::newRow("MD5 alphabet") << haMD5 << QByteArray("abcdefghijklmnopqrstuvwxyz") << 1
                                  << QByteArray("C3FCD3D76192E4007DFB496CCA67E13B");
    QTest::newRow("MD5 alphanumeric") << haMD5
                                      << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
                                      << 1 << QByteArray("D174AB98D277D9F5A5611C2C9F419D9F");
    QTest::newRow("MD5 digits") << haMD5 << QByteArray("1234567890") << 8
                                << QByteArray("57EDF4A22BE3C955AC49DA2E2107B67A");
    QTest::newRow("MD5 million a") << haMD5 << QByteArray(1000, 'a') << 1000
                                   << QByteArray("7707D6AE4E027C70EEA2A935C2296F21");

    // FIPS 180 examples.
    QTest::newRow("SHA-1 empty") << haSHA1 << QByteArray() << 1
                                 << QByteArray("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    QTest::newRow("SHA-1 abc") << haSHA1 << QByteArray("abc") << 1
                               << QByteArray("A9993E364706816ABA3E25717850C26C9CD0D89D");
    QTest::newRow("SHA-1 two blocks") << haSHA1
                                      << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq") << 1
                                      << QByteArray("84983E441C3BD26EBAAE4AA1F95129E5E54670F1");
    QTest::newRow("SHA-1 million a") << haSHA1 << QByteArray(1000, 'a') << 1000
                                     << QByteArray("34AA973CD4C4DAA4F61EEB2BDBAD27316534016F");

    // FIPS 180-2, appendix B.
    QTest::newRow("SHA-256 empty") << haSHA256 << QByteArray() << 1
                                   << QByteArray("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
    QTest::newRow("SHA-256 abc") << haSHA256 << QByteArray("abc") << 1
                                 << QByteArray("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    QTest::newRow("SHA-256 two blocks") << haSHA256
                                        << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq") << 1
                                        << QByteArray(
                                               "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1");
    QTest::newRow("SHA-256 million a") << haSHA256 << QByteArray(1000, 'a') << 1000
                                       << QByteArray(
                                              "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0");
  }

  // Fed in one call per repeat, and again in pieces that cross the 64-byte
  // block edges at every offset.
  void digests() {
    QFETCH(THashAlg, Alg);
    QFETCH(QByteArray, Input);
    QFETCH(int, Repeat);
    QFETCH(QByteArray, Expected);
    QCOMPARE(qsizetype(HashSizes[Alg]) * 2, Expected.size());

    QByteArray Whole;
    for (int I = 0; I < Repeat; ++I) Whole += Input;

    for (int PieceLen : {0, 1, 55, 64, 65, 4096}) {
      THashContext Ctx;
      HashInit(Ctx, Alg);
      if (PieceLen == 0) {
        for (int I = 0; I < Repeat; ++I) QVERIFY(HashUpdate(Ctx, Input.constData(), Input.size()));
      } else {
        for (qsizetype Done = 0; Done < Whole.size(); Done += PieceLen) {
          const qsizetype Piece = std::min<qsizetype>(PieceLen, Whole.size() - Done);
          QVERIFY(HashUpdate(Ctx, Whole.constData() + Done, Piece));
        }
      }
      QCOMPARE(Digest(Ctx, Alg).toHex().toUpper(), Expected);
      HashDone(Ctx);
    }
  }

  // What the calculation run does: one buffer of the largest size for every
  // digest; the bytes after a shorter digest stay as they were.
  void largerBufferKeepsTheRest_data() {
    QTest::addColumn<THashAlg>("Alg");
    QTest::addColumn<QByteArray>("Expected");
    QTest::newRow("MD5") << haMD5 << QByteArray::fromHex("D41D8CD98F00B204E9800998ECF8427E");
    QTest::newRow("SHA-1") << haSHA1 << QByteArray::fromHex("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    QTest::newRow("SHA-256") << haSHA256
                             << QByteArray::fromHex("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
  }
  void largerBufferKeepsTheRest() {
    QFETCH(THashAlg, Alg);
    QFETCH(QByteArray, Expected);
    THashContext Ctx;
    HashInit(Ctx, Alg);
    uint8_t Buffer[MaxHashSize + 8];
    std::memset(Buffer, Guard, sizeof Buffer);
    QVERIFY(HashResult(Ctx, Buffer, MaxHashSize));
    for (size_t I = HashSizes[Alg]; I < sizeof Buffer; ++I) QCOMPARE(Buffer[I], Guard);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(Buffer), HashSizes[Alg]), Expected);
    HashDone(Ctx);
  }

  // The buffer is smaller than the digest: nothing is written at all, and
  // the digest can still be taken afterwards.
  void tooSmallBuffer_data() {
    QTest::addColumn<THashAlg>("Alg");
    QTest::addColumn<uint32_t>("Len");
    QTest::newRow("MD5, 15") << haMD5 << 15u;
    QTest::newRow("MD5, 0") << haMD5 << 0u;
    QTest::newRow("SHA-1, 19") << haSHA1 << 19u;
    QTest::newRow("SHA-1, 16") << haSHA1 << 16u;
    QTest::newRow("SHA-256, 31") << haSHA256 << 31u;
  }
  void tooSmallBuffer() {
    QFETCH(THashAlg, Alg);
    QFETCH(uint32_t, Len);
    THashContext Ctx;
    HashInit(Ctx, Alg);
    QVERIFY(HashUpdate(Ctx, "abc", 3));
    uint8_t Buffer[MaxHashSize];
    std::memset(Buffer, Guard, sizeof Buffer);
    QVERIFY(!HashResult(Ctx, Buffer, Len));
    for (uint8_t Byte : Buffer) QCOMPARE(Byte, Guard);
    QCOMPARE(HashErrorText(), "the buffer is too small for the digest");

    const QByteArray Expected = Alg == haMD5    ? "900150983CD24FB0D6963F7D28E17F72"
                                : Alg == haSHA1 ? "A9993E364706816ABA3E25717850C26C9CD0D89D"
                                                : "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
    QCOMPARE(Digest(Ctx, Alg).toHex().toUpper(), Expected);
    HashDone(Ctx);
  }

  // The digest can be read again and stays the true digest of what was fed;
  // OpenSSL's own second final would report success with other bytes.
  void resultTwiceGivesTheSameDigest() {
    THashContext Ctx;
    HashInit(Ctx, haSHA1);
    QVERIFY(HashUpdate(Ctx, "ab", 2));
    const QByteArray First = Digest(Ctx, haSHA1);
    QCOMPARE(Digest(Ctx, haSHA1), First);
    QVERIFY(HashUpdate(Ctx, "c", 1));
    QCOMPARE(Digest(Ctx, haSHA1).toHex().toUpper(), QByteArray("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    HashDone(Ctx);
  }

  // MD2 and MD4 are not in OpenSSL's default provider: the context stays
  // empty, every call on it fails without touching the buffer, and releasing
  // it is still safe. The failure keeps OpenSSL's reason and leaves nothing
  // in the thread's error queue.
  void unavailableAlgorithm_data() {
    QTest::addColumn<THashAlg>("Alg");
    QTest::newRow("MD2") << haMD2;
    QTest::newRow("MD4") << haMD4;
  }
  void unavailableAlgorithm() {
    QFETCH(THashAlg, Alg);
    THashContext Ctx;
    HashInit(Ctx, Alg);
    QVERIFY(Ctx.MessageDigest == nullptr);
    QVERIFY(Ctx.Hash == nullptr);
    const QString Reason = QString::fromStdString(HashErrorText());
    QVERIFY2(Reason.startsWith("digital envelope routines: unsupported") && Reason.contains(QTest::currentDataTag()),
             qPrintable(Reason));
    QCOMPARE(ERR_peek_error(), 0ul);
    QVERIFY(!HashUpdate(Ctx, "abc", 3));
    QCOMPARE(HashErrorText(), "the digest was not started");
    uint8_t Buffer[20];
    std::memset(Buffer, Guard, sizeof Buffer);
    QVERIFY(!HashResult(Ctx, Buffer, sizeof Buffer));
    for (uint8_t Byte : Buffer) QCOMPARE(Byte, Guard);
    HashDone(Ctx);
    HashDone(Ctx);
  }

  // Done empties the context, so a second Done and later calls are harmless;
  // a context started again gives a fresh digest.
  void doneTwiceAndRestart() {
    THashContext Ctx;
    HashInit(Ctx, haMD5);
    QVERIFY(HashUpdate(Ctx, "xyz", 3));
    HashDone(Ctx);
    QVERIFY(Ctx.MessageDigest == nullptr && Ctx.Hash == nullptr);
    HashDone(Ctx);
    QVERIFY(!HashUpdate(Ctx, "abc", 3));

    HashInit(Ctx, haMD5);
    QVERIFY(HashUpdate(Ctx, "xyz", 3));
    HashInit(Ctx, haMD5);  // started over: "xyz" is forgotten
    QVERIFY(HashUpdate(Ctx, "abc", 3));
    QCOMPARE(Digest(Ctx, haMD5).toHex().toUpper(), QByteArray("900150983CD24FB0D6963F7D28E17F72"));
    HashDone(Ctx);
  }

  // Contexts of the same algorithm share nothing that one of them changes.
  void independentContexts() {
    THashContext First, Second;
    HashInit(First, haMD5);
    HashInit(Second, haMD5);
    QVERIFY(HashUpdate(First, "abc", 3));
    HashDone(Second);
    HashInit(Second, haMD5);
    QVERIFY(HashUpdate(Second, "a", 1));
    QCOMPARE(Digest(First, haMD5).toHex().toUpper(), QByteArray("900150983CD24FB0D6963F7D28E17F72"));
    QCOMPARE(Digest(Second, haMD5).toHex().toUpper(), QByteArray("0CC175B9C0F1B6A831C399E269772661"));
    HashDone(First);
    HashDone(Second);
  }
};

QTEST_APPLESS_MAIN(TestDigest)
#include "tst_digest.moc"
