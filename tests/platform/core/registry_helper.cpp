// A second process for the settings store tests: it reads, writes, saves in
// a loop until killed, or measures a typical save. The store is the one that
// XDG_CONFIG_HOME names, as for any process.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

int SaveMany(const QString& Prefix, int Count) {
  TRegistry Store;
  if (!Store.OpenKey(ProgramKey + QStringLiteral("\\Race"), true)) return 3;
  for (int I = 0; I < Count; ++I) {
    Store.WriteInteger(Prefix + QString::number(I), I);
    Store.WriteString(QStringLiteral("Shared"), Prefix);
  }
  return 0;
}

// One write, as another user when run as root, so that a folder's
// permission bits bind it.
int WriteOne(const QString& Name, bool DropRoot) {
  if (DropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 4;
  TRegistry Store;
  try {
    if (!Store.OpenKey(ProgramKey, true)) return 3;
    Store.WriteInteger(Name, 1);
    Print("written\n");
  } catch (const ERegistryException& Error) {
    Print("error: " + QByteArray(Error.what()) + '\n');
  }
  return 0;
}

// A typical save at shut-down: placement, options and a history.
void TypicalSave(int HistorySize) {
  TRegistry Store;
  Store.OpenKey(ProgramKey, true);
  for (const char* Name : {"Top", "Left", "Width", "Height", "State"})
    Store.WriteInteger(QString::fromLatin1(Name), 100);
  for (const char* Name : {"CRC32", "MD5", "SHA"}) Store.WriteBool(QString::fromLatin1(Name), true);
  Store.OpenKey(QStringLiteral("FileName"), true);
  Store.WriteString(QString(), QStringLiteral("/home/me/current file.iso"));
  QStringList Names;
  Store.GetValueNames(Names);
  for (const QString& Name : Names) Store.DeleteValue(Name);
  for (int I = 0; I < HistorySize; ++I)
    Store.WriteString(QString::number(I), QStringLiteral("/home/me/Downloads/file number %1.iso").arg(I));
}

int Bench(int Rounds) {
  std::vector<double> Times;
  for (int Round = 0; Round < Rounds; ++Round) {
    QElapsedTimer Timer;
    Timer.start();
    TypicalSave(20);
    Times.push_back(double(Timer.nsecsElapsed()) / 1e6);
  }
  std::sort(Times.begin(), Times.end());
  Print(QStringLiteral("typical save (8 values, 20-entry history, %1 rounds): min %2 ms, median %3 ms, max %4 ms\n")
            .arg(Rounds)
            .arg(Times.front(), 0, 'f', 2)
            .arg(Times[Times.size() / 2], 0, 'f', 2)
            .arg(Times.back(), 0, 'f', 2)
            .toUtf8());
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
    if (Mode == u"save-many") return SaveMany(Args.value(1), Args.value(2).toInt());
    if (Mode == u"write") return WriteOne(Args.value(1), Args.value(2) == u"--drop-root");
    if (Mode == u"bench") return Bench(Args.value(1, QStringLiteral("20")).toInt());
  } catch (const ERegistryException& Error) {
    fprintf(stderr, "%s\n", Error.what());
    return 2;
  }
  fprintf(stderr,
          "usage: registry_helper dump KEY... | save-loop N | save-many PREFIX N | write NAME [--drop-root] | bench "
          "[ROUNDS]\n");
  return 1;
}
