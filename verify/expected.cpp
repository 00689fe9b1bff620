#include "expected.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// The algorithms a checksum line may give, those Ombrisk calculates first in
// TChecksum's order. Kind < 0: known, but not offered.
struct TAlgorithm {
  const char* Name;  // as shown
  int Digits;
  int Kind;
  const char* Tags;  // as BSD lines and "<tag>:" prefixes name it, upper case, "|" between
};
constexpr TAlgorithm Algorithms[] = {
    {"CRC32", 8, ckCRC32, "CRC32|CRC-32"},        {"MD5", 32, ckMD5, "MD5"},
    {"SHA-1", 40, ckSHA1, "SHA1|SHA-1"},          {"SHA-256", 64, ckSHA256, "SHA256|SHA-256"},
    {"SHA-512", 128, ckSHA512, "SHA512|SHA-512"}, {"BLAKE2b", 128, ckBLAKE2b, "BLAKE2B|BLAKE2B-512"},
    {"SHA-224", 56, -1, "SHA224|SHA-224"},        {"SHA-384", 96, -1, "SHA384|SHA-384"},
    {"BLAKE2b-256", 64, -1, "BLAKE2B-256"},       {"BLAKE2b-384", 96, -1, "BLAKE2B-384"},
};
constexpr int AlgorithmCount = int(std::size(Algorithms));
constexpr int CalculatedCount = ckBLAKE2b + 1;  // until the table reaches verification
constexpr bool TableFollowsTheChecksums() {
  for (int I = 0; I < CalculatedCount; ++I)
    if (Algorithms[I].Kind != I || Algorithms[I].Digits != ChecksumDigits(TChecksum(I)) ||
        std::string_view(Algorithms[I].Name) != ChecksumName(TChecksum(I)))
      return false;
  return Algorithms[CalculatedCount].Kind < 0;
}
static_assert(TableFollowsTheChecksums());
// The one length two calculated algorithms share: a line that does not
// label its 128 digits may give either.
static_assert(ChecksumDigits(ckSHA512) == ChecksumDigits(ckBLAKE2b));

// A length names the first algorithm of that length: 128 digits are SHA-512
// until a label or the file's name says otherwise.
int AlgorithmOfLength(qsizetype Digits) {
  for (int I = 0; I < AlgorithmCount; ++I)
    if (Algorithms[I].Digits == Digits) return I;
  return -1;
}

// Which of the two 128-digit algorithms a checksum file's name tells, letter
// case ignored: SHA512SUMS, CHECKSUM.SHA512-..., <file>.sha512; b2sums.txt,
// BLAKE2SUMS, <file>.b2. -1 when it tells neither or both.
int AlgorithmNamedBy(const QString& FileName) {
  const QString Name = FileName.toLower();
  const bool SHA512 = Name.contains(QLatin1String("sha512"));
  const bool BLAKE2b = Name.contains(QLatin1String("blake2")) || Name.contains(QLatin1String("b2sum")) ||
                       Name.endsWith(QLatin1String(".b2"));
  if (SHA512 == BLAKE2b) return -1;
  return SHA512 ? ckSHA512 : ckBLAKE2b;
}

// The BLAKE2b of a length (b2sum -l 256 and 384 write their lines as
// sha256sum and sha384sum do), -1 for one not in the table.
int BLAKE2bOfLength(int Digits) {
  for (int I = 0; I < AlgorithmCount; ++I)
    if (Algorithms[I].Digits == Digits && std::string_view(Algorithms[I].Name).starts_with("BLAKE2b")) return I;
  return -1;
}

int AlgorithmOfTag(QStringView Tag) {
  if (Tag.isEmpty() || Tag.size() > 12) return -1;
  const QByteArray Upper = Tag.toString().toUpper().toLatin1();
  for (int I = 0; I < AlgorithmCount; ++I) {
    for (const char* Start = Algorithms[I].Tags; *Start;) {
      const char* End = std::strchr(Start, '|');
      const size_t Length = End ? size_t(End - Start) : std::strlen(Start);
      if (size_t(Upper.size()) == Length && std::memcmp(Upper.constData(), Start, Length) == 0) return I;
      if (!End) break;
      Start = End + 1;
    }
  }
  return -1;
}

bool IsHexDigit(QChar C) {
  const char16_t U = C.unicode();
  return (U >= u'0' && U <= u'9') || (U >= u'a' && U <= u'f') || (U >= u'A' && U <= u'F');
}

// Blanks as web pages and editors leave them around a checksum: white space
// (no-break spaces included) and the invisible format characters.
bool IsBlankOrInvisible(QChar C) {
  const char16_t U = C.unicode();
  return C.isSpace() || U == 0x200B || U == 0x200C || U == 0x200D || U == 0x2060 || U == 0xFEFF;
}

QStringView TrimmedLeft(QStringView Text) {
  qsizetype Start = 0;
  while (Start < Text.size() && IsBlankOrInvisible(Text[Start])) ++Start;
  return Text.mid(Start);
}

QStringView TrimmedRight(QStringView Text) {
  qsizetype End = Text.size();
  while (End > 0 && IsBlankOrInvisible(Text[End - 1])) --End;
  return Text.left(End);
}

QStringView Trimmed(QStringView Text) { return TrimmedRight(TrimmedLeft(Text)); }

QStringView WithoutInvisibleStart(QStringView Text) {
  qsizetype Start = 0;
  while (Start < Text.size() && IsBlankOrInvisible(Text[Start]) && !Text[Start].isSpace()) ++Start;
  return Text.mid(Start);
}

bool IsGroupBlank(QChar C) { return C == u' ' || C == QChar(0x00A0); }

// One line read, before anything is copied.
struct TParsedLine {
  int Algorithm;
  QStringView Hex;        // may hold the single blanks of a grouped form
  QStringView Name;       // empty for a bare checksum
  bool Escaped;           // coreutils' "\" before the line: the name holds escapes
  bool Labelled = false;  // the form names the algorithm; otherwise its length tells
};

// Digits in groups separated by single blanks, or one run of digits: the
// whole of Text. Groups are at most 16 digits, all as long as the first but
// the last, which may be shorter.
bool IsGroupedHex(QStringView Text, qsizetype& Digits) {
  Digits = 0;
  qsizetype First = -1, Group = 0;
  bool LastShorter = false;
  for (qsizetype I = 0; I <= Text.size(); ++I) {
    if (I < Text.size() && IsHexDigit(Text[I])) {
      ++Group;
      continue;
    }
    if (Group == 0) return false;  // a blank at the start, or two in a row
    if (I < Text.size() && !IsGroupBlank(Text[I])) return false;
    if (LastShorter) return false;  // a shorter group before the last
    if (First < 0) {
      First = Group;
    } else if (Group != First) {
      if (Group > First) return false;
      LastShorter = true;
    }
    Digits += Group;
    Group = 0;
  }
  return Digits == First || First <= 16;
}

// "sha256:<hex>" as release pages and registries print a digest.
bool ParsePrefixed(QStringView Line, std::optional<TParsedLine>& Parsed) {
  const qsizetype Colon = Line.indexOf(u':');
  if (Colon <= 0) return false;
  const int Algorithm = AlgorithmOfTag(Line.left(Colon));
  if (Algorithm < 0) return false;
  const QStringView Hex = TrimmedLeft(Line.mid(Colon + 1));
  qsizetype Digits = 0;
  if (!IsGroupedHex(Hex, Digits)) return false;
  Parsed.reset();
  if (Digits == Algorithms[Algorithm].Digits) Parsed = TParsedLine{Algorithm, Hex, {}, false, true};
  return true;
}

// "SHA256 (<name>) = <hex>", read from both ends so that the name may hold
// anything, parentheses and " = " included.
bool ParseBSD(QStringView Line, std::optional<TParsedLine>& Parsed) {
  const bool Escaped = Line.startsWith(u'\\');
  const QStringView Body = Escaped ? Line.mid(1) : Line;
  const qsizetype Open = Body.indexOf(u'(');
  if (Open <= 0) return false;
  // rhash pads the tag: "SHA1  (name) = ...".
  const int Algorithm = AlgorithmOfTag(TrimmedRight(Body.left(Open)));
  if (Algorithm < 0) return false;
  qsizetype Hex = Body.size();
  while (Hex > 0 && IsHexDigit(Body[Hex - 1])) --Hex;
  qsizetype At = Hex;
  if (At > 0 && Body[At - 1] == u' ') --At;
  if (At == 0 || Body[At - 1] != u'=') return false;
  --At;
  if (At > 0 && Body[At - 1] == u' ') --At;
  if (At == 0 || Body[At - 1] != u')' || At - 1 <= Open + 1) return false;
  Parsed.reset();
  if (Body.size() - Hex == Algorithms[Algorithm].Digits)
    Parsed = TParsedLine{Algorithm, Body.mid(Hex), Body.mid(Open + 1, At - 1 - (Open + 1)), Escaped, true};
  return true;
}

// "<hex>  <name>" (text mode), "<hex> *<name>" (binary) and "<hex> <name>",
// as sha256sum -c reads them. OneBlank tells the last form.
bool ParseGNU(QStringView Line, std::optional<TParsedLine>& Parsed, bool& OneBlank) {
  const bool Escaped = Line.startsWith(u'\\');
  const QStringView Body = Escaped ? Line.mid(1) : Line;
  qsizetype Digits = 0;
  while (Digits < Body.size() && IsHexDigit(Body[Digits])) ++Digits;
  if (Digits == 0 || Digits + 1 >= Body.size() || (Body[Digits] != u' ' && Body[Digits] != u'\t')) return false;
  const int Algorithm = AlgorithmOfLength(Digits);
  if (Algorithm < 0) return false;
  qsizetype Name = Digits + 1;
  OneBlank = Body[Name] != u' ' && Body[Name] != u'*';
  if (!OneBlank) ++Name;
  if (Name >= Body.size()) return false;
  Parsed = TParsedLine{Algorithm, Body.left(Digits), Body.mid(Name), Escaped};
  return true;
}

// "<name> <8 hex>", as rhash --sfv and cksfv write it: one blank before the checksum.
bool ParseSFV(QStringView Line, std::optional<TParsedLine>& Parsed) {
  const QStringView Body = TrimmedRight(Line);
  if (Body.size() < 10) return false;
  const QStringView Hex = Body.right(8);
  for (QChar C : Hex)
    if (!IsHexDigit(C)) return false;
  const QChar Blank = Body[Body.size() - 9];
  const QStringView Name = Body.left(Body.size() - 9);
  if ((Blank != u' ' && Blank != u'\t') || Trimmed(Name).isEmpty()) return false;
  Parsed = TParsedLine{ckCRC32, Hex, Name, false};
  return true;
}

std::optional<TParsedLine> ParseLine(QStringView Line) {
  if (Line.endsWith(u'\r')) Line.chop(1);
  const QStringView Whole = Trimmed(Line);
  if (Whole.isEmpty() || Whole.front() == u'#' || Whole.front() == u';') return std::nullopt;
  qsizetype Digits = 0;
  if (IsGroupedHex(Whole, Digits)) {
    const int Algorithm = AlgorithmOfLength(Digits);
    if (Algorithm >= 0) return TParsedLine{Algorithm, Whole, {}, false};
  }
  std::optional<TParsedLine> Parsed;
  if (ParsePrefixed(Whole, Parsed) || ParseBSD(Whole, Parsed)) return Parsed;
  // A GNU name may end in blanks: only the line's leading ones go.
  const QStringView Unindented = TrimmedLeft(Line);
  bool OneBlank = false;
  std::optional<TParsedLine> GNU;
  if (ParseGNU(Unindented, GNU, OneBlank) && !(OneBlank && GNU->Algorithm == ckCRC32)) return GNU;
  // "deadbeef CBF43926" is the SFV line of a file named deadbeef. An SFV
  // name may begin with blanks.
  if (ParseSFV(WithoutInvisibleStart(Line), Parsed)) return Parsed;
  return GNU;
}

// Calls Visit with every line of Text that may hold a checksum: of a PGP
// clear-signed text only the signed parts, their dash escapes undone.
template <typename TVisit>
void ForEachSignedLine(QStringView Text, TVisit&& Visit) {
  static const QString Begin = QStringLiteral("-----BEGIN PGP SIGNED MESSAGE-----");
  static const QString SignatureBegin = QStringLiteral("-----BEGIN PGP SIGNATURE-----");
  if (Text.startsWith(QChar(0xFEFF))) Text = Text.mid(1);
  // Signed when a line is the armor's first, not when a name holds its text.
  bool Signed = false;
  for (qsizetype At = Text.indexOf(Begin); At >= 0 && !Signed; At = Text.indexOf(Begin, At + 1)) {
    const qsizetype LineStart = Text.lastIndexOf(u'\n', At) + 1;
    qsizetype LineEnd = Text.indexOf(u'\n', At);
    if (LineEnd < 0) LineEnd = Text.size();
    Signed = Trimmed(Text.mid(LineStart, LineEnd - LineStart)) == Begin;
  }
  enum { Outside, Headers, Body } State = Signed ? Outside : Body;
  for (qsizetype Start = 0; Start <= Text.size();) {
    qsizetype End = Text.indexOf(u'\n', Start);
    if (End < 0) End = Text.size();
    const QStringView Line = Text.mid(Start, End - Start);
    Start = End + 1;
    if (State == Body) {
      if (!Signed) {
        Visit(Line);
      } else if (Trimmed(Line) == SignatureBegin) {
        State = Outside;
      } else {
        Visit(Line.startsWith(QLatin1String("- ")) ? Line.mid(2) : Line);
      }
    } else if (State == Outside) {
      if (Trimmed(Line) == Begin) State = Headers;
    } else if (Trimmed(Line).isEmpty()) {
      State = Body;  // armor headers ("Hash: SHA256") end at the first blank line
    }
  }
}

// coreutils' escapes: "\\", "\n" and "\r".
QString UnescapedName(QStringView Name) {
  QString Text;
  Text.reserve(Name.size());
  for (qsizetype I = 0; I < Name.size(); ++I) {
    if (Name[I] == u'\\' && I + 1 < Name.size()) {
      const QChar Next = Name[++I];
      Text += Next == u'n' ? QChar(u'\n') : Next == u'r' ? QChar(u'\r') : Next;
    } else {
      Text += Name[I];
    }
  }
  return Text;
}

QString ListedName(const TParsedLine& Line) {
  QString Name = Line.Escaped ? UnescapedName(Line.Name) : Line.Name.toString();
  if (Name.startsWith(QLatin1String("./"))) Name.remove(0, 2);
  return Name;
}

// Whether a line lists exactly Base, without copying what it need not.
bool ListsExactly(const TParsedLine& Line, QStringView Base) {
  if (Line.Escaped) return ListedName(Line) == Base;
  QStringView Name = Line.Name;
  if (Name.startsWith(QLatin1String("./"))) Name = Name.mid(2);
  return Name == Base;
}

// Text a user gives may name the file with its path, or with blanks around
// it that pasting or trimming added or took away.
bool ListsLeniently(const QString& Name, const QString& Base) {
  const QStringView Listed = Trimmed(Name);
  const QStringView File = Trimmed(Base);
  if (File.isEmpty()) return false;
  return Listed == File ||
         (Listed.endsWith(File) && Listed.size() > File.size() && Listed[Listed.size() - File.size() - 1] == u'/');
}

// The checksum a line gives; NamedByFile: the algorithm its checksum file's
// name tells (AlgorithmNamedBy), for digits the line does not label: 128 of
// them are that one, and in a BLAKE2b file 64 or 96 are a shorter BLAKE2b,
// not SHA-256 or SHA-384.
TExpectedChecksum ChecksumOf(const TParsedLine& Line, int NamedByFile) {
  int Index = Line.Algorithm;
  bool Unlabelled = false;
  if (!Line.Labelled && Algorithms[Index].Digits == ChecksumDigits(ckSHA512)) {
    Unlabelled = NamedByFile < 0;
    if (!Unlabelled) Index = NamedByFile;
  } else if (!Line.Labelled && NamedByFile == ckBLAKE2b) {
    if (const int Shorter = BLAKE2bOfLength(Algorithms[Index].Digits); Shorter >= 0) Index = Shorter;
  }
  const TAlgorithm& Algorithm = Algorithms[Index];
  TExpectedChecksum Checksum;
  Checksum.Kind = Algorithm.Kind >= 0 ? TChecksum(Algorithm.Kind) : ckSHA256;
  Checksum.Hex.reserve(Algorithm.Digits);
  for (QChar C : Line.Hex)
    if (IsHexDigit(C)) Checksum.Hex += C.toUpper();
  if (!Line.Name.isEmpty()) {
    Checksum.ListedName = ListedName(Line);
    Checksum.DotSlash = Line.Name.startsWith(QLatin1String("./"));
  }
  if (Algorithm.Kind < 0) Checksum.NotOffered = QLatin1String(Algorithm.Name);
  Checksum.Unlabelled = Unlabelled;
  return Checksum;
}

enum TNameRule { nrExact, nrLenient };

// Adds the lines of Text to Into: all are counted, those for Base become
// claims from Source. Bare lines stand for the file where BareConcerns.
void Collect(QStringView Text, const QString& Base, const QString& Source, bool BareConcerns, TNameRule Rule,
             TExpectation& Into) {
  const int NamedBySource = AlgorithmNamedBy(Source);
  ForEachSignedLine(Text, [&](QStringView Line) {
    const auto Parsed = ParseLine(Line);
    if (!Parsed) return;
    ++Into.LineCount;
    bool Concerns = false;
    if (Parsed->Name.isEmpty()) {
      Concerns = BareConcerns;
    } else if (Rule == nrExact) {
      Concerns = ListsExactly(*Parsed, Base);
    } else {
      const QString Name = ListedName(*Parsed);
      Concerns = ListsLeniently(Name, Base);
      if (Into.LineCount == 1) Into.OtherName = Name;
    }
    if (Concerns) Into.Claims.append(TClaim{ChecksumOf(*Parsed, NamedBySource), Source});
  });
  if (Into.LineCount != 1 || !Into.Claims.isEmpty()) Into.OtherName.clear();
}

QString SystemError(int Error) { return QString::fromLocal8Bit(std::strerror(Error)); }

struct TFileText {
  std::optional<QString> Text;
  QString Error;  // why there is none
  qint64 Size = 0;
  QByteArray Bytes = {};  // as read, for the signature check
};

std::optional<QString> DecodedText(const QByteArray& Data) {
  QStringDecoder Decoder(QStringDecoder::Utf8);
  QString Text = Decoder.decode(Data);
  if (Data.contains('\0') || Decoder.hasError()) return std::nullopt;
  return Text;
}

struct THandle {
  int Value;
  ~THandle() {
    if (Value >= 0) ::close(Value);
  }
};

// The bytes of a checksum file as text: a regular file of at most MaxSize
// bytes, UTF-8 without NUL. O_NONBLOCK: a FIFO of that name must not wait for a writer.
TFileText ReadChecksumFile(const QString& FileName, qint64 MaxSize) {
  const THandle Handle{::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (Handle.Value < 0) return {std::nullopt, SystemError(errno)};
  struct stat Status;
  if (::fstat(Handle.Value, &Status) != 0) return {std::nullopt, SystemError(errno)};
  if (!S_ISREG(Status.st_mode)) return {std::nullopt, QStringLiteral("not a regular file")};
  if (Status.st_size > MaxSize)
    return {std::nullopt, MaxSize % (1 << 20) == 0 ? QStringLiteral("larger than %1 MiB").arg(MaxSize >> 20)
                                                   : QStringLiteral("larger than %1 bytes").arg(MaxSize)};
  QByteArray Data(qsizetype(Status.st_size) + 1, Qt::Uninitialized);  // one more: a file that grew meanwhile shows
  qsizetype Got = 0;
  for (;;) {
    const ssize_t Length = ::read(Handle.Value, Data.data() + Got, size_t(Data.size() - Got));
    if (Length < 0 && errno == EINTR) continue;
    if (Length < 0) return {std::nullopt, SystemError(errno)};
    if (Length == 0) break;
    Got += Length;
    if (Got == Data.size()) return {std::nullopt, QStringLiteral("changed while it was read")};
  }
  Data.truncate(Got);
  std::optional<QString> Text = DecodedText(Data);
  if (!Text) return {std::nullopt, QStringLiteral("not a text file")};
  return {std::move(Text), QString(), Got, std::move(Data)};
}

// Adds the lines of a checksum file as Collect does, and when they concern
// the file, its signature: under a bad one its lines give no claims, and of a
// clear-signed file only the text its signature covers is read.
void CollectSigned(const QString& Path, const TFileText& File, const QString& Base, const QString& Source,
                   bool BareConcerns, TNameRule Rule, TExpectation& Into, const std::atomic<bool>* Cancelled) {
  const qsizetype Claims = Into.Claims.size();
  const qsizetype Lines = Into.LineCount;
  Collect(*File.Text, Base, Source, BareConcerns, Rule, Into);
  if (Into.Claims.size() == Claims) return;
  const TChecksumFileSignature Signed = CheckChecksumFile(Path, File.Bytes, Cancelled);
  Into.Signatures.append(Signed.Signature);
  if (Signed.Signature.State != ssBad && Signed.Text == File.Bytes) return;
  Into.Claims.resize(Claims);
  Into.LineCount = Lines;
  if (Signed.Signature.State == ssBad) return;
  if (const std::optional<QString> SignedText = DecodedText(Signed.Text))
    Collect(*SignedText, Base, Source, BareConcerns, Rule, Into);
}

// The candidate files beside Base in Folder, in the order they are read.
QStringList CandidatesBeside(const QString& Folder, const QString& Base) {
  static const QString OwnExtensions[] = {
      QStringLiteral("sha256"), QStringLiteral("sha256sum"), QStringLiteral("sha1"),      QStringLiteral("md5"),
      QStringLiteral("sfv"),    QStringLiteral("sha512"),    QStringLiteral("sha512sum"), QStringLiteral("b2")};
  static const QString Endings[] = {QStringLiteral("checksum"), QStringLiteral("checksums"), QStringLiteral("sums"),
                                    QStringLiteral("sums.txt"), QStringLiteral("sum.txt")};
  const std::unique_ptr<DIR, int (*)(DIR*)> Directory(
      ::opendir(QFile::encodeName(Folder.isEmpty() ? QStringLiteral(".") : Folder).constData()), ::closedir);
  if (!Directory) return {};
  std::array<QString, std::size(OwnExtensions)> Own;
  QStringList Others;
  const QString OwnPrefix = Base + u'.';
  while (const dirent* Entry = ::readdir(Directory.get())) {
    if (Entry->d_type != DT_REG && Entry->d_type != DT_LNK && Entry->d_type != DT_UNKNOWN) continue;
    const QString Name = QFile::decodeName(Entry->d_name);
    if (Name == Base) continue;
    if (Name.startsWith(OwnPrefix)) {
      const QStringView Extension = QStringView(Name).mid(OwnPrefix.size());
      const auto Found = std::find_if(std::begin(OwnExtensions), std::end(OwnExtensions), [&](const QString& Known) {
        return Extension.compare(Known, Qt::CaseInsensitive) == 0;
      });
      if (Found != std::end(OwnExtensions)) {
        // Two that differ only in letter case: the first by name.
        QString& Slot = Own[size_t(Found - std::begin(OwnExtensions))];
        if (Slot.isEmpty() || Name < Slot) Slot = Name;
        continue;
      }
    }
    const bool Listing = Name.startsWith(QLatin1String("checksum."), Qt::CaseInsensitive) ||
                         std::any_of(std::begin(Endings), std::end(Endings),
                                     [&](const QString& Ending) { return Name.endsWith(Ending, Qt::CaseInsensitive); });
    if (Listing) Others.append(Name);
  }
  std::sort(Others.begin(), Others.end());
  QStringList Candidates;
  for (const QString& Name : Own)
    if (!Name.isEmpty()) Candidates.append(Name);
  Candidates += Others;
  if (Candidates.size() > MaxChecksumCandidates) Candidates.resize(MaxChecksumCandidates);
  return Candidates;
}

QString JoinedNames(QStringList Names) {
  Names.sort();
  Names.removeDuplicates();
  if (Names.size() <= 1) return Names.value(0);
  const QString Last = Names.takeLast();
  return QStringLiteral("%1 and %2").arg(Names.join(QLatin1String(", ")), Last);
}

// " (from A and B)" for the claims' checksum files; nothing for text.
QString FromSources(const QList<const TClaim*>& Claims) {
  QStringList Sources;
  for (const TClaim* Claim : Claims)
    if (!Claim->Source.isEmpty()) Sources.append(Claim->Source);
  return Sources.isEmpty() ? QString() : QStringLiteral(" (from %1)").arg(JoinedNames(Sources));
}

// The algorithm a claim gives, by its position in Algorithms.
int AlgorithmOf(const TExpectedChecksum& Checksum) {
  if (Checksum.NotOffered.isEmpty()) return Checksum.Kind;
  for (int I = CalculatedCount; I < AlgorithmCount; ++I)
    if (Checksum.NotOffered == QLatin1String(Algorithms[I].Name)) return I;
  return AlgorithmCount - 1;
}

}  // namespace

QList<TExpectedChecksum> ParseChecksumLines(QStringView Text, const QString& ChecksumFileName) {
  QList<TExpectedChecksum> Found;
  ForEachChecksumLine(Text, ChecksumFileName, [&](TExpectedChecksum&& Checksum) {
    Found.append(std::move(Checksum));
    return true;
  });
  return Found;
}

void ForEachChecksumLine(QStringView Text, const QString& ChecksumFileName,
                         const std::function<bool(TExpectedChecksum&& Checksum)>& Visit) {
  const int NamedByFile = ChecksumFileName.isEmpty() ? -1 : AlgorithmNamedBy(QFileInfo(ChecksumFileName).fileName());
  bool Stopped = false;
  ForEachSignedLine(Text, [&](QStringView Line) {
    if (Stopped) return;
    if (const auto Parsed = ParseLine(Line)) Stopped = !Visit(ChecksumOf(*Parsed, NamedByFile));
  });
}

TExpectation ExpectationOfText(const QString& Text, const QString& FileBaseName) {
  TExpectation Expectation;
  Expectation.Blank = Trimmed(Text).isEmpty();
  Collect(Text, FileBaseName, QString(), true, nrLenient, Expectation);
  return Expectation;
}

TExpectation ExpectationOfFile(const QString& ChecksumFileName, const QString& FileBaseName,
                               const std::atomic<bool>* Cancelled) {
  TExpectation Expectation;
  Expectation.Origin = eoChosenFile;
  Expectation.Blank = false;
  Expectation.Source = QFileInfo(ChecksumFileName).fileName();
  const TFileText File = ReadChecksumFile(ChecksumFileName, MaxChecksumFileSize);
  if (!File.Text) {
    Expectation.Error = QStringLiteral("Cannot read %1: %2").arg(Expectation.Source, File.Error);
    return Expectation;
  }
  CollectSigned(ChecksumFileName, File, FileBaseName, Expectation.Source, true, nrLenient, Expectation, Cancelled);
  return Expectation;
}

TExpectation ExpectationBeside(const QString& FileName, const std::atomic<bool>* Cancelled) {
  TExpectation Expectation;
  Expectation.Origin = eoBeside;
  Expectation.Blank = false;
  const QFileInfo File(FileName);
  const QString Base = File.fileName();
  if (Base.isEmpty()) return Expectation;
  const QString Folder = File.path();
  qint64 Budget = MaxChecksumBytes;
  for (const QString& Name : CandidatesBeside(Folder, Base)) {
    if (Cancelled && Cancelled->load(std::memory_order_relaxed)) break;
    const TFileText Checksums = ReadChecksumFile(Folder + u'/' + Name, std::min<qint64>(MaxChecksumFileSize, Budget));
    if (!Checksums.Text) continue;
    Budget -= Checksums.Size;
    Expectation.Read.append(Name);
    const bool Own = Name.startsWith(Base + u'.');
    CollectSigned(Folder + u'/' + Name, Checksums, Base, Name, Own, nrExact, Expectation, Cancelled);
  }
  Expectation.OtherName.clear();
  return Expectation;
}

static TVerdict JudgeClaims(const TExpectation& Expectation, const QString& FileBaseName,
                            const std::optional<TResultTexts>& Results) {
  if (!Expectation.Error.isEmpty()) return {vsUnreadable, std::nullopt, Expectation.Error, QString()};
  if (Expectation.Claims.isEmpty()) {
    switch (Expectation.Origin) {
      case eoBeside: return {};
      case eoText:
        if (Expectation.Blank) return {};
        if (Expectation.LineCount == 0) return {vsNotAChecksum, std::nullopt, QStringLiteral("Not a checksum"), {}};
        if (FileBaseName.isEmpty()) return {};
        if (!Expectation.OtherName.isEmpty())
          return {vsListedForAnother,
                  std::nullopt,
                  QStringLiteral("Listed for another file: %1").arg(Expectation.OtherName),
                  {}};
        return {vsNoLine, std::nullopt, QStringLiteral("No line for %1").arg(FileBaseName), {}};
      case eoChosenFile:
        if (FileBaseName.isEmpty()) return {};
        return {
            vsNoLine, std::nullopt, QStringLiteral("No line for %1 (in %2)").arg(FileBaseName, Expectation.Source), {}};
    }
  }

  // The claims by algorithm, and the checksums each algorithm is given; the
  // slot after the table's holds unlabelled claims that equal neither
  // calculated result of their length, or whose algorithms were both left
  // out: SHA-512 or BLAKE2b.
  constexpr int Either = AlgorithmCount;
  constexpr int SlotCount = AlgorithmCount + 1;
  std::array<QList<const TClaim*>, SlotCount> ByAlgorithm;
  std::array<QStringList, SlotCount> Given;
  const auto Add = [&](int Algorithm, const TClaim& Claim) {
    ByAlgorithm[Algorithm].append(&Claim);
    if (!Given[Algorithm].contains(Claim.Checksum.Hex)) Given[Algorithm].append(Claim.Checksum.Hex);
  };
  const auto Calculated = [&](int Algorithm) {
    return Results && Algorithm < CalculatedCount && !(*Results)[Algorithm].isEmpty();
  };
  const auto Equals = [&](int Algorithm, const QString& Hex) {
    return Calculated(Algorithm) && (*Results)[Algorithm].compare(Hex, Qt::CaseInsensitive) == 0;
  };
  QList<const TClaim*> Unlabelled;
  for (const TClaim& Claim : Expectation.Claims) {
    if (!Claim.Checksum.Unlabelled)
      Add(AlgorithmOf(Claim.Checksum), Claim);
    else if (Equals(ckSHA512, Claim.Checksum.Hex) || Equals(ckBLAKE2b, Claim.Checksum.Hex))
      Add(Equals(ckSHA512, Claim.Checksum.Hex) ? ckSHA512 : ckBLAKE2b, Claim);
    else
      Unlabelled.append(&Claim);
  }
  for (const TClaim* Claim : Unlabelled) {
    if (!Results) {
      Add(ckSHA512, *Claim);  // before a run only the checksum to show matters
    } else if (Calculated(ckSHA512) != Calculated(ckBLAKE2b)) {
      // Judged against the one calculated, unless another line already
      // matched that one: then this line is likely the other's.
      const int Only = Calculated(ckSHA512) ? ckSHA512 : ckBLAKE2b;
      const int Other = Only == ckSHA512 ? ckBLAKE2b : ckSHA512;
      const bool OnlyMatched =
          std::any_of(Given[Only].cbegin(), Given[Only].cend(), [&](const QString& Hex) { return Equals(Only, Hex); });
      Add(OnlyMatched ? Other : Only, *Claim);
    } else {
      Add(Either, *Claim);
    }
  }
  const auto Kind = [](int Algorithm) {
    return Algorithm < CalculatedCount ? std::optional<TChecksum>(TChecksum(Algorithm)) : std::nullopt;
  };
  const auto Name = [](int Algorithm) {
    return Algorithm == Either ? QStringLiteral("SHA-512 or BLAKE2b") : QString::fromLatin1(Algorithms[Algorithm].Name);
  };
  const auto Lower = [&](int Algorithm) { return Given[Algorithm].first().toLower(); };

  // The strongest of what Ombrisk calculates first, then the others; a
  // checksum that matches neither 128-digit result is never passed over.
  std::array<int, SlotCount> Order;
  Order[0] = Either;
  for (int I = 0; I < CalculatedCount; ++I) Order[size_t(I) + 1] = CalculatedCount - 1 - I;
  for (int I = CalculatedCount; I < AlgorithmCount; ++I) Order[size_t(I) + 1] = I;
  const auto Strongest = [&](auto&& Accept) {
    for (int Algorithm : Order)
      if (!ByAlgorithm[Algorithm].isEmpty() && Accept(Algorithm)) return Algorithm;
    return -1;
  };

  if (!Results) {
    // That the file's checksum cannot be calculated needs no run to tell.
    const int Offered = Strongest([](int Algorithm) { return Algorithm < CalculatedCount; });
    if (Offered >= 0) return {vsNone, std::nullopt, QString(), Given[Offered].size() == 1 ? Lower(Offered) : QString()};
    const int Algorithm = Strongest([](int) { return true; });
    return {vsNotOffered,
            std::nullopt,
            QStringLiteral("%1 is not offered%2").arg(Name(Algorithm), FromSources(ByAlgorithm[Algorithm])),
            {}};
  }

  // Lines that disagree make the file's own checksum beside the point.
  // Unlabelled ones that match nothing may be of either algorithm: no conflict.
  const int Conflict = Strongest([&](int Algorithm) { return Algorithm != Either && Given[Algorithm].size() > 1; });
  if (Conflict >= 0) {
    QList<const TClaim*> Sources;
    for (int Algorithm = 0; Algorithm < AlgorithmCount; ++Algorithm)
      if (Given[Algorithm].size() > 1) Sources += ByAlgorithm[Algorithm];
    return {vsConflict, Kind(Conflict), QStringLiteral("Conflicting checksums%1").arg(FromSources(Sources)), {}};
  }

  const int Decisive = Strongest([&](int Algorithm) {
    return Algorithm == Either ? Calculated(ckSHA512) || Calculated(ckBLAKE2b) : Calculated(Algorithm);
  });
  if (Decisive < 0) {
    const int Listed = Strongest([](int) { return true; });
    const QString From = FromSources(ByAlgorithm[Listed]);
    if (Listed == Either)
      return {vsNotCalculated, std::nullopt, QStringLiteral("SHA-512 and BLAKE2b were not calculated%1").arg(From),
              Lower(Listed)};
    if (Kind(Listed))
      return {vsNotCalculated, Kind(Listed), QStringLiteral("%1 was not calculated%2").arg(Name(Listed), From),
              Lower(Listed)};
    return {vsNotOffered, std::nullopt, QStringLiteral("%1 is not offered%2").arg(Name(Listed), From), Lower(Listed)};
  }
  const QString From = FromSources(ByAlgorithm[Decisive]);
  if (Decisive != Either && Equals(Decisive, Given[Decisive].first()))
    return {vsMatch, Kind(Decisive), QStringLiteral("Matches %1%2").arg(Name(Decisive), From), Lower(Decisive)};
  return {vsMismatch, Kind(Decisive), QStringLiteral("Does not match %1%2").arg(Name(Decisive), From), Lower(Decisive)};
}

TVerdict WithDownloadSignature(TVerdict Verdict, const std::optional<TSignature>& DownloadSignature) {
  if (!DownloadSignature || DownloadSignature->State != ssBad) return Verdict;
  return {vsBadSignature, std::nullopt,
          QStringLiteral("Cannot be trusted: bad signature (from %1)")
              .arg(QFileInfo(DownloadSignature->SignatureFile).fileName()),
          QString(), Verdict.Sources};
}

TVerdict Judge(const TExpectation& Expectation, const QString& FileBaseName,
               const std::optional<TResultTexts>& Results) {
  QStringList BadlySigned;
  for (const TSignature& Signature : Expectation.Signatures)
    if (Signature.State == ssBad) BadlySigned.append(Signature.SignedName);
  if (!BadlySigned.isEmpty())
    return {vsBadSignature, std::nullopt,
            QStringLiteral("Cannot be trusted: bad signature (from %1)").arg(JoinedNames(BadlySigned)), QString(),
            BadlySigned};
  TVerdict Verdict = JudgeClaims(Expectation, FileBaseName, Results);
  // The files its algorithm's lines came from (all of them for one Ombrisk
  // does not calculate).
  for (const TClaim& Claim : Expectation.Claims)
    if (!Claim.Source.isEmpty() && !Verdict.Sources.contains(Claim.Source) &&
        (!Verdict.Kind || AlgorithmOf(Claim.Checksum) == *Verdict.Kind))
      Verdict.Sources.append(Claim.Source);
  if (Verdict.State == vsNone && Verdict.ExpectedHex.isEmpty()) Verdict.Sources.clear();
  return Verdict;
}

TVerdict JudgeExpected(const QString& ExpectedText, const QString& FileBaseName,
                       const std::optional<TResultTexts>& Results) {
  return Judge(ExpectationOfText(ExpectedText, FileBaseName), FileBaseName, Results);
}

// coreutils' escapes, and the "\" that marks a line that holds them (empty
// for a name without).
static QString EscapedName(const QString& FileBaseName, QLatin1String& Mark) {
  QString Name = FileBaseName;
  const bool Escaped = Name.contains(u'\\') || Name.contains(u'\n') || Name.contains(u'\r');
  if (Escaped)
    Name.replace(QLatin1String("\\"), QLatin1String("\\\\"))
        .replace(QLatin1String("\n"), QLatin1String("\\n"))
        .replace(QLatin1String("\r"), QLatin1String("\\r"));
  Mark = QLatin1String(Escaped ? "\\" : "");
  return Name;
}

QString ChecksumLine(TChecksum Kind, const QString& Hex, const QString& FileBaseName) {
  if (Kind == ckCRC32) return QStringLiteral("%1 %2").arg(FileBaseName, Hex.toUpper());
  if (Kind != ckSHA512 && Kind != ckBLAKE2b) return GNUChecksumLine(Hex, FileBaseName);
  QLatin1String Mark;
  const QString Name = EscapedName(FileBaseName, Mark);
  // 128 digits alone do not tell SHA-512 from BLAKE2b: the line names its algorithm, as --tag writes it.
  return QStringLiteral("%1%2 (%3) = %4")
      .arg(Mark, QLatin1String(Kind == ckSHA512 ? "SHA512" : "BLAKE2b"), Name, Hex.toLower());
}

QString GNUChecksumLine(const QString& Hex, const QString& FileBaseName) {
  QLatin1String Mark;
  const QString Name = EscapedName(FileBaseName, Mark);
  // Put together by hand: a list of 100,000 files is written at once.
  QString Line;
  Line.reserve(Mark.size() + Hex.size() + 2 + Name.size());
  Line += Mark;
  // Hex digits are ASCII: lower case without QString's Unicode tables.
  for (const QChar C : Hex) Line += C.unicode() >= u'A' && C.unicode() <= u'Z' ? QChar(C.unicode() + 32) : C;
  // A name of blanks alone would leave a line that reads as a bare checksum:
  // the binary mark keeps it a name.
  Line += QLatin1String(Trimmed(Name).isEmpty() ? " *" : "  ");
  Line += Name;
  return Line;
}
