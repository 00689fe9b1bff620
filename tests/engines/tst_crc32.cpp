/*
 * Checks each CRC-32 update function against ReferenceCRC, which computes the CRC bit by bit
 * without a table. The functions are UpdateCRC32, the slicing implementation and the folding
 * implementation. AddImplementationRows adds one row per function to each data table, and
 * FetchImplementation reads that row's function. The tests cover the table itself, known check
 * values, zero length, every short length at 16 alignments, lengths around the fold blocks, and
 * buffers fed in pieces. Each function takes and returns the running CRC without the final
 * complement. The caller starts from 0xFFFFFFFF and complements the end result.
 */
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "crc32.h"
#include "crc32_impl.h"

namespace {

using TUpdate = uint32_t (*)(uint32_t, const void*, size_t);

// This adapts UpdateCRC32, whose length is a uint32_t, to the TUpdate signature, so the public
// entry point can sit in the same column as the implementations.
uint32_t UpdatePublic(uint32_t Crc, const void* Data, size_t Len) {
  return UpdateCRC32(Crc, Data, static_cast<uint32_t>(Len));
}

// Bit by bit, without any table: independent of what is under test.
uint32_t ReferenceCRC(uint32_t Crc, const uint8_t* Data, size_t Len) {
  // Each byte is XORed into the low bits and then shifted out one bit at a time. This is the
  // reflected, least-significant-bit-first form that the table also uses.
  for (size_t I = 0; I < Len; ++I) {
    Crc ^= Data[I];
    // When the bit shifted out is 1, the polynomial is XORed in. When it is 0, the value is only
    // shifted.
    for (int Bit = 0; Bit < 8; ++Bit) Crc = (Crc >> 1) ^ ((Crc & 1) ? 0xEDB88320u : 0u);
  }
  return Crc;
}

// The bytes depend only on Seed, so a failing length or offset comes back identically on every
// run.
std::vector<uint8_t> RandomBytes(size_t Len, uint32_t Seed) {
  std::mt19937 Generator(Seed);
  std::vector<uint8_t> Bytes(Len);
  // Each byte keeps only the low 8 bits of a generator output.
  for (auto& Byte : Bytes) Byte = static_cast<uint8_t>(Generator());
  return Bytes;
}

}  // namespace

// This lets the function pointer be a QTest data column.
Q_DECLARE_METATYPE(TUpdate)

class TestCRC32 : public QObject {
  Q_OBJECT

 private:
  // Every test below runs once per implementation: the one UpdateCRC32
  // picks, and each of the two behind it.
  void AddImplementationRows(const std::function<void(const char*, TUpdate)>& AddRow) {
    // The public entry point is listed first, then each implementation directly.
    AddRow("UpdateCRC32", UpdatePublic);
    AddRow("slicing", crc32_impl::UpdateSlicing);
    AddRow("folding", crc32_impl::UpdateFolding);
  }

  // This reads the Update column of the current row. Folding rows call qSkip where
  // FoldingAvailable reports false.
  TUpdate FetchImplementation() {
    QFETCH(TUpdate, Update);
    if (Update == crc32_impl::UpdateFolding && !crc32_impl::FoldingAvailable())
      QTest::qSkip("this CPU has no PCLMULQDQ/SSE4.1", __FILE__, __LINE__);
    return Update;
  }

  // This gives one row per implementation, for the tests that take no other data.
  void ImplementationData() {
    QTest::addColumn<TUpdate>("Update");
    AddImplementationRows([](const char* Name, TUpdate Update) { QTest::newRow(Name) << Update; });
  }

 private slots:
  void table() {
    // Each table entry must be the CRC of its single byte, starting from 0.
    for (uint32_t I = 0; I < 256; ++I) {
      const uint8_t Byte = static_cast<uint8_t>(I);
      QCOMPARE(CRC32Table[I], ReferenceCRC(0, &Byte, 1));
    }
    // These are the known values of entries 1 and 255, which check ReferenceCRC itself as well.
    QCOMPARE(CRC32Table[1], 0x77073096u);
    QCOMPARE(CRC32Table[255], 0x2D02EF8Du);
  }

  void checkValues_data() {
    QTest::addColumn<TUpdate>("Update");
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<uint32_t>("Expected");
    struct TCase {
      const char* Name;
      QByteArray Input;
      uint32_t Expected;
    };
    // "123456789" giving 0xCBF43926 is the standard CRC-32 check value. The empty input gives 0
    // because ~0xFFFFFFFF is 0.
    const TCase Cases[] = {
        {"empty", "", 0x00000000},
        {"a", "a", 0xE8B7BE43},
        {"123456789", "123456789", 0xCBF43926},
        {"fox", "The quick brown fox jumps over the lazy dog", 0x414FA339},
        {"32 zero bytes", QByteArray(32, '\0'), 0x190A55AD},
    };
    // Every case is added for every implementation, giving 3 × 5 = 15 rows, named "implementation:
    // case".
    AddImplementationRows([&](const char* Implementation, TUpdate Update) {
      for (const auto& Case : Cases)
        QTest::addRow("%s: %s", Implementation, Case.Name) << Update << Case.Input << Case.Expected;
    });
  }

  // The caller starts from 0xFFFFFFFF and complements the end result.
  void checkValues() {
    const TUpdate Update = FetchImplementation();
    QFETCH(QByteArray, Input);
    QFETCH(uint32_t, Expected);
    // The complement is applied here, as a caller would apply it, to the running value that Update
    // returns.
    QCOMPARE(~Update(0xFFFFFFFF, Input.constData(), Input.size()), Expected);
  }

  void zeroLengthReturnsInput_data() { ImplementationData(); }
  void zeroLengthReturnsInput() {
    const TUpdate Update = FetchImplementation();
    const uint8_t Byte = 0x5A;
    // The start values include 0, all ones and an arbitrary value, so passing the start through
    // unchanged cannot happen by chance.
    for (uint32_t Crc : {0x00000000u, 0xFFFFFFFFu, 0x12345678u}) {
      QCOMPARE(Update(Crc, nullptr, 0), Crc);
      // A zero length must return Crc even with a real pointer, so no byte may be read.
      QCOMPARE(Update(Crc, &Byte, 0), Crc);
    }
  }

  // Short lengths at every alignment: the folding path hands the head and
  // tail to the table loop, and the table loop works 16 bytes at a time.
  void everyLengthAndAlignment_data() { ImplementationData(); }
  void everyLengthAndAlignment() {
    const TUpdate Update = FetchImplementation();
    // 400 bytes hold the largest offset, 15, plus the longest length, 300.
    const std::vector<uint8_t> Bytes = RandomBytes(400, 1);
    for (size_t Offset = 0; Offset < 16; ++Offset)
      for (size_t Len = 0; Len <= 300; ++Len) {
        const uint8_t* Data = Bytes.data() + Offset;
        // The start value changes with Len, so starts other than 0xFFFFFFFF are compared as well.
        // Len 0 starts from 0.
        const uint32_t Start = static_cast<uint32_t>(Len * 0x9E3779B9u);
        // QFAIL is called only on a mismatch, so the 16 × 301 cases do not each record a
        // comparison.
        if (Update(Start, Data, Len) != ReferenceCRC(Start, Data, Len))
          QFAIL(qPrintable(QStringLiteral("offset %1, length %2").arg(Offset).arg(Len)));
      }
  }

  // Lengths around the 16- and 64-byte fold blocks and the program's piece
  // size, and a large buffer, each at an odd address too.
  void blockEdges_data() {
    QTest::addColumn<TUpdate>("Update");
    QTest::addColumn<int>("Len");
    // The lengths lie around 1024, around 65536 and above 1 MiB. Odd lengths such as 1023 and
    // 65537 leave tails for the table loop.
    const int Lengths[] = {1008, 1023, 1024, 1025, 1040, 4095, 65535, 65536, 65537, 65536 + 63, (1 << 20) + 7};
    AddImplementationRows([&](const char* Implementation, TUpdate Update) {
      for (int Len : Lengths) QTest::addRow("%s: %d", Implementation, Len) << Update << Len;
    });
  }
  void blockEdges() {
    const TUpdate Update = FetchImplementation();
    QFETCH(int, Len);
    // Three extra bytes leave room for the start at offset 3.
    const std::vector<uint8_t> Bytes = RandomBytes(size_t(Len) + 3, uint32_t(Len));
    // Offset 3 makes the data start at an address that is not aligned.
    for (size_t Offset : {0, 3}) {
      const uint8_t* Data = Bytes.data() + Offset;
      QCOMPARE(Update(0xFFFFFFFF, Data, Len), ReferenceCRC(0xFFFFFFFF, Data, Len));
    }
  }

  // The running value carries everything: a buffer fed whole or in pieces,
  // split at any byte, gives the same CRC.
  void splitAnywhere_data() { ImplementationData(); }
  void splitAnywhere() {
    const TUpdate Update = FetchImplementation();
    const std::vector<uint8_t> Bytes = RandomBytes(300, 2);
    // The expected value comes from the reference, not from the function under test.
    const uint32_t Whole = ReferenceCRC(0xFFFFFFFF, Bytes.data(), Bytes.size());
    // Splits run from 0 to the full size inclusive, so an empty head and an empty tail are both
    // tried.
    for (size_t Split = 0; Split <= Bytes.size(); ++Split) {
      const uint32_t Head = Update(0xFFFFFFFF, Bytes.data(), Split);
      if (Update(Head, Bytes.data() + Split, Bytes.size() - Split) != Whole)
        QFAIL(qPrintable(QStringLiteral("split at %1").arg(Split)));
    }

    // 3 MiB are fed in pieces of 0 to 70000 bytes. Zero-length pieces are included, and a piece
    // may cross any block edge.
    const std::vector<uint8_t> Large = RandomBytes(3 << 20, 3);
    std::mt19937 Generator(4);
    std::uniform_int_distribution<size_t> PieceLen(0, 70000);
    uint32_t Crc = 0xFFFFFFFF;
    for (size_t Done = 0; Done < Large.size();) {
      // The last piece is cut to what remains, so Done ends exactly at Large.size().
      const size_t Piece = std::min(PieceLen(Generator), Large.size() - Done);
      Crc = Update(Crc, Large.data() + Done, Piece);
      Done += Piece;
    }
    // The running value after all the pieces must equal the CRC of the whole buffer.
    QCOMPARE(Crc, ReferenceCRC(0xFFFFFFFF, Large.data(), Large.size()));
  }
};

QTEST_APPLESS_MAIN(TestCRC32)
#include "tst_crc32.moc"
