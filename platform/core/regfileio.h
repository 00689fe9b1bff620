#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The disk side of the settings store: reading it whole, replacing it
// atomically and keeping a damaged one aside. Failures return false with a
// system text, for the caller to turn into its own error.

struct TStoreFileData {
  enum TStatus { Missing, Read, Failed } Status = Missing;
  QByteArray Data;
  uint64_t Device = 0, Inode = 0;
  int64_t ModifiedSecs = 0;  // modification time, seconds since the epoch
  bool ReadOnly = false;     // Read, and not to be written: by its mode or by our rights
  QString ErrorText;
};

TStoreFileData ReadStoreFile(const QString& FileName);

// Creates the folder and any missing folder above it, each with mode 0700.
bool EnsureFolder(const QString& Folder, QString& ErrorText);

// Replaces FileName atomically (see atomicsave.h): a new store gets mode
// 0600, a replaced one keeps its mode. FileName is never written in place: on
// any failure it is left as it was. A symbolic link is followed: its target
// is replaced, in the target's folder, and the link stays.
bool ReplaceFileAtomically(const QString& FileName, const QByteArray& Data, QString& ErrorText);

// Temporary files of a writer that died before its rename. Call only while
// holding the store's lock, so that no live writer owns one.
void RemoveStaleTempFiles(const QString& FileName);

// The name a damaged store is kept under: "<file>.damaged-<modified, local
// yyyyMMdd-HHmmss>", with "-2", "-3", ... when that is taken by another file.
QString DamagedFileName(const QString& FileName, const TStoreFileData& Damaged);

// Keeps the damaged store under DamagedFileName (a hard link, or a synced
// copy of the whole file where links are not possible); the store is
// untouched.
bool KeepDamagedFile(const QString& FileName, const TStoreFileData& Damaged, QString& KeptAs, QString& ErrorText);
