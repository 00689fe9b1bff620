/*
 * Checks the digest wrapper from digest.h against known digests, OpenSSL's one-shot digests and
 * external checksum tools. A test starts a THashContext with HashInit or HashInitNamed, feeds it
 * with HashUpdate, reads it through HashResult (mostly by way of the local Digest helper) and
 * releases it with HashDone. Beyond plain correctness, the tests pin down the wrapper's rules for
 * buffers larger or smaller than the digest, for reading a result twice, for algorithms OpenSSL
 * cannot supply, and for Done or Init called again on a context. Failures are reported through
 * HashErrorText, whose exact text several tests compare.
 */
#include <openssl/err.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <random>

#include "digest.h"
#include "testfiles.h"

// Lets QTest data tables hold THashAlg values, which addColumn and QFETCH need for every Alg
// column below.
Q_DECLARE_METATYPE(THashAlg)

namespace {

// Fill byte for result buffers: a byte still equal to it after a call shows that the call did not
// write there.
constexpr uint8_t Guard = 0xA5;

// The two-block messages of the FIPS examples.
constexpr char Long448[] = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
// 112 bytes, so with the 1 padding byte and the 16-byte length it needs 129 bytes and spills into
// a second 128-byte block; Long448 is 56 bytes, and 56 + 1 + 8 = 65 likewise spills past one
// 64-byte block. The SHA-1, SHA-256 and SHA-512 rows spell the same texts out literally.
constexpr char Long896[] =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";

// Reads the result into a MaxHashSize buffer prefilled with Guard and keeps the first
// HashSizes[Alg] bytes. An empty array means HashResult refused, which then fails the hex
// comparison instead of passing silently. Since it always offers the full MaxHashSize, every
// caller also exercises the larger-than-needed buffer path.
QByteArray Digest(THashContext& Ctx, THashAlg Alg) {
  QByteArray Buffer(MaxHashSize, char(Guard));
  if (!HashResult(Ctx, Buffer.data(), Buffer.size())) return {};
  return Buffer.left(HashSizes[Alg]);
}

}  // namespace

// Qt Test runs the private slots in declaration order; a slot whose name ends in _data fills a
// table, and the slot of the same name runs once per row of it.
class TestDigest : public QObject {
  Q_OBJECT

 private slots:
  // A row gives the algorithm, a piece of input, how many times the piece is repeated, and the
  // expected digest as upper-case hex. Repeating keeps large inputs short to write: 1000 bytes of
  // 'a' repeated 1000 times is the million-byte message.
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
    // Eight copies of the ten digits make the 80-character message.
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

    // FIPS 180-2, appendix C.
    QTest::newRow("SHA-512 empty") << haSHA512 << QByteArray() << 1
                                   << QByteArray(
                                          "CF83E1357EEFB8BDF1542850D66D8007D620E4050B5715DC83F4A921D36CE9CE"
                                          "47D0D13C5D85F2B0FF8318D2877EEC2F63B931BD47417A81A538327AF927DA3E");
    QTest::newRow("SHA-512 abc") << haSHA512 << QByteArray("abc") << 1
                                 << QByteArray(
                                        "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
                                        "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F");
    QTest::newRow("SHA-512 two blocks") << haSHA512
                                        << QByteArray(
                                               "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmno"
                                               "pjklmnopqklmnopqrlmnopqrsmnopqrst"
                                               "nopqrstu")
                                        << 1
                                        << QByteArray(
                                               "8E959B75DAE313DA8CF4F72814FC143F8F7779C6EB9F7FA17299AEADB6889018"
                                               "501D289E4900F7E4331B99DEC4B5433AC7D329EEB6DD26545E96E55B874BE909");
    QTest::newRow("SHA-512 million a") << haSHA512 << QByteArray(1000, 'a') << 1000
                                       << QByteArray(
                                              "E718483D0CE769644E2E42C7BC15B4638E1F98B13B2044285632A803AFA973EB"
                                              "DE0FF244877EA60A4CB0432CE577C31BEB009C5C2C49AA2E4EADB217AD8CC09B");

    // BLAKE2b-512 with no key, as b2sum prints it; "abc" is RFC 7693,
    // appendix A.
    QTest::newRow("BLAKE2b empty") << haBLAKE2b512 << QByteArray() << 1
                                   << QByteArray(
                                          "786A02F742015903C6C6FD852552D272912F4740E15847618A86E217F71F5419"
                                          "D25E1031AFEE585313896444934EB04B903A685B1448B755D56F701AFE9BE2CE");
    QTest::newRow("BLAKE2b abc") << haBLAKE2b512 << QByteArray("abc") << 1
                                 << QByteArray(
                                        "BA80A53F981C4D0D6A2797B69F12F6E94C212F14685AC4B74B12BB6FDBFFA2D1"
                                        "7D87C5392AAB792DC252D5DE4533CC9518D38AA8DBF1925AB92386EDD4009923");
    QTest::newRow("BLAKE2b million a") << haBLAKE2b512 << QByteArray(1000, 'a') << 1000
                                       << QByteArray(
                                              "98FB3EFB7206FD19EBF69B6F312CF7B64E3B94DBE1A17107913975A793F177E1"
                                              "D077609D7FBA363CBBA00D05F7AA4E4FA8715D6428104C0A75643B0FF3FD3EAF");

    // FIPS 180-2, appendix D.
    QTest::newRow("SHA-384 empty") << haSHA384 << QByteArray() << 1
                                   << QByteArray(
                                          "38B060A751AC96384CD9327EB1B1E36A21FDB71114BE0743"
                                          "4C0CC7BF63F6E1DA274EDEBFE76F65FBD51AD2F14898B95B");
    QTest::newRow("SHA-384 abc") << haSHA384 << QByteArray("abc") << 1
                                 << QByteArray(
                                        "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED163"
                                        "1A8B605A43FF5BED8086072BA1E7CC2358BAECA134C825A7");
    QTest::newRow("SHA-384 two blocks") << haSHA384 << QByteArray(Long896) << 1
                                        << QByteArray(
                                               "09330C33F71147E83D192FC782CD1B4753111B173B3B05D2"
                                               "2FA08086E3B0F712FCC7C71A557E2DB966C3E9FA91746039");
    QTest::newRow("SHA-384 million a") << haSHA384 << QByteArray(1000, 'a') << 1000
                                       << QByteArray(
                                              "9D0E1809716474CB086E834E310A4A1CED149E9C00F24852"
                                              "7972CEC5704C2A5B07B8B3DC38ECC4EBAE97DDD87F3D8985");

    // FIPS 202 examples (NIST's SHA-3 example values).
    QTest::newRow("SHA3-256 empty") << haSHA3_256 << QByteArray() << 1
                                    << QByteArray("A7FFC6F8BF1ED76651C14756A061D662F580FF4DE43B49FA82D80A4B80F8434A");
    QTest::newRow("SHA3-256 abc") << haSHA3_256 << QByteArray("abc") << 1
                                  << QByteArray("3A985DA74FE225B2045C172D6BD390BD855F086E3E9D525B46BFE24511431532");
    QTest::newRow("SHA3-256 448 bits") << haSHA3_256 << QByteArray(Long448) << 1
                                       << QByteArray(
                                              "41C0DBA2A9D6240849100376A8235E2C82E1B9998A999E21DB32DD97496D3376");
    QTest::newRow("SHA3-256 896 bits") << haSHA3_256 << QByteArray(Long896) << 1
                                       << QByteArray(
                                              "916F6061FE879741CA6469B43971DFDB28B1A32DC36CB3254E812BE27AAD1D18");
    QTest::newRow("SHA3-256 million a") << haSHA3_256 << QByteArray(1000, 'a') << 1000
                                        << QByteArray(
                                               "5C8875AE474A3634BA4FD55EC85BFFD661F32ACA75C6D699D0CDCB6C115891C1");
    QTest::newRow("SHA3-512 empty") << haSHA3_512 << QByteArray() << 1
                                    << QByteArray(
                                           "A69F73CCA23A9AC5C8B567DC185A756E97C982164FE25859E0D1DCC1475C80A6"
                                           "15B2123AF1F5F94C11E3E9402C3AC558F500199D95B6D3E301758586281DCD26");
    QTest::newRow("SHA3-512 abc") << haSHA3_512 << QByteArray("abc") << 1
                                  << QByteArray(
                                         "B751850B1A57168A5693CD924B6B096E08F621827444F70D884F5D0240D2712E"
                                         "10E116E9192AF3C91A7EC57647E3934057340B4CF408D5A56592F8274EEC53F0");
    QTest::newRow("SHA3-512 448 bits") << haSHA3_512 << QByteArray(Long448) << 1
                                       << QByteArray(
                                              "04A371E84ECFB5B8B77CB48610FCA8182DD457CE6F326A0FD3D7EC2F1E91636D"
                                              "EE691FBE0C985302BA1B0D8DC78C086346B533B49C030D99A27DAF1139D6E75E");
    QTest::newRow("SHA3-512 896 bits") << haSHA3_512 << QByteArray(Long896) << 1
                                       << QByteArray(
                                              "AFEBB2EF542E6579C50CAD06D2E578F9F8DD6881D7DC824D26360FEEBF18A4FA"
                                              "73E3261122948EFCFD492E74E82E2189ED0FB440D187F382270CB455F21DD185");
    QTest::newRow("SHA3-512 million a") << haSHA3_512 << QByteArray(1000, 'a') << 1000
                                        << QByteArray(
                                               "3C3A876DA14034AB60627C077BB98F7E120A2A5370212DFFB3385A18D4F38859"
                                               "ED311D0A9D5141CE9CC5C66EE689B266A8AA18ACE8282A0E0DB596C90B0A7B87");
  }

  // Fed in one call per repeat, and again in pieces that cross the 64- and
  // 128-byte block edges and the SHA-3 rates (72 bytes for SHA3-512, 104,
  // 136 for SHA3-256) at every offset.
  void digests() {
    QFETCH(THashAlg, Alg);
    QFETCH(QByteArray, Input);
    QFETCH(int, Repeat);
    QFETCH(QByteArray, Expected);
    // Checks the table itself: hex holds two characters per byte, so a SHA-256 row must be 64
    // characters, and a mistyped expected value fails here rather than as a puzzling digest
    // mismatch.
    QCOMPARE(qsizetype(HashSizes[Alg]) * 2, Expected.size());

    // Used only by the piece-wise runs; the PieceLen 0 run feeds Input itself Repeat times.
    QByteArray Whole;
    for (int I = 0; I < Repeat; ++I) Whole += Input;

    // Lengths just below, at and above each block size and SHA-3 rate make pieces straddle those
    // edges; 55 is the longest input whose padding (55 + 1 + 8 = 64) still fits one 64-byte block,
    // and 4096 takes most short inputs in a single call.
    for (int PieceLen : {0, 1, 55, 64, 65, 71, 72, 73, 103, 104, 105, 127, 128, 129, 135, 136, 137, 4096}) {
      // A fresh context for each length, so state left over from one run cannot hide a fault in
      // the next.
      THashContext Ctx;
      HashInit(Ctx, Alg);
      if (PieceLen == 0) {
        for (int I = 0; I < Repeat; ++I) QVERIFY(HashUpdate(Ctx, Input.constData(), Input.size()));
      } else {
        for (qsizetype Done = 0; Done < Whole.size(); Done += PieceLen) {
          // The last piece takes only what is left: 1000000 bytes in pieces of 137 gives 7299 full
          // pieces and a final one of 37 bytes.
          const qsizetype Piece = std::min<qsizetype>(PieceLen, Whole.size() - Done);
          QVERIFY(HashUpdate(Ctx, Whole.constData() + Done, Piece));
        }
      }
      // Digest gives raw bytes, so they are turned into upper-case hex to match the table.
      QCOMPARE(Digest(Ctx, Alg).toHex().toUpper(), Expected);
      HashDone(Ctx);
    }
  }

  // Random contents fed in random pieces give OpenSSL's one-shot digest and
  // what coreutils or rhash prints for the same file.
  void randomPiecesAgainstReferences_data() {
    // OpenSSLName is handed to OpenSSLDigestHex, Tool is searched for on the PATH, and Arguments
    // go before the file name on the tool's command line.
    QTest::addColumn<THashAlg>("Alg");
    QTest::addColumn<QString>("OpenSSLName");
    QTest::addColumn<QString>("Tool");
    QTest::addColumn<QStringList>("Arguments");
    QTest::newRow("SHA-512") << haSHA512 << "SHA512"
                             << "sha512sum" << QStringList();
    QTest::newRow("BLAKE2b") << haBLAKE2b512 << "BLAKE2b512"
                             << "b2sum" << QStringList();
    QTest::newRow("SHA-384") << haSHA384 << "SHA384"
                             << "sha384sum" << QStringList();
    QTest::newRow("SHA3-256") << haSHA3_256 << "SHA3-256"
                              << "rhash" << QStringList{"--sha3-256"};
    QTest::newRow("SHA3-512") << haSHA3_512 << "SHA3-512"
                              << "rhash" << QStringList{"--sha3-512"};
  }
  void randomPiecesAgainstReferences() {
    QFETCH(THashAlg, Alg);
    QFETCH(QString, OpenSSLName);
    QFETCH(QString, Tool);
    QFETCH(QStringList, Arguments);
    // Empty when the tool is not on the PATH; the loop then checks against OpenSSL only and the
    // test is marked skipped at the end.
    const QString ToolPath = QStandardPaths::findExecutable(Tool);
    TTestFiles Files;
    // Fixed seed, so the piece lengths are the same in every run and a failure can be repeated.
    std::mt19937 Generator(512);
    // 111 is the longest input whose padding fits one 128-byte block (111 + 1 + 16 = 128) and 112
    // the shortest that needs two; 128/129 and 135/136 sit on the block size and the SHA3-256
    // rate, and the last size ends in a ragged tail after many blocks.
    for (const qsizetype Size : {qsizetype(1), qsizetype(111), qsizetype(112), qsizetype(128), qsizetype(129),
                                 qsizetype(135), qsizetype(136), qsizetype(65536), qsizetype(1 << 20) + 77}) {
      const QByteArray Data = RandomBytes(Size, static_cast<unsigned>(Size));
      THashContext Ctx;
      HashInit(Ctx, Alg);
      for (qsizetype Done = 0; Done < Data.size();) {
        // Pieces of 0 to 299 bytes; a 0 from the generator feeds an empty piece, which must still
        // succeed, and leaves Done unchanged so the loop just draws again.
        const qsizetype Piece = std::min<qsizetype>(Generator() % 300, Data.size() - Done);
        QVERIFY(HashUpdate(Ctx, Data.constData() + Done, Piece));
        Done += Piece;
      }
      // The hex is taken before HashDone releases the context.
      const QString Hex = QString::fromLatin1(Digest(Ctx, Alg).toHex().toUpper());
      HashDone(Ctx);
      // The reference is OpenSSL's one-shot digest of the whole buffer, so any fault in how pieces
      // are joined shows here.
      QCOMPARE(Hex, OpenSSLDigestHex(qPrintable(OpenSSLName), Data));

      if (ToolPath.isEmpty()) continue;
      QProcess Process;
      // The file is named after its size and its path follows the tool's own arguments, e.g. rhash
      // --sha3-256 followed by the path.
      Process.start(ToolPath, Arguments + QStringList{Files.Write(QStringLiteral("file-%1").arg(Size), Data)});
      // A tool that runs longer than 30 seconds fails the test instead of hanging it.
      QVERIFY(Process.waitForFinished(30000));
      QCOMPARE(Process.exitCode(), 0);
      // "<hex>  <name>", from coreutils and rhash alike.
      QCOMPARE(QString::fromLatin1(Process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0).toUpper(), Hex);
    }
    // Placed after the loop so that the OpenSSL checks for every size still run before the test is
    // reported as skipped.
    if (ToolPath.isEmpty()) QSKIP(qPrintable(Tool + " is not installed: checked against OpenSSL only"));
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
    // Rows without a written-out value take OpenSSL's digest of the empty input, which is what a
    // context with nothing fed must give.
    QTest::newRow("SHA-512") << haSHA512 << QByteArray::fromHex(OpenSSLDigestHex("SHA512", {}).toLatin1());
    QTest::newRow("SHA-384") << haSHA384 << QByteArray::fromHex(OpenSSLDigestHex("SHA384", {}).toLatin1());
    QTest::newRow("SHA3-256") << haSHA3_256 << QByteArray::fromHex(OpenSSLDigestHex("SHA3-256", {}).toLatin1());
  }
  void largerBufferKeepsTheRest() {
    QFETCH(THashAlg, Alg);
    QFETCH(QByteArray, Expected);
    THashContext Ctx;
    HashInit(Ctx, Alg);
    // Eight bytes beyond what the call is told about; they too must keep Guard.
    uint8_t Buffer[MaxHashSize + 8];
    std::memset(Buffer, Guard, sizeof Buffer);
    // MaxHashSize is passed even for MD5's 16 bytes; the call must write only HashSizes[Alg] bytes
    // of it.
    QVERIFY(HashResult(Ctx, Buffer, MaxHashSize));
    // Checks from the end of the digest to the end of the array, e.g. bytes 16 to MaxHashSize + 7
    // for MD5.
    for (size_t I = HashSizes[Alg]; I < sizeof Buffer; ++I) QCOMPARE(Buffer[I], Guard);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(Buffer), HashSizes[Alg]), Expected);
    HashDone(Ctx);
  }

  // The buffer is smaller than the digest: nothing is written at all, and
  // the digest can still be taken afterwards.
  void tooSmallBuffer_data() {
    QTest::addColumn<THashAlg>("Alg");
    QTest::addColumn<uint32_t>("Len");
    QTest::addColumn<QString>("Expected");
    const QString MD5 = "900150983CD24FB0D6963F7D28E17F72";
    const QString SHA1 = "A9993E364706816ABA3E25717850C26C9CD0D89D";
    // Lengths one short of the digest size, and smaller ones such as 0 and 16, must all be refused
    // alike.
    QTest::newRow("MD5, 15") << haMD5 << 15u << MD5;
    QTest::newRow("MD5, 0") << haMD5 << 0u << MD5;
    QTest::newRow("SHA-1, 19") << haSHA1 << 19u << SHA1;
    QTest::newRow("SHA-1, 16") << haSHA1 << 16u << SHA1;
    // These expected values are OpenSSL's one-shot digests of the same three bytes.
    QTest::newRow("SHA-256, 31") << haSHA256 << 31u << OpenSSLDigestHex("SHA256", "abc");
    QTest::newRow("SHA-512, 63") << haSHA512 << 63u << OpenSSLDigestHex("SHA512", "abc");
    QTest::newRow("BLAKE2b, 32") << haBLAKE2b512 << 32u << OpenSSLDigestHex("BLAKE2b512", "abc");
    QTest::newRow("SHA-384, 47") << haSHA384 << 47u << OpenSSLDigestHex("SHA384", "abc");
    QTest::newRow("SHA3-256, 31") << haSHA3_256 << 31u << OpenSSLDigestHex("SHA3-256", "abc");
    QTest::newRow("SHA3-512, 63") << haSHA3_512 << 63u << OpenSSLDigestHex("SHA3-512", "abc");
  }
  void tooSmallBuffer() {
    QFETCH(THashAlg, Alg);
    QFETCH(uint32_t, Len);
    QFETCH(QString, Expected);
    THashContext Ctx;
    HashInit(Ctx, Alg);
    QVERIFY(HashUpdate(Ctx, "abc", 3));
    uint8_t Buffer[MaxHashSize];
    std::memset(Buffer, Guard, sizeof Buffer);
    // Refused because Len is below HashSizes[Alg].
    QVERIFY(!HashResult(Ctx, Buffer, Len));
    // Every byte keeps Guard, including those below Len, so a refusal never leaves part of a
    // digest behind.
    for (uint8_t Byte : Buffer) QCOMPARE(Byte, Guard);
    // The exact wording is compared, so changing the message in the wrapper means changing it here
    // too.
    QCOMPARE(HashErrorText(), "the buffer is too small for the digest");

    // The refused call must leave the context unfinished, so a full-size read afterwards still
    // gives the digest of "abc".
    QCOMPARE(QString::fromLatin1(Digest(Ctx, Alg).toHex().toUpper()), Expected);
    HashDone(Ctx);
  }

  // The digest can be read again and stays the true digest of what was fed;
  // OpenSSL's own second final would report success with other bytes.
  void resultTwiceGivesTheSameDigest() {
    THashContext Ctx;
    HashInit(Ctx, haSHA1);
    QVERIFY(HashUpdate(Ctx, "ab", 2));
    // The digest of "ab" alone.
    const QByteArray First = Digest(Ctx, haSHA1);
    QCOMPARE(Digest(Ctx, haSHA1), First);
    // Feeding after a read continues the same message: "ab" then "c" must give the digest of
    // "abc", so reading a result must not close the context.
    QVERIFY(HashUpdate(Ctx, "c", 1));
    QCOMPARE(Digest(Ctx, haSHA1).toHex().toUpper(), QByteArray("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    HashDone(Ctx);
  }

  // MD2 and MD4 are not in OpenSSL's default provider: the context stays
  // empty, every call on it fails without touching the buffer, and releasing
  // it is still safe. The failure keeps OpenSSL's reason and leaves nothing
  // in the thread's error queue.
  void unavailableAlgorithm_data() {
    QTest::addColumn<QByteArray>("Name");
    QTest::newRow("MD2") << QByteArray("MD2");
    QTest::newRow("MD4") << QByteArray("MD4");
  }
  void unavailableAlgorithm() {
    QFETCH(QByteArray, Name);
    THashContext Ctx;
    // Asks for the algorithm by name rather than by THashAlg, with the row's tag as the name.
    HashInitNamed(Ctx, Name.constData());
    // Both handles stay null when OpenSSL cannot supply the algorithm.
    QVERIFY(Ctx.MessageDigest == nullptr);
    QVERIFY(Ctx.Hash == nullptr);
    const QString Reason = QString::fromStdString(HashErrorText());
    // The message must carry OpenSSL's reason text and name the algorithm, which is the row's data
    // tag, e.g. MD4.
    QVERIFY2(Reason.startsWith("digital envelope routines: unsupported") && Reason.contains(QTest::currentDataTag()),
             qPrintable(Reason));
    // The wrapper must have drained the thread's OpenSSL error queue while building the message,
    // so no stale entry is left for later OpenSSL calls to find.
    QCOMPARE(ERR_peek_error(), 0ul);
    QVERIFY(!HashUpdate(Ctx, "abc", 3));
    // Each failing call sets its own message, replacing the reason left by the failed start.
    QCOMPARE(HashErrorText(), "the digest was not started");
    uint8_t Buffer[20];
    std::memset(Buffer, Guard, sizeof Buffer);
    QVERIFY(!HashResult(Ctx, Buffer, sizeof Buffer));
    for (uint8_t Byte : Buffer) QCOMPARE(Byte, Guard);
    // HashDone on a context that never started, called twice, must do nothing harmful.
    HashDone(Ctx);
    HashDone(Ctx);
  }

  // Done empties the context, so a second Done and later calls are harmless;
  // a context started again gives a fresh digest.
  void doneTwiceAndRestart() {
    THashContext Ctx;
    HashInit(Ctx, haMD5);
    QVERIFY(HashUpdate(Ctx, "xyz", 3));
    // Done releases both handles and leaves them null, which the next line checks.
    HashDone(Ctx);
    QVERIFY(Ctx.MessageDigest == nullptr && Ctx.Hash == nullptr);
    HashDone(Ctx);
    // A released context refuses updates instead of feeding freed state.
    QVERIFY(!HashUpdate(Ctx, "abc", 3));

    // Init on a released context starts it again from nothing.
    HashInit(Ctx, haMD5);
    QVERIFY(HashUpdate(Ctx, "xyz", 3));
    HashInit(Ctx, haMD5);  // started over: "xyz" is forgotten
    QVERIFY(HashUpdate(Ctx, "abc", 3));
    // The MD5 of "abc" alone, the same value as the "MD5 abc" row.
    QCOMPARE(Digest(Ctx, haMD5).toHex().toUpper(), QByteArray("900150983CD24FB0D6963F7D28E17F72"));
    HashDone(Ctx);
  }

  // Contexts of the same algorithm share nothing that one of them changes.
  void independentContexts() {
    THashContext First, Second;
    HashInit(First, haMD5);
    HashInit(Second, haMD5);
    QVERIFY(HashUpdate(First, "abc", 3));
    // Releasing and restarting Second must leave First's partly fed state untouched.
    HashDone(Second);
    HashInit(Second, haMD5);
    QVERIFY(HashUpdate(Second, "a", 1));
    // First holds only "abc" and Second only "a"; each digest matches the corresponding MD5 row of
    // the table.
    QCOMPARE(Digest(First, haMD5).toHex().toUpper(), QByteArray("900150983CD24FB0D6963F7D28E17F72"));
    QCOMPARE(Digest(Second, haMD5).toHex().toUpper(), QByteArray("0CC175B9C0F1B6A831C399E269772661"));
    HashDone(First);
    HashDone(Second);
  }
};

// Runs the slots without a GUI application object; the moc file included below supplies the slot
// metadata that Q_OBJECT needs.
QTEST_GUILESS_MAIN(TestDigest)
#include "tst_digest.moc"
