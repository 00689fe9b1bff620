#include "registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <cstring>
#include <functional>
#include <optional>

#include "filelock.h"
#include "regfile.h"
#include "regfileio.h"

namespace {

ERegistryException SetError(const QString& Name) {
  return ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(Name));
}

QString DamageMessage(const QString& FileName, const TStoreFileData& File, const TRegParseError& Error) {
  return QStringLiteral(
             "The settings file \"%1\" is damaged at line %2: %3. It is left as it is; the next save keeps it "
             "as \"%4\" and writes a new one")
      .arg(FileName)
      .arg(Error.Line)
      .arg(Error.Reason, DamagedFileName(FileName, File));
}

}  // namespace

struct TRegistry::TImpl {
  QString FileName = TRegistry::StoreFileName();
  bool Open = false;
  bool ReadOnly = false;
  QString Path;           // the open key, in its stored spelling
  TRegDocument Snapshot;  // the store as last read or written
  QString Notice;

  // Reads the store into Snapshot. A damaged store raises when Strict (the
  // user must hear of it) and reads as empty otherwise (a save follows, which
  // keeps the damaged file aside).
  void Load(bool Strict) {
    const TStoreFileData File = ReadStoreFile(FileName);
    Snapshot = {};
    if (File.Status == TStoreFileData::Missing) return;
    if (File.Status == TStoreFileData::Failed)
      throw ERegistryException(
          QStringLiteral("Cannot read the settings file \"%1\": %2").arg(FileName, File.ErrorText));
    TRegParseError Error;
    if (!ParseRegFile(File.Data, Snapshot, Error) && Strict)
      throw ERegistryException(DamageMessage(FileName, File, Error));
  }

  // Applies one change to the store as it is on disk now, under the lock, so
  // that another process's changes since our last read are kept. Change
  // returns whether it altered the document; nothing is written when not.
  bool Commit(const QString& Name, const std::function<bool(TRegDocument&)>& Change) {
    auto Refuse = [&](const QString& Why) {
      qWarning("Settings store %s: %s", qUtf8Printable(FileName), qUtf8Printable(Why));
      return SetError(Name);
    };
    QString ErrorText;
    if (!EnsureFolder(QFileInfo(FileName).absolutePath(), ErrorText)) throw Refuse(ErrorText);
    TFileLock Lock(FileName + QStringLiteral(".lock"));
    if (!Lock.Locked())
      throw Refuse(QStringLiteral("cannot lock: %1").arg(QString::fromLocal8Bit(strerror(Lock.ErrorCode()))));

    const TStoreFileData File = ReadStoreFile(FileName);
    if (File.Status == TStoreFileData::Failed) throw Refuse(File.ErrorText);
    TRegDocument Document;
    TRegParseError ParseError;
    const bool Damaged = File.Status == TStoreFileData::Read && !ParseRegFile(File.Data, Document, ParseError);
    if (!Change(Document)) {
      Snapshot = Document;
      return false;
    }
    if (Damaged) {
      QString KeptAs;
      if (!KeepDamagedFile(FileName, File, KeptAs, ErrorText))
        throw Refuse(QStringLiteral("cannot keep the damaged file: ") + ErrorText);
      Notice =
          QStringLiteral(
              "The settings file \"%1\" was damaged at line %2 (%3). It was kept as \"%4\" and a new one was written")
              .arg(FileName)
              .arg(ParseError.Line)
              .arg(ParseError.Reason, KeptAs);
      qWarning("%s", qUtf8Printable(Notice));
    }
    RemoveStaleTempFiles(FileName);
    if (!ReplaceFileAtomically(FileName, WriteRegFile(Document), ErrorText)) throw Refuse(ErrorText);
    Snapshot = Document;
    return true;
  }

  // The absolute path that Path names from the current key, or nothing when
  // a component cannot be a key name.
  std::optional<QString> Resolve(const QString& RequestedPath) const {
    QStringList Components;
    if (!RequestedPath.startsWith(u'\\') && Open && !Path.isEmpty()) Components = Path.split(u'\\');
    for (const QString& Component : RequestedPath.split(u'\\', Qt::SkipEmptyParts)) {
      if (!IsValidKeyComponent(Component)) return std::nullopt;
      Components.append(Component);
    }
    return Components.join(u'\\');
  }

  const TRegValue* Find(const QString& Name) const {
    if (!Open) return nullptr;
    const TRegKey* Key = Snapshot.FindKey(Path);
    return Key ? Key->FindValue(Name) : nullptr;
  }

  void Write(const TRegValue& Value) {
    if (!Open || ReadOnly) throw SetError(Value.Name);
    Commit(Value.Name, [&](TRegDocument& Document) {
      TRegKey& Key = Document.FindOrAddKey(Path);
      const TRegValue* Existing = Key.FindValue(Value.Name);
      if (Existing && Existing->Kind == Value.Kind && Existing->Integer == Value.Integer &&
          Existing->Text == Value.Text)
        return false;
      Key.SetValue(Value);
      return true;
    });
  }
};

TRegistry::TRegistry() : FImpl(std::make_unique<TImpl>()) {}

TRegistry::~TRegistry() { CloseKey(); }

QString TRegistry::StoreFileName() {
  const QString ConfigHome = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
  const QString Base = QDir::isAbsolutePath(ConfigHome) ? ConfigHome : QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(Base + QStringLiteral("/Quenlar/settings.reg"));
}

bool TRegistry::OpenKey(const QString& Path, bool CanCreate) {
  const std::optional<QString> Resolved = FImpl->Resolve(Path);
  if (!Resolved) return false;
  FImpl->Load(!CanCreate);
  QString Stored;
  if (!FImpl->Snapshot.KeyExists(*Resolved, &Stored)) {
    if (!CanCreate) return false;
    Stored = *Resolved;
    try {
      FImpl->Commit(QString(), [&](TRegDocument& Document) {
        if (Document.KeyExists(Stored)) return false;
        Document.FindOrAddKey(Stored);
        return true;
      });
    } catch (const ERegistryException&) {
      // The key's first write creates it too, and its error names that value.
    }
  }
  FImpl->Open = true;
  FImpl->ReadOnly = false;
  FImpl->Path = Stored;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& Path) {
  const std::optional<QString> Resolved = FImpl->Resolve(Path);
  if (!Resolved) return false;
  FImpl->Load(true);
  QString Stored;
  if (!FImpl->Snapshot.KeyExists(*Resolved, &Stored)) return false;
  FImpl->Open = true;
  FImpl->ReadOnly = true;
  FImpl->Path = Stored;
  return true;
}

void TRegistry::CloseKey() {
  FImpl->Open = false;
  FImpl->ReadOnly = false;
  FImpl->Path.clear();
  FImpl->Snapshot = {};
}

QString TRegistry::CurrentPath() const { return FImpl->Open ? FImpl->Path : QString(); }

bool TRegistry::ValueExists(const QString& Name) const { return FImpl->Find(Name) != nullptr; }

void TRegistry::WriteInteger(const QString& Name, int32_t Value) {
  TRegValue Stored{Name, TRegValueKind::Integer, Value, {}};
  FImpl->Write(Stored);
}

int32_t TRegistry::ReadInteger(const QString& Name) const {
  const TRegValue* Value = FImpl->Find(Name);
  if (!Value) throw ERegistryException(QStringLiteral("Failed to get data for '%1'").arg(Name));
  if (Value->Kind != TRegValueKind::Integer)
    throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(Name));
  return Value->Integer;
}

void TRegistry::WriteBool(const QString& Name, bool Value) { WriteInteger(Name, Value ? 1 : 0); }

bool TRegistry::ReadBool(const QString& Name) const { return ReadInteger(Name) != 0; }

void TRegistry::WriteString(const QString& Name, const QString& Value) {
  TRegValue Stored{Name, TRegValueKind::String, 0, Value};
  FImpl->Write(Stored);
}

QString TRegistry::ReadString(const QString& Name) const {
  const TRegValue* Value = FImpl->Find(Name);
  if (!Value) return QString();
  if (Value->Kind != TRegValueKind::String && Value->Kind != TRegValueKind::ExpandString)
    throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(Name));
  return Value->Text;
}

void TRegistry::GetValueNames(QStringList& List) const {
  List.clear();
  if (!FImpl->Open) return;
  if (const TRegKey* Key = FImpl->Snapshot.FindKey(FImpl->Path))
    for (const TRegValue& Value : Key->Values) List.append(Value.Name);
}

bool TRegistry::DeleteValue(const QString& Name) {
  if (!FImpl->Open || FImpl->ReadOnly) return false;
  return FImpl->Commit(Name, [&](TRegDocument& Document) {
    TRegKey* Key = Document.FindKey(FImpl->Path);
    return Key && Key->RemoveValue(Name);
  });
}

TRegDataType TRegistry::GetDataType(const QString& Name) const {
  const TRegValue* Value = FImpl->Find(Name);
  if (!Value) return rdUnknown;
  switch (Value->Kind) {
    case TRegValueKind::Integer: return rdInteger;
    case TRegValueKind::String: return rdString;
    case TRegValueKind::ExpandString: return rdExpandString;
    case TRegValueKind::Other: return Value->Text.startsWith(u"hex:") ? rdBinary : rdUnknown;
  }
  return rdUnknown;
}

QString TRegistry::DamageNotice() const { return FImpl->Notice; }
