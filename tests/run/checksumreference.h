#pragma once

// What the run's tests share: sets and placements written by checksum, the
// reference a run's result must equal, and readable failures.

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "calculation.h"
#include "checksumengine.h"

inline TChecksumSet SetOf(std::initializer_list<TChecksum> Members) {
  TChecksumSet Set = 0;
  for (const TChecksum Checksum : Members) Set |= ChecksumBit(Checksum);
  return Set;
}

// The threads named; every other checksum on the reading thread.
inline TPlacement Placed(std::initializer_list<std::pair<TChecksum, int>> Threads) {
  TPlacement Placement;
  for (const auto& [Checksum, Thread] : Threads) Placement.Threads[Checksum] = Thread;
  return Placement;
}

// Every checksum but CRC-32 on a worker of its own, in the table's order.
inline TPlacement EveryOneOnAWorker() {
  TPlacement Placement;
  int Worker = 0;
  for (const TChecksumKind& Kind : Checksums)
    if (Kind.Checksum != ckCRC32) Placement.Threads[Kind.Checksum] = ++Worker;
  return Placement;
}

// The engine fed the whole of Data in one call: what the run's pieces must add up to.
inline TDigestBytes Reference(TChecksum Checksum, const QByteArray& Data) {
  const std::unique_ptr<TChecksumEngine> Engine = MakeChecksumEngine(Checksum);
  Engine->Update(reinterpret_cast<const uint8_t*>(Data.constData()), size_t(Data.size()));
  return Engine->Final();
}

inline QString Hex(const TDigestBytes& Digest) { return QString::fromStdString(HexOf(Digest, false)); }

// "CRC32 cbf43926, MD5 ...": the results in the table's order, for
// comparisons that show what differs.
inline QString Joined(const TChecksumResults& Results) {
  QStringList Parts;
  for (const TChecksumKind& Kind : Checksums)
    if (!Results[Kind.Checksum].Empty()) Parts << QStringLiteral("%1 %2").arg(Kind.Name, Hex(Results[Kind.Checksum]));
  return Parts.join(QStringLiteral(", "));
}

// What a run of Selected over Data must give.
inline QString ReferenceJoined(const QByteArray& Data, TChecksumSet Selected) {
  TChecksumResults Results;
  for (const TChecksumKind& Kind : Checksums)
    if (Contains(Selected, Kind.Checksum)) Results[Kind.Checksum] = Reference(Kind.Checksum, Data);
  return Joined(Results);
}

inline QString SetText(TChecksumSet Set) {
  QStringList Names;
  for (const TChecksumKind& Kind : Checksums)
    if (Contains(Set, Kind.Checksum)) Names << QLatin1String(Kind.Name);
  return Names.join(QLatin1Char('+'));
}

// The digits a peer tool prints for FileName, lower case; empty when it is
// not installed or fails.
inline QString ToolHex(const QString& Tool, const QStringList& Arguments, const QString& FileName) {
  const QString Program = QStandardPaths::findExecutable(Tool);
  if (Program.isEmpty()) return QString();
  QProcess Process;
  Process.start(Program, QStringList(Arguments) << FileName);
  if (!Process.waitForFinished(60000) || Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
    return QString();
  const QString Line = QString::fromLatin1(Process.readAllStandardOutput()).trimmed().toLower();
  // A BSD line, "XXH3 (name) = <hex>", or a GNU one, "<hex>  name".
  if (Line.contains(QLatin1String(") = "))) return Line.section(QLatin1String(" = "), -1);
  return Line.section(QLatin1Char(' '), 0, 0);
}

// For QCOMPARE on placements: "MD5 on 1, SHA-256 on 2".
inline char* toString(const TPlacement& Placement) {
  QStringList Parts;
  for (const TChecksumKind& Kind : Checksums)
    if (PlacedThread(Placement, Kind.Checksum) != 0)
      Parts << QStringLiteral("%1 on %2").arg(QLatin1String(Kind.Name)).arg(PlacedThread(Placement, Kind.Checksum));
  const QByteArray Text = (Parts.isEmpty() ? QStringLiteral("all on the reading thread") : Parts.join(", ")).toUtf8();
  char* Copy = new char[size_t(Text.size()) + 1];
  std::memcpy(Copy, Text.constData(), size_t(Text.size()) + 1);
  return Copy;
}
