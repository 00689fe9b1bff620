#include "checklist.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>

#include "atomicsave.h"
#include "exceptions.h"
#include "expected.h"
#include "numbertext.h"

namespace {

QString SystemText(int Error) { return QString::fromLocal8Bit(std::strerror(Error)); }

struct TBytes {
  std::optional<QByteArray> Data;
  QString Error;  // why there are none
};

// A regular file of at most MaxSize bytes; O_NONBLOCK, so that a FIFO of
// that name does not wait for a writer. With Probe, a file that holds a NUL
// in its first 64 KiB is not read further: no checksum file does.
TBytes ReadWhole(const QString& FileName, qint64 MaxSize, bool Probe) {
  const int Handle = ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (Handle < 0) return {std::nullopt, SystemText(errno)};
  struct TClose {
    int Handle;
    ~TClose() { ::close(Handle); }
  } Close{Handle};
  struct stat Status;
  if (::fstat(Handle, &Status) != 0) return {std::nullopt, SystemText(errno)};
  if (S_ISDIR(Status.st_mode)) return {std::nullopt, SystemText(EISDIR)};
  if (!S_ISREG(Status.st_mode)) return {std::nullopt, QCoreApplication::translate("FileReasons", "not a regular file")};
  if (Status.st_size > MaxSize)
    return {std::nullopt, QCoreApplication::translate("FileReasons", "larger than %1 MiB").arg(MaxSize >> 20)};
  QByteArray Data(qsizetype(Status.st_size) + 1, Qt::Uninitialized);  // one more: a file that grew shows
  qsizetype Got = 0;
  for (;;) {
    const ssize_t Length = ::read(Handle, Data.data() + Got, size_t(Data.size() - Got));
    if (Length < 0 && errno == EINTR) continue;
    if (Length < 0) return {std::nullopt, SystemText(errno)};
    if (Length == 0) break;
    if (Probe && Got < 65536 && std::memchr(Data.constData() + Got, 0, size_t(Length))) break;
    Got += Length;
    if (Got == Data.size())
      return {std::nullopt, QCoreApplication::translate("FileReasons", "changed while it was read")};
  }
  Data.truncate(Got);
  return {std::move(Data), QString()};
}

// The text of a checksum file, as DecodeChecksumText reads it; the lines
// it could not decode (emptied in the text) into Unreadable, numbered from
// FirstLine.
std::optional<QString> TextOf(const QByteArray& Data, std::vector<qsizetype>* Unreadable = nullptr,
                              qsizetype FirstLine = 1) {
  TChecksumText Decoded = DecodeChecksumText(Data);
  if (Unreadable)
    for (const qsizetype Line : Decoded.UnreadableLines) Unreadable->push_back(FirstLine - 1 + Line);
  return std::move(Decoded.Text);
}

// The checksum a line gives, of those the engines calculate; -1 for one
// they do not.
int EntryKindOf(const TExpectedChecksum& Checksum, QString& Algorithm) {
  const int Kind = Checksum.NotOffered.isEmpty() ? int(Checksum.Kind) : -1;
  // One text per algorithm, shared by every entry of a long list.
  static const std::array<QString, ChecksumCount> Names = [] {
    std::array<QString, ChecksumCount> Texts;
    for (const TChecksumKind& Row : Checksums) Texts[Row.Checksum] = QLatin1String(Row.Name);
    return Texts;
  }();
  Algorithm = Kind >= 0 ? Names[size_t(Kind)] : Checksum.NotOffered;
  return Kind;
}

bool IsClearSigned(QStringView Text);
qsizetype BodyStart(QStringView Text);

// The text of a checksum file, its signature checked: under a good or
// unchecked one the text it covers. Its bytes are gone when this returns, so
// that a long list does not hold them beside its text and entries.
std::optional<QString> SignedText(TChecklist& List, std::vector<qsizetype>& Undecoded,
                                  const std::atomic<bool>* Cancelled) {
  TBytes Bytes = ReadWhole(List.FileName, MaxChecklistSize, false);
  std::optional<QString> Content;
  if (Bytes.Data) Content = TextOf(*Bytes.Data, &Undecoded);
  if (!Content) {
    List.Error =
        QCoreApplication::translate("Checklist", "Cannot read the checksum file \"%1\": %2")
            .arg(List.FileName,
                 Bytes.Data ? QCoreApplication::translate("FileReasons", "it is not a text file") : Bytes.Error);
    return std::nullopt;
  }
  const TChecksumFileSignature Signed = CheckChecksumFile(List.FileName, *Bytes.Data, Cancelled);
  List.Signature = Signed.Signature;
  // Under a bad signature nothing counts: its lines only name the files to
  // show as failed, read through the armour as they stand.
  if (List.Signature.State == ssBad || Signed.Text == *Bytes.Data) return Content;
  // Lines are told by their number in the file, not in the text it signs.
  const qsizetype FirstLine = IsClearSigned(*Content) ? BodyStart(*Content) + 1 : 1;
  std::vector<qsizetype> CoveredUndecoded;
  std::optional<QString> Covered = TextOf(Signed.Text, &CoveredUndecoded, FirstLine);
  if (!Covered) return Content;
  List.FirstLineNumber = FirstLine;
  Undecoded = std::move(CoveredUndecoded);
  return Covered;
}

QString CountText(size_t Count) { return FormatNumber(static_cast<long double>(Count), 0); }

bool IsCancelled(const std::atomic<bool>* Cancelled) { return Cancelled && Cancelled->load(std::memory_order_relaxed); }

// The names of Names for a message: the first few, one a line.
QString NamesText(const QStringList& Names) {
  constexpr qsizetype Shown = 10;
  QStringList Lines;
  for (qsizetype I = 0; I < std::min(Names.size(), Shown); ++I) Lines << QStringLiteral("\"%1\"").arg(Names[I]);
  if (Names.size() > Shown)
    Lines << QCoreApplication::translate("Checklist", "and %n more", nullptr, int(Names.size() - Shown));
  return Lines.join(u'\n');
}

// Whether an SFV name is one rhash and cksfv trim at that end: a blank, or
// a character nobody sees.
bool IsCutAtTheEnds(QChar C) {
  const char16_t U = C.unicode();
  return C.isSpace() || U == 0x200B || U == 0x200C || U == 0x200D || U == 0x2060 || U == 0xFEFF;
}

QStringView TrimmedLine(QStringView Line) {
  while (!Line.isEmpty() && IsCutAtTheEnds(Line.front())) Line = Line.mid(1);
  while (!Line.isEmpty() && IsCutAtTheEnds(Line.back())) Line.chop(1);
  return Line;
}

const QString SignedBegin = QStringLiteral("-----BEGIN PGP SIGNED MESSAGE-----");

bool IsLineAt(QStringView Text, qsizetype At, QStringView Wanted) {
  const qsizetype Start = Text.lastIndexOf(u'\n', At) + 1;
  qsizetype End = Text.indexOf(u'\n', At);
  if (End < 0) End = Text.size();
  return TrimmedLine(Text.mid(Start, End - Start)) == Wanted;
}

// Whether Text is clear-signed: a line is the armour's first (a name may
// hold its text).
bool IsClearSigned(QStringView Text) {
  for (qsizetype At = Text.indexOf(SignedBegin); At >= 0; At = Text.indexOf(SignedBegin, At + 1))
    if (IsLineAt(Text, At, SignedBegin)) return true;
  return false;
}

// Calls Visit(Index, Line) with the lines of Text the checksum lines are
// read from, as ForEachChecksumLine takes them: of a clear-signed text only
// its body, dash escapes undone. Index counts Text's lines from 0.
template <typename TVisit>
void ForEachBodyLine(QStringView Text, TVisit&& Visit) {
  static const QString SignatureBegin = QStringLiteral("-----BEGIN PGP SIGNATURE-----");
  const bool Signed = IsClearSigned(Text);
  enum { Outside, Headers, Body } State = Signed ? Outside : Body;
  qsizetype Index = 0;
  for (qsizetype Start = 0; Start <= Text.size(); ++Index) {
    qsizetype End = Text.indexOf(u'\n', Start);
    if (End < 0) End = Text.size();
    QStringView Line = Text.mid(Start, End - Start);
    Start = End + 1;
    if (Line.endsWith(u'\r')) Line.chop(1);
    if (State == Body) {
      if (!Signed) {
        if (!Visit(Index, Line)) return;
      } else if (TrimmedLine(Line) == SignatureBegin) {
        State = Outside;
      } else if (!Visit(Index, Line.startsWith(QLatin1String("- ")) ? Line.mid(2) : Line)) {
        return;
      }
    } else if (State == Outside) {
      if (TrimmedLine(Line) == SignedBegin) State = Headers;
    } else if (TrimmedLine(Line).isEmpty()) {
      State = Body;
    }
  }
}

// The index of the first body line of a clear-signed Text: after the
// armour's headers, which end at the first blank line.
qsizetype BodyStart(QStringView Text) {
  qsizetype Index = 0;
  bool InHeaders = false;
  for (qsizetype Start = 0; Start <= Text.size(); ++Index) {
    qsizetype End = Text.indexOf(u'\n', Start);
    if (End < 0) End = Text.size();
    const QStringView Line = TrimmedLine(Text.mid(Start, End - Start));
    Start = End + 1;
    if (!InHeaders)
      InHeaders = Line == SignedBegin;
    else if (Line.isEmpty())
      return Index + 1;
  }
  return 0;
}

bool IsCommentOrBlank(QStringView Line) {
  const QStringView Trimmed = TrimmedLine(Line);
  return Trimmed.isEmpty() || Trimmed.front() == u'#' || Trimmed.front() == u';';
}

// A table's rule, "---------  ----": it and the heading above it belong to
// the table, though neither holds a checksum.
bool IsRule(QStringView Line) {
  const QStringView Trimmed = TrimmedLine(Line);
  if (Trimmed.size() < 3) return false;
  for (const QChar C : Trimmed)
    if (C != u'-' && C != u'=' && !C.isSpace()) return false;
  return true;
}

// The lines of Text that give no file's checksum, by index (from 0); Named:
// how many of its lines the whole text gives files by. When the lines one by
// one give fewer, some form spans lines (a table, a block of "Name : value"
// fields): then each paragraph (lines between blank ones) that holds a line
// read alone as nothing is read whole too, and if it gives more files than
// its lines one by one, none of its lines is unread.
void FindUnreadLines(QStringView Text, qsizetype Named, const std::atomic<bool>* Cancelled,
                     const std::function<void(qsizetype)>& Unread) {
  // Whether a line gives a file does not hang on the checksum file's name
  // (that only tells what its digits are): none is given, which saves
  // reading it for every line.
  const QString FileName;
  const bool Signed = IsClearSigned(Text);
  qsizetype Counted = 0;
  const std::function<bool(TExpectedChecksum &&)> Count = [&Counted](TExpectedChecksum&& Checksum) {
    Counted += !Checksum.ListedName.isEmpty();
    return true;
  };
  struct TLine {
    qsizetype Index;
    QStringView Text;
    qsizetype Named;
  };
  // The paragraphs that hold a line read alone as nothing, one after the other.
  std::vector<TLine> Kept;
  std::vector<std::pair<size_t, qsizetype>> Paragraphs;  // where each begins in Kept, what its lines give
  size_t Begin = 0;
  qsizetype OneByOne = 0, InParagraph = 0, AllOneByOne = 0;
  bool AnyUnread = false;
  const auto EndParagraph = [&] {
    if (AnyUnread)
      Paragraphs.push_back({Begin, InParagraph});
    else
      Kept.resize(Begin);
    Begin = Kept.size();
    InParagraph = 0;
    AnyUnread = false;
  };
  ForEachBodyLine(Text, [&](qsizetype Index, QStringView Line) {
    if ((Index & 0xFFF) == 0 && IsCancelled(Cancelled)) return false;
    if (TrimmedLine(Line).isEmpty()) {
      EndParagraph();
      return true;
    }
    Counted = 0;
    const bool Comment = IsCommentOrBlank(Line);
    if (!Comment) ForEachChecksumLine(Line, FileName, Count);
    Kept.push_back({Index, Line, Counted});
    InParagraph += Counted;
    AllOneByOne += Counted;
    AnyUnread |= Counted == 0 && !Comment;
    return true;
  });
  EndParagraph();
  const bool Spanning = Named > AllOneByOne;
  for (size_t P = 0; P < Paragraphs.size(); ++P) {
    const size_t From = Paragraphs[P].first, To = P + 1 < Paragraphs.size() ? Paragraphs[P + 1].first : Kept.size();
    OneByOne = Paragraphs[P].second;
    if (Spanning) {
      Counted = 0;
      if (Signed) {
        // Dash escapes undone: the lines are no longer one piece of Text.
        QString Whole;
        for (size_t I = From; I < To; ++I) (Whole += Kept[I].Text) += u'\n';
        ForEachChecksumLine(Whole, FileName, Count);
      } else {
        const QStringView Last = Kept[To - 1].Text;
        ForEachChecksumLine(QStringView(Kept[From].Text.data(), Last.data() + Last.size()), FileName, Count);
      }
      if (Counted > OneByOne) continue;
    }
    for (size_t I = From; I < To; ++I) {
      const TLine& Line = Kept[I];
      const bool Heading = I + 1 < To && IsRule(Kept[I + 1].Text);
      if (Line.Named == 0 && !IsCommentOrBlank(Line.Text) && !IsRule(Line.Text) && !Heading) Unread(Line.Index);
    }
  }
}

}  // namespace

void ReadChecklistText(QStringView Text, TChecklist& List, const std::atomic<bool>* Cancelled) {
  List.Entries.clear();
  // Past the limit the rest is only counted, so that the error can say how
  // many it lists and the memory stays what the limit allows.
  size_t Listed = 0, Read = 0;
  ForEachChecksumLine(Text, List.FileName, [&](TExpectedChecksum&& Checksum) {
    if ((++Read & 0xFFF) == 0 && IsCancelled(Cancelled)) return false;
    if (Checksum.ListedName.isEmpty()) return true;
    if (++Listed > MaxChecklistEntries) {
      if (!List.Entries.empty()) std::vector<TChecklistEntry>().swap(List.Entries);
      return true;
    }
    TChecklistEntry Entry;
    Entry.Kind = EntryKindOf(Checksum, Entry.Algorithm);
    if (Entry.Kind >= 0) Entry.Candidates = ChecksumBit(TChecksum(Entry.Kind));
    if (Checksum.Unlabelled)
      for (const TChecksumKind& Kind : Checksums)
        if (Kind.Digits == Checksum.Hex.size()) Entry.Candidates |= ChecksumBit(Kind.Checksum);
    if (Checksum.WindowsPath) Entry.WindowsName = WindowsListedName(Checksum);
    Entry.ListedName = std::move(Checksum.ListedName);
    if (Checksum.DotSlash) Entry.ListedName.prepend(QLatin1String("./"));
    Entry.Digest = QByteArray::fromHex(Checksum.Hex.toLatin1());
    List.Entries.push_back(std::move(Entry));
    return true;
  });
  // Every line that is neither blank nor a comment gives a file, as in
  // nearly every checksum file: nothing is unread, and nothing is read twice.
  qsizetype Candidates = 0;
  ForEachBodyLine(Text, [&](qsizetype, QStringView Line) {
    Candidates += !IsCommentOrBlank(Line);
    return true;
  });
  List.UnreadLines.clear();
  List.UnreadLineCount = 0;
  if (qsizetype(Listed) < Candidates && !IsCancelled(Cancelled))
    FindUnreadLines(Text, qsizetype(Listed), Cancelled, [&List](qsizetype Index) {
      if (size_t(List.UnreadLineCount++) < MaxChecklistEntries)
        List.UnreadLines.push_back(List.FirstLineNumber + Index);
    });
  const QString Name = QFileInfo(List.FileName).fileName();
  if (IsCancelled(Cancelled)) {
    List.UnreadLines.clear();
    List.UnreadLineCount = 0;
    std::vector<TChecklistEntry>().swap(List.Entries);
    List.Error = QCoreApplication::translate("Checklist", "Reading the checksum file \"%1\" was aborted").arg(Name);
  } else if (Listed > MaxChecklistEntries) {
    const int N = int(std::min<size_t>(Listed, INT_MAX));
    //: %1 the checksum file's name, %2 how many files it lists, %3 the most a list holds
    List.Error = QCoreApplication::translate("Checklist",
                                             "The checksum file \"%1\" lists %2 files, more than the %3 a list "
                                             "can hold: check it in parts",
                                             nullptr, N)
                     .arg(Name, CountText(Listed), CountText(MaxChecklistEntries));
  } else if (List.Entries.empty()) {
    List.Error =
        QCoreApplication::translate(
            "Checklist", "The checksum file \"%1\" lists no files: it has no line of a checksum and a file name")
            .arg(Name);
  }
  List.Entries.shrink_to_fit();
}

TChecklist ReadChecklist(const QString& ChecksumFileName, const std::atomic<bool>* Cancelled) {
  TChecklist List;
  List.FileName = ChecksumFileName;
  List.Folder = QFileInfo(ChecksumFileName).absolutePath();
  std::vector<qsizetype> Undecoded;
  const std::optional<QString> Text = SignedText(List, Undecoded, Cancelled);
  if (!Text) return List;
  ReadChecklistText(*Text, List, Cancelled);
  // A line of another encoding than the file's is one that cannot be read.
  if (!Undecoded.empty() && List.Error.isEmpty()) {
    List.UnreadLineCount += qsizetype(Undecoded.size());
    List.UnreadLines.insert(List.UnreadLines.end(), Undecoded.begin(), Undecoded.end());
    std::sort(List.UnreadLines.begin(), List.UnreadLines.end());
    if (List.UnreadLines.size() > MaxChecklistEntries) List.UnreadLines.resize(MaxChecklistEntries);
  }
  return List;
}

QString ListedFilePath(const QString& Folder, const QString& ListedName) {
  if (ListedName.startsWith(QLatin1Char('/'))) return ListedName;
  QString Name = ListedName;
  while (Name.startsWith(QLatin1String("./"))) Name.remove(0, 2);
  return Folder.endsWith(QLatin1Char('/')) ? Folder + Name : Folder + QLatin1Char('/') + Name;
}

static bool Exists(const QString& Path) {
  struct stat Status;
  return ::lstat(QFile::encodeName(Path).constData(), &Status) == 0;
}

TListedFile ListedFileOf(const QString& Folder, const TChecklistEntry& Entry) {
  const QString AsWritten = ListedFilePath(Folder, Entry.ListedName);
  if (Entry.WindowsName.isEmpty() || Exists(AsWritten)) return {AsWritten, LiesOutsideFolder(Entry.ListedName)};
  // Another machine's folder: only the file's name can be looked for here.
  if (IsWindowsAbsolute(Entry.WindowsName))
    return {ListedFilePath(Folder, Entry.WindowsName.mid(Entry.WindowsName.lastIndexOf(u'/') + 1)), false};
  return {ListedFilePath(Folder, Entry.WindowsName), LiesOutsideFolder(Entry.WindowsName)};
}

bool LiesOutsideFolder(const QString& ListedName) {
  if (ListedName.startsWith(u'/')) return true;
  // "a/../b" stays inside; "a/../../b" climbs out on its way.
  qsizetype Depth = 0;
  for (const QStringView Part : QStringView(ListedName).split(u'/')) {
    if (Part == QLatin1String("..")) {
      if (--Depth < 0) return true;
    } else if (!Part.isEmpty() && Part != QLatin1String(".")) {
      ++Depth;
    }
  }
  return false;
}

qsizetype ListedFileCount(const QString& ChecksumFileName) {
  const TBytes Bytes = ReadWhole(ChecksumFileName, MaxChecklistSize, true);
  if (!Bytes.Data) return 0;
  const std::optional<QString> Text = TextOf(*Bytes.Data);
  if (!Text) return 0;
  // Counted one line at a time: a file of millions of lines is not held as a list.
  // rhash --bsd gives a file a line per checksum: one file all the same.
  QSet<QString> Names;
  ForEachChecksumLine(*Text, QString(), [&](TExpectedChecksum&& Checksum) {
    if (!Checksum.ListedName.isEmpty())
      Names.insert(Checksum.WindowsPath ? WindowsListedName(Checksum) : Checksum.ListedName);
    return true;
  });
  return Names.size();
}

QString DefaultChecksumFileName(TChecksum Kind) { return QLatin1String(KindOf(Kind).ChecksumFileName); }

// Whether Path is absolute and has nothing for QDir to clean: no "." or
// ".." part, no "//", no "/" at its end.
static bool IsCleanAbsolute(const QString& Path) {
  return Path.startsWith(u'/') && !Path.contains(QLatin1String("//")) && !Path.contains(QLatin1String("/./")) &&
         !Path.contains(QLatin1String("/../")) && !Path.endsWith(QLatin1String("/.")) &&
         !Path.endsWith(QLatin1String("/..")) && (Path.size() == 1 || !Path.endsWith(u'/'));
}

QString NameRelativeTo(const QString& Folder, const QString& FileName) {
  // A file inside the folder, as a folder's walk names them: its name after
  // the folder's, without QDir's work (a list of 100,000 files is saved at once).
  if (IsCleanAbsolute(Folder) && IsCleanAbsolute(FileName)) {
    const qsizetype Length = Folder.size() == 1 ? 0 : Folder.size();
    if (FileName.size() > Length + 1 && FileName.startsWith(Folder) && FileName[Length] == u'/')
      return FileName.mid(Length + 1);
  }
  return QDir(Folder).relativeFilePath(QFileInfo(FileName).absoluteFilePath());
}

QStringList NamesSFVCannotHold(const QList<TChecksumFileLine>& Lines) {
  QStringList Refused;
  for (const TChecksumFileLine& Line : Lines) {
    const QString& Name = Line.Name;
    // rhash also reads a "*" first as the binary mark, and "\\" as an escape.
    bool Holds = !Name.isEmpty() && !Name.startsWith(u';') && !Name.startsWith(u'#') && !Name.startsWith(u'*') &&
                 !IsCutAtTheEnds(Name.front()) && !IsCutAtTheEnds(Name.back()) && !Name.contains(u'\n') &&
                 !Name.contains(u'\r') && !Name.contains(u'\\');
    if (Holds) {
      // What the reader makes of it: one line of this name (a name of hex
      // groups could read as a bare checksum).
      const QList<TExpectedChecksum> Back = ParseChecksumLines(ChecksumLine(ckCRC32, Line.Digest, Name));
      Holds = Back.size() == 1 && Back.first().Kind == ckCRC32 &&
              (Back.first().DotSlash ? QStringLiteral("./") : QString()) + Back.first().ListedName == Name;
    }
    if (!Holds) Refused << Name;
  }
  return Refused;
}

QByteArray ChecksumFileText(TChecksum Kind, const QList<TChecksumFileLine>& Lines, TChecksumFileForm Form) {
  const bool SFV = KindOf(Kind).Form == lfSFV && Form == cfCustomary;
  if (SFV) {
    const QStringList Refused = NamesSFVCannotHold(Lines);
    if (!Refused.isEmpty())
      throw Exception(QCoreApplication::translate(
                          "Checklist",
                          "An SFV file cannot list these names (%n): they would read back as a comment (\";\" "
                          "or \"#\" first), cut (a blank at either end), broken (a line break) or "
                          "marked (\"*\" first, a \"\\\"):\n%1",
                          nullptr, int(Refused.size()))
                          .arg(NamesText(Refused)));
  }
  QString Text;
  qsizetype Size = 0;
  for (const TChecksumFileLine& Line : Lines) Size += Line.Name.size() + 2 * Line.Digest.Size + 24;
  Text.reserve(Size);
  for (const TChecksumFileLine& Line : Lines) {
    Text += SFV || KindOf(Kind).Form != lfSFV ? ChecksumLine(Kind, Line.Digest, Line.Name)
                                              : GNUChecksumLine(Line.Digest, Line.Name);
    Text += QLatin1Char('\n');
  }
  // Never a file that lists other names than it was given.
  QStringList Otherwise;
  qsizetype Read = 0;
  ForEachChecksumLine(Text, DefaultChecksumFileName(Kind), [&](TExpectedChecksum&& Back) {
    if (Back.ListedName.isEmpty()) return true;
    if (Read >= Lines.size()) {
      Otherwise << Back.ListedName;
      return false;
    }
    const TChecksumFileLine& Line = Lines[Read++];
    if (Back.DotSlash) Back.ListedName.prepend(QLatin1String("./"));
    const QByteArray Hex = Back.Hex.toLatin1();
    if (Back.ListedName != Line.Name || !Back.NotOffered.isEmpty() || Back.Unlabelled || Back.Kind != Kind ||
        !(DigestOfHex(std::string_view(Hex.constData(), size_t(Hex.size()))) == Line.Digest))
      Otherwise << Line.Name;
    return true;
  });
  for (qsizetype I = Read; I < Lines.size(); ++I) Otherwise << Lines[I].Name;
  if (!Otherwise.isEmpty())
    throw Exception(QCoreApplication::translate("Checklist",
                                                "The checksum file's lines of these names (%n) would read back "
                                                "otherwise:\n%1",
                                                nullptr, int(Otherwise.size()))
                        .arg(NamesText(Otherwise)));
  return Text.toUtf8();
}

void WriteChecksumFile(const QString& FileName, const QByteArray& Text) {
  // A new file gets the mode the umask gives; one that is replaced keeps its own.
  QString ErrorText;
  if (!SaveFileAtomically(FileName, Text, TAtomicSaveOptions{}, ErrorText))
    throw Exception(
        QCoreApplication::translate("Checklist", "Cannot save the checksum file \"%1\". %2").arg(FileName, ErrorText));
}
