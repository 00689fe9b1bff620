#pragma once

#include <chrono>
#include <condition_variable>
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
  int64_t TakenBytes();

 private:
  static constexpr int64_t NoWake = INT64_MAX;
  struct TTaken {
    int64_t Pieces = 0;
    int64_t Bytes = 0;
    int64_t WakeAt = NoWake;  // published pieces that wake this consumer
  };

  void Consume(std::stop_token Stop, size_t Index);
  // Waits up to Timeout until every consumer has taken Pieces pieces, or one failed.
  void WaitForReader(std::unique_lock<std::mutex>& Lock, std::chrono::milliseconds Timeout, int64_t Pieces);
  int64_t SlowestPieces() const;
  unsigned char* Slot(int64_t Piece) const { return FBuffers.get() + (Piece % FPieces) * FPieceSize; }
  void RethrowFailure() const;

  const size_t FPieces;
  const int64_t FBatch;  // pieces a sleeping side waits for before it is woken
  const size_t FPieceSize;
  const std::unique_ptr<unsigned char[]> FBuffers;
  std::vector<uint32_t> FLengths;
  const std::vector<TConsumer> FConsumers;

  // Everything below is guarded by FLock; the buffers are handed over by the
  // counts: a slot is the reader's until it is published, then the
  // consumers' until every one has taken it.
  std::mutex FLock;
  std::condition_variable_any FPublished;  // consumers wait here for a piece
  std::condition_variable FTakenChanged;   // the reader waits here for room or the end
  int64_t FPublishedPieces = 0;
  int64_t FPublishedBytes = 0;
  std::vector<TTaken> FTaken;
  bool FHurry = false;  // no piece follows: take what there is
  bool FReaderWaiting = false;
  int64_t FReaderWakeAt = 0;  // pieces every consumer has taken that wake it
  std::exception_ptr FFailure;

  // Last, so that the threads are joined before anything they use goes.
  std::vector<std::jthread> FThreads;
};
