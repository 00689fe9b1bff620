#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

// The text form of the settings store: a parser and a writer with no I/O, so
// that they can be tested and fuzzed alone. Whatever the parser accepts, the
// writer writes back so that it parses to the same document.

enum class TRegValueKind { Integer, String, ExpandString, Other };

struct TRegValue {
  QString Name;  // empty for the key's unnamed value
  TRegValueKind Kind = TRegValueKind::String;
  int32_t Integer = 0;
  // The text of a String or ExpandString; for Other the data exactly as written
  // after "=" (for example "hex:01,02"), kept so a hand-written value survives.
  QString Text;

  bool operator==(const TRegValue&) const = default;
};

struct TRegKey {
  QString Path;             // components joined by "\", no leading "\"; the root is ""
  QList<TRegValue> Values;  // in enumeration order

  const TRegValue* FindValue(const QString& Name) const;
  TRegValue* FindValue(const QString& Name);
  // Overwrites in place (keeping the stored spelling of the name) or appends.
  void SetValue(const TRegValue& Value);
  bool RemoveValue(const QString& Name);

  bool operator==(const TRegKey& Other) const { return Path == Other.Path && Values == Other.Values; }

  // A lookup cache, not part of the key: the position of each value by its
  // folded name, plus IndexShift. It makes every function above take constant
  // time, so that a key of ten thousand values is cheap to rewrite; removing
  // the first value (as a pass that deletes every value does) only moves
  // IndexShift. Change Values through the functions above or by appending:
  // the cache is rebuilt when its size or a hit shows a change it missed.
  mutable QHash<QString, qsizetype> Index = {};
  mutable qsizetype IndexShift = 0;

 private:
  qsizetype Position(const QString& Name) const;  // -1 when missing
};

struct TRegDocument {
  QList<TRegKey> Keys;  // in file order

  const TRegKey* FindKey(const QString& Path) const;
  TRegKey* FindKey(const QString& Path);
  TRegKey& FindOrAddKey(const QString& Path);
  // Whether Path names a key or one of the keys above a stored key. Gives the
  // stored spelling of the path when it does.
  bool KeyExists(const QString& Path, QString* StoredSpelling = nullptr) const;

  bool operator==(const TRegDocument&) const = default;
};

struct TRegParseError {
  int Line = 0;  // 1-based
  QString Reason;
};

// Names of keys and values match without regard to case, like the registry.
bool SameRegName(const QString& A, const QString& B);

// A key path component may hold anything but "\" and control characters.
bool IsValidKeyComponent(const QString& Component);

extern const char* const RegFileHeader;  // the first line, naming format and version
constexpr int64_t RegFileMaxSize = 64 * 1024 * 1024;

// A whole store, or nothing: the document is empty when Error is set.
bool ParseRegFile(const QByteArray& Data, TRegDocument& Document, TRegParseError& Error);

// What a read of a damaged store could not use.
struct TRegDamage {
  TRegParseError First;  // the first line that could not be read
  int LostLines = 0;     // the lines whose values are not in the document
};

// Reads what can be read of a store with damaged lines: every value whose own
// line and key line can be read. A line that cannot be read costs that line;
// one that may have been a key line costs the values after it as well, up to
// the next key line, since their key is not known. A cut-short last line is
// never read. Returns false, with the document empty and the reason in
// Damage.First, when the data is not a store at all (empty, too large, or not
// beginning with RegFileHeader); LostLines is 0 for a whole store.
bool SalvageRegFile(const QByteArray& Data, TRegDocument& Document, TRegDamage& Damage);
QByteArray WriteRegFile(const TRegDocument& Document);

// The quoted, escaped form of a text, as a value's name or data is written.
QString QuoteRegText(const QString& Text);
