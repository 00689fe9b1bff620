#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <random>

#include "testfiles.h"
#include "xxhashengine.h"

namespace {

// The input of xxHash's published sanity vectors (xxhsum's self-test).
QByteArray SanityInput(qsizetype Len) {
  QByteArray Input(Len, Qt::Uninitialized);
  uint64_t Generator = 2654435761u;
  for (char& Byte : Input) {
    Byte = static_cast<char>(Generator >> 56);
    Generator *= 11400714785074694797ull;
  }
  return Input;
}

template <class TEngine>
QByteArray Hex(const TEngine& Engine) {
  const typename TEngine::TBytes Bytes = Engine.Final();
  return QByteArray(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()).toHex();
}

// Feeds Data in pieces of PieceLen bytes, the last one shorter; 0 feeds it whole.
template <class TEngine>
void Feed(TEngine& Engine, const QByteArray& Data, qsizetype PieceLen) {
  if (PieceLen == 0) PieceLen = std::max<qsizetype>(Data.size(), 1);
  for (qsizetype Done = 0; Done < Data.size(); Done += PieceLen)
    Engine.Update(Data.constData() + Done, std::min(PieceLen, Data.size() - Done));
}

// The hex that a run of Engine over Data in pieces of each length gives,
// or the first length for which it differs from the whole.
template <class TEngine>
QByteArray HexInPieces(const QByteArray& Data, QByteArray* Difference) {
  QByteArray Whole;
  for (qsizetype PieceLen : {0, 1, 7, 63, 64, 65, 255, 256, 257, 1023, 1024, 1025}) {
    TEngine Engine;
    Feed(Engine, Data, PieceLen);
    const QByteArray Result = Hex(Engine);
    if (PieceLen == 0) Whole = Result;
    else if (Result != Whole && Difference->isEmpty()) *Difference = "pieces of " + QByteArray::number(PieceLen);
  }
  return Whole;
}

// What xxhsum prints for a file: "XXH3 (name) = <hex>" for -H3, GNU lines
// "<hex>  name" for -H2.
QByteArray ToolHex(const QString& Tool, const QString& Algorithm, const QString& FileName) {
  QProcess Process;
  Process.start(Tool, {Algorithm, FileName});
  if (!Process.waitForFinished(30000) || Process.exitCode() != 0) return "xxhsum failed";
  const QString Line = QString::fromUtf8(Process.readAllStandardOutput()).trimmed();
  const auto Match = QRegularExpression("^XXH3 \\(.*\\) = ([0-9a-f]+)$|^([0-9a-f]+)  ").match(Line);
  return Match.hasMatch() ? (Match.captured(1) + Match.captured(2)).toLatin1() : Line.toUtf8();
}

}  // namespace

class TestXXHashEngine : public QObject {
  Q_OBJECT

 private slots:
  // xxhsum's own sanity vectors with the default seed, covering each of
  // XXH3's length classes: 1-3, 4-8, 9-16, 17-128, 129-240, one block with
  // an overlapping last stripe, whole blocks and several blocks.
  void vectors_data() {
    QTest::addColumn<int>("Bits");
    QTest::addColumn<int>("InputLen");
    QTest::addColumn<QByteArray>("Expected");
    const std::pair<int, const char*> XXH3Vectors[] = {
        {0, "2d06800538d394c2"},    {1, "c44bdff4074eecdb"},    {6, "27b56a84cd2d7325"},
        {12, "a713daf0dfbb77e7"},   {24, "a3fe70bf9d3510eb"},   {48, "397da259ecba1f11"},
        {80, "bcdefbbb2c47c90a"},   {195, "cd94217ee362ec3a"},  {403, "cdeb804d65c6dea4"},
        {512, "617e49599013cb6b"},  {2048, "dd59e2c3a5f038e0"}, {2240, "6e73a90539cf2948"},
        {2367, "cb37aeb9e5d361ed"}};
    for (const auto& [Len, Hash] : XXH3Vectors) QTest::addRow("XXH3 %d bytes", Len) << 64 << Len << QByteArray(Hash);
    // High half first: the canonical form xxhsum prints.
    const std::pair<int, const char*> XXH128Vectors[] = {
        {0, "99aa06d3014798d86001c324468d497f"},    {1, "a6cd5e9392000f6ac44bdff4074eecdb"},
        {6, "082afe0b8162d12a3e7039bdda43cfc6"},    {12, "6e3efd8fc7802b18061a192713f69ad9"},
        {24, "0ce966e4678d37611e7044d28b1b901d"},   {48, "a002ac4e5478227ef942219aed80f67b"},
        {81, "4952f58181ab00425e8bafb9f95fb803"},   {222, "337e09641b948717f1aebd597cec6b3a"},
        {403, "1b6de21e332dd73dcdeb804d65c6dea4"},  {512, "18d2d110dcc9bca1617e49599013cb6b"},
        {2048, "f736557fd47073a5dd59e2c3a5f038e0"}, {2240, "ccb134fbfa7ce49d6e73a90539cf2948"},
        {2367, "e89c0f6ff369b427cb37aeb9e5d361ed"}};
    for (const auto& [Len, Hash] : XXH128Vectors)
      QTest::addRow("XXH128 %d bytes", Len) << 128 << Len << QByteArray(Hash);
  }

  // Whole, and in pieces that cross the 64-byte stripe, the 256-byte
  // internal buffer and the 1024-byte block edges.
  void vectors() {
    QFETCH(int, Bits);
    QFETCH(int, InputLen);
    QFETCH(QByteArray, Expected);
    const QByteArray Input = SanityInput(InputLen);
    QByteArray Difference;
    QCOMPARE(Bits == 64 ? HexInPieces<TXXH3>(Input, &Difference) : HexInPieces<TXXH128>(Input, &Difference),
             Expected);
    QVERIFY2(Difference.isEmpty(), Difference.constData());
  }

  // Final leaves the state as it was, so feeding can go on; Reset forgets.
  void finalTwiceAndReset() {
    const QByteArray Input = SanityInput(403);
    TXXH128 Engine;
    Engine.Update(Input.constData(), 400);
    const QByteArray First = Hex(Engine);
    QCOMPARE(Hex(Engine), First);
    Engine.Update(nullptr, 0);
    Engine.Update(Input.constData() + 400, 3);
    QCOMPARE(Hex(Engine), QByteArray("1b6de21e332dd73dcdeb804d65c6dea4"));
    Engine.Reset();
    QCOMPARE(Hex(Engine), QByteArray("99aa06d3014798d86001c324468d497f"));

    TXXH3 Short;
    Short.Update(Input.constData(), 1);
    QCOMPARE(Hex(Short), QByteArray("c44bdff4074eecdb"));
    Short.Reset();
    QCOMPARE(Hex(Short), QByteArray("2d06800538d394c2"));
  }

  // Random contents in random pieces give what xxhsum prints for the file.
  void randomPiecesAgainstXxhsum() {
    const QString Xxhsum = QStandardPaths::findExecutable("xxhsum");
    if (Xxhsum.isEmpty()) QSKIP("xxhsum is not installed (Debian package xxhash)");
    TTestFiles Files;
    std::mt19937 Generator(128);
    for (const qsizetype Size : {qsizetype(1), qsizetype(240), qsizetype(241), qsizetype(1024) + 1,
                                 qsizetype(1) << 20, (qsizetype(1) << 20) + 77}) {
      const QByteArray Data = RandomBytes(Size, static_cast<unsigned>(Size));
      TXXH3 Short;
      TXXH128 Long;
      for (qsizetype Done = 0; Done < Data.size();) {
        const qsizetype Piece = std::min<qsizetype>(Generator() % 3000, Data.size() - Done);
        Short.Update(Data.constData() + Done, Piece);
        Long.Update(Data.constData() + Done, Piece);
        Done += Piece;
      }
      const QString FileName = Files.Write(QStringLiteral("file-%1").arg(Size), Data);
      QCOMPARE(ToolHex(Xxhsum, "-H3", FileName), Hex(Short));
      QCOMPARE(ToolHex(Xxhsum, "-H2", FileName), Hex(Long));
    }
  }
};

QTEST_GUILESS_MAIN(TestXXHashEngine)
#include "tst_xxhashengine.moc"
