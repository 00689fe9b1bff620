#include "expected.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <array>
#include <cerrno>

namespace {

std::optional<TChecksum> KindOfLength(qsizetype Digits) {
  for (int Kind = ckCRC32; Kind < ChecksumCount; ++Kind)
    if (ChecksumDigits(TChecksum(Kind)) == Digits) return TChecksum(Kind);
  return std::nullopt;
}

bool IsHex(QStringView Text) {
  if (Text.isEmpty()) return false;
  for (QChar C : Text)
    if (!((C >= u'0' && C <= u'9') || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F'))) return false;
  return true;
}

// The name a line lists, as the file is named beside it.
QString ListedName(QString Name) {
  if (Name.startsWith(u'*')) Name.remove(0, 1);
  if (Name.startsWith(QLatin1String("./"))) Name.remove(0, 2);
  return Name;
}

// coreutils writes "\" before a line whose name holds "\" or a new line, and
// escapes those as "\\" and "\n".
QString UnescapedName(const QString& Name) {
  QString Text;
  for (qsizetype I = 0; I < Name.size(); ++I) {
    if (Name[I] == u'\\' && I + 1 < Name.size()) {
      const QChar Next = Name[++I];
      Text += Next == u'n' ? QChar(u'\n') : Next;
    } else {
      Text += Name[I];
    }
  }
  return Text;
}

std::optional<TExpectedChecksum> Checksum(TChecksum Kind, const QString& Hex, const QString& Name) {
  if (Hex.size() != ChecksumDigits(Kind) || !IsHex(Hex)) return std::nullopt;
  return TExpectedChecksum{Kind, Hex.toUpper(), ListedName(Name)};
}

std::optional<TExpectedChecksum> ParseBare(const QString& Line) {
  const QString Hex = Line.trimmed();
  const auto Kind = KindOfLength(Hex.size());
  if (!Kind || !IsHex(Hex)) return std::nullopt;
  return TExpectedChecksum{*Kind, Hex.toUpper(), QString()};
}

const QRegularExpression& BSDForm() {
  static const QRegularExpression Form(
      QStringLiteral(R"(^(MD5|SHA1|SHA256|SHA-1|SHA-256) ?\((.*)\) ?= ?([0-9A-Fa-f]+)$)"),
      QRegularExpression::CaseInsensitiveOption);
  return Form;
}

// A line of the form is read as nothing else, also when its length is wrong.
std::optional<TExpectedChecksum> ParseBSD(const QRegularExpressionMatch& Match) {
  const QString Tag = Match.captured(1).toUpper().remove(u'-');
  const TChecksum Kind = Tag == QLatin1String("MD5") ? ckMD5 : Tag == QLatin1String("SHA1") ? ckSHA1 : ckSHA256;
  return Checksum(Kind, Match.captured(3), Match.captured(2));
}

std::optional<TExpectedChecksum> ParseGNU(const QString& Line) {
  static const QRegularExpression Form(QStringLiteral(R"(^(\\?)([0-9A-Fa-f]+) ([ *])(.+)$)"));
  const QRegularExpressionMatch Match = Form.match(Line);
  if (!Match.hasMatch()) return std::nullopt;
  const auto Kind = KindOfLength(Match.capturedLength(2));
  if (!Kind) return std::nullopt;
  // Group 3 is the mode flag (" " text, "*" binary), not part of the name.
  const QString Name = Match.capturedLength(1) ? UnescapedName(Match.captured(4)) : Match.captured(4);
  return Checksum(*Kind, Match.captured(2), Name);
}

std::optional<TExpectedChecksum> ParseSFV(const QString& Line) {
  static const QRegularExpression Form(QStringLiteral(R"(^(.*\S)\s+([0-9A-Fa-f]{8})$)"));
  if (Line.startsWith(u';')) return std::nullopt;
  const QRegularExpressionMatch Match = Form.match(Line);
  if (!Match.hasMatch()) return std::nullopt;
  return Checksum(ckCRC32, Match.captured(2), Match.captured(1));
}

std::optional<TExpectedChecksum> ParseLine(QString Line) {
  if (Line.endsWith(u'\r')) Line.chop(1);
  const QString Trimmed = Line.trimmed();
  if (Trimmed.isEmpty() || Trimmed.startsWith(u'#')) return std::nullopt;
  if (auto Bare = ParseBare(Trimmed)) return Bare;
  if (const QRegularExpressionMatch BSD = BSDForm().match(Trimmed); BSD.hasMatch()) return ParseBSD(BSD);
  // A GNU name may end in blanks: only the line's leading blanks go.
  qsizetype Start = 0;
  while (Start < Line.size() && Line[Start].isSpace()) ++Start;
  if (auto GNU = ParseGNU(Line.mid(Start))) return GNU;
  return ParseSFV(Trimmed);
}

// The signed text of a PGP clear-signed message, dash escapes undone; the
// text itself when it is none.
QString SignedText(const QString& Text) {
  static const QString Begin = QStringLiteral("-----BEGIN PGP SIGNED MESSAGE-----");
  static const QString SignatureBegin = QStringLiteral("-----BEGIN PGP SIGNATURE-----");
  QStringList Lines = Text.split(u'\n');
  qsizetype First = 0;
  while (First < Lines.size() && Lines[First].trimmed() != Begin) ++First;
  if (First == Lines.size()) return Text;
  // Armor headers ("Hash: SHA256") end at the first blank line.
  qsizetype Start = First + 1;
  while (Start < Lines.size() && !Lines[Start].trimmed().isEmpty()) ++Start;
  QStringList Signed;
  for (qsizetype I = Start + 1; I < Lines.size() && Lines[I].trimmed() != SignatureBegin; ++I)
    Signed.append(Lines[I].startsWith(QLatin1String("- ")) ? Lines[I].mid(2) : Lines[I]);
  return Signed.join(u'\n');
}

// The bytes of a checksum file as text, or nothing when it may not be read:
// not a regular file, too large, unreadable, binary or not UTF-8.
std::optional<QString> ReadChecksumFile(const QString& FileName) {
  const int Handle = ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (Handle < 0) return std::nullopt;
  struct stat Status;
  QByteArray Data;
  bool Readable = ::fstat(Handle, &Status) == 0 && S_ISREG(Status.st_mode) && Status.st_size <= MaxChecksumFileSize;
  if (Readable) {
    Data.resize(qsizetype(Status.st_size) + 1);  // one more: a file that grew meanwhile shows
    qsizetype Got = 0;
    for (;;) {
      const ssize_t Length = ::read(Handle, Data.data() + Got, size_t(Data.size() - Got));
      if (Length < 0 && errno == EINTR) continue;
      if (Length <= 0) {
        Readable = Length == 0;
        break;
      }
      Got += Length;
      if (Got == Data.size()) {
        Readable = false;
        break;
      }
    }
    Data.truncate(Got);
  }
  ::close(Handle);
  if (!Readable || Data.contains('\0')) return std::nullopt;
  QStringDecoder Decoder(QStringDecoder::Utf8);
  QString Text = Decoder.decode(Data);
  if (Decoder.hasError()) return std::nullopt;
  return Text;
}

}  // namespace

QList<TExpectedChecksum> ParseChecksumLines(const QString& Text) {
  QList<TExpectedChecksum> Found;
  for (const QString& Line : SignedText(Text).split(u'\n'))
    if (auto Checksum = ParseLine(Line)) Found.append(*Checksum);
  return Found;
}

std::optional<TExpectedChecksum> ParseExpectedText(const QString& Text, const QString& FileBaseName) {
  const QList<TExpectedChecksum> Found = ParseChecksumLines(Text);
  if (Found.size() == 1) return Found.first();
  std::optional<TExpectedChecksum> Best;
  for (const TExpectedChecksum& Checksum : Found)
    if (Checksum.ListedName == FileBaseName && (!Best || Checksum.Kind > Best->Kind)) Best = Checksum;
  return Best;
}

std::optional<TNeighbourChecksum> FindNeighbourChecksum(const QString& FileName, const QList<TChecksum>& Calculated) {
  struct TSource {
    QString Name;
    bool OwnFile;  // "<file>.<ext>": may hold the bare checksum
  };
  const QFileInfo File(FileName);
  const QString Base = File.fileName();
  if (Base.isEmpty()) return std::nullopt;
  const QList<TSource> Sources{
      {Base + QStringLiteral(".sha256"), true},  {Base + QStringLiteral(".sha256sum"), true},
      {Base + QStringLiteral(".sha1"), true},    {Base + QStringLiteral(".md5"), true},
      {Base + QStringLiteral(".sfv"), true},     {QStringLiteral("SHA256SUMS"), false},
      {QStringLiteral("SHA1SUMS"), false},       {QStringLiteral("MD5SUMS"), false},
      {QStringLiteral("CHECKSUM"), false},       {QStringLiteral("CHECKSUMS"), false},
      {QStringLiteral("sha256sums.txt"), false}, {QStringLiteral("md5sums.txt"), false},
  };
  std::optional<TNeighbourChecksum> Best;
  for (const TSource& Source : Sources) {
    const std::optional<QString> Text = ReadChecksumFile(File.dir().filePath(Source.Name));
    if (!Text) continue;
    for (const TExpectedChecksum& Checksum : ParseChecksumLines(*Text)) {
      const bool Lists = Checksum.ListedName == Base || (Source.OwnFile && Checksum.ListedName.isEmpty());
      if (!Lists || !Calculated.contains(Checksum.Kind)) continue;
      if (!Best || Checksum.Kind > Best->Checksum.Kind) Best = TNeighbourChecksum{Checksum, Source.Name};
    }
  }
  return Best;
}

TVerdict JudgeExpected(const QString& ExpectedText, const QString& FileBaseName,
                       const std::optional<TResultTexts>& Results, const QString& Source) {
  if (ExpectedText.trimmed().isEmpty()) return {};
  const auto Expected = ParseExpectedText(ExpectedText, FileBaseName);
  if (!Expected) return {vsNotAChecksum, ckSHA256, QStringLiteral("Not a checksum")};
  if (!Results) return {};
  const QString Name = QLatin1String(ChecksumName(Expected->Kind));
  const QString& Result = (*Results)[Expected->Kind];
  if (Result.isEmpty()) return {vsNotCalculated, Expected->Kind, QStringLiteral("%1 was not calculated").arg(Name)};
  const QString From = Source.isEmpty() ? QString() : QStringLiteral(" (from %1)").arg(Source);
  if (Result.compare(Expected->Hex, Qt::CaseInsensitive) == 0)
    return {vsMatch, Expected->Kind, QStringLiteral("Matches %1%2").arg(Name, From)};
  return {vsMismatch, Expected->Kind, QStringLiteral("Does not match %1%2").arg(Name, From)};
}

QString ChecksumLine(TChecksum Kind, const QString& Hex, const QString& FileBaseName) {
  if (Kind == ckCRC32) return QStringLiteral("%1 %2").arg(FileBaseName, Hex.toUpper());
  if (!FileBaseName.contains(u'\\') && !FileBaseName.contains(u'\n'))
    return QStringLiteral("%1  %2").arg(Hex.toLower(), FileBaseName);
  QString Escaped = FileBaseName;
  Escaped.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("\n"), QLatin1String("\\n"));
  return QStringLiteral("\\%1  %2").arg(Hex.toLower(), Escaped);
}
