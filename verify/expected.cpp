#include "expected.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// The algorithms a line may give, by number: those Ombrisk calculates by
// their TChecksum, then OtherChecksums, known but not offered.
constexpr int OtherCount = int(std::size(OtherChecksums));
constexpr int AlgorithmCount = ChecksumCount + OtherCount;
// A set of algorithms, one bit per number; its low bits are a TChecksumSet.
using TAlgorithmSet = uint32_t;
static_assert(AlgorithmCount <= 32);
constexpr TAlgorithmSet AlgorithmBit(int Algorithm) { return TAlgorithmSet(1u) << Algorithm; }

constexpr bool IsOffered(int Algorithm) { return Algorithm < ChecksumCount; }
constexpr const TOtherChecksum& OtherOf(int Algorithm) { return OtherChecksums[Algorithm - ChecksumCount]; }
constexpr const char* NameOf(int Algorithm) {
  return IsOffered(Algorithm) ? ChecksumName(TChecksum(Algorithm)) : OtherOf(Algorithm).Name;
}
constexpr int DigitsOf(int Algorithm) {
  return IsOffered(Algorithm) ? ChecksumDigits(TChecksum(Algorithm)) : OtherOf(Algorithm).Digits;
}
constexpr const char* TagsOf(int Algorithm) {
  return IsOffered(Algorithm) ? KindOf(TChecksum(Algorithm)).Tags : OtherOf(Algorithm).Tags;
}
constexpr const char* NamePartsOf(int Algorithm) {
  return IsOffered(Algorithm) ? KindOf(TChecksum(Algorithm)).NameParts : OtherOf(Algorithm).NameParts;
}

// Whether Visit returns true for a part of List, a "|"-separated list.
template <typename TVisit>
constexpr bool AnyPart(const char* List, TVisit&& Visit) {
  while (*List) {
    const char* End = List;
    while (*End && *End != '|') ++End;
    if (End != List && Visit(std::string_view(List, size_t(End - List)))) return true;
    if (!*End) break;
    List = End + 1;
  }
  return false;
}

constexpr qsizetype LongestTag() {
  qsizetype Longest = 0;
  for (int Algorithm = 0; Algorithm < AlgorithmCount; ++Algorithm)
    AnyPart(TagsOf(Algorithm), [&](std::string_view Tag) {
      Longest = std::max(Longest, qsizetype(Tag.size()));
      return false;
    });
  return Longest;
}

constexpr bool OtherChecksumsAreApart() {
  for (int Algorithm = ChecksumCount; Algorithm < AlgorithmCount; ++Algorithm) {
    const int Shorter = OtherOf(Algorithm).ShorterFormOf;
    if (OtherOf(Algorithm).Digits <= 0 || Shorter >= ChecksumCount) return false;
    for (const TChecksumKind& Kind : Checksums)
      if (std::string_view(Kind.Name) == OtherOf(Algorithm).Name) return false;
  }
  return true;
}
static_assert(OtherChecksumsAreApart(), "a checksum is offered or not, never both");

// The checksums Ombrisk calculates that have Digits digits.
TChecksumSet OfferedOfLength(qsizetype Digits) {
  TChecksumSet Set = 0;
  for (const TChecksumKind& Kind : Checksums)
    if (Kind.Digits == Digits) Set |= ChecksumBit(Kind.Checksum);
  return Set;
}

// The first of Set in the table's order; Set is not empty.
TChecksum FirstOf(TChecksumSet Set) {
  for (const TChecksumKind& Kind : Checksums)
    if (Contains(Set, Kind.Checksum)) return Kind.Checksum;
  return ckCRC32;
}

// The one not offered that a line of Digits naming no algorithm is when it
// matches nothing calculated (XXH64 for xxhsum's bare lines); -1 for none.
int PlainOfLength(qsizetype Digits) {
  for (int Algorithm = ChecksumCount; Algorithm < AlgorithmCount; ++Algorithm)
    if (OtherOf(Algorithm).Plain && OtherOf(Algorithm).Digits == Digits) return Algorithm;
  return -1;
}

// The first algorithm of a length, offered ones first: whether a run of
// digits may be a checksum at all.
int AlgorithmOfLength(qsizetype Digits) {
  for (int Algorithm = 0; Algorithm < AlgorithmCount; ++Algorithm)
    if (DigitsOf(Algorithm) == Digits) return Algorithm;
  return -1;
}

// What a line of Digits that names no algorithm is by its length alone:
// the one checksum of that length, or a known one when Ombrisk calculates
// none of them; -1 when several may be it.
int AlgorithmOfUnlabelled(qsizetype Digits) {
  const TChecksumSet Offered = OfferedOfLength(Digits);
  if (Offered == 0) return AlgorithmOfLength(Digits);
  if (std::popcount(Offered) == 1 && PlainOfLength(Digits) < 0) return FirstOf(Offered);
  return -1;
}

// The algorithms a checksum file's name tells, letter case ignored: the one
// whose extension it ends in ("<file>.b3", "<file>.sha256sum"), else those
// whose name parts it holds (SHA512SUMS, b2sums.txt, CHECKSUM.SHA256-...),
// but for a part that lies in a longer one it holds: XXH32SUMS does not name
// XXH3, nor B2SUMS BLAKE2s ("b2s").
TAlgorithmSet AlgorithmsNamedBy(const QString& FileName) {
  if (FileName.isEmpty()) return 0;
  const QByteArray Lower = FileName.toLower().toUtf8();
  const std::string_view Name(Lower.constData(), size_t(Lower.size()));
  size_t Longest = 0;
  int ByExtension = -1;
  for (const TChecksumKind& Kind : Checksums)
    AnyPart(Kind.Extensions, [&](std::string_view Extension) {
      if (Name.size() > Extension.size() && Name.ends_with(Extension) && Extension.size() > Longest) {
        Longest = Extension.size();
        ByExtension = Kind.Checksum;
      }
      return false;
    });
  if (ByExtension >= 0) return AlgorithmBit(ByExtension);
  struct TPart {
    std::string_view Text;
    int Algorithm;
  };
  std::vector<TPart> Held;
  for (int Algorithm = 0; Algorithm < AlgorithmCount; ++Algorithm)
    AnyPart(NamePartsOf(Algorithm), [&](std::string_view Part) {
      if (Name.find(Part) != std::string_view::npos) Held.push_back({Part, Algorithm});
      return false;
    });
  TAlgorithmSet Named = 0;
  for (const TPart& Part : Held)
    if (std::none_of(Held.begin(), Held.end(), [&](const TPart& Longer) {
          return Longer.Text.size() > Part.Text.size() && Longer.Text.find(Part.Text) != std::string_view::npos;
        }))
      Named |= AlgorithmBit(Part.Algorithm);
  return Named;
}

// The algorithm of Digits that a file whose name tells Named holds: one of
// them of that length, or a shorter form of one (BLAKE2b-256 in B2SUMS); -1
// for none, or several.
int AlgorithmInFile(TAlgorithmSet Named, qsizetype Digits) {
  int Found = -1;
  for (int Algorithm = 0; Named != 0 && Algorithm < AlgorithmCount; ++Algorithm) {
    if (DigitsOf(Algorithm) != Digits) continue;
    const int Shorter = IsOffered(Algorithm) ? -1 : OtherOf(Algorithm).ShorterFormOf;
    if (!(Named & AlgorithmBit(Algorithm)) && !(Shorter >= 0 && (Named & AlgorithmBit(Shorter)))) continue;
    if (Found >= 0) return -1;
    Found = Algorithm;
  }
  return Found;
}

int AlgorithmOfTag(QStringView Tag) {
  static constexpr qsizetype Longest = LongestTag();
  if (Tag.isEmpty() || Tag.size() > Longest) return -1;
  const QByteArray Upper = Tag.toString().toUpper().toLatin1();
  const std::string_view Given(Upper.constData(), size_t(Upper.size()));
  for (int Algorithm = 0; Algorithm < AlgorithmCount; ++Algorithm)
    if (AnyPart(TagsOf(Algorithm), [&](std::string_view Known) { return Known == Given; })) return Algorithm;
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
bool IsGroupedHex(QStringView Text, qsizetype& Digits, int* Groups = nullptr) {
  Digits = 0;
  if (Groups) *Groups = 0;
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
    if (Groups) ++*Groups;
  }
  return Digits == First || First <= 16;
}

// "sha256:<hex>" as release pages and registries print a digest.
bool ParsePrefixed(QStringView Line, std::optional<TParsedLine>& Parsed) {
  const qsizetype Colon = Line.indexOf(u':');
  if (Colon <= 0) return false;
  const int Algorithm = AlgorithmOfTag(TrimmedRight(Line.left(Colon)));
  if (Algorithm < 0) return false;
  const QStringView Hex = TrimmedLeft(Line.mid(Colon + 1));
  qsizetype Digits = 0;
  if (!IsGroupedHex(Hex, Digits)) return false;
  Parsed.reset();
  if (Digits == DigitsOf(Algorithm)) Parsed = TParsedLine{Algorithm, Hex, {}, false, true};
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
  if (Body.size() - Hex == DigitsOf(Algorithm))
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
  Parsed = TParsedLine{ckCRC32, Hex, Name, false, true};  // the form is CRC-32's
  return true;
}

// A row of PowerShell's Get-FileHash table, "<tag>  <hex>  <path>", the
// columns padded with blanks; the path may be left out (Format-Table
// Algorithm, Hash).
bool ParsePowerShellRow(QStringView Line, std::optional<TParsedLine>& Parsed) {
  static constexpr qsizetype Longest = LongestTag();
  qsizetype TagEnd = 0;
  while (TagEnd < Line.size() && TagEnd <= Longest && !Line[TagEnd].isSpace()) ++TagEnd;
  const int Algorithm = AlgorithmOfTag(Line.left(TagEnd));
  if (Algorithm < 0) return false;
  qsizetype Start = TagEnd;
  while (Start < Line.size() && Line[Start].isSpace()) ++Start;
  if (Start == TagEnd) return false;
  qsizetype End = Start;
  while (End < Line.size() && IsHexDigit(Line[End])) ++End;
  if (End == Start || (End < Line.size() && !Line[End].isSpace())) return false;
  const QStringView Path = Trimmed(Line.mid(End));
  // "CRC32 CBF43926" is the SFV line of a file named CRC32: Get-FileHash has no CRC-32.
  if (Path.isEmpty() && Algorithm == ckCRC32) return false;
  Parsed.reset();
  if (End - Start == DigitsOf(Algorithm))
    Parsed = TParsedLine{Algorithm, Line.mid(Start, End - Start), Path, false, true};
  return true;
}

std::optional<TParsedLine> ParseLine(QStringView Line) {
  if (Line.endsWith(u'\r')) Line.chop(1);
  const QStringView Whole = Trimmed(Line);
  if (Whole.isEmpty() || Whole.front() == u'#' || Whole.front() == u';') return std::nullopt;
  std::optional<TParsedLine> Parsed;
  qsizetype Digits = 0;
  int Groups = 0;
  if (IsGroupedHex(Whole, Digits, &Groups)) {
    // Two groups of a CRC-32's length are the SFV line of a file with a name
    // of hex digits ("deadbeef CBF43926"): no tool prints a checksum in halves.
    if (Groups == 2 && Digits == 2 * ChecksumDigits(ckCRC32) && ParseSFV(WithoutInvisibleStart(Line), Parsed))
      return Parsed;
    const int Algorithm = AlgorithmOfLength(Digits);
    if (Algorithm >= 0) return TParsedLine{Algorithm, Whole, {}, false};
  }
  if (ParsePrefixed(Whole, Parsed) || ParseBSD(Whole, Parsed) || ParsePowerShellRow(Whole, Parsed)) return Parsed;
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

// The lines of Text read as checksum lines, Visit called with each in
// order until it returns false. PowerShell's Format-List spreads one
// checksum over a block ("Algorithm : SHA256", "Hash      : <hex>",
// "Path      : C:\\..."), a long value wrapped onto lines indented to its
// column; the block's lines are joined here, the others read one by one.
class TLineReader {
 public:
  template <typename TVisit>
  static void ForEach(QStringView Text, TVisit&& Visit) {
    TLineReader Reader;
    bool Going = true;
    const auto Emit = [&](const TParsedLine& Line) { Going = Going && Visit(Line); };
    ForEachSignedLine(Text, [&](QStringView Line) {
      if (Going) Reader.Feed(Line, Emit);
    });
    if (Going) Reader.Flush(Emit);
  }

 private:
  enum TField { fNone, fHash, fPath };

  int FAlgorithm = -1;  // the block's "Algorithm : ..."; -1 for none
  bool FHeld = false;   // a "Hash : ..." waits for its path
  QString FHex, FPath;
  TField FLast = fNone;  // the field that a line indented to FColumn continues
  qsizetype FColumn = 0;

  // "Key : value" of Format-List, the key padded: the key and the value's column.
  static bool SplitField(QStringView Line, QStringView& Key, qsizetype& Column) {
    // Its keys are short: a long line of another form is not searched through.
    constexpr qsizetype LongestKey = 32;
    const qsizetype Colon = Line.left(LongestKey).indexOf(u':');
    if (Colon <= 0 || Line.front().isSpace()) return false;
    Key = TrimmedRight(Line.left(Colon));
    if (Key.contains(u' ')) return false;
    Column = Colon + 1 < Line.size() && Line[Colon + 1] == u' ' ? Colon + 2 : Colon + 1;
    return true;
  }

  template <typename TEmit>
  void Flush(TEmit&& Emit) {
    if (FHeld) {
      FHeld = false;
      qsizetype Digits = 0;
      if (IsGroupedHex(FHex, Digits) && Digits == FHex.size()) {
        const int Algorithm = FAlgorithm >= 0 ? FAlgorithm : AlgorithmOfLength(Digits);
        if (Algorithm >= 0 && Digits == DigitsOf(Algorithm))
          Emit(TParsedLine{Algorithm, FHex, FPath, false, FAlgorithm >= 0});
      }
    }
    FLast = fNone;
  }

  template <typename TEmit>
  void Feed(QStringView Line, TEmit&& Emit) {
    if (Line.endsWith(u'\r')) Line.chop(1);
    if (FLast != fNone && Line.size() > FColumn && TrimmedLeft(Line).size() == Line.size() - FColumn) {
      (FLast == fHash ? FHex : FPath) += TrimmedRight(Line.mid(FColumn));
      return;
    }
    FLast = fNone;
    QStringView Key;
    qsizetype Column = 0;
    if (SplitField(Line, Key, Column)) {
      const QStringView Value = Trimmed(Line.mid(Column));
      if (Key.compare(QLatin1String("Algorithm"), Qt::CaseInsensitive) == 0 && AlgorithmOfTag(Value) >= 0) {
        Flush(Emit);
        FAlgorithm = AlgorithmOfTag(Value);
        return;
      }
      if (Key.compare(QLatin1String("Hash"), Qt::CaseInsensitive) == 0) {
        Flush(Emit);
        FHeld = true;
        FHex = Value.toString();
        FPath.clear();
        FLast = fHash;
        FColumn = Column;
        return;
      }
      if (Key.compare(QLatin1String("Path"), Qt::CaseInsensitive) == 0 && FHeld && FPath.isEmpty()) {
        FPath = Value.toString();
        FLast = fPath;
        FColumn = Column;
        return;
      }
    }
    Flush(Emit);
    if (Trimmed(Line).isEmpty()) FAlgorithm = -1;  // blocks end at a blank line
    if (const auto Parsed = ParseLine(Line)) Emit(*Parsed);
  }
};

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

bool IsWindowsPath(const TParsedLine& Line) { return !Line.Escaped && Line.Name.contains(u'\\'); }

QString WindowsName(QString Name) {
  Name.replace(u'\\', u'/');
  while (Name.startsWith(QLatin1String("./"))) Name.remove(0, 2);
  return Name;
}

// Beside the file: "sub\x.bin" is another file than x.bin, ".\x.bin" is
// x.bin, and of "C:\Users\me\x.bin" only the last part can be meant.
bool ListsAsWindowsPath(const TParsedLine& Line, const QString& Base) {
  if (!IsWindowsPath(Line)) return false;
  const QString Name = WindowsName(Line.Name.toString());
  return Name == Base || (IsWindowsAbsolute(Name) && QStringView(Name).mid(Name.lastIndexOf(u'/') + 1) == Base);
}

// The checksum a line gives; Named: the algorithms its checksum file's name
// tells (AlgorithmsNamedBy). A line that does not label its digits is the
// one of that length the name tells (in a BLAKE2b file 64 digits are
// BLAKE2b-256, not SHA-256), else the one its length tells; when several
// may be it, Unlabelled and the first of them.
TExpectedChecksum ChecksumOf(const TParsedLine& Line, TAlgorithmSet Named) {
  int Algorithm = Line.Algorithm;
  bool Unlabelled = false;
  if (!Line.Labelled) {
    const int Digits = DigitsOf(Algorithm);
    if (const int InFile = AlgorithmInFile(Named, Digits); InFile >= 0) {
      Algorithm = InFile;
    } else if (const int ByLength = AlgorithmOfUnlabelled(Digits); ByLength >= 0) {
      Algorithm = ByLength;
    } else {
      Algorithm = FirstOf(OfferedOfLength(Digits));
      Unlabelled = true;
    }
  }
  TExpectedChecksum Checksum;
  Checksum.Kind = IsOffered(Algorithm) ? TChecksum(Algorithm) : ckSHA256;
  Checksum.Hex.reserve(DigitsOf(Algorithm));
  for (QChar C : Line.Hex)
    if (IsHexDigit(C)) Checksum.Hex += C.toUpper();
  if (!Line.Name.isEmpty()) {
    Checksum.ListedName = ListedName(Line);
    Checksum.DotSlash = Line.Name.startsWith(QLatin1String("./"));
    Checksum.WindowsPath = IsWindowsPath(Line);
  }
  if (!IsOffered(Algorithm)) Checksum.NotOffered = QLatin1String(NameOf(Algorithm));
  Checksum.Unlabelled = Unlabelled;
  return Checksum;
}

enum TNameRule { nrExact, nrLenient };

// Adds the lines of Text to Into: all are counted, those for Base become
// claims from Source. Bare lines stand for the file where BareConcerns.
void Collect(QStringView Text, const QString& Base, const QString& Source, bool BareConcerns, TNameRule Rule,
             TExpectation& Into) {
  const TAlgorithmSet NamedBySource = AlgorithmsNamedBy(Source);
  TLineReader::ForEach(Text, [&](const TParsedLine& Line) {
    const std::optional<TParsedLine> Parsed = Line;
    ++Into.LineCount;
    bool Concerns = false;
    if (Parsed->Name.isEmpty()) {
      Concerns = BareConcerns;
    } else if (Rule == nrExact) {
      Concerns = ListsExactly(*Parsed, Base) || ListsAsWindowsPath(*Parsed, Base);
    } else {
      const QString Name = ListedName(*Parsed);
      Concerns = ListsLeniently(Name, Base) || (IsWindowsPath(*Parsed) && ListsLeniently(WindowsName(Name), Base));
      if (Into.LineCount == 1) Into.OtherName = Name;
    }
    if (Concerns) Into.Claims.append(TClaim{ChecksumOf(*Parsed, NamedBySource), Source});
    return true;
  });
  if (Into.LineCount != 1 || !Into.Claims.isEmpty()) Into.OtherName.clear();
}

QString SystemError(int Error) { return QString::fromLocal8Bit(std::strerror(Error)); }

struct TFileText {
  std::optional<QString> Text;
  QString Error;  // why there is none
  qint64 Size = 0;
  QByteArray Bytes = {};    // as read, for the signature check
  QString Unreadable = {};  // the lines that could not be read, if any
};

std::optional<QString> DecodedText(const QByteArray& Data) { return DecodeChecksumText(Data).Text; }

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
  if (!S_ISREG(Status.st_mode)) return {std::nullopt, QCoreApplication::translate("FileReasons", "not a regular file")};
  if (Status.st_size > MaxSize)
    return {std::nullopt, MaxSize % (1 << 20) == 0
                              ? QCoreApplication::translate("FileReasons", "larger than %1 MiB").arg(MaxSize >> 20)
                              : QCoreApplication::translate("FileReasons", "larger than %1 bytes").arg(MaxSize)};
  QByteArray Data(qsizetype(Status.st_size) + 1, Qt::Uninitialized);  // one more: a file that grew meanwhile shows
  qsizetype Got = 0;
  for (;;) {
    const ssize_t Length = ::read(Handle.Value, Data.data() + Got, size_t(Data.size() - Got));
    if (Length < 0 && errno == EINTR) continue;
    if (Length < 0) return {std::nullopt, SystemError(errno)};
    if (Length == 0) break;
    Got += Length;
    if (Got == Data.size())
      return {std::nullopt, QCoreApplication::translate("FileReasons", "changed while it was read")};
  }
  Data.truncate(Got);
  TChecksumText Decoded = DecodeChecksumText(Data);
  if (!Decoded.Text) return {std::nullopt, QCoreApplication::translate("FileReasons", "not a text file")};
  QString Unreadable = UnreadableLinesText(Decoded);
  return {std::move(Decoded.Text), QString(), Got, std::move(Data), std::move(Unreadable)};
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
  static const QStringList OwnExtensions = ChecksumFileExtensions();
  static const QString Endings[] = {QStringLiteral("checksum"), QStringLiteral("checksums"), QStringLiteral("sums"),
                                    QStringLiteral("sums.txt"), QStringLiteral("sum.txt")};
  const std::unique_ptr<DIR, int (*)(DIR*)> Directory(
      ::opendir(QFile::encodeName(Folder.isEmpty() ? QStringLiteral(".") : Folder).constData()), ::closedir);
  if (!Directory) return {};
  std::vector<QString> Own(size_t(OwnExtensions.size()));
  // Lists by name (SHA256SUMS) come before names of an extension alone,
  // which are often another file's own (y.iso.sha256).
  QStringList SameStem, Others, OfOthers;
  const QString OwnPrefix = Base + u'.';
  // x.sfv or x.md5 beside x.bin is likelier its own than release.sfv.
  const qsizetype Dot = Base.lastIndexOf(u'.');
  const QString StemPrefix = Dot > 0 ? Base.left(Dot + 1) : QString();
  while (const dirent* Entry = ::readdir(Directory.get())) {
    if (Entry->d_type != DT_REG && Entry->d_type != DT_LNK && Entry->d_type != DT_UNKNOWN) continue;
    const QString Name = QFile::decodeName(Entry->d_name);
    if (Name == Base) continue;
    if (Name.startsWith(OwnPrefix)) {
      const QStringView Extension = QStringView(Name).mid(OwnPrefix.size());
      const auto Found = std::find_if(OwnExtensions.cbegin(), OwnExtensions.cend(), [&](const QString& Known) {
        return Extension.compare(Known, Qt::CaseInsensitive) == 0;
      });
      if (Found != OwnExtensions.cend()) {
        // Two that differ only in letter case: the first by name.
        QString& Slot = Own[size_t(Found - OwnExtensions.cbegin())];
        if (Slot.isEmpty() || Name < Slot) Slot = Name;
        continue;
      }
    }
    const bool Listing = Name.startsWith(QLatin1String("checksum."), Qt::CaseInsensitive) ||
                         std::any_of(std::begin(Endings), std::end(Endings),
                                     [&](const QString& Ending) { return Name.endsWith(Ending, Qt::CaseInsensitive); });
    const qsizetype LastDot = Name.lastIndexOf(u'.');
    const bool OfExtension =
        LastDot > 0 && std::any_of(OwnExtensions.cbegin(), OwnExtensions.cend(), [&](const QString& Known) {
          return QStringView(Name).mid(LastDot + 1).compare(Known, Qt::CaseInsensitive) == 0;
        });
    if (OfExtension && !StemPrefix.isEmpty() && Name.startsWith(StemPrefix) && LastDot == StemPrefix.size() - 1)
      SameStem.append(Name);
    else if (Listing)
      Others.append(Name);
    else if (OfExtension)
      OfOthers.append(Name);
  }
  std::sort(SameStem.begin(), SameStem.end());
  std::sort(Others.begin(), Others.end());
  std::sort(OfOthers.begin(), OfOthers.end());
  QStringList Candidates;
  for (const QString& Name : Own)
    if (!Name.isEmpty()) Candidates.append(Name);
  Candidates += SameStem;
  Candidates += Others;
  Candidates += OfOthers;
  if (Candidates.size() > MaxChecksumCandidates) Candidates.resize(MaxChecksumCandidates);
  return Candidates;
}

QString JoinedNames(QStringList Names) {
  Names.sort();
  Names.removeDuplicates();
  if (Names.size() <= 1) return Names.value(0);
  const QString Last = Names.takeLast();
  return QCoreApplication::translate("Verdict", "%1 and %2").arg(Names.join(QLatin1String(", ")), Last);
}

// "A and B" for the claims' checksum files; nothing for text.
QString FromSources(const QList<const TClaim*>& Claims) {
  QStringList Sources;
  for (const TClaim* Claim : Claims)
    if (!Claim->Source.isEmpty()) Sources.append(Claim->Source);
  return JoinedNames(Sources);
}

// A verdict about What, in one text with the checksum files it comes from
// when there are any (Sourced has %2 for them), so a translator places both.
QString VerdictText(const char* Plain, const char* Sourced, const QString& What, const QString& Sources) {
  return Sources.isEmpty() ? QCoreApplication::translate("Verdict", Plain).arg(What)
                           : QCoreApplication::translate("Verdict", Sourced).arg(What, Sources);
}

// The algorithm a claim gives, by its number.
int AlgorithmOf(const TExpectedChecksum& Checksum) {
  if (Checksum.NotOffered.isEmpty()) return Checksum.Kind;
  for (int Algorithm = ChecksumCount; Algorithm < AlgorithmCount; ++Algorithm)
    if (Checksum.NotOffered == QLatin1String(NameOf(Algorithm))) return Algorithm;
  return AlgorithmCount - 1;
}

// Whether a line decoded from UTF-16 holds what no text holds: a surrogate
// without its other half (Qt's decoder passes it on), or the U+FFFD a
// decoder that failed put in (Replaced).
bool IsBrokenUtf16(QStringView Line, bool Replaced) {
  for (qsizetype I = 0; I < Line.size(); ++I) {
    const QChar C = Line[I];
    if (Replaced && C == QChar::ReplacementCharacter) return true;
    if (C.isHighSurrogate() && I + 1 < Line.size() && Line[I + 1].isLowSurrogate()) {
      ++I;
    } else if (C.isSurrogate()) {
      return true;
    }
  }
  return false;
}

// Numbers of the lines of Text that are broken UTF-16, the lines emptied.
QList<qsizetype> EmptyBrokenLines(QString& Text, bool Replaced) {
  QList<qsizetype> Lines;
  qsizetype Number = 1;
  for (qsizetype Start = 0; Start <= Text.size(); ++Number) {
    qsizetype End = Text.indexOf(u'\n', Start);
    if (End < 0) End = Text.size();
    if (IsBrokenUtf16(QStringView(Text).mid(Start, End - Start), Replaced)) {
      Lines.append(Number);
      Text.remove(Start, End - Start);
      End = Start;
    }
    Start = End + 1;
  }
  return Lines;
}

}  // namespace

QStringList ChecksumFileExtensions() {
  QStringList Extensions;
  for (const TChecksumKind& Kind : Checksums)
    AnyPart(Kind.Extensions, [&](std::string_view Extension) {
      if (Extension.starts_with('.')) Extension.remove_prefix(1);
      Extensions << QString::fromLatin1(Extension.data(), qsizetype(Extension.size()));
      return false;
    });
  return Extensions;
}

TChecksumText DecodeChecksumText(const QByteArray& Bytes) {
  TChecksumText Decoded;
  const bool LittleEndian = Bytes.startsWith("\xFF\xFE"), BigEndian = Bytes.startsWith("\xFE\xFF");
  if (LittleEndian || BigEndian) {
    // PowerShell 5.1's ">" and Out-File write UTF-16LE with a BOM.
    Decoded.Utf16 = true;
    QStringDecoder Decoder(LittleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    QString Text = Decoder.decode(QByteArrayView(Bytes).sliced(2));
    if (Text.contains(QChar(0))) return Decoded;
    Decoded.UnreadableLines = EmptyBrokenLines(Text, Decoder.hasError());
    Decoded.Text = std::move(Text);
    return Decoded;
  }
  if (Bytes.contains('\0')) return Decoded;
  QStringDecoder Decoder(QStringDecoder::Utf8);  // a UTF-8 BOM goes
  QString Text = Decoder.decode(Bytes);
  if (Decoder.hasError()) {
    // A byte that UTF-8 cannot hold spoils its line only: decoded one line at
    // a time, so that one line's broken sequence cannot swallow the next.
    Text.clear();
    bool AnyRead = false;
    qsizetype Number = 1;
    for (qsizetype Start = 0; Start <= Bytes.size(); ++Number) {
      qsizetype End = Bytes.indexOf('\n', Start);
      if (End < 0) End = Bytes.size();
      QStringDecoder LineDecoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
      const QString Line = LineDecoder.decode(QByteArrayView(Bytes).sliced(Start, End - Start));
      if (LineDecoder.hasError()) {
        Decoded.UnreadableLines.append(Number);
      } else {
        Text += Line;
        AnyRead = AnyRead || !Line.trimmed().isEmpty();
      }
      if (End < Bytes.size()) Text += u'\n';
      Start = End + 1;
    }
    if (!AnyRead) return {};  // no line of text at all
  }
  Decoded.Text = std::move(Text);
  return Decoded;
}

QString UnreadableLinesText(const TChecksumText& Decoded) {
  const QList<qsizetype>& Lines = Decoded.UnreadableLines;
  if (Lines.isEmpty()) return QString();
  constexpr qsizetype Named = 5;
  QStringList Numbers;
  for (qsizetype I = 0; I < std::min(Lines.size(), Named); ++I) Numbers << QString::number(Lines[I]);
  QString Joined = Numbers.value(0);
  if (Lines.size() > Named)
    Joined = QCoreApplication::translate("ChecksumFile", "%1 and %n more", nullptr, int(Lines.size() - Named))
                 .arg(Numbers.join(QLatin1String(", ")));
  else if (Numbers.size() > 1)
    Joined = QCoreApplication::translate("ChecksumFile", "%1 and %2")
                 .arg(QStringList(Numbers.mid(0, Numbers.size() - 1)).join(QLatin1String(", ")), Numbers.last());
  const int N = int(std::min<qsizetype>(Lines.size(), INT_MAX));
  //: %1 the lines' numbers ("3, 5 and 8")
  if (Decoded.Utf16)
    return Lines.size() == 1
               ? QCoreApplication::translate("ChecksumFile", "line %1 is not UTF-16 text", nullptr, N).arg(Joined)
               : QCoreApplication::translate("ChecksumFile", "lines %1 are not UTF-16 text", nullptr, N).arg(Joined);
  return Lines.size() == 1
             ? QCoreApplication::translate("ChecksumFile", "line %1 is not UTF-8 text", nullptr, N).arg(Joined)
             : QCoreApplication::translate("ChecksumFile", "lines %1 are not UTF-8 text", nullptr, N).arg(Joined);
}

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
  const TAlgorithmSet NamedByFile =
      ChecksumFileName.isEmpty() ? 0 : AlgorithmsNamedBy(QFileInfo(ChecksumFileName).fileName());
  TLineReader::ForEach(Text, [&](const TParsedLine& Line) { return Visit(ChecksumOf(Line, NamedByFile)); });
}

QString WindowsListedName(const TExpectedChecksum& Checksum) {
  return Checksum.WindowsPath ? WindowsName(Checksum.ListedName) : QString();
}

bool IsWindowsAbsolute(const QString& WindowsName) {
  // "C:x.bin" is relative to the drive's folder of the moment: no better.
  const bool Drive =
      WindowsName.size() >= 2 && WindowsName[1] == u':' && WindowsName[0].unicode() < 0x80 && WindowsName[0].isLetter();
  return Drive || WindowsName.startsWith(u'/');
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
    Expectation.Error =
        QCoreApplication::translate("Verdict", "Cannot read %1: %2").arg(Expectation.Source, File.Error);
    return Expectation;
  }
  CollectSigned(ChecksumFileName, File, FileBaseName, Expectation.Source, true, nrLenient, Expectation, Cancelled);
  // The file's line may be among those that could not be read.
  if (Expectation.Claims.isEmpty() && !File.Unreadable.isEmpty())
    Expectation.Error =
        QCoreApplication::translate("Verdict", "Cannot read %1: %2").arg(Expectation.Source, File.Unreadable);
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
    const TFileText Listing = ReadChecksumFile(Folder + u'/' + Name, std::min<qint64>(MaxChecksumFileSize, Budget));
    if (!Listing.Text) continue;
    Budget -= Listing.Size;
    Expectation.Read.append(Name);
    const bool Own = Name.startsWith(Base + u'.');
    CollectSigned(Folder + u'/' + Name, Listing, Base, Name, Own, nrExact, Expectation, Cancelled);
  }
  Expectation.OtherName.clear();
  return Expectation;
}

namespace {

// The names of Set in the table's order, joined as "A, B or C" (Last "or")
// or "A, B and C".
QString JoinedChecksums(TChecksumSet Set, const char* Last) {
  QStringList Names;
  for (const TChecksumKind& Kind : Checksums)
    if (Contains(Set, Kind.Checksum)) Names << QLatin1String(Kind.Name);
  if (Names.size() <= 1) return Names.value(0);
  const QString Final = Names.takeLast();
  return std::string_view(Last) == "or"
             ? QCoreApplication::translate("Verdict", "%1 or %2").arg(Names.join(QLatin1String(", ")), Final)
             : QCoreApplication::translate("Verdict", "%1 and %2").arg(Names.join(QLatin1String(", ")), Final);
}

// The claims of one algorithm, or of a line whose length several share and
// that neither equals a result nor can be told apart: a group.
struct TSlot {
  QList<const TClaim*> Claims;
  QStringList Given;            // the distinct checksums, upper case, in order
  TChecksumSet MayBe = 0;       // what its lines may be, of what Ombrisk calculates
  TChecksumSet Candidates = 0;  // a group: the checksums it may be; 0 for an algorithm's
  bool Matched = false;         // one of its lines equals the result
};

}  // namespace

// Deciding: the lines of the algorithm that decided, when one did.
static TVerdict JudgeClaims(const TExpectation& Expectation, const QString& FileBaseName,
                            const std::optional<TChecksumResults>& Results, QList<const TClaim*>& Deciding) {
  if (!Expectation.Error.isEmpty()) return {vsUnreadable, std::nullopt, Expectation.Error, QString()};
  if (Expectation.Claims.isEmpty()) {
    switch (Expectation.Origin) {
      case eoBeside: return {};
      case eoText:
        if (Expectation.Blank) return {};
        if (Expectation.LineCount == 0)
          return {vsNotAChecksum, std::nullopt, QCoreApplication::translate("Verdict", "Not a checksum"), {}};
        if (FileBaseName.isEmpty()) return {};
        if (!Expectation.OtherName.isEmpty())
          return {vsListedForAnother,
                  std::nullopt,
                  QCoreApplication::translate("Verdict", "Listed for another file: %1").arg(Expectation.OtherName),
                  {}};
        return {vsNoLine, std::nullopt, QCoreApplication::translate("Verdict", "No line for %1").arg(FileBaseName), {}};
      case eoChosenFile:
        if (FileBaseName.isEmpty()) return {};
        return {vsNoLine,
                std::nullopt,
                QCoreApplication::translate("Verdict", "No line for %1 (in %2)").arg(FileBaseName, Expectation.Source),
                {}};
    }
  }

  TChecksumSet Calculated = 0;
  if (Results)
    for (const TChecksumKind& Kind : Checksums)
      if (!(*Results)[Kind.Checksum].Empty()) Calculated |= ChecksumBit(Kind.Checksum);
  const auto Equals = [&](TChecksum Checksum, const TDigestBytes& Digest) {
    return Contains(Calculated, Checksum) && (*Results)[Checksum] == Digest;
  };

  // A slot per algorithm, then the groups.
  std::vector<TSlot> Slots(AlgorithmCount);
  const auto SlotOf = [&](TChecksumSet Candidates) -> size_t {
    if (std::popcount(Candidates) == 1) return size_t(FirstOf(Candidates));
    for (size_t Slot = AlgorithmCount; Slot < Slots.size(); ++Slot)
      if (Slots[Slot].Candidates == Candidates) return Slot;
    Slots.push_back(TSlot{});
    Slots.back().Candidates = Candidates;
    return Slots.size() - 1;
  };
  const auto IsGroup = [&](size_t Slot) { return Slot >= size_t(AlgorithmCount); };
  const auto Add = [&](size_t Slot, const TClaim& Claim, TChecksumSet MayBe, bool Matched) {
    TSlot& Into = Slots[Slot];
    Into.Claims.append(&Claim);
    if (!Into.Given.contains(Claim.Checksum.Hex)) Into.Given.append(Claim.Checksum.Hex);
    Into.MayBe |= MayBe;
    Into.Matched |= Matched;
  };

  // The line's label decides, else the result it equals. Those that equal
  // none are placed once every match is known.
  QList<const TClaim*> Unmatched;
  for (const TClaim& Claim : Expectation.Claims) {
    const QByteArray Hex = Claim.Checksum.Hex.toLatin1();
    const TDigestBytes Digest = DigestOfHex(std::string_view(Hex.constData(), size_t(Hex.size())));
    if (!Claim.Checksum.Unlabelled) {
      const int Algorithm = AlgorithmOf(Claim.Checksum);
      const bool Offered = IsOffered(Algorithm);
      Add(size_t(Algorithm), Claim, Offered ? ChecksumBit(TChecksum(Algorithm)) : 0,
          Offered && Equals(TChecksum(Algorithm), Digest));
      continue;
    }
    const TChecksumSet Candidates = OfferedOfLength(Claim.Checksum.Hex.size());
    const auto Equal = std::find_if(Checksums.begin(), Checksums.end(), [&](const TChecksumKind& Kind) {
      return Contains(Candidates, Kind.Checksum) && Equals(Kind.Checksum, Digest);
    });
    if (Equal != Checksums.end())
      Add(size_t(Equal->Checksum), Claim, Candidates, true);
    else
      Unmatched.append(&Claim);
  }
  for (const TClaim* Claim : Unmatched) {
    const TChecksumSet Candidates = OfferedOfLength(Claim->Checksum.Hex.size());
    const TChecksumSet Checked = Candidates & Calculated;
    if (!Results) {
      Add(SlotOf(Candidates), *Claim, Candidates, false);  // before a run only the checksum to show matters
    } else if (const int Plain = PlainOfLength(Claim->Checksum.Hex.size()); Plain >= 0) {
      Add(size_t(Plain), *Claim, 0, false);  // xxhsum's bare XXH64, not a false mismatch of XXH3
    } else if (std::popcount(Checked) == 1) {
      // Judged against the one calculated, unless another line already
      // matched that one: then this line is likely another's.
      const TChecksum Only = FirstOf(Checked);
      Add(Slots[Only].Matched ? SlotOf(Candidates & ~Checked) : size_t(Only), *Claim, Candidates, false);
    } else {
      Add(SlotOf(Candidates), *Claim, Candidates, false);
    }
  }

  const auto Kind = [&](size_t Slot) {
    return !IsGroup(Slot) && IsOffered(int(Slot)) ? std::optional<TChecksum>(TChecksum(Slot)) : std::nullopt;
  };
  const auto Lower = [&](size_t Slot) { return Slots[Slot].Given.first().toLower(); };
  const auto Checkable = [&](size_t Slot) {
    return IsGroup(Slot) ? (Slots[Slot].Candidates & Calculated) != 0 : Kind(Slot) && Contains(Calculated, *Kind(Slot));
  };
  // The strongest by the table's rank, what Ombrisk does not calculate
  // last; a group that equals none of its calculated results first, so
  // that it is never passed over for a match elsewhere.
  const auto Strength = [&](size_t Slot) {
    int Strongest = -1;
    for (const TChecksumKind& Row : Checksums)
      if (IsGroup(Slot) ? Contains(Slots[Slot].Candidates, Row.Checksum) : size_t(Row.Checksum) == Slot)
        Strongest = std::max(Strongest, Row.Strength);
    return Strongest;
  };
  std::vector<size_t> Order;
  for (size_t Slot = 0; Slot < Slots.size(); ++Slot)
    if (!Slots[Slot].Claims.isEmpty()) Order.push_back(Slot);
  std::stable_sort(Order.begin(), Order.end(), [&](size_t A, size_t B) {
    const bool FirstA = IsGroup(A) && Checkable(A), FirstB = IsGroup(B) && Checkable(B);
    if (FirstA != FirstB) return FirstA;
    return Strength(A) > Strength(B);
  });
  const auto Strongest = [&](auto&& Accept) -> std::optional<size_t> {
    for (size_t Slot : Order)
      if (Accept(Slot)) return Slot;
    return std::nullopt;
  };
  const auto From = [&](size_t Slot) {
    Deciding = Slots[Slot].Claims;
    return FromSources(Slots[Slot].Claims);
  };
  const auto NotCalculated = [&](size_t Slot) { return Slots[Slot].MayBe & ~Calculated; };

  if (!Results) {
    // That the file's checksum cannot be calculated needs no run to tell.
    if (const auto Offered = Strongest([&](size_t Slot) { return IsGroup(Slot) || Kind(Slot); }))
      return {vsNone, std::nullopt,         QString(), Slots[*Offered].Given.size() == 1 ? Lower(*Offered) : QString(),
              {},     Slots[*Offered].MayBe};
    const size_t Listed = *Strongest([](size_t) { return true; });
    return {vsNotOffered,
            std::nullopt,
            //: %1 is a checksum's name ("SHA-256"), %2 the checksum files
            VerdictText(QT_TRANSLATE_NOOP("Verdict", "%1 is not offered"),
                        QT_TRANSLATE_NOOP("Verdict", "%1 is not offered (from %2)"), QLatin1String(NameOf(int(Listed))),
                        From(Listed)),
            {}};
  }

  // Lines that disagree make the file's own checksum beside the point.
  // Those of a group that match nothing may be of different algorithms: no conflict.
  if (const auto Conflict = Strongest([&](size_t Slot) { return !IsGroup(Slot) && Slots[Slot].Given.size() > 1; })) {
    QList<const TClaim*> Sources;
    for (size_t Slot = 0; Slot < size_t(AlgorithmCount); ++Slot)
      if (Slots[Slot].Given.size() > 1) Sources += Slots[Slot].Claims;
    Deciding = Slots[*Conflict].Claims;
    const QString Files = FromSources(Sources);
    return {vsConflict,
            Kind(*Conflict),
            Files.isEmpty() ? QCoreApplication::translate("Verdict", "Conflicting checksums")
                            //: %1 is the checksum files
                            : QCoreApplication::translate("Verdict", "Conflicting checksums (from %1)").arg(Files),
            {}};
  }

  const auto Decisive = Strongest(Checkable);
  if (!Decisive) {
    const size_t Listed = *Strongest([](size_t) { return true; });
    if (IsGroup(Listed))
      return {vsNotCalculated,
              std::nullopt,
              //: %1 is checksum names joined ("SHA-256 and SHA3-256"), %2 the checksum files
              VerdictText(QT_TRANSLATE_NOOP("Verdict", "%1 were not calculated"),
                          QT_TRANSLATE_NOOP("Verdict", "%1 were not calculated (from %2)"),
                          JoinedChecksums(Slots[Listed].Candidates, "and"), From(Listed)),
              Lower(Listed),
              {},
              NotCalculated(Listed)};
    if (Kind(Listed))
      return {vsNotCalculated,
              Kind(Listed),
              VerdictText(QT_TRANSLATE_NOOP("Verdict", "%1 was not calculated"),
                          QT_TRANSLATE_NOOP("Verdict", "%1 was not calculated (from %2)"),
                          QLatin1String(NameOf(int(Listed))), From(Listed)),
              Lower(Listed),
              {},
              ChecksumBit(*Kind(Listed))};
    return {vsNotOffered, std::nullopt,
            VerdictText(QT_TRANSLATE_NOOP("Verdict", "%1 is not offered"),
                        QT_TRANSLATE_NOOP("Verdict", "%1 is not offered (from %2)"), QLatin1String(NameOf(int(Listed))),
                        From(Listed)),
            Lower(Listed)};
  }
  const size_t Slot = *Decisive;
  if (IsGroup(Slot))
    return {vsMismatch,
            std::nullopt,
            //: %1 is checksum names ("SHA-256 or SHA3-256"), %2 the checksum files
            VerdictText(QT_TRANSLATE_NOOP("Verdict", "Does not match %1"),
                        QT_TRANSLATE_NOOP("Verdict", "Does not match %1 (from %2)"),
                        JoinedChecksums(Slots[Slot].Candidates & Calculated, "or"), From(Slot)),
            Lower(Slot),
            {},
            NotCalculated(Slot)};
  const QString Name = QLatin1String(NameOf(int(Slot)));
  if (Slots[Slot].Given.size() == 1 && Slots[Slot].Matched)
    return {vsMatch, Kind(Slot),
            //: %1 is a checksum's name ("SHA-256"), %2 the checksum files
            VerdictText(QT_TRANSLATE_NOOP("Verdict", "Matches %1"),
                        QT_TRANSLATE_NOOP("Verdict", "Matches %1 (from %2)"), Name, From(Slot)),
            Lower(Slot)};
  return {vsMismatch,
          Kind(Slot),
          VerdictText(QT_TRANSLATE_NOOP("Verdict", "Does not match %1"),
                      QT_TRANSLATE_NOOP("Verdict", "Does not match %1 (from %2)"), Name, From(Slot)),
          Lower(Slot),
          {},
          NotCalculated(Slot)};
}

TVerdict WithDownloadSignature(TVerdict Verdict, const std::optional<TSignature>& DownloadSignature) {
  if (!DownloadSignature || DownloadSignature->State != ssBad) return Verdict;
  return {vsBadSignature, std::nullopt,
          QCoreApplication::translate("Verdict", "Cannot be trusted: bad signature (from %1)")
              .arg(QFileInfo(DownloadSignature->SignatureFile).fileName()),
          QString(), Verdict.Sources};
}

TVerdict Judge(const TExpectation& Expectation, const QString& FileBaseName,
               const std::optional<TChecksumResults>& Results) {
  QStringList BadlySigned;
  for (const TSignature& Signature : Expectation.Signatures)
    if (Signature.State == ssBad) BadlySigned.append(Signature.SignedName);
  if (!BadlySigned.isEmpty())
    return {vsBadSignature, std::nullopt,
            QCoreApplication::translate("Verdict", "Cannot be trusted: bad signature (from %1)")
                .arg(JoinedNames(BadlySigned)),
            QString(), BadlySigned};
  QList<const TClaim*> Deciding;
  TVerdict Verdict = JudgeClaims(Expectation, FileBaseName, Results, Deciding);
  // The files its algorithm's lines came from (all of them for one Ombrisk
  // does not calculate, or lines that may be several).
  if (!Verdict.Kind) {
    Deciding.clear();
    for (const TClaim& Claim : Expectation.Claims) Deciding.append(&Claim);
  }
  std::sort(Deciding.begin(), Deciding.end());  // in the order read: they point into Claims
  for (const TClaim* Claim : Deciding)
    if (!Claim->Source.isEmpty() && !Verdict.Sources.contains(Claim->Source)) Verdict.Sources.append(Claim->Source);
  if (Verdict.State == vsNone && Verdict.ExpectedHex.isEmpty()) Verdict.Sources.clear();
  return Verdict;
}

TVerdict JudgeExpected(const QString& ExpectedText, const QString& FileBaseName,
                       const std::optional<TChecksumResults>& Results) {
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

QString ChecksumLine(TChecksum Kind, const TDigestBytes& Digest, const QString& FileBaseName) {
  const TChecksumKind& Row = KindOf(Kind);
  switch (Row.Form) {
    case lfSFV: {
      const std::string Hex = HexOf(Digest, true);
      return QStringLiteral("%1 %2").arg(FileBaseName, QLatin1String(Hex.data(), qsizetype(Hex.size())));
    }
    case lfGNU: return GNUChecksumLine(Digest, FileBaseName);
    case lfTagged: break;
  }
  QLatin1String Mark;
  const QString Name = EscapedName(FileBaseName, Mark);
  const std::string Hex = HexOf(Digest, false);
  // Its length alone does not tell the tools which it is: the line names it, as --tag writes it.
  return QStringLiteral("%1%2 (%3) = %4")
      .arg(Mark, QLatin1String(Row.WrittenTag), Name, QLatin1String(Hex.data(), qsizetype(Hex.size())));
}

QString GNUChecksumLine(const TDigestBytes& Digest, const QString& FileBaseName) {
  QLatin1String Mark;
  const QString Name = EscapedName(FileBaseName, Mark);
  const std::string Hex = HexOf(Digest, false);
  // Put together by hand: a list of 100,000 files is written at once.
  QString Line;
  Line.reserve(Mark.size() + qsizetype(Hex.size()) + 2 + Name.size());
  Line += Mark;
  Line += QLatin1String(Hex.data(), qsizetype(Hex.size()));
  // A name of blanks alone would leave a line that reads as a bare checksum:
  // the binary mark keeps it a name.
  Line += QLatin1String(Trimmed(Name).isEmpty() ? " *" : "  ");
  Line += Name;
  return Line;
}
