#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "checklist.h"
#include "signature.h"

// A checksum file read a batch of lines at a time, for a check that holds
// one batch of entries and not the whole list: the file is read once through
// first, for its signature (a detached one is fed to gpg as it is read) and
// to learn whether its lines can be taken apart at all; then again batch by
// batch from the same open file, each piece compared with what the first
// read saw, so that lines count only from the bytes whose signature was
// checked. The first read keeps a digest of each 64 KiB for the batches,
// and a 64-bit hash of each listed path only until it knows that no file is
// listed twice.
//
// Taken apart only when no line hangs on another: a plain UTF-8 text of a
// regular file (a UTF-8 BOM goes), not clear-signed (no PGP armour at all),
// with no field of PowerShell's Format-List blocks, naming no file twice
// (a file's lines are judged together, and a conflict among them fails it)
// and listing at least one file. Any other file is left to ReadChecklist
// (Batched false): its lines are only right when read whole.
class TChecklistReader {
 public:
  // Reads ChecksumFileName through; listed names are found from Folder.
  // Blocks for the signature check (at most its time limit); Cancelled stops
  // it.
  TChecklistReader(const QString& ChecksumFileName, const QString& Folder,
                   const std::atomic<bool>* Cancelled = nullptr);
  ~TChecklistReader();
  TChecklistReader(const TChecklistReader&) = delete;
  TChecklistReader& operator=(const TChecklistReader&) = delete;

  bool Batched() const { return FBatched; }
  // Once Batched: as CheckChecksumFile gives it for the same bytes.
  const TSignature& Signature() const { return FSignature; }
  // The lines that name a file, in all.
  size_t EntryCount() const { return FEntryCount; }

  struct TBatch {
    // Its lines' entries, as ReadChecklistText reads them.
    std::vector<TChecklistEntry> Entries;
    QString Text;                   // its lines, the line feeds between them
    qsizetype FirstLineNumber = 1;  // in the file, of Text's first line
    size_t EntriesBefore = 0;       // in the batches before it
  };
  // The next MaxLines lines (fewer at the end). False at the end, once
  // Cancelled is set, or when the file can no longer be read as it was first read:
  // then Error says why.
  bool Next(TBatch& Batch, qsizetype MaxLines, const std::atomic<bool>* Cancelled = nullptr);
  bool AtEnd() const { return FAtEnd; }
  // Why the batches stopped before the end; empty otherwise.
  const QString& Error() const { return FError; }

 private:
  using TPieceDigest = std::array<uint8_t, 32>;
  void ReadThrough(const std::atomic<bool>* Cancelled);
  bool ReadPiece(int64_t Offset, QByteArray& Piece, QString& Error) const;

  const QString FFileName;
  const QString FFolder;
  int FHandle = -1;
  bool FBatched = false;
  TSignature FSignature;
  size_t FEntryCount = 0;
  std::vector<TPieceDigest> FPieces;  // of each piece, in order
  int64_t FSize = 0;                  // the bytes the first read saw
  // Where the batches are: the next piece, and the part of a line before it.
  size_t FNextPiece = 0;
  QByteArray FPartLine;
  qsizetype FNextLineNumber = 1;
  size_t FEntriesBefore = 0;
  bool FAtEnd = false;
  QString FError;
};
