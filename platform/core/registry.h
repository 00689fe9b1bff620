#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "exceptions.h"

class ERegistryException : public Exception {
  using Exception::Exception;
};

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// The per-user settings store, one key at a time. Keys live in one file,
// ${XDG_CONFIG_HOME:-~/.config}/Quenlar/settings.reg; every write replaces it
// atomically under a lock, applying only this accessor's own changes, so two
// instances never lose each other's values. The empty name is a key's
// unnamed value.
class TRegistry {
 public:
  TRegistry();
  ~TRegistry();  // closes the key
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

  // Set when a save found the store damaged and kept it aside before writing
  // a new one: says where the damaged file went. Empty otherwise.
  QString DamageNotice() const;

  // The store file, for messages and tests.
  static QString StoreFileName();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
