#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "exceptions.h"

class ERegistryException : public Exception {
 public:
  using Exception::Exception;
  ERegistryException(const QString& Message, const QString& Cause) : Exception(Message), FCause(Cause) {}
  // The system's reason beneath the message (a file that cannot be read, a
  // full disk): the same text for the same cause, whether a read or a save
  // met it. Empty when the message says all (a value of the wrong type).
  QString Cause() const { return FCause; }

 private:
  QString FCause;
};

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// The per-user settings store, one key at a time. Keys live in one file,
// ${XDG_CONFIG_HOME:-~/.config}/Quenlar/settings.reg; every commit replaces it
// atomically under a lock, applying only this accessor's own changes, so two
// instances never lose each other's values. Outside a transaction every write
// and delete is a commit of its own. The empty name is a key's unnamed value.
class TRegistry {
 public:
  TRegistry();
  ~TRegistry();  // cancels an open transaction, closes the key; never raises
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  // A path beginning with "\" is taken from the per-user root, else from the
  // current key. Both return success; on success the accessor is on that key.
  bool OpenKey(const QString& Path, bool CanCreate);
  bool OpenKeyReadOnly(const QString& Path);
  void CloseKey();
  QString CurrentPath() const;  // without a leading "\"

  bool ValueExists(const QString& Name) const;
  void WriteInteger(const QString& Name, int32_t Value);
  int32_t ReadInteger(const QString& Name) const;
  void WriteBool(const QString& Name, bool Value);
  bool ReadBool(const QString& Name) const;
  void WriteString(const QString& Name, const QString& Value);
  QString ReadString(const QString& Name) const;  // "" when missing
  void GetValueNames(QStringList& List) const;
  bool DeleteValue(const QString& Name);
  TRegDataType GetDataType(const QString& Name) const;  // rdUnknown when missing

  // A transaction, in the manner of SQLite's BEGIN and COMMIT. BeginUpdate
  // takes the store's lock and reads the store as it is now; from then on
  // writes and deletes are staged, and reads see them. EndUpdate commits
  // them: one replacement of the file with the store as read plus the staged
  // changes, or none when they change nothing. When the commit is refused it
  // raises "Failed to set data for '%s'" with the name of the first value
  // written or deleted in the transaction, followed by the file and the
  // reason, and leaves the file as it was.
  // CancelUpdate discards what is staged. Transactions nest: only the
  // outermost EndUpdate commits, and CancelUpdate ends them all. While one is
  // open, writes of other accessors (in this process too) wait for its end,
  // up to the lock's timeout.
  void BeginUpdate();
  void EndUpdate();
  void CancelUpdate() noexcept;
  bool InUpdate() const;

  // Set when a save found the store damaged, or kept it aside as asked, before
  // writing a new one: says where the old file went. Empty otherwise.
  QString DamageNotice() const;
  // Set while the store as this accessor last read it is damaged but a store:
  // its other values are read, and this says how many lines could not be
  // read and where the next save keeps the file. Or the store is read-only
  // (no write bit, or not ours to write): it is read but never replaced, and
  // every commit is refused. Empty otherwise.
  QString LoadNotice() const;
  // The cause a commit is refused with for what LoadNotice says, so that a
  // caller that showed the notice need not show the refusal as well; empty
  // when the notice refuses nothing.
  QString LoadNoticeCause() const;

  // For a store that could not be read whole: the next commit that replaces
  // the file first keeps it under KeepAsideName(), as a damaged one is kept.
  void KeepAside();
  // The name the store as this accessor last read it would be kept under;
  // empty when it read no file.
  QString KeepAsideName() const;

  // The store file, for messages and tests.
  static QString StoreFileName();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

// A transaction for one scope: begins when made and commits with Commit().
// Left without Commit (an error on the way out), it discards what was staged,
// so that half a save is never written; its destructor never raises.
class TRegistryUpdate {
 public:
  explicit TRegistryUpdate(TRegistry& Store) : FStore(Store) { FStore.BeginUpdate(); }
  ~TRegistryUpdate() {
    if (!FDone) FStore.CancelUpdate();
  }
  TRegistryUpdate(const TRegistryUpdate&) = delete;
  TRegistryUpdate& operator=(const TRegistryUpdate&) = delete;

  void Commit() {
    FDone = true;  // a refused commit ends the transaction too
    FStore.EndUpdate();
  }

 private:
  TRegistry& FStore;
  bool FDone = false;
};
