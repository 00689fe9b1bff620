#include "piecering.h"

#include <algorithm>

TPieceRing::TPieceRing(size_t Pieces, size_t PieceSize, std::vector<TConsumer> Consumers)
    : FPieces(Consumers.empty() ? 1 : std::max<size_t>(Pieces, 1)),
      FBatch(std::max<int64_t>(static_cast<int64_t>(FPieces) / 4, 1)),
      FPieceSize(PieceSize),
      FBuffers(std::make_unique_for_overwrite<unsigned char[]>(FPieces * PieceSize)),
      FLengths(FPieces),
      FConsumers(std::move(Consumers)),
      FTaken(FConsumers.size()) {
  FThreads.reserve(FConsumers.size());
  for (size_t I = 0; I < FConsumers.size(); ++I)
    FThreads.emplace_back([this, I](std::stop_token Stop) { Consume(Stop, I); });
}

TPieceRing::~TPieceRing() {
  // All at once, so that no consumer goes on while another is joined.
  for (std::jthread& Thread : FThreads) Thread.request_stop();
}

void TPieceRing::Consume(std::stop_token Stop, size_t Index) {
  for (int64_t Piece = 0;; ++Piece) {
    uint32_t Len = 0;
    {
      std::unique_lock Lock(FLock);
      if (FPublishedPieces <= Piece) {
        // Asleep until a batch is there (or the last pieces): one wake-up
        // per batch, not per piece.
        FTaken[Index].WakeAt = Piece + FBatch;
        FPublished.wait(Lock, Stop,
                        [&] { return FPublishedPieces >= Piece + FBatch || (FHurry && FPublishedPieces > Piece); });
        FTaken[Index].WakeAt = NoWake;
      }
      if (Stop.stop_requested()) return;
      Len = FLengths[Piece % FPieces];
    }
    try {
      FConsumers[Index](Slot(Piece), Len);
    } catch (...) {
      std::lock_guard Lock(FLock);
      if (!FFailure) FFailure = std::current_exception();
      FTakenChanged.notify_one();
      return;
    }
    std::lock_guard Lock(FLock);
    FTaken[Index].Pieces = Piece + 1;
    FTaken[Index].Bytes += Len;
    if (FReaderWaiting && SlowestPieces() >= FReaderWakeAt) FTakenChanged.notify_one();
  }
}

int64_t TPieceRing::SlowestPieces() const {
  int64_t Slowest = FPublishedPieces;
  for (const TTaken& Taken : FTaken) Slowest = std::min(Slowest, Taken.Pieces);
  return Slowest;
}

void TPieceRing::WaitForReader(std::unique_lock<std::mutex>& Lock, std::chrono::milliseconds Timeout, int64_t Pieces) {
  FReaderWakeAt = Pieces;
  FReaderWaiting = true;
  FTakenChanged.wait_for(Lock, Timeout, [&] { return FFailure || SlowestPieces() >= FReaderWakeAt; });
  FReaderWaiting = false;
}

void TPieceRing::RethrowFailure() const {
  if (FFailure) std::rethrow_exception(FFailure);
}

unsigned char* TPieceRing::NextBuffer(std::chrono::milliseconds Timeout) {
  if (FThreads.empty()) return FBuffers.get();
  std::unique_lock Lock(FLock);
  const auto HasRoom = [&] { return FPublishedPieces - SlowestPieces() < static_cast<int64_t>(FPieces); };
  // A full ring waits for a batch of room, not for a single piece.
  if (!FFailure && !HasRoom()) WaitForReader(Lock, Timeout, FPublishedPieces - static_cast<int64_t>(FPieces) + FBatch);
  RethrowFailure();
  return HasRoom() ? Slot(FPublishedPieces) : nullptr;
}

void TPieceRing::Publish(uint32_t Len) {
  if (FThreads.empty()) {
    ++FPublishedPieces;
    FPublishedBytes += Len;
    return;
  }
  std::lock_guard Lock(FLock);
  FLengths[FPublishedPieces % FPieces] = Len;
  ++FPublishedPieces;
  FPublishedBytes += Len;
  FHurry = false;
  if (std::any_of(FTaken.begin(), FTaken.end(), [&](const TTaken& Taken) { return Taken.WakeAt <= FPublishedPieces; }))
    FPublished.notify_all();
}

bool TPieceRing::WaitTaken(std::chrono::milliseconds Timeout) {
  if (FThreads.empty()) return true;
  std::unique_lock Lock(FLock);
  // No piece follows: the consumers take what is left without waiting for a batch.
  if (!FHurry) {
    FHurry = true;
    FPublished.notify_all();
  }
  if (!FFailure && SlowestPieces() < FPublishedPieces) WaitForReader(Lock, Timeout, FPublishedPieces);
  RethrowFailure();
  return SlowestPieces() == FPublishedPieces;
}

int64_t TPieceRing::TakenBytes() {
  if (FThreads.empty()) return FPublishedBytes;
  std::lock_guard Lock(FLock);
  int64_t Slowest = FPublishedBytes;
  for (const TTaken& Taken : FTaken) Slowest = std::min(Slowest, Taken.Bytes);
  return Slowest;
}
