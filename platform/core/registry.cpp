#include "registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>

#include "filelock.h"
#include "regfile.h"
#include "regfileio.h"

namespace {

ERegistryException SetError(const QString& Name) {
  return ERegistryException(QCoreApplication::translate("TRegistry", "Failed to set data for '%1'").arg(Name));
}

// A commit the store refused: the designed text, then what was not done and
// the system's reason, which is also the error's cause.
ERegistryException RefusalError(const QString& Name, const QString& FileName, const QString& Why) {
  return ERegistryException(
      QCoreApplication::translate("TRegistry", "Failed to set data for '%1'. The settings were not saved to \"%2\": %3")
          .arg(Name, FileName, Why),
      Why);
}

// A store that cannot be read refuses every commit with the same cause.
ERegistryException ReadError(const QString& FileName, const QString& Why) {
  return ERegistryException(
      QCoreApplication::translate(
          "TRegistry", "Cannot read the settings file \"%1\": %2. The settings cannot be saved until it can be read")
          .arg(FileName, Why),
      Why);
}

QString DamageMessage(const QString& FileName, const TStoreFileData& File, const TRegParseError& Error) {
  return QCoreApplication::translate(
             "TRegistry",
             "The settings file \"%1\" is damaged at line %2: %3. It is left as it is; the next save keeps it "
             "as \"%4\" and writes a new one")
      .arg(FileName, QString::number(Error.Line), Error.Reason, DamagedFileName(FileName, File));
}

QString LostLinesText(const TRegDamage& Damage) {
  const QString Line = QString::number(Damage.First.Line);
  const int N = int(std::min<qsizetype>(Damage.LostLines, INT_MAX));
  //: %1 the line's number, %2 what is wrong in it
  return Damage.LostLines == 1
             ? QCoreApplication::translate("TRegistry", "line %1 could not be read (%2)", nullptr, N)
                   .arg(Line, Damage.First.Reason)
             //: %1 how many lines, %2 the first one's number, %3 what is wrong in it
             : QCoreApplication::translate("TRegistry", "%1 lines could not be read, the first of them line %2 (%3)",
                                           nullptr, N)
                   .arg(QString::number(Damage.LostLines), Line, Damage.First.Reason);
}

// The store as a writer found it.
struct TStoreRead {
  TStoreFileData File;
  TRegDocument Document;  // what could be read: empty when the file is missing, unreadable or not a store
  bool Damaged = false;   // not a whole store: kept aside before it is replaced
  bool Salvaged = false;  // damaged, but a store with lines that could not be read: Document holds the rest
  TRegDamage Damage;
};

TStoreRead ReadStore(const QString& FileName) {
  TStoreRead Read;
  Read.File = ReadStoreFile(FileName);
  if (Read.File.Status != TStoreFileData::Read) return Read;
  const bool IsStore = SalvageRegFile(Read.File.Data, Read.Document, Read.Damage);
  Read.Damaged = !IsStore || Read.Damage.LostLines > 0;
  Read.Salvaged = IsStore && Read.Damaged;
  return Read;
}

// Why a store that its owner made read-only is not saved: the cause of the
// refusal, and of the notice at load, so that a window tells it only once.
QString ReadOnlyCause() { return QCoreApplication::translate("TRegistry", "the file is read-only"); }

QString ReadOnlyMessage(const QString& FileName) {
  return QCoreApplication::translate("TRegistry",
                                     "The settings file \"%1\" is read-only. The settings in it are used, but "
                                     "changes to them will not be saved")
      .arg(FileName);
}

// What a read of a damaged store tells the user before it is saved over.
QString SalvageMessage(const QString& FileName, const TStoreRead& Read) {
  return QCoreApplication::translate(
             "TRegistry",
             "The settings file \"%1\" is damaged: %2. The other values are used; the file is left as it is, and "
             "the next save keeps it as \"%3\" and writes a new one with the values that could be read")
      .arg(FileName, LostLinesText(Read.Damage), DamagedFileName(FileName, Read.File));
}

}  // namespace

struct TRegistry::TImpl {
  QString FileName = TRegistry::StoreFileName();
  bool Open = false;
  bool ReadOnly = false;
  QString Path;           // the open key, in its stored spelling
  TRegDocument Snapshot;  // the store as last read or written, with the transaction's staged changes
  TStoreFileData LastRead;
  QString Notice;
  QString LoadNotice;
  bool KeepAsideWanted = false;

  // The open transaction, while Depth > 0.
  int Depth = 0;
  std::unique_ptr<TFileLock> Lock;
  TStoreRead Base;  // the store when the transaction began
  QString Refusal;  // why it cannot commit; empty when it can
  bool Staged = false;
  QString FirstStaged;

  ERegistryException Refuse(const QString& Name, const QString& Why) const { return RefusalError(Name, FileName, Why); }

  // A read-only store is never saved over, damaged or not: that is all the
  // user needs to hear of it.
  void Remember(const TStoreRead& Read) {
    LastRead = Read.File;
    LoadNotice = Read.File.ReadOnly ? ReadOnlyMessage(FileName)
                 : Read.Salvaged    ? SalvageMessage(FileName, Read)
                                    : QString();
  }

  // Reads the store into Snapshot; in a transaction it stays as the
  // transaction has it, and a file that cannot be read is left to the
  // commit's refusal. A damaged store reads as what could be read of it; one
  // that is not a store at all raises when Strict (the user must hear of it)
  // and reads as empty otherwise (a save follows, which keeps it aside).
  void Load(bool Strict) {
    TStoreRead Fresh;
    if (Depth == 0) {
      Fresh = ReadStore(FileName);
      Remember(Fresh);
      Snapshot = Fresh.Document;
      if (Fresh.File.Status == TStoreFileData::Failed) throw ReadError(FileName, Fresh.File.ErrorText);
    }
    const TStoreRead& Read = Depth == 0 ? Fresh : Base;
    if (Read.Damaged && !Read.Salvaged && Strict)
      throw ERegistryException(DamageMessage(FileName, Read.File, Read.Damage.First));
  }

  // Takes the lock and reads the store under it; says why not when it cannot.
  QString LockAndRead(std::unique_ptr<TFileLock>& Held, TStoreRead& Read) const {
    QString ErrorText;
    if (!EnsureFolder(QFileInfo(FileName).absolutePath(), ErrorText)) return ErrorText;
    const QString LockName = FileName + QStringLiteral(".lock");
    Held = std::make_unique<TFileLock>(LockName);
    if (!Held->Locked())
      return Held->ErrorCode() == EWOULDBLOCK
                 ? QCoreApplication::translate("TRegistry",
                                               "its lock file \"%1\" stayed locked by another program for %2 seconds")
                       .arg(LockName, QString::number(Held->TimeoutMs() / 1000))
                 : QCoreApplication::translate("TRegistry", "its lock file \"%1\" cannot be locked: %2")
                       .arg(LockName, QString::fromLocal8Bit(strerror(Held->ErrorCode())));
    Read = ReadStore(FileName);
    if (Read.File.Status == TStoreFileData::Failed) return Read.File.ErrorText;
    // Replacing it would take no more than a writable folder: its mode is
    // what says no.
    return Read.File.ReadOnly ? ReadOnlyCause() : QString();
  }

  // Replaces the file, read as Read under the lock, with Document: a damaged
  // store, or one to be kept aside, is kept first. Says why not when it cannot.
  QString Replace(const TStoreRead& Read, const TRegDocument& Document) {
    QString ErrorText, KeptAs;
    const bool Keep = Read.File.Status == TStoreFileData::Read && (Read.Damaged || KeepAsideWanted);
    if (Keep && !KeepDamagedFile(FileName, Read.File, KeptAs, ErrorText))
      return QCoreApplication::translate("TRegistry", "the damaged file could not be kept aside: %1").arg(ErrorText);
    RemoveStaleTempFiles(FileName);
    if (!ReplaceFileAtomically(FileName, WriteRegFile(Document), ErrorText)) return ErrorText;
    KeepAsideWanted = false;
    LastRead = {};
    LoadNotice.clear();
    if (Keep) {
      if (Read.Salvaged)
        Notice = QCoreApplication::translate(
                     "TRegistry",
                     "The settings file \"%1\" was damaged: %2. It was kept as \"%3\" and a new one was written "
                     "with the values that could be read")
                     .arg(FileName, LostLinesText(Read.Damage), KeptAs);
      else if (Read.Damaged)
        Notice = QCoreApplication::translate(
                     "TRegistry",
                     "The settings file \"%1\" was damaged at line %2 (%3). It was kept as \"%4\" and a new one "
                     "was written")
                     .arg(FileName, QString::number(Read.Damage.First.Line), Read.Damage.First.Reason, KeptAs);
      else
        Notice = QCoreApplication::translate(
                     "TRegistry",
                     "The settings file \"%1\" could not be read whole. It was kept as \"%2\" and a new one was "
                     "written")
                     .arg(FileName, KeptAs);
      qWarning("%s", qUtf8Printable(Notice));
    }
    return QString();
  }

  // Applies one change: staged in a transaction, otherwise committed at once
  // to the store as it is on disk now, under the lock, so that another
  // process's changes since our last read are kept. Change returns whether it
  // altered the document; nothing is written when not.
  bool Change(const QString& Name, const std::function<bool(TRegDocument&)>& Apply) {
    if (Depth > 0) {
      if (!Staged) FirstStaged = Name;
      Staged = true;
      return Apply(Snapshot);
    }
    std::unique_ptr<TFileLock> Held;
    TStoreRead Read;
    if (const QString Why = LockAndRead(Held, Read); !Why.isEmpty()) throw Refuse(Name, Why);
    TRegDocument Document = Read.Document;
    // A damaged store is replaced even by a change that changes nothing: the
    // caller wrote, and what can be read of it is all it will ever give.
    const bool Altered = Apply(Document);
    if (!Altered && !Read.Damaged) {
      Snapshot = Document;
      Remember(Read);
      return false;
    }
    if (const QString Why = Replace(Read, Document); !Why.isEmpty()) throw Refuse(Name, Why);
    Snapshot = Document;
    return Altered;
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
    Change(Value.Name, [&](TRegDocument& Document) {
      TRegKey& Key = Document.FindOrAddKey(Path);
      const TRegValue* Existing = Key.FindValue(Value.Name);
      if (Existing && Existing->Kind == Value.Kind && Existing->Integer == Value.Integer &&
          Existing->Text == Value.Text)
        return false;
      Key.SetValue(Value);
      return true;
    });
  }

  // A key the accessor opens for writing exists from then on; its creation
  // alone raises nothing: the key's first write creates it too, and its error
  // names that value.
  void CreateKey(const QString& Stored) {
    const auto Apply = [&](TRegDocument& Document) {
      if (Document.KeyExists(Stored)) return false;
      Document.FindOrAddKey(Stored);
      return true;
    };
    if (Depth > 0) {
      Apply(Snapshot);
      return;
    }
    try {
      Change(QString(), Apply);
    } catch (const ERegistryException&) {
    }
  }

  void EndTransaction() {
    Depth = 0;
    Lock.reset();
    Base = {};
    Refusal.clear();
    Staged = false;
    FirstStaged.clear();
  }
};

TRegistry::TRegistry() : FImpl(std::make_unique<TImpl>()) {}

TRegistry::~TRegistry() {
  CancelUpdate();
  CloseKey();
}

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
    FImpl->CreateKey(Stored);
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
  if (FImpl->Depth == 0) FImpl->Snapshot = {};
}

QString TRegistry::CurrentPath() const { return FImpl->Open ? FImpl->Path : QString(); }

bool TRegistry::ValueExists(const QString& Name) const { return FImpl->Find(Name) != nullptr; }

void TRegistry::WriteInteger(const QString& Name, int32_t Value) {
  TRegValue Stored{Name, TRegValueKind::Integer, Value, {}};
  FImpl->Write(Stored);
}

int32_t TRegistry::ReadInteger(const QString& Name) const {
  const TRegValue* Value = FImpl->Find(Name);
  if (!Value)
    throw ERegistryException(QCoreApplication::translate("TRegistry", "Failed to get data for '%1'").arg(Name));
  if (Value->Kind != TRegValueKind::Integer)
    throw ERegistryException(QCoreApplication::translate("TRegistry", "Invalid data type for '%1'").arg(Name));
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
    throw ERegistryException(QCoreApplication::translate("TRegistry", "Invalid data type for '%1'").arg(Name));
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
  return FImpl->Change(Name, [&](TRegDocument& Document) {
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

QString TRegistry::LoadNotice() const { return FImpl->LoadNotice; }

QString TRegistry::LoadNoticeCause() const { return FImpl->LastRead.ReadOnly ? ReadOnlyCause() : QString(); }

void TRegistry::KeepAside() { FImpl->KeepAsideWanted = true; }

QString TRegistry::KeepAsideName() const {
  return FImpl->LastRead.Status == TStoreFileData::Read ? DamagedFileName(FImpl->FileName, FImpl->LastRead) : QString();
}

void TRegistry::BeginUpdate() {
  TImpl& I = *FImpl;
  if (I.Depth++ > 0) return;
  I.Refusal = I.LockAndRead(I.Lock, I.Base);
  // Without the lock the commit will be refused; reads still see the store.
  if (!I.Refusal.isEmpty() && I.Base.File.Status == TStoreFileData::Missing) I.Base = ReadStore(I.FileName);
  I.Remember(I.Base);
  I.Snapshot = I.Base.Document;
}

void TRegistry::EndUpdate() {
  TImpl& I = *FImpl;
  if (I.Depth == 0 || --I.Depth > 0) return;
  // A save on a damaged store replaces it, even where it changes no value;
  // one on a read-only store is refused even then, as each of its writes
  // alone would be, so that its owner hears that nothing is kept.
  const bool Changed = !(I.Snapshot == I.Base.Document) || (I.Staged && (I.Base.Damaged || I.Base.File.ReadOnly));
  const bool Staged = I.Staged;
  const QString Name = I.FirstStaged;
  QString Why = I.Refusal;
  if (Changed && Why.isEmpty()) Why = I.Replace(I.Base, I.Snapshot);
  if (!Changed || Why.isEmpty()) {
    I.EndTransaction();
    return;
  }
  I.Snapshot = I.Base.Document;  // the store as it still is
  I.EndTransaction();
  const ERegistryException Error = I.Refuse(Name, Why);
  if (Staged) throw Error;  // only keys were created otherwise, and creating a key raises nothing
}

void TRegistry::CancelUpdate() noexcept {
  if (FImpl->Depth == 0) return;
  FImpl->Snapshot = FImpl->Base.Document;
  FImpl->EndTransaction();
}

bool TRegistry::InUpdate() const { return FImpl->Depth > 0; }
