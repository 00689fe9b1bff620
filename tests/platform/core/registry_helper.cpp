// A second process for the settings store tests: it reads, writes, or saves
// in a loop until killed (value by value, or the window's save in
// transactions). The store is the one that XDG_CONFIG_HOME names, as for any
// process.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "registry.h"

namespace {

const QString ProgramKey = QStringLiteral("\\Software\\Quenlar\\dulo");

void Print(const QByteArray& Text) {
  fwrite(Text.constData(), 1, size_t(Text.size()), stdout);
  fflush(stdout);
}

QString TypeName(TRegDataType Type) {
  switch (Type) {
    case rdString: return QStringLiteral("string");
    case rdExpandString: return QStringLiteral("expand");
    case rdInteger: return QStringLiteral("integer");
    case rdBinary: return QStringLiteral("binary");
    case rdUnknown: break;
  }
  return QStringLiteral("unknown");
}

// Every value of the given keys, in enumeration order, with its type.
int Dump(const QStringList& Paths) {
  QJsonArray Keys;
  for (const QString& Path : Paths) {
    TRegistry Store;
    if (!Store.OpenKeyReadOnly(Path)) return 3;
    QJsonArray Values;
    QStringList Names;
    Store.GetValueNames(Names);
    for (const QString& Name : Names) {
      const TRegDataType Type = Store.GetDataType(Name);
      const QJsonValue Data = Type == rdInteger                            ? QJsonValue(Store.ReadInteger(Name))
                              : Type == rdString || Type == rdExpandString ? QJsonValue(Store.ReadString(Name))
                                                                           : QJsonValue();
      Values.append(QJsonObject{{"name", Name}, {"type", TypeName(Type)}, {"data", Data}});
    }
    Keys.append(QJsonObject{{"path", Store.CurrentPath()}, {"values", Values}});
  }
  Print(QJsonDocument(Keys).toJson(QJsonDocument::Compact) + '\n');
  return 0;
}

// A text that shows whether it was stored whole: its generation, repeated.
QString LoopText(int Generation, int Index) {
  return QStringLiteral("gen %1 value %2;").arg(Generation).arg(Index).repeated(40);
}

// Saves generation after generation until killed, one value at a time, so
// a kill can land in any commit.
int SaveLoop(int Values) {
  TRegistry Store;
  if (!Store.OpenKey(ProgramKey + QStringLiteral("\\Loop"), true)) return 3;
  int Generation =
      Store.ValueExists(QStringLiteral("Generation")) ? Store.ReadInteger(QStringLiteral("Generation")) : 0;
  Print("ready\n");
  for (;;) {
    ++Generation;
    for (int I = 0; I < Values; ++I) Store.WriteString(QStringLiteral("V%1").arg(I), LoopText(Generation, I));
    Store.WriteInteger(QStringLiteral("Generation"), Generation);
  }
}

// The window's whole save, generation after generation until killed, each
// one transaction: the five placement values, the three options, and a
// 20-entry history written as the history's save writes it (its text, the
// pass that deletes every value of its key, the entries). It goes on from
// the generation stored; the first creates the keys. Every value tells its
// generation.
int SaveWindowLoop() {
  int Generation = 0;
  {
    TRegistry Store;
    if (Store.OpenKeyReadOnly(ProgramKey) && Store.ValueExists(QStringLiteral("Top")))
      Generation = Store.ReadInteger(QStringLiteral("Top")) / 100;
  }
  Print("ready\n");
  for (;;) {
    ++Generation;
    TRegistry Store;
    TRegistryUpdate Update(Store);
    if (!Store.OpenKey(ProgramKey, true)) return 3;
    int Value = Generation * 100;
    for (const char* Name : {"Top", "Left", "Width", "Height", "State", "CRC32", "MD5", "SHA"})
      Store.WriteInteger(QString::fromLatin1(Name), Value++);
    if (!Store.OpenKey(QStringLiteral("FileName"), true)) return 3;
    Store.WriteString(QString(), QStringLiteral("gen %1 text").arg(Generation));
    QStringList Names;
    Store.GetValueNames(Names);
    for (const QString& Name : Names) Store.DeleteValue(Name);
    for (int I = 0; I < 20; ++I) Store.WriteString(QString::number(I), LoopText(Generation, I));
    Update.Commit();
  }
}

// Count rounds of two writes of one key, each round one commit per write or,
// with InTransaction, one transaction.
int SaveMany(const QString& Prefix, int Count, bool InTransaction) {
  TRegistry Store;
  if (!Store.OpenKey(ProgramKey + QStringLiteral("\\Race"), true)) return 3;
  for (int I = 0; I < Count; ++I) {
    if (InTransaction) Store.BeginUpdate();
    Store.WriteInteger(Prefix + QString::number(I), I);
    Store.WriteString(QStringLiteral("Shared"), Prefix);
    if (InTransaction) Store.EndUpdate();
  }
  return 0;
}

// Writes each name, one commit per write or, with InTransaction, all in one
// transaction; as another user when run as root, so that a folder's
// permission bits bind it.
int WriteNames(const QStringList& Names, bool InTransaction, bool DropRoot) {
  if (DropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 4;
  TRegistry Store;
  try {
    if (InTransaction) Store.BeginUpdate();
    if (!Store.OpenKey(ProgramKey, true)) return 3;
    for (const QString& Name : Names) Store.WriteInteger(Name, 1);
    if (InTransaction) Store.EndUpdate();
    Print("written\n");
  } catch (const ERegistryException& Error) {
    Print("error: " + QByteArray(Error.what()) + '\n');
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList Args;
  for (int I = 1; I < argc; ++I) Args.append(QString::fromLocal8Bit(argv[I]));
  const QString Mode = Args.value(0);
  try {
    if (Mode == u"dump") return Dump(Args.mid(1));
    if (Mode == u"save-loop") return SaveLoop(Args.value(1).toInt());
    if (Mode == u"save-window-loop") return SaveWindowLoop();
    if (Mode == u"save-many")
      return SaveMany(Args.value(1), Args.value(2).toInt(), Args.contains(QStringLiteral("--transaction")));
    if (Mode == u"write" || Mode == u"update") {
      const bool DropRoot = Args.removeAll(QStringLiteral("--drop-root")) > 0;
      return WriteNames(Args.mid(1), Mode == u"update", DropRoot);
    }
  } catch (const ERegistryException& Error) {
    fprintf(stderr, "%s\n", Error.what());
    return 2;
  }
  fprintf(stderr,
          "usage: registry_helper dump KEY... | save-loop N | save-window-loop | save-many PREFIX N [--transaction] | "
          "write|update NAME... [--drop-root]\n");
  return 1;
}
