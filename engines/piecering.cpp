#include "piecering.h"

#include <algorithm>

TPieceRing::TPieceRing(size_t Pieces, size_t PieceSize, std::vector<TConsumer> Consumers)
    : FPieces(Consumers.empty() ? 1 : std::max<size_t>(Pieces, 1)),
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
      ++FConsumersWaiting;
      const bool Ready = FPublished.wait(Lock, Stop, [&] { return FPublishedPieces > Piece; });
      --FConsumersWaiting;
      if (!Ready || Stop.stop_requested()) return;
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
    if (FReaderWaiting) FTakenChanged.notify_one();
  }
}

int64_t TPieceRing::SlowestPieces() const {
  int64_t Slowest = FPublishedPieces;
  for (const TTaken& Taken : FTaken) Slowest = std::min(Slowest, Taken.Pieces);
  return Slowest;
}

void TPieceRing::RethrowFailure() const {
  if (FFailure) std::rethrow_exception(FFailure);
}

unsigned char* TPieceRing::NextBuffer(std::chrono::milliseconds Timeout) {
  if (FThreads.empty()) return FBuffers.get();
  std::unique_lock Lock(FLock);
  const auto HasRoom = [&] { return FFailure || FPublishedPieces - SlowestPieces() < static_cast<int64_t>(FPieces); };
  if (!HasRoom()) {
    FReaderWaiting = true;
    FTakenChanged.wait_for(Lock, Timeout, HasRoom);
    FReaderWaiting = false;
  }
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
  if (FConsumersWaiting > 0) FPublished.notify_all();
}

bool TPieceRing::WaitTaken(std::chrono::milliseconds Timeout) {
  if (FThreads.empty()) return true;
  std::unique_lock Lock(FLock);
  const auto AllTaken = [&] { return FFailure || SlowestPieces() == FPublishedPieces; };
  if (!AllTaken()) {
    FReaderWaiting = true;
    FTakenChanged.wait_for(Lock, Timeout, AllTaken);
    FReaderWaiting = false;
  }
  RethrowFailure();
  return AllTaken();
}

int64_t TPieceRing::TakenBytes() {
  if (FThreads.empty()) return FPublishedBytes;
  std::lock_guard Lock(FLock);
  int64_t Slowest = FPublishedBytes;
  for (const TTaken& Taken : FTaken) Slowest = std::min(Slowest, Taken.Bytes);
  return Slowest;
}
