#include "regfile.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

const char* const RegFileHeader = "Ombrisk settings store, version 1";

namespace {

constexpr QChar Backslash = u'\\';
constexpr QChar Quote = u'"';

QString FoldName(const QString& Name) { return Name.toCaseFolded(); }

bool IsBlank(QChar C) { return C == u' ' || C == u'\t'; }

// Characters that never stand raw in a line of the file.
bool IsLineControl(QChar C) { return (C.unicode() < 0x20 && C != u'\t') || C.unicode() == 0x7f; }

// Characters that are escaped inside quotes: the line controls, the C1 controls
// and anything UTF-8 could not carry (a surrogate without its partner).
bool NeedsEscape(QChar C) {
  const char16_t U = C.unicode();
  return U < 0x20 || (U >= 0x7f && U <= 0x9f);
}

int HexDigit(QChar C) {
  const char16_t U = C.unicode();
  if (U >= u'0' && U <= u'9') return U - u'0';
  if (U >= u'a' && U <= u'f') return U - u'a' + 10;
  if (U >= u'A' && U <= u'F') return U - u'A' + 10;
  return -1;
}

QString Trimmed(QStringView Line) {
  qsizetype Begin = 0, End = Line.size();
  while (Begin < End && IsBlank(Line[Begin])) ++Begin;
  while (End > Begin && IsBlank(Line[End - 1])) --End;
  return Line.mid(Begin, End - Begin).toString();
}

// Reads the quoted text that begins at Pos; on success Pos is past the closing quote.
bool ParseQuoted(const QString& Line, qsizetype& Pos, QString& Text, QString& Reason) {
  Text.clear();
  ++Pos;  // the opening quote
  while (Pos < Line.size()) {
    const QChar C = Line[Pos++];
    if (C == Quote) return true;
    if (C != Backslash) {
      Text += C;
      continue;
    }
    if (Pos >= Line.size()) break;
    const QChar E = Line[Pos++];
    switch (E.unicode()) {
      case u'\\': Text += Backslash; break;
      case u'"': Text += Quote; break;
      case u'n': Text += u'\n'; break;
      case u'r': Text += u'\r'; break;
      case u't': Text += u'\t'; break;
      case u'u': {
        int Code = 0;
        for (int I = 0; I < 4; ++I) {
          const int D = Pos < Line.size() ? HexDigit(Line[Pos]) : -1;
          if (D < 0) {
            Reason = QCoreApplication::translate("TRegistry", "\\u must be followed by four hexadecimal digits");
            return false;
          }
          Code = Code * 16 + D;
          ++Pos;
        }
        Text += QChar(char16_t(Code));
        break;
      }
      default: Reason = QCoreApplication::translate("TRegistry", "unknown escape \\%1 in a text").arg(E); return false;
    }
  }
  Reason = QCoreApplication::translate("TRegistry", "a text is not closed with \"");
  return false;
}

bool IsTypeTagChar(QChar C) {
  return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9') || C == u'_' || C == u'(' ||
         C == u')';
}

bool ParseData(const QString& Line, qsizetype Pos, TRegValue& Value, QString& Reason) {
  const QStringView Rest = QStringView(Line).mid(Pos);
  auto NothingAfter = [&](qsizetype At) {
    if (At == Line.size()) return true;
    Reason = QCoreApplication::translate("TRegistry", "unexpected text after the value");
    return false;
  };
  if (Rest.startsWith(Quote)) {
    Value.Kind = TRegValueKind::String;
    return ParseQuoted(Line, Pos, Value.Text, Reason) && NothingAfter(Pos);
  }
  if (Rest.startsWith(u"str(2):")) {
    Pos += 7;
    if (Pos >= Line.size() || Line[Pos] != Quote) {
      Reason = QCoreApplication::translate("TRegistry", "str(2): must be followed by a quoted text");
      return false;
    }
    Value.Kind = TRegValueKind::ExpandString;
    return ParseQuoted(Line, Pos, Value.Text, Reason) && NothingAfter(Pos);
  }
  if (Rest.startsWith(u"dword:")) {
    const QStringView Digits = Rest.mid(6);
    uint32_t Number = 0;
    bool Valid = !Digits.isEmpty() && Digits.size() <= 8;
    for (QChar C : Digits) {
      const int D = HexDigit(C);
      if (D < 0) Valid = false;
      Number = Number * 16 + uint32_t(D < 0 ? 0 : D);
    }
    if (!Valid) {
      Reason = QCoreApplication::translate("TRegistry", "dword: must be followed by one to eight hexadecimal digits");
      return false;
    }
    Value.Kind = TRegValueKind::Integer;
    Value.Integer = int32_t(Number);
    return true;
  }
  // Any other type ("hex:", "hex(7):", ...) is kept exactly as written.
  qsizetype End = 0;
  while (End < Rest.size() && IsTypeTagChar(Rest[End])) ++End;
  if (End > 0 && End < Rest.size() && Rest[End] == u':' && Rest[0].isLetter()) {
    Value.Kind = TRegValueKind::Other;
    Value.Text = Rest.toString();
    return true;
  }
  Reason =
      QCoreApplication::translate("TRegistry", "the value must be a quoted text, dword:, str(2): or another type:");
  return false;
}

class TParser {
 public:
  TParser(TRegDocument& Document, TRegParseError& Error) : FDocument(Document), FError(Error) {}

  bool ParseLine(int Number, const QString& Raw) {
    FLine = Number;
    const QString Line = Trimmed(Raw);
    if (Line.isEmpty()) return true;
    for (QChar C : Line)
      if (IsLineControl(C))
        return Fail(QCoreApplication::translate("TRegistry", "a control character (code %1) stands in the line")
                        .arg(C.unicode()));
    if (Line.startsWith(u'[')) return ParseKey(Line);
    return ParseValue(Line);
  }

  bool Fail(const QString& Reason) {
    FError.Line = FLine;
    FError.Reason = Reason;
    return false;
  }

  // After a line that may have been a key line: the values that follow
  // belong to no key that is known, until the next key line.
  void LoseKey() { FCurrentKey = -1; }

 private:
  bool ParseKey(const QString& Line) {
    if (!Line.endsWith(u']')) return Fail(QCoreApplication::translate("TRegistry", "a key line must end with ]"));
    const QString Path = Line.mid(1, Line.size() - 2);
    if (!Path.isEmpty())
      for (const QString& Component : Path.split(Backslash))
        if (!IsValidKeyComponent(Component))
          return Fail(QCoreApplication::translate("TRegistry", "the key name has an empty part"));
    // A key named twice is one key: its values gather in the first block.
    const QString Folded = FoldName(Path);
    auto Found = FKeyIndex.constFind(Folded);
    if (Found == FKeyIndex.cend()) {
      Found = FKeyIndex.insert(Folded, FDocument.Keys.size());
      FDocument.Keys.append(TRegKey{Path, {}});
    }
    FCurrentKey = Found.value();
    FCurrentKeyFolded = Folded;
    return true;
  }

  bool ParseValue(const QString& Line) {
    if (FCurrentKey < 0)
      return Fail(QCoreApplication::translate("TRegistry", "a value stands before the first [key] line"));
    TRegValue Value;
    qsizetype Pos = 0;
    QString Reason;
    if (Line[0] == u'@') {
      Pos = 1;
    } else if (Line[0] == Quote) {
      if (!ParseQuoted(Line, Pos, Value.Name, Reason)) return Fail(Reason);
    } else {
      return Fail(QCoreApplication::translate(
          "TRegistry", "a line must be a [key], or a value name in quotes (or @) followed by ="));
    }
    while (Pos < Line.size() && IsBlank(Line[Pos])) ++Pos;
    if (Pos >= Line.size() || Line[Pos] != u'=')
      return Fail(QCoreApplication::translate("TRegistry", "= must follow the value name"));
    ++Pos;
    while (Pos < Line.size() && IsBlank(Line[Pos])) ++Pos;
    if (!ParseData(Line, Pos, Value, Reason)) return Fail(Reason);

    TRegKey& Key = FDocument.Keys[FCurrentKey];
    const QString Id = FCurrentKeyFolded + Backslash + FoldName(Value.Name);
    if (FValueIds.contains(Id)) {
      const QString Shown = Value.Name.isEmpty() ? QCoreApplication::translate("TRegistry", "@ (the unnamed value)")
                                                 : QuoteRegText(Value.Name);
      return Fail(QCoreApplication::translate("TRegistry", "the value %1 stands twice in [%2]").arg(Shown, Key.Path));
    }
    FValueIds.insert(Id);
    Key.Values.append(Value);
    return true;
  }

  TRegDocument& FDocument;
  TRegParseError& FError;
  int FLine = 0;
  qsizetype FCurrentKey = -1;
  QString FCurrentKeyFolded;
  QHash<QString, qsizetype> FKeyIndex;
  QSet<QString> FValueIds;
};

// The file's lines without their line feeds. When the file is not all valid
// UTF-8, each line is decoded alone, and a line that is not is marked in Bad
// (and stands with replacement characters).
void DecodeLines(const QByteArray& Data, QStringList& Lines, QList<bool>& Bad) {
  // A sequence cut off at the end is held back as the start of a character,
  // not reported: a line feed after it makes it an error.
  const auto WholeUtf8 = [](QStringDecoder& Decoder) {
    const QString LineFeed = Decoder.decode(QByteArrayView("\n"));  // decodes only when made a text
    return !Decoder.hasError();
  };
  QStringDecoder Decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  const QString Text = Decoder.decode(Data);
  if (WholeUtf8(Decoder)) {
    Lines = Text.split(u'\n');
    Bad = QList<bool>(Lines.size(), false);
    return;
  }
  for (const QByteArray& Line : Data.split('\n')) {
    QStringDecoder LineDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    Lines.append(LineDecoder.decode(Line));
    Bad.append(!WholeUtf8(LineDecoder));
  }
}

// Whether a line that could not be read may have been a key line. One that
// begins like a value, or holds the = of one, is taken as a value line.
bool MayBeKeyLine(const QString& Line) {
  const QString Text = Trimmed(Line);
  if (Text.startsWith(Quote) || Text.startsWith(u'@')) return false;
  if (Text.startsWith(u'[') || Text.endsWith(u']')) return true;
  return !Text.contains(u'=');
}

// The parser of both reads. Returns false when the data is not a store at
// all; otherwise Damage counts the lines that could not be read. Strict
// stops at the first of them, Salvage reads on and keeps what it can.
bool ParseStore(const QByteArray& Data, TRegDocument& Document, TRegDamage& Damage, bool Salvage) {
  Document = {};
  Damage = {};
  const auto NotAStore = [&](const QString& Reason) {
    Damage.First = {1, Reason};
    return false;
  };
  if (Data.isEmpty()) return NotAStore(QCoreApplication::translate("TRegistry", "the file is empty"));
  if (Data.size() > RegFileMaxSize)
    return NotAStore(
        QCoreApplication::translate("TRegistry", "the file is larger than %1 MiB").arg(RegFileMaxSize / (1024 * 1024)));
  QStringList Lines;
  QList<bool> Bad;
  DecodeLines(Data, Lines, Bad);
  // The writer ends every line with LF; a file that does not was cut short
  // (or saved by an editor without its last line end), and its last line may
  // look whole while it is not.
  const bool EndsWithLineEnd = Data.endsWith('\n');
  if (EndsWithLineEnd) {
    Lines.removeLast();
    Bad.removeLast();
  }
  const QString CutShort = QCoreApplication::translate(
      "TRegistry", "the file ends in the middle of this line (cut short, or saved without a final line end)");

  QString Header = Lines.value(0);             // none when the data was a byte order mark alone
  if (Header.endsWith(u'\r')) Header.chop(1);  // tolerate a file saved with CR LF
  if (Header.startsWith(QChar(0xfeff))) Header.remove(0, 1);
  if (Lines.isEmpty() || Bad.first() || Header != QLatin1String(RegFileHeader))
    return NotAStore(Header.startsWith(u"Ombrisk settings store, version ")
                         ? QCoreApplication::translate("TRegistry", "this version of the settings format is not known")
                         : QCoreApplication::translate("TRegistry", "the first line must be \"%1\"")
                               .arg(QLatin1String(RegFileHeader)));
  if (Lines.size() == 1 && !EndsWithLineEnd) return NotAStore(CutShort);

  TRegParseError LineError;
  TParser Parser(Document, LineError);
  for (qsizetype I = 1; I < Lines.size(); ++I) {
    const int Number = int(I + 1);
    QString Line = Lines[I];
    if (Line.endsWith(u'\r')) Line.chop(1);
    bool Read = false;
    if (Bad[I])
      LineError = {Number, QCoreApplication::translate("TRegistry", "the line is not valid UTF-8 text")};
    else if (I == Lines.size() - 1 && !EndsWithLineEnd)
      LineError = {Number, CutShort};
    else
      Read = Parser.ParseLine(Number, Line);
    if (Read) continue;
    if (Damage.LostLines++ == 0) Damage.First = LineError;
    if (!Salvage) break;
    if (MayBeKeyLine(Line)) Parser.LoseKey();
  }
  return true;
}

}  // namespace

bool SameRegName(const QString& A, const QString& B) { return FoldName(A) == FoldName(B); }

bool IsValidKeyComponent(const QString& Component) {
  if (Component.isEmpty()) return false;
  for (QChar C : Component)
    if (C == Backslash || C.unicode() < 0x20 || C.unicode() == 0x7f) return false;
  return true;
}

qsizetype TRegKey::Position(const QString& Name) const {
  const auto Rebuild = [this] {
    Index.clear();
    IndexShift = 0;
    for (qsizetype I = 0; I < Values.size(); ++I) {
      const QString Folded = FoldName(Values[I].Name);
      if (!Index.contains(Folded)) Index.insert(Folded, I);  // the first of two alike, as a scan finds it
    }
  };
  if (Index.size() != Values.size()) Rebuild();
  const QString Folded = FoldName(Name);
  auto Found = Index.constFind(Folded);
  if (Found == Index.cend()) return -1;
  // A hit that no longer names its value (Values changed in place) is rebuilt once.
  if (const qsizetype At = Found.value() - IndexShift;
      At >= 0 && At < Values.size() && FoldName(Values[At].Name) == Folded)
    return At;
  Rebuild();
  Found = Index.constFind(Folded);
  return Found == Index.cend() ? -1 : Found.value();
}

const TRegValue* TRegKey::FindValue(const QString& Name) const {
  const qsizetype At = Position(Name);
  return At < 0 ? nullptr : &Values[At];
}

TRegValue* TRegKey::FindValue(const QString& Name) {
  const qsizetype At = Position(Name);
  return At < 0 ? nullptr : &Values[At];
}

void TRegKey::SetValue(const TRegValue& Value) {
  if (TRegValue* Existing = FindValue(Value.Name)) {
    const QString StoredName = Existing->Name;
    *Existing = Value;
    Existing->Name = StoredName;
  } else {
    Index.insert(FoldName(Value.Name), Values.size() + IndexShift);
    Values.append(Value);
  }
}

bool TRegKey::RemoveValue(const QString& Name) {
  const qsizetype At = Position(Name);
  if (At < 0) return false;
  if (At == 0) {
    Index.remove(FoldName(Values.first().Name));
    Values.removeFirst();
    ++IndexShift;
  } else {
    Values.removeAt(At);
    Index.clear();  // the later positions moved: rebuilt at the next lookup
  }
  return true;
}

const TRegKey* TRegDocument::FindKey(const QString& Path) const {
  // The stored spelling first: the accessor asks with it, and folding every
  // key's path for every value it writes is most of a large save's time.
  for (const TRegKey& Key : Keys)
    if (Key.Path == Path) return &Key;
  const QString Folded = FoldName(Path);
  for (const TRegKey& Key : Keys)
    if (FoldName(Key.Path) == Folded) return &Key;
  return nullptr;
}

TRegKey* TRegDocument::FindKey(const QString& Path) {
  // Through Keys[]: a document shares its keys with its copies until one of them changes.
  const TRegKey* Found = std::as_const(*this).FindKey(Path);
  return Found ? &Keys[Found - Keys.constData()] : nullptr;
}

TRegKey& TRegDocument::FindOrAddKey(const QString& Path) {
  if (TRegKey* Key = FindKey(Path)) return *Key;
  Keys.append(TRegKey{Path, {}});
  return Keys.last();
}

bool TRegDocument::KeyExists(const QString& Path, QString* StoredSpelling) const {
  if (Path.isEmpty()) {
    if (StoredSpelling) StoredSpelling->clear();
    return true;
  }
  const QString Folded = FoldName(Path);
  for (const TRegKey& Key : Keys) {
    const QString KeyFolded = FoldName(Key.Path);
    const bool Same = KeyFolded == Folded;
    const bool Below = KeyFolded.startsWith(Folded + Backslash);
    if (!Same && !Below) continue;
    if (StoredSpelling) {
      // The stored spelling of the prefix: as many components as Path has.
      const qsizetype Count = Path.count(Backslash) + 1;
      *StoredSpelling = Key.Path.section(Backslash, 0, Count - 1);
    }
    return true;
  }
  return false;
}

QString QuoteRegText(const QString& Text) {
  // Most texts (file names) need no escape: they are copied whole.
  const bool Plain = std::none_of(Text.cbegin(), Text.cend(), [](QChar C) {
    return C == Backslash || C == Quote || NeedsEscape(C) || C.isSurrogate();
  });
  if (Plain) return Quote + Text + Quote;
  QString Out;
  Out.reserve(Text.size() + 2);
  Out += Quote;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const QChar C = Text[I];
    if (C == Backslash) {
      Out += u"\\\\";
    } else if (C == Quote) {
      Out += u"\\\"";
    } else if (C == u'\n') {
      Out += u"\\n";
    } else if (C == u'\r') {
      Out += u"\\r";
    } else if (C == u'\t') {
      Out += u"\\t";
    } else if (C.isHighSurrogate() && I + 1 < Text.size() && Text[I + 1].isLowSurrogate()) {
      Out += C;
      Out += Text[++I];
    } else if (NeedsEscape(C) || C.isSurrogate()) {
      Out += QStringLiteral("\\u%1").arg(int(C.unicode()), 4, 16, QChar(u'0'));
    } else {
      Out += C;
    }
  }
  Out += Quote;
  return Out;
}

bool ParseRegFile(const QByteArray& Data, TRegDocument& Document, TRegParseError& Error) {
  TRegDamage Damage;
  const bool Whole = ParseStore(Data, Document, Damage, false) && Damage.LostLines == 0;
  Error = Damage.First;
  if (!Whole) Document = {};
  return Whole;
}

bool SalvageRegFile(const QByteArray& Data, TRegDocument& Document, TRegDamage& Damage) {
  return ParseStore(Data, Document, Damage, true);
}

QByteArray WriteRegFile(const TRegDocument& Document) {
  QString Out = QLatin1String(RegFileHeader) + u'\n';
  for (const TRegKey& Key : Document.Keys) {
    Out += QStringLiteral("\n[") + Key.Path + QStringLiteral("]\n");
    for (const TRegValue& Value : Key.Values) {
      Out += Value.Name.isEmpty() ? QStringLiteral("@") : QuoteRegText(Value.Name);
      Out += u'=';
      switch (Value.Kind) {
        case TRegValueKind::Integer:
          Out += QStringLiteral("dword:%1").arg(uint32_t(Value.Integer), 8, 16, QChar(u'0'));
          break;
        case TRegValueKind::String: Out += QuoteRegText(Value.Text); break;
        case TRegValueKind::ExpandString: Out += QStringLiteral("str(2):") + QuoteRegText(Value.Text); break;
        case TRegValueKind::Other: Out += Value.Text; break;
      }
      Out += u'\n';
    }
  }
  return Out.toUtf8();
}
