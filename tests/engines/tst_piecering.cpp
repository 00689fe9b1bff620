#include <QTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "piecering.h"

using namespace std::chrono_literals;

namespace {

constexpr size_t PieceSize = 256;

// Piece N holds the byte N in every place and is N % PieceSize + 1 bytes long.
uint32_t Fill(unsigned char* Buffer, int Piece) {
  const uint32_t Len = Piece % PieceSize + 1;
  std::fill(Buffer, Buffer + Len, static_cast<unsigned char>(Piece));
  return Len;
}

// What one consumer saw: for each piece, whether it was whole and its length.
struct TSeen {
  std::vector<uint32_t> Lengths;
  bool Intact = true;
  TPieceRing::TConsumer Consumer(std::chrono::microseconds Delay = {}) {
    return [this, Delay](const unsigned char* Data, uint32_t Len) {
      const auto Piece = static_cast<unsigned char>(Lengths.size());
      std::this_thread::sleep_for(Delay);
      for (uint32_t I = 0; I < Len; ++I) Intact = Intact && Data[I] == Piece;
      Lengths.push_back(Len);
    };
  }
};

unsigned char* WaitForBuffer(TPieceRing& Ring) {
  while (true)
    if (unsigned char* Buffer = Ring.NextBuffer(10ms)) return Buffer;
}

}  // namespace

class TestPieceRing : public QObject {
  Q_OBJECT

 private slots:
  // A slow consumer holds the reader back instead of seeing pieces
  // overwritten, and the fast ones, woken by the batch, do not stall it;
  // every consumer takes every piece, whole and in order. The smallest rings
  // hand over every piece on its own, where a lost wake-up would hang.
  void everyConsumerTakesEveryPieceInOrder_data() {
    QTest::addColumn<int>("Pieces");
    QTest::addColumn<int>("Count");
    QTest::newRow("16 pieces") << 16 << 300;
    QTest::newRow("3 pieces") << 3 << 2000;
    QTest::newRow("2 pieces") << 2 << 2000;
  }
  void everyConsumerTakesEveryPieceInOrder() {
    QFETCH(int, Pieces);
    QFETCH(int, Count);
    TSeen Fast, Slow, Other;
    int64_t Bytes = 0;
    std::vector<uint32_t> Published;
    {
      TPieceRing Ring(size_t(Pieces), PieceSize,
                      {Fast.Consumer(), Slow.Consumer(Count > 300 ? 20us : 200us), Other.Consumer()});
      QCOMPARE(Ring.Workers(), size_t(3));
      for (int Piece = 0; Piece < Count; ++Piece) {
        const uint32_t Len = Fill(WaitForBuffer(Ring), Piece);
        Ring.Publish(Len);
        Published.push_back(Len);
        Bytes += Len;
        QVERIFY(Ring.TakenBytes() <= Bytes);
      }
      while (!Ring.WaitTaken(10ms)) {
      }
      QCOMPARE(Ring.TakenBytes(), Bytes);
    }
    for (const TSeen* Seen : {&Fast, &Slow, &Other}) {
      QVERIFY(Seen->Intact);
      QVERIFY(Seen->Lengths == Published);
    }
  }

  // The reader's calls come back after their time when a consumer is stuck.
  void stuckConsumerTimesOut() {
    std::atomic<bool> Release = false;
    TPieceRing Ring(2, PieceSize, {[&](const unsigned char*, uint32_t) {
                      while (!Release) std::this_thread::sleep_for(1ms);
                    }});
    for (int Piece = 0; Piece < 2; ++Piece) Ring.Publish(Fill(WaitForBuffer(Ring), Piece));
    QVERIFY(Ring.NextBuffer(20ms) == nullptr);
    QVERIFY(!Ring.WaitTaken(20ms));
    QCOMPARE(Ring.TakenBytes(), 0);
    Release = true;
    QVERIFY(WaitForBuffer(Ring) != nullptr);
    while (!Ring.WaitTaken(10ms)) {
    }
    QCOMPARE(Ring.TakenBytes(), 3);
  }

  // A consumer's exception reaches the reader, however it waits; the others
  // are stopped and joined with the ring.
  void consumerFailureReachesTheReader() {
    for (const bool WhileDraining : {false, true}) {
      TSeen Other;
      TPieceRing Ring(4, PieceSize, {Other.Consumer(), [&](const unsigned char*, uint32_t Len) {
                                       if (Len == 6) throw std::runtime_error("piece 5 failed");
                                     }});
      QString Error;
      try {
        for (int Piece = 0; Piece < (WhileDraining ? 6 : 1000); ++Piece) Ring.Publish(Fill(WaitForBuffer(Ring), Piece));
        while (!Ring.WaitTaken(10ms)) {
        }
      } catch (const std::runtime_error& E) {
        Error = E.what();
      }
      QCOMPARE(Error, "piece 5 failed");
    }
  }

  // Destroying the ring stops a consumer after the piece it is on, not after
  // every piece the ring still holds.
  void destructionStopsAfterTheCurrentPiece() {
    std::atomic<int> Started = 0, Taken = 0;
    {
      TPieceRing Ring(8, PieceSize, {[&](const unsigned char*, uint32_t) {
                        ++Started;
                        std::this_thread::sleep_for(50ms);
                        ++Taken;
                      }});
      for (int Piece = 0; Piece < 8; ++Piece) Ring.Publish(Fill(WaitForBuffer(Ring), Piece));
      while (Started == 0) std::this_thread::sleep_for(1ms);
    }
    QCOMPARE(Taken.load(), 1);
  }

  // Without consumers there is one buffer and no thread: every byte
  // published counts as taken.
  void withoutConsumers() {
    TPieceRing Ring(16, PieceSize, {});
    QCOMPARE(Ring.Workers(), size_t(0));
    unsigned char* First = Ring.NextBuffer(0ms);
    for (int Piece = 0; Piece < 5; ++Piece) {
      QCOMPARE(Ring.NextBuffer(0ms), First);
      Ring.Publish(Fill(First, Piece));
    }
    QVERIFY(Ring.WaitTaken(0ms));
    QCOMPARE(Ring.TakenBytes(), 15);
  }
};

QTEST_APPLESS_MAIN(TestPieceRing)
#include "tst_piecering.moc"
