#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

// A fixed ring of piece buffers: one reader fills them in order, and every
// consumer takes every piece, in order, on a worker thread of its own. The
// reader stays at most one ring ahead of the slowest consumer. Without
// consumers no thread is started and the ring is a single buffer.
//
// The reader's calls wait no longer than the time they are given, so that
// its thread can handle its own events in between. A consumer that throws
// stops; its exception reaches the reader through those calls.
//
// Pieces change hands through counters alone; a side sleeps only when it
// has nothing to do, and is woken for a batch of pieces, not for each one.
class TPieceRing {
 public:
  using TConsumer = std::function<void(const unsigned char* Data, uint32_t Len)>;

  TPieceRing(size_t Pieces, size_t PieceSize, std::vector<TConsumer> Consumers);
  // Stops every consumer after the piece it is on and joins it.
  ~TPieceRing();
  TPieceRing(const TPieceRing&) = delete;
  TPieceRing& operator=(const TPieceRing&) = delete;

  size_t Workers() const { return FThreads.size(); }

  // The buffer for the next piece, or null when none came free within
  // Timeout. Rethrows the exception of a consumer that failed.
  unsigned char* NextBuffer(std::chrono::milliseconds Timeout);
  // Hands the first Len bytes of the buffer NextBuffer gave to every consumer.
  void Publish(uint32_t Len);
  // True once every consumer has taken every piece published; waits up to
  // Timeout for that. Rethrows the exception of a consumer that failed.
  bool WaitTaken(std::chrono::milliseconds Timeout);
  // The bytes that every consumer has taken (all published bytes when there
  // is no consumer).
  int64_t TakenBytes() const;

 private:
  static constexpr int64_t NoWake = INT64_MAX;
  // A sleeping side announces what wakes it, then sleeps on its word; the
  // side that brings that about bumps the word and wakes it. A cache line
  // each: a consumer writes its counts after every piece, which would
  // otherwise slow down every other thread that reads a neighbour's.
  struct alignas(64) TTaken {
    std::atomic<int64_t> Pieces = 0;
    std::atomic<int64_t> Bytes = 0;
    std::atomic<int64_t> WakeAt = NoWake;  // published pieces that wake this consumer
    std::atomic<uint32_t> Wake = 0;
  };

  void Consume(std::stop_token Stop, size_t Index);
  // Until consumer Index may take Piece (true), or it is told to stop.
  bool AwaitPiece(const std::stop_token& Stop, size_t Index, int64_t Piece, int64_t& Available);
  // Waits up to Timeout until every consumer has taken Pieces pieces, or one failed.
  void AwaitConsumers(std::chrono::milliseconds Timeout, int64_t Pieces);
  void WakeReaderIfDue(int64_t Taken);
  void WakeConsumer(TTaken& Taken);
  int64_t SlowestPieces() const;
  unsigned char* Slot(int64_t Piece) const { return FBuffers.get() + (Piece % FPieces) * FPieceSize; }
  void RethrowFailure();

  const size_t FPieces;
  // Pieces a sleeping side waits for before it is woken: half the ring, so
  // that the slowest consumer still holds half a ring while the reader refills.
  const int64_t FBatch;
  const size_t FPieceSize;
  const std::unique_ptr<unsigned char[]> FBuffers;
  // A slot's length is written before its piece is published.
  std::vector<uint32_t> FLengths;
  const std::vector<TConsumer> FConsumers;
  std::unique_ptr<TTaken[]> FTaken;

  // The buffers are handed over by the counts: a slot is the reader's until
  // it is published, then the consumers' until every one has taken it.
  alignas(64) std::atomic<int64_t> FPublishedPieces = 0;
  int64_t FPublishedBytes = 0;                              // the reader's own
  std::atomic<bool> FHurry = false;                         // no piece follows: take what there is
  alignas(64) std::atomic<int64_t> FReaderWakeAt = NoWake;  // pieces every consumer has taken that wake it
  std::atomic<uint32_t> FReaderWake = 0;
  std::atomic<bool> FFailed = false;
  std::mutex FFailureLock;
  std::exception_ptr FFailure;  // guarded by FFailureLock

  // Last, so that the threads are joined before anything they use goes.
  std::vector<std::jthread> FThreads;
};
