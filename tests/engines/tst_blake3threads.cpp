// BLAKE3 engines started on several threads at once, before any hash in the
// process: the first use must not race (ThreadSanitizer runs this).

#include <QTest>
#include <array>
#include <latch>
#include <thread>
#include <vector>

#include "blake3engine.h"

class TestBlake3Threads : public QObject {
  Q_OBJECT

 private slots:
  void firstUseOnManyThreads() {
    constexpr int Threads = 4;
    // More than a chunk, so that every thread reaches the SIMD dispatch.
    std::vector<uint8_t> Data(64 * 1024 + 3);
    for (size_t I = 0; I < Data.size(); ++I) Data[I] = uint8_t(I * 131 + 7);
    std::array<TBlake3::TBytes, Threads> Digests{};
    std::latch Together(Threads);
    std::vector<std::thread> Hashing;
    for (int T = 0; T < Threads; ++T)
      Hashing.emplace_back([&, T] {
        Together.arrive_and_wait();
        TBlake3 Hasher;
        Hasher.Update(Data.data(), Data.size());
        Digests[size_t(T)] = Hasher.Final();
      });
    for (std::thread& Thread : Hashing) Thread.join();
    TBlake3 Alone;
    Alone.Update(Data.data(), Data.size());
    for (const TBlake3::TBytes& Digest : Digests) QVERIFY(Digest == Alone.Final());
  }
};

QTEST_GUILESS_MAIN(TestBlake3Threads)
#include "tst_blake3threads.moc"
