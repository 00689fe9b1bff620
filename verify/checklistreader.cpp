/*
 * Reads a checksum file in two passes so its lines can be handed out in batches without keeping
 * its text. The constructor opens only a regular file and reads it through in 64 KiB pieces,
 * keeping each piece's BLAKE3 digest, feeding any detached signature check, and checking that
 * every line is UTF-8 that reads alone and that no two listed names hash to the same path. Only
 * such a file is batched; otherwise its piece digests are dropped and Next gives nothing. Next
 * rereads the pieces in order, compares each with its digest and finally checks that nothing
 * follows, so a file changed in between sets FError instead of giving lines the first pass did not
 * see. Each batch is parsed by ReadChecklistText, carrying its first line number and the count of
 * entries given before it.
 */
#include "checklistreader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "checksumengine.h"
#include "expected.h"

namespace {

// Every piece but the last is this long, since ReadPiece fills it until end of file; Next finds
// piece N at N * PieceSize. A 153600-byte file gives pieces of 65536, 65536 and 22528 bytes.
constexpr int64_t PieceSize = 64 << 10;

QString SystemText(int Error) { return QString::fromLocal8Bit(std::strerror(Error)); }

bool IsCancelled(const std::atomic<bool>* Cancelled) { return Cancelled && Cancelled->load(std::memory_order_relaxed); }

// The piece's BLAKE3 digest in 32 bytes, zero-filled past a shorter digest, so Next can tell a
// reread piece from the one first read.
std::array<uint8_t, 32> DigestOf(const QByteArray& Piece) {
  const std::unique_ptr<TChecksumEngine> Engine = MakeChecksumEngine(ckBLAKE3);
  Engine->Update(reinterpret_cast<const uint8_t*>(Piece.constData()), size_t(Piece.size()));
  const TDigestBytes Digest = Engine->Final();
  std::array<uint8_t, 32> Bytes{};
  std::memcpy(Bytes.data(), Digest.Data(), std::min<size_t>(Digest.Size, Bytes.size()));
  return Bytes;
}

// Takes the whole lines from Pending, calling Line for each until it says
// no more; what is left stays for the next piece.
template <typename TLine>
bool TakeLines(QByteArray& Pending, TLine&& Line) {
  qsizetype At = 0;
  bool Going = true;
  while (Going) {
    const qsizetype End = Pending.indexOf('\n', At);
    if (End < 0) break;
    Going = Line(QByteArrayView(Pending).sliced(At, End - At));
    // The line is consumed even when Line stops, so it counts as taken and is not kept in Pending.
    At = End + 1;
  }
  Pending.remove(0, At);
  return Going;
}

// A line that only reads right with the lines around it: PGP armour, or a
// field of a Format-List block ("Hash      : ..."), which the lines after it
// may continue.
bool HangsOnOthers(QStringView Line) {
  if (Line.contains(QLatin1String("-----BEGIN PGP")) || Line.contains(QLatin1String("-----END PGP"))) return true;
  // A field's key must end within the first 32 characters; a colon first (Colon 0) or none at all
  // is no field.
  const qsizetype Colon = Line.left(32).indexOf(u':');
  if (Colon <= 0) return false;
  const QStringView Key = Line.left(Colon).trimmed();
  for (const char* Field : {"Algorithm", "Hash", "Path"})
    if (Key.compare(QLatin1String(Field), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Abandons a signature check once Cancelled is set, for as long as it lives.
class TCancelWatch {
 public:
  TCancelWatch(const std::atomic<bool>* Cancelled, TDownloadSignatureCheck& Check) {
    // Without Cancelled no thread starts, and the destructor has nothing to join.
    if (!Cancelled) return;
    FThread = std::thread([this, Cancelled, &Check] {
      std::unique_lock Lock(FMutex);
      while (!FDone) {
        if (Cancelled->load(std::memory_order_relaxed)) {
          Check.Abandon();
          return;
        }
        // Polls every 20 ms; the destructor's notify wakes it at once to see FDone.
        FChanged.wait_for(Lock, std::chrono::milliseconds(20));
      }
    });
  }
  ~TCancelWatch() {
    if (!FThread.joinable()) return;
    {
      const std::lock_guard Lock(FMutex);
      FDone = true;
    }
    FChanged.notify_all();
    FThread.join();
  }

 private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  bool FDone = false;
  std::thread FThread;
};

}  // namespace

TChecklistReader::TChecklistReader(const QString& ChecksumFileName, const QString& Folder,
                                   const std::atomic<bool>* Cancelled)
    : FFileName(ChecksumFileName), FFolder(Folder) {
  // O_NONBLOCK: a FIFO of that name does not wait for a writer here.
  FHandle = ::open(QFile::encodeName(ChecksumFileName).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  // A file that cannot be opened, or is not a regular file, is left unread: no count and no
  // batches.
  if (FHandle < 0) return;
  struct stat Status;
  if (::fstat(FHandle, &Status) != 0 || !S_ISREG(Status.st_mode)) return;
  ReadThrough(Cancelled);
  // The digests serve only to reread in batches.
  if (!FBatched) FPieces.clear();
}

TChecklistReader::~TChecklistReader() {
  if (FHandle >= 0) ::close(FHandle);
}

// Fills Piece with up to PieceSize bytes at Offset, retrying on EINTR and on short reads; it is
// shorter only at end of file and empty past it. On failure Error gets the system's text.
bool TChecklistReader::ReadPiece(int64_t Offset, QByteArray& Piece, QString& Error) const {
  Piece.resize(PieceSize);
  qsizetype Got = 0;
  while (Got < Piece.size()) {
    const ssize_t Length = ::pread(FHandle, Piece.data() + Got, size_t(Piece.size() - Got), off_t(Offset + Got));
    if (Length < 0 && errno == EINTR) continue;
    if (Length < 0) {
      Error = SystemText(errno);
      return false;
    }
    if (Length == 0) break;
    Got += Length;
  }
  Piece.truncate(Got);
  return true;
}

void TChecklistReader::ReadThrough(const std::atomic<bool>* Cancelled) {
  TDownloadSignatureCheck Check;
  const QString Detached = SignatureBesideChecksumFile(FFileName);
  if (!Detached.isEmpty()) Check.Begin(FFileName, Detached);
  // Declared after Check so it is destroyed first: its thread holds a reference to Check.
  const TCancelWatch Watch(Detached.isEmpty() ? nullptr : Cancelled, Check);

  std::vector<size_t> Paths;
  bool Plain = true;
  qsizetype Number = 0;
  const auto Line = [&](QByteArrayView Bytes) {
    // A UTF-8 byte order mark before the first line is dropped.
    if (++Number == 1 && Bytes.startsWith("\xEF\xBB\xBF")) Bytes = Bytes.sliced(3);
    // The assignment's value, false, stops TakeLines and so the whole read: a line with NUL, not
    // UTF-8, or needing its neighbours ends it before FEntryCount or FBatched is set.
    if (Bytes.contains('\0') || !Bytes.isValidUtf8()) return Plain = false;
    const QString Text = QString::fromUtf8(Bytes);
    if (HangsOnOthers(Text)) return Plain = false;
    // Whether a line names a file does not hang on the checksum file's name.
    ForEachChecksumLine(Text, QString(), [&](TExpectedChecksum&& Checksum) {
      // Only a hash of each path is kept, enough to find a name listed twice without holding every
      // name.
      if (!Checksum.ListedName.isEmpty()) Paths.push_back(qHash(ListedFilePath(FFolder, Checksum.ListedName)));
      return true;
    });
    return true;
  };
  QByteArray Piece, Pending;
  QString Error;
  for (;;) {
    // Cancelling or a read error ends the read before FEntryCount or FBatched is set.
    if (IsCancelled(Cancelled) || !ReadPiece(FSize, Piece, Error)) return;
    if (Piece.isEmpty()) break;
    // FSize is the offset of the next piece, and after the loop the file's size.
    FSize += Piece.size();
    FPieces.push_back(DigestOf(Piece));
    Check.Update(Piece);
    Pending += Piece;
    if (!TakeLines(Pending, Line)) return;
  }
  // The last line need not end in a line break.
  if (!Pending.isEmpty() && !Line(Pending)) return;
  Pending = QByteArray();
  if (Paths.empty() || IsCancelled(Cancelled)) return;
  std::sort(Paths.begin(), Paths.end());
  // Two names whose paths hash alike, such as one file listed twice, end the read here, uncounted.
  if (std::adjacent_find(Paths.begin(), Paths.end()) != Paths.end()) return;
  FEntryCount = Paths.size();
  std::vector<size_t>().swap(Paths);
  if (Detached.isEmpty()) {
    FSignature.State = ssNotSigned;
    FSignature.SignedName = QFileInfo(FFileName).fileName();
  } else {
    FSignature = Check.Finish();
  }
  // A cancel that came during the signature check also leaves batches off.
  FBatched = Plain && !IsCancelled(Cancelled);
}

bool TChecklistReader::Next(TBatch& Batch, qsizetype MaxLines, const std::atomic<bool>* Cancelled) {
  Batch = TBatch();
  // Nothing follows the end, an error, or a reader that did not read through.
  if (!FBatched || FAtEnd || !FError.isEmpty() || IsCancelled(Cancelled)) return false;
  Batch.FirstLineNumber = FNextLineNumber;
  Batch.EntriesBefore = FEntriesBefore;
  qsizetype Lines = 0;
  const auto Line = [&](QByteArrayView Bytes) {
    // Line numbers run on across batches, so only the file's first line has its byte order mark
    // dropped.
    if (FNextLineNumber++ == 1 && Bytes.startsWith("\xEF\xBB\xBF")) Bytes = Bytes.sliced(3);
    if (Lines++ > 0) Batch.Text += u'\n';
    Batch.Text += QString::fromUtf8(Bytes);
    // Stops at MaxLines lines; the rest of FPartLine waits for the next call.
    return Lines < MaxLines;
  };
  QByteArray Piece;
  while (Lines < MaxLines) {
    // Whole lines of what was read before come first.
    if (!TakeLines(FPartLine, Line)) break;
    if (FNextPiece == FPieces.size()) {
      // Past the last piece the first read saw, nothing more may follow.
      QString Error;
      // A read at the first pass's size must give nothing: bytes there mean the file grew.
      if (!ReadPiece(FSize, Piece, Error) || !Piece.isEmpty()) {
        FError = Error.isEmpty() ? QCoreApplication::translate("Checklist", "it changed while it was read") : Error;
        return false;
      }
      if (!FPartLine.isEmpty()) Line(FPartLine);
      FPartLine = QByteArray();
      FAtEnd = true;
      break;
    }
    QString Error;
    const int64_t Offset = int64_t(FNextPiece) * PieceSize;
    // Each piece must come back with the first pass's length and digest; for the 153600-byte file,
    // piece 2 must be 22528 bytes.
    if (!ReadPiece(Offset, Piece, Error) || Piece.size() != std::min(PieceSize, FSize - Offset) ||
        DigestOf(Piece) != FPieces[FNextPiece]) {
      FError = Error.isEmpty() ? QCoreApplication::translate("Checklist", "it changed while it was read") : Error;
      return false;
    }
    ++FNextPiece;
    FPartLine += Piece;
  }
  // The batch is parsed alone, numbered from its own first line, so the lines it cannot read keep
  // the file's numbers.
  TChecklist List;
  List.FileName = FFileName;
  List.Folder = FFolder;
  List.FirstLineNumber = Batch.FirstLineNumber;
  ReadChecklistText(Batch.Text, List, Cancelled);
  if (IsCancelled(Cancelled)) return false;
  Batch.Entries = std::move(List.Entries);
  // The next batch's EntriesBefore counts every entry given so far.
  FEntriesBefore += Batch.Entries.size();
  return true;
}
