#include "piecering.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

namespace {

static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t) && std::atomic<uint32_t>::is_always_lock_free);

// Sleeps while Word still holds Seen, at most Timeout (none: until woken).
// The counters carry every hand-over; the word only parks the thread, so a
// wake-up that comes too early or not at all is safe, only slower.
void FutexWait(std::atomic<uint32_t>& Word, uint32_t Seen, const std::chrono::nanoseconds* Timeout = nullptr) {
  timespec Relative{};
  if (Timeout) {
    Relative.tv_sec = static_cast<time_t>(Timeout->count() / 1'000'000'000);
    Relative.tv_nsec = static_cast<long>(Timeout->count() % 1'000'000'000);
  }
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&Word), FUTEX_WAIT_PRIVATE, Seen, Timeout ? &Relative : nullptr,
          nullptr, 0);
}

void FutexWake(std::atomic<uint32_t>& Word) {
  Word.fetch_add(1);
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&Word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

}  // namespace

TPieceRing::TPieceRing(size_t Pieces, size_t PieceSize, std::vector<TConsumer> Consumers)
    : FPieces(Consumers.empty() ? 1 : std::max<size_t>(Pieces, 1)),
      FBatch(std::max<int64_t>(static_cast<int64_t>(FPieces) / 2, 1)),
      FPieceSize(PieceSize),
      FBuffers(std::make_unique_for_overwrite<unsigned char[]>(FPieces * PieceSize)),
      FLengths(FPieces),
      FConsumers(std::move(Consumers)),
      FTaken(std::make_unique<TTaken[]>(FConsumers.size())) {
  FThreads.reserve(FConsumers.size());
  for (size_t I = 0; I < FConsumers.size(); ++I)
    FThreads.emplace_back([this, I](std::stop_token Stop) { Consume(Stop, I); });
}

TPieceRing::~TPieceRing() {
  // All at once, so that no consumer goes on while another is joined.
  for (std::jthread& Thread : FThreads) Thread.request_stop();
  for (size_t I = 0; I < FThreads.size(); ++I) FutexWake(FTaken[I].Wake);
}

bool TPieceRing::AwaitPiece(const std::stop_token& Stop, size_t Index, int64_t Piece, int64_t& Available) {
  TTaken& Taken = FTaken[Index];
  while (Available <= Piece) {
    // Asleep until a batch is there (or the last pieces): one wake-up per
    // batch, not per piece. The word is read before the counts, so that
    // whatever changes them after that also wakes this sleep.
    const uint32_t Seen = Taken.Wake.load();
    Taken.WakeAt.store(Piece + FBatch);
    Available = FPublishedPieces.load();
    const bool Ready = Available >= Piece + FBatch || (FHurry.load() && Available > Piece);
    if (!Ready && !Stop.stop_requested()) FutexWait(Taken.Wake, Seen);
    Taken.WakeAt.store(NoWake);
    if (Stop.stop_requested()) return false;
    Available = FPublishedPieces.load(std::memory_order_acquire);
  }
  return !Stop.stop_requested();
}

void TPieceRing::Consume(std::stop_token Stop, size_t Index) {
  TTaken& Taken = FTaken[Index];
  int64_t Available = 0;
  int64_t Bytes = 0;
  for (int64_t Piece = 0;; ++Piece) {
    if (!AwaitPiece(Stop, Index, Piece, Available)) return;
    const uint32_t Len = FLengths[Piece % FPieces];
    try {
      FConsumers[Index](Slot(Piece), Len);
    } catch (...) {
      {
        std::lock_guard Lock(FFailureLock);
        if (!FFailure) FFailure = std::current_exception();
      }
      FFailed.store(true);
      FutexWake(FReaderWake);
      return;
    }
    Bytes += Len;
    Taken.Bytes.store(Bytes, std::memory_order_relaxed);
    // Gives the slot back; the reader's announcement is read after it.
    Taken.Pieces.store(Piece + 1);
    WakeReaderIfDue(Piece + 1);
  }
}

void TPieceRing::WakeReaderIfDue(int64_t Taken) {
  int64_t WakeAt = FReaderWakeAt.load();
  if (Taken < WakeAt || SlowestPieces() < WakeAt) return;
  // One consumer wakes it, whichever sees it due first.
  if (FReaderWakeAt.compare_exchange_strong(WakeAt, NoWake)) FutexWake(FReaderWake);
}

void TPieceRing::WakeConsumer(TTaken& Taken) {
  if (Taken.WakeAt.exchange(NoWake) != NoWake) FutexWake(Taken.Wake);
}

int64_t TPieceRing::SlowestPieces() const {
  int64_t Slowest = FPublishedPieces.load(std::memory_order_relaxed);
  for (size_t I = 0; I < FConsumers.size(); ++I) Slowest = std::min(Slowest, FTaken[I].Pieces.load());
  return Slowest;
}

void TPieceRing::AwaitConsumers(std::chrono::milliseconds Timeout, int64_t Pieces) {
  const auto Deadline = std::chrono::steady_clock::now() + Timeout;
  while (true) {
    const uint32_t Seen = FReaderWake.load();
    FReaderWakeAt.store(Pieces);
    if (FFailed.load() || SlowestPieces() >= Pieces) break;
    const std::chrono::nanoseconds Left = Deadline - std::chrono::steady_clock::now();
    if (Left.count() <= 0) break;
    FutexWait(FReaderWake, Seen, &Left);
  }
  FReaderWakeAt.store(NoWake);
}

void TPieceRing::RethrowFailure() {
  if (!FFailed.load()) return;
  std::lock_guard Lock(FFailureLock);
  std::rethrow_exception(FFailure);
}

unsigned char* TPieceRing::NextBuffer(std::chrono::milliseconds Timeout) {
  if (FThreads.empty()) return FBuffers.get();
  const int64_t Published = FPublishedPieces.load(std::memory_order_relaxed);
  const auto HasRoom = [&] { return Published - SlowestPieces() < static_cast<int64_t>(FPieces); };
  // A full ring waits for a batch of room, not for a single piece.
  if (!FFailed.load() && !HasRoom()) AwaitConsumers(Timeout, Published - static_cast<int64_t>(FPieces) + FBatch);
  RethrowFailure();
  return HasRoom() ? Slot(Published) : nullptr;
}

void TPieceRing::Publish(uint32_t Len) {
  FPublishedBytes += Len;
  const int64_t Published = FPublishedPieces.load(std::memory_order_relaxed) + 1;
  if (FThreads.empty()) {
    FPublishedPieces.store(Published, std::memory_order_relaxed);
    return;
  }
  FLengths[(Published - 1) % FPieces] = Len;
  FHurry.store(false, std::memory_order_relaxed);
  // The piece is the consumers' from here; their announcements are read after it.
  FPublishedPieces.store(Published);
  for (size_t I = 0; I < FConsumers.size(); ++I)
    if (FTaken[I].WakeAt.load() <= Published) WakeConsumer(FTaken[I]);
}

bool TPieceRing::WaitTaken(std::chrono::milliseconds Timeout) {
  if (FThreads.empty()) return true;
  const int64_t Published = FPublishedPieces.load(std::memory_order_relaxed);
  // No piece follows: the consumers take what is left without waiting for a batch.
  if (!FHurry.load(std::memory_order_relaxed)) {
    FHurry.store(true);
    for (size_t I = 0; I < FConsumers.size(); ++I)
      if (FTaken[I].WakeAt.load() != NoWake) WakeConsumer(FTaken[I]);
  }
  if (!FFailed.load() && SlowestPieces() < Published) AwaitConsumers(Timeout, Published);
  RethrowFailure();
  return SlowestPieces() == Published;
}

int64_t TPieceRing::TakenBytes() const {
  if (FThreads.empty()) return FPublishedBytes;
  int64_t Slowest = FPublishedBytes;
  for (size_t I = 0; I < FConsumers.size(); ++I)
    Slowest = std::min(Slowest, FTaken[I].Bytes.load(std::memory_order_acquire));
  return Slowest;
}
