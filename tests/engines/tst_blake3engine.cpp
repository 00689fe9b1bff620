/*
 * Checks TBlake3 against BLAKE3's published test vectors, against b3sum, and against itself fed in
 * different ways. vectors_data takes the vectors from a JSON file named by DULO_BLAKE3_VECTORS
 * when that file opens, and otherwise from the KnownVectors table. VectorInput builds each
 * vector's input, Feed passes it to the hasher in pieces, and Hex turns Final's bytes into
 * lowercase hex, so that every digest is compared as text. Other tests cut one input at single
 * offsets, call Final twice and then Reset, and feed random data in random pieces.
 */
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <random>

#include "blake3engine.h"
#include "testfiles.h"

namespace {

// The input of BLAKE3's published test vectors: 0, 1, ..., 250, 0, 1, ...
QByteArray VectorInput(qsizetype Len) {
  // Uninitialized is enough here because the loop below writes every byte.
  QByteArray Input(Len, Qt::Uninitialized);
  // The pattern restarts after 251 bytes: byte 250 holds 250, byte 251 holds 0 and byte 252 holds
  // 1.
  for (qsizetype I = 0; I < Len; ++I) Input[I] = static_cast<char>(I % 251);
  return Input;
}

QByteArray Hex(const TBlake3& Hasher) {
  // Final returns the digest as bytes; toHex writes two lowercase digits for each byte, so a
  // 32-byte digest becomes 64 characters.
  const TBlake3::TBytes Bytes = Hasher.Final();
  return QByteArray(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()).toHex();
}

// Feeds Data in pieces of PieceLen bytes, the last one shorter; 0 feeds it whole.
void Feed(TBlake3& Hasher, const QByteArray& Data, qsizetype PieceLen) {
  // Sets the step to at least 1, so the loop below never steps by 0. Empty data never enters the
  // loop.
  if (PieceLen == 0) PieceLen = std::max<qsizetype>(Data.size(), 1);
  // The last piece is cut to what remains. For example, 1025 bytes in pieces of 1000 are fed as
  // 1000 bytes and then 25.
  for (qsizetype Done = 0; Done < Data.size(); Done += PieceLen)
    Hasher.Update(Data.constData() + Done, std::min(PieceLen, Data.size() - Done));
}

struct TVector {
  int InputLen;
  // These are 64 hex digits, so they compare with Hex's output as they stand.
  const char* Hash;  // the first 32 bytes of the vector's extended output
};

// Copied from the crate's test_vectors/test_vectors.json, which Debian does
// not ship; read from there instead when it is installed.
constexpr TVector KnownVectors[] = {
    {0, "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262"},
    {1, "2d3adedff11b61f14c886e35afa036736dcd87a74d27b5c1510225d0f592e213"},
    {1023, "10108970eeda3eb932baac1428c7a2163b0e924c9a9e25b35bba72b28f70bd11"},
    {1024, "42214739f095a406f3fc83deb889744ac00df831c10daa55189b5d121c855af7"},
    {1025, "d00278ae47eb27b34faecf67b4fe263f82d5412916c1ffd97c8cb7fb814b8444"},
    {2048, "e776b6028c7cd22a4d0ba182a8bf62205d2ef576467e838ed6f2529b85fba24a"},
    {2049, "5f4d72f40d7a5f82b15ca2b2e44b1de3c2ef86c426c95c1af0b6879522563030"},
    {3072, "b98cb0ff3623be03326b373de6b9095218513e64f1ee2edd2525c7ad1e5cffd2"},
    {3073, "7124b49501012f81cc7f11ca069ec9226cecb8a2c850cfe644e327d22d3e1cd3"},
    {4096, "015094013f57a5277b59d8475c0501042c0b642e531b0a1c8f58d2163229e969"},
    {4097, "9b4052b38f1c5fc8b1f9ff7ac7b27cd242487b3d890d15c96a1c25b8aa0fb995"},
    {5120, "9cadc15fed8b5d854562b26a9536d9707cadeda9b143978f319ab34230535833"},
    {5121, "628bd2cb2004694adaab7bbd778a25df25c47b9d4155a55f8fbd79f2fe154cff"},
    {6144, "3e2e5b74e048f3add6d21faab3f83aa44d3b2278afb83b80b3c35164ebeca205"},
    {6145, "f1323a8631446cc50536a9f705ee5cb619424d46887f3c376c695b70e0f0507f"},
    {7168, "61da957ec2499a95d6b8023e2b0e604ec7f6b50e80a9678b89d2628e99ada77a"},
    {7169, "a003fc7a51754a9b3c7fae0367ab3d782dccf28855a03d435f8cfe74605e7817"},
    {8192, "aae792484c8efe4f19e2ca7d371d8c467ffb10748d8a5a1ae579948f718a2a63"},
    {8193, "bab6c09cb8ce8cf459261398d2e7aef35700bf488116ceb94a36d0f5f1b7bc3b"},
    {16384, "f875d6646de28985646f34ee13be9a576fd515f76b5b0a26bb324735041ddde4"},
    {31744, "62b6960e1a44bcc1eb1a611a8d6235b6b4b78f32e7abc4fb4c6cdcce94895c47"},
    {102400, "bc3e3d41a1146b069abffad3c0d44860cf664390afce4d9661f7902e7943e085"},
};

}  // namespace

class TestBlake3Engine : public QObject {
  Q_OBJECT

 private slots:
  void vectors_data() {
    QTest::addColumn<int>("InputLen");
    QTest::addColumn<QByteArray>("Expected");

    // This is the path of the vector JSON file. If it is empty or the file does not open, the
    // copied table is used instead.
    const QString Installed = QString::fromLocal8Bit(qgetenv("DULO_BLAKE3_VECTORS"));
    QFile File(Installed);
    if (!Installed.isEmpty() && File.open(QIODevice::ReadOnly)) {
      // Each entry of "cases" holds input_len and hash. The hash is extended output, so its first
      // 64 hex digits are the 32 bytes that Final gives.
      const QJsonArray Cases = QJsonDocument::fromJson(File.readAll()).object().value("cases").toArray();
      // A file that opens but yields no cases fails the test rather than silently leaving no rows.
      QVERIFY2(!Cases.isEmpty(), qPrintable(Installed + " holds no cases"));
      for (const QJsonValue& Case : Cases) {
        const int Len = Case["input_len"].toInt();
        QTest::addRow("%d bytes", Len) << Len << Case["hash"].toString().left(64).toLatin1();
      }
      return;
    }
    // The copied table is used only when the installed file cannot be read.
    qInfo("the crate's test_vectors.json is not installed: using the digests copied from it");
    for (const TVector& Vector : KnownVectors)
      QTest::addRow("%d bytes", Vector.InputLen) << Vector.InputLen << QByteArray(Vector.Hash);
  }

  // Whole, and in pieces that cross the 64-byte block and 1024-byte chunk
  // edges at every offset the lengths give.
  void vectors() {
    QFETCH(int, InputLen);
    QFETCH(QByteArray, Expected);
    const QByteArray Input = VectorInput(InputLen);
    // A piece length of 0 feeds the input whole. The other lengths fall just below, on and just
    // above 64 and 1024 and their multiples.
    for (qsizetype PieceLen : {0, 1, 7, 63, 64, 65, 1000, 1023, 1024, 1025, 2048, 4097}) {
      TBlake3 Hasher;
      // Each piece length gets a fresh hasher, so one run cannot leave state behind for the next.
      Feed(Hasher, Input, PieceLen);
      QVERIFY2(Hex(Hasher) == Expected, qPrintable(QStringLiteral("pieces of %1").arg(PieceLen)));
    }
  }

  // One cut anywhere near a block or chunk edge of a three-chunk input.
  void splitAroundEdges() {
    // 3073 bytes are three full 1024-byte chunks plus one byte. Expected is the same digest as the
    // 3073-byte row of KnownVectors.
    const QByteArray Input = VectorInput(3073);
    const QByteArray Expected = "7124b49501012f81cc7f11ca069ec9226cecb8a2c850cfe644e327d22d3e1cd3";
    // The cuts fall on either side of the block edges at 64 and 128, on either side of the chunk
    // edges at 1024, 2048 and 3072, and at 1087 and 1088, which are 63 and 64 bytes into the
    // second chunk.
    for (qsizetype Cut : {1, 63, 64, 65, 127, 128, 129, 1023, 1024, 1025, 1087, 1088, 2047, 2048, 2049, 3072}) {
      TBlake3 Hasher;
      Hasher.Update(Input.constData(), Cut);
      // The second Update takes the rest, so the two calls together always cover all 3073 bytes.
      Hasher.Update(Input.constData() + Cut, Input.size() - Cut);
      QVERIFY2(Hex(Hasher) == Expected, qPrintable(QStringLiteral("cut at %1").arg(Cut)));
    }
  }

  // Final leaves the state as it was, so feeding can go on; Reset forgets.
  void finalTwiceAndReset() {
    TBlake3 Hasher;
    Hasher.Update("ab", 2);
    const QByteArray First = Hex(Hasher);
    // A second Final must give the same digest as the first, which shows that Final did not change
    // the state.
    QCOMPARE(Hex(Hasher), First);
    Hasher.Update("c", 1);
    // An update with a null pointer and length 0 must leave the digest unchanged.
    Hasher.Update(nullptr, 0);
    // This is the digest of "ab" followed by "c". It is the same hex as the BLAKE3 row for "abc"
    // in the checksum engine test.
    QCOMPARE(Hex(Hasher), QByteArray("6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85"));
    Hasher.Reset();
    // After Reset the hasher must give the digest of the empty input, which is the length-0 row.
    QCOMPARE(Hex(Hasher), QByteArray(KnownVectors[0].Hash));
  }

  // Random contents in random pieces give what b3sum prints for the file.
  void randomPiecesAgainstB3sum() {
    const QString B3sum = QStandardPaths::findExecutable("b3sum");
    // The test is skipped, not failed, where b3sum is missing.
    if (B3sum.isEmpty()) QSKIP("b3sum is not installed (Debian package b3sum)");
    TTestFiles Files;
    // The seed is fixed, so the random piece lengths are the same on every run.
    std::mt19937 Generator(3);
    for (const qsizetype Size : {qsizetype(1), qsizetype(1024), qsizetype(1025), qsizetype(65536) + 1,
                                 qsizetype(1) << 20, (qsizetype(1) << 20) + 4097}) {
      const QByteArray Data = RandomBytes(Size, static_cast<unsigned>(Size));
      TBlake3 Hasher;
      for (qsizetype Done = 0; Done < Data.size();) {
        // Pieces are 0 to 4999 bytes long, so zero-length updates occur too. Each piece is cut to
        // what remains.
        const qsizetype Piece = std::min<qsizetype>(Generator() % 5000, Data.size() - Done);
        Hasher.Update(Data.constData() + Done, Piece);
        Done += Piece;
      }
      QProcess Process;
      // The data is written to a file for b3sum. With --no-names, b3sum prints only the hex
      // digest.
      Process.start(B3sum, {"--no-names", Files.Write(QStringLiteral("file-%1").arg(Size), Data)});
      QVERIFY(Process.waitForFinished(30000));
      QCOMPARE(Process.exitCode(), 0);
      // trimmed drops b3sum's newline before the comparison.
      QCOMPARE(Process.readAllStandardOutput().trimmed(), Hex(Hasher));
    }
  }
};

QTEST_GUILESS_MAIN(TestBlake3Engine)
#include "tst_blake3engine.moc"
