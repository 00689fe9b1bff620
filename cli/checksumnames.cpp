/*
 * Turns checksum kinds into the names the -a option takes, and writes one hashing line per file in
 * the manner of the tool that matches the kind's engine. StyleOf picks coreutils, b3sum or xxhsum
 * style from the engine. HashLine then asks NeedsEscape whether the shown name must be escaped,
 * escapes it with Escaped, and writes either a tagged line or hex followed by the name, ended by
 * NUL or a line feed.
 */
#include "checksumnames.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The tool whose output a checksum's lines follow, told by its engine.
enum TToolStyle { tsCoreutils, tsB3sum, tsXxhsum };

TToolStyle StyleOf(const TChecksumKind& Kind) {
  switch (Kind.Engine) {
    case ekBLAKE3: return tsB3sum;
    case ekXXH3:
    case ekXXH128: return tsXxhsum;
    case ekCRC32:
    case ekDigest: break;
  }
  return tsCoreutils;
}

bool NeedsEscape(const QString& Name, TToolStyle Style) {
  // xxhsum 0.8.1 escapes nothing; a line feed would cut its line in two, so
  // such a name (and only such a name) gets coreutils' escapes.
  if (Style == tsXxhsum) return Name.contains(u'\n');
  if (Style == tsB3sum) return Name.contains(u'\\') || Name.contains(u'\n');
  return Name.contains(u'\\') || Name.contains(u'\n') || Name.contains(u'\r');
}

QString Escaped(QString Name, TToolStyle Style) {
  Name.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("\n"), QLatin1String("\\n"));
  // b3sum style leaves a carriage return as it is, just as NeedsEscape does not count one for it.
  if (Style != tsB3sum) Name.replace(QLatin1String("\r"), QLatin1String("\\r"));
  return Name;
}

}  // namespace

QString ShortChecksumName(const TChecksumKind& Kind) {
  QString Name = QString::fromLatin1(Kind.Name).toLower();
  const qsizetype Dash = Name.indexOf(u'-');
  // A dash goes only when letters alone come before it: "SHA-256" gives "sha256", while "SHA3-256"
  // keeps its dash because "sha3" holds a digit.
  if (Dash > 0 && !Name.left(Dash).contains(QRegularExpression(QStringLiteral("[0-9]")))) Name.remove(Dash, 1);
  return Name;
}

QStringList ShortChecksumNames() {
  QStringList Names;
  for (const TChecksumKind& Kind : Checksums) Names << ShortChecksumName(Kind);
  return Names;
}

// The first kind in table order whose names match wins.
std::optional<TChecksum> ChecksumNamed(const QString& Text) {
  for (const TChecksumKind& Kind : Checksums) {
    QStringList Names = QString::fromLatin1(Kind.Tags).split(u'|');
    Names << QString::fromLatin1(Kind.Name) << QString::fromLatin1(Kind.OptionName) << ShortChecksumName(Kind);
    for (const QString& Name : Names)
      if (Name.compare(Text, Qt::CaseInsensitive) == 0) return Kind.Checksum;
  }
  return std::nullopt;
}

QByteArray HashLine(const TChecksumKind& Kind, QByteArrayView Digest, const QString& Name, const THashLineForm& Form) {
  const TToolStyle Style = StyleOf(Kind);
  // Standard input becomes "stdin" before escaping is decided.
  QString Shown = Name == QLatin1String("-") && Style == tsXxhsum ? QStringLiteral("stdin") : Name;
  // With Zero set, a name is never escaped.
  const bool Escape = !Form.Zero && NeedsEscape(Shown, Style);
  if (Escape) Shown = Escaped(Shown, Style);
  const QByteArray Hex = Digest.toByteArray().toHex();
  QByteArray Line;
  // A leading backslash marks that the name on this line is escaped.
  if (Escape) Line += '\\';
  // xxhsum writes tagged lines for the checksums whose length does not tell them.
  if (Form.Tag || (Style == tsXxhsum && Kind.Form == lfTagged))
    Line += Kind.WrittenTag + QByteArray(" (") + QFile::encodeName(Shown) + ") = " + Hex;
  else
    Line += Hex + (Form.Binary ? " *" : "  ") + QFile::encodeName(Shown);
  Line += Form.Zero ? '\0' : '\n';
  return Line;
}
