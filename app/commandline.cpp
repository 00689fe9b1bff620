/*
 * Turns the raw argument bytes into the program's decisions: which action runs, which window
 * opens, what that window starts with and whether the run starts at once; it also builds the help
 * and version texts. SplitArguments is the shared pass behind the window and name queries: it
 * separates the checksum file from the names and drops options. RequestedAction walks the options
 * before "--" on its own, since it must know which of Qt's options take the next argument. Names
 * stay bytes until NameText turns them into text, raising for invalid UTF-8, with ShownBytes
 * escaping the bad bytes for the message.
 */
#include "commandline.h"

#include <sys/stat.h>

#include <QByteArrayView>
#include <QCoreApplication>
#include <QTextBoundaryFinder>
#include <optional>

#include "checksum.h"
#include "exceptions.h"
#include "versioninfo.h"

namespace {

const QByteArray OptionsEnd = QByteArrayLiteral("--");

// A lone "-" also counts as an option, which is how it gets skipped before "--".
bool IsOption(const QByteArray& Argument) { return Argument.startsWith('-'); }

// Name as text for a message: its valid UTF-8 as it is, every other byte
// (and every control character) as \xNN, so the user sees which bytes are wrong.
QString ShownBytes(const QByteArray& Name) {
  QString Shown;
  // At each position the shortest slice of one to four bytes that is valid UTF-8 is kept as text;
  // when there is none, the single byte is escaped and the scan moves on by one, so "a\xFFb" shows
  // as a, \xFF, b.
  for (qsizetype At = 0; At < Name.size();) {
    qsizetype Length = 1;
    while (Length <= 4 && At + Length <= Name.size() && !QByteArrayView(Name).sliced(At, Length).isValidUtf8())
      ++Length;
    const auto Byte = static_cast<unsigned char>(Name[At]);
    // Control characters are escaped even though they are valid UTF-8: a tab shows as \x09, padded
    // to two upper-case digits.
    if (Length > 4 || At + Length > Name.size() || Byte < 0x20 || Byte == 0x7F) {
      Shown += QStringLiteral("\\x") + QString::number(Byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
      ++At;
      continue;
    }
    Shown += QString::fromUtf8(Name.sliced(At, Length));
    At += Length;
  }
  return Shown;
}

QString NameText(const QByteArray& Name) {
  // Checked first, so that the text returned is exactly the bytes decoded; an invalid name raises
  // instead of turning into replacement characters.
  if (!Name.isValidUtf8())
    throw Exception(QCoreApplication::translate("CommandLine",
                                                "The file name \"%1\" on the command line is not valid UTF-8. "
                                                "Rename the file to open it with Ombrisk")
                        .arg(ShownBytes(Name)));
  return QString::fromUtf8(Name);
}

bool IsCheckOption(const QByteArray& Argument) { return Argument == "--check" || Argument == "-c"; }

const QByteArray StartOption = QByteArrayLiteral("--start");

// Qt's own command-line options (QGuiApplication, QApplication and the xcb
// platform's), which Qt takes with one dash or two; Value when the next
// argument is the option's value.
struct TQtOption {
  const char* Name;
  bool Value;
};
// Names are matched whole, without their dashes; an entry with Value makes RequestedAction pass
// over the next argument.
constexpr TQtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"testability", false},
};

// Argument as one of Qt's options: nullptr when it is not one. "-style=NAME",
// "-stylesheet=FILE" and "-qmljsdebugger=..." carry their value.
const TQtOption* QtOption(const QByteArray& Argument) {
  // Shared answer for an option that carries its value after "="; its Value of false keeps the
  // caller from taking the next argument too.
  static constexpr TQtOption WithValueAttached{"", false};
  QByteArrayView Name(Argument);
  if (!Name.startsWith('-')) return nullptr;
  // One or two dashes are dropped, so "-platform" and "--platform" both match "platform".
  Name = Name.sliced(Name.startsWith("--") ? 2 : 1);
  for (const char* Attached : {"style=", "stylesheet=", "qmljsdebugger="})
    if (Name.startsWith(Attached)) return &WithValueAttached;
  for (const TQtOption& Option : QtOptions)
    if (Name == Option.Name) return &Option;
  return nullptr;
}

// The program's own options before "--"; "--check" takes the next argument
// when it is not an option (see SplitArguments).
bool IsOwnOption(const QByteArray& Argument) {
  // A lone "-" is listed here, so RequestedAction never reports it as unknown.
  return Argument == "-" || Argument == "-h" || Argument == "--help" || Argument == "-v" || Argument == "--version" ||
         Argument == StartOption || IsCheckOption(Argument) || Argument.startsWith("--check=");
}

// The names and the checksum file of the arguments, as bytes.
struct TArgumentNames {
  bool Check = false;
  std::optional<QByteArray> ChecksumFile;
  QByteArrayList Names;
};

// Argument 0 and empty arguments are skipped. Before "--", "--check" or "-c" makes the next
// argument that is not an option the checksum file, "--check=SUMS" takes "SUMS" after its
// eight-byte prefix, and every other option is dropped. All remaining arguments are names. A
// pending checksum file outlasts "--": "-c -- SUMS" still makes SUMS the checksum file.
TArgumentNames SplitArguments(const QByteArrayList& Arguments) {
  TArgumentNames Split;
  bool OptionsEnded = false;
  bool FileFollows = false;  // after --check
  for (qsizetype I = 1; I < Arguments.size(); ++I) {
    const QByteArray& Argument = Arguments[I];
    if (Argument.isEmpty()) continue;
    if (!OptionsEnded && Argument == OptionsEnd) {
      OptionsEnded = true;
      continue;
    }
    if (!OptionsEnded && IsCheckOption(Argument)) {
      Split.Check = FileFollows = true;
      continue;
    }
    if (!OptionsEnded && Argument.startsWith("--check=")) {
      Split.Check = true;
      Split.ChecksumFile = Argument.mid(8);
      continue;
    }
    if (!OptionsEnded && IsOption(Argument)) continue;
    // Only the first checksum file counts: "-c A -c B" gives the file A and the name B.
    if (FileFollows && !Split.ChecksumFile) {
      Split.ChecksumFile = Argument;
      FileFollows = false;
      continue;
    }
    Split.Names << Argument;
  }
  return Split;
}

}  // namespace

TWindowKind RequestedWindow(const QByteArrayList& Arguments) {
  const TArgumentNames Split = SplitArguments(Arguments);
  // A check, or two or more names, opens the list window whether or not the names exist.
  if (Split.Check || Split.Names.size() >= 2) return wkList;
  struct stat Status;
  // stat follows symbolic links, so a link to a folder opens the list window too; a name that stat
  // fails on, such as one that does not exist, falls through to the checksum window.
  if (Split.Names.size() == 1 && ::stat(Split.Names.first().constData(), &Status) == 0 && S_ISDIR(Status.st_mode))
    return wkList;
  return wkChecksum;
}

TListRequest ListRequest(const QByteArrayList& Arguments) {
  const TArgumentNames Split = SplitArguments(Arguments);
  TListRequest Request;
  // Checked in this order: a missing or empty checksum file, then any extra name (the first one is
  // quoted), and only then the UTF-8 of the file's name.
  if (Split.Check) {
    if (!Split.ChecksumFile || Split.ChecksumFile->isEmpty())
      throw Exception(QCoreApplication::translate("CommandLine",
                                                  "--check needs the checksum file to check: dulo --check SHA256SUMS"));
    if (!Split.Names.isEmpty())
      throw Exception(
          QCoreApplication::translate("CommandLine", "--check takes one checksum file; \"%1\" is one more name")
              .arg(ShownBytes(Split.Names.first())));
    Request.ChecksumFile = NameText(*Split.ChecksumFile);
    return Request;
  }
  // Names are converted in order, so the first name that is not valid UTF-8 raises.
  for (const QByteArray& Name : Split.Names) Request.Names << NameText(Name);
  return Request;
}

// Walks the arguments itself rather than through SplitArguments, since it must skip the value a Qt
// option takes; names and the program's own options pass unnoticed.
TProgramAction RequestedAction(const QByteArrayList& Arguments, QByteArray* UnknownOption) {
  for (qsizetype I = 1; I < Arguments.size(); ++I) {
    const QByteArray& Argument = Arguments[I];
    if (Argument == OptionsEnd) break;
    if (Argument == "-h" || Argument == "--help") return paHelp;
    if (Argument == "-v" || Argument == "--version") return paVersion;
    if (!IsOption(Argument) || IsOwnOption(Argument)) continue;
    if (const TQtOption* Option = QtOption(Argument)) {
      // Qt takes the next argument as the value, whatever it is.
      if (Option->Value && I + 1 < Arguments.size() && Arguments[I + 1] != OptionsEnd) ++I;
      continue;
    }
    // UnknownOption may be null when the caller only wants the action.
    if (UnknownOption) *UnknownOption = Argument;
    return paUnknownOption;
  }
  return paRun;
}

QString UnknownOptionText(const QByteArray& Option) {
  return QCoreApplication::translate("CommandLine",
                                     "dulo: unknown option '%1'\nTry 'dulo --help' for more information.\n")
      .arg(ShownBytes(Option));
}

bool StartRequested(const QByteArrayList& Arguments) {
  for (qsizetype I = 1; I < Arguments.size(); ++I) {
    // After "--", "--start" is a file name, not the option.
    if (Arguments[I] == OptionsEnd) break;
    if (Arguments[I] == StartOption) return true;
  }
  return false;
}

QString FileNameArgument(const QByteArrayList& Arguments) {
  const TArgumentNames Split = SplitArguments(Arguments);
  // Names after the first are ignored here.
  return Split.Names.isEmpty() ? QString() : NameText(Split.Names.first());
}

namespace {

// Help lines stay within 79 columns, so that an 80-column terminal never
// wraps them itself.
constexpr qsizetype HelpWidth = 79;

// Columns a character takes in a terminal: two for the wide characters of
// Chinese, Japanese and Korean, which a translation fills its lines with.
int Columns(char32_t Code) {
  // Code points in the listed ranges count two columns, all others one.
  const bool Wide = (Code >= 0x1100 && Code <= 0x115F) || (Code >= 0x2E80 && Code <= 0xA4CF) ||
                    (Code >= 0xAC00 && Code <= 0xD7A3) || (Code >= 0xF900 && Code <= 0xFAFF) ||
                    (Code >= 0xFE30 && Code <= 0xFE4F) || (Code >= 0xFF00 && Code <= 0xFF60) ||
                    (Code >= 0xFFE0 && Code <= 0xFFE6) || (Code >= 0x20000 && Code <= 0x3FFFD);
  return Wide ? 2 : 1;
}

qsizetype Columns(QStringView Text) {
  qsizetype Sum = 0;
  // Counted per code point, so a character made of two UTF-16 units has its columns counted once.
  for (const char32_t Code : Text.toUcs4()) Sum += Columns(Code);
  return Sum;
}

// Text as lines of at most Width columns, broken where the language allows
// a line break (at spaces, and between the characters of Chinese or
// Japanese, which has none); a longer word stands alone on its line.
QString Wrapped(const QString& Text, qsizetype Width = HelpWidth) {
  // simplified turns every run of whitespace, line breaks included, into one space, so a
  // translation's own line breaks do not reach the output.
  const QString Flat = Text.simplified();
  QString Lines, Line;
  QTextBoundaryFinder Breaks(QTextBoundaryFinder::Line, Flat);
  qsizetype From = 0;
  while (From < Flat.size()) {
    // Only at a space or beside a wide character: "SHA-256" stays whole.
    qsizetype To = Breaks.toNextBoundary();
    while (To > 0 && To < Flat.size() && Flat[To - 1] != QLatin1Char(' ') && Columns(Flat[To - 1].unicode()) == 1 &&
           Columns(Flat[To].unicode()) == 1)
      To = Breaks.toNextBoundary();
    // toNextBoundary gives -1 when no boundary is left; the rest of the text is then the last
    // piece.
    if (To < 0) To = Flat.size();
    const QString Piece = Flat.sliced(From, To - From);
    From = To;
    const QStringView Shown = QStringView(Piece).trimmed();
    // A piece starts a new line when it would not fit beside the text already on the line, with
    // trailing spaces left out of the count. A piece longer than Width still lands on a line of
    // its own, since an empty line is never flushed.
    if (!Line.isEmpty() && Columns(QStringView(Line).trimmed()) + Columns(Shown) > Width) {
      Lines += Line.trimmed() + QLatin1Char('\n');
      Line.clear();
    }
    Line += Piece;
  }
  Line = Line.trimmed();
  // Every line, the last included, ends in a newline; text of only spaces gives an empty result.
  return Line.isEmpty() ? Lines : Lines + Line + QLatin1Char('\n');
}

// "CRC32, MD5, SHA-1 and SHA-256": the names of the table's checksums that
// Wanted picks, in the table's order.
QString ChecksumNames(bool (*Wanted)(const TChecksumKind&)) {
  QStringList Names;
  for (const TChecksumKind& Kind : Checksums)
    if (Wanted(Kind)) Names << QString::fromLatin1(Kind.Name);
  // No names give an empty text and one name gives itself. For more, the translated separators
  // join them: A, B, C become "A, B" and then "A, B and C".
  if (Names.size() < 2) return Names.join(QString());
  const QString Last = Names.takeLast();
  QString Joined = Names.takeFirst();
  for (const QString& Name : Names)
    Joined = QCoreApplication::translate("CommandLine", "%1, %2", "a list of checksums").arg(Joined, Name);
  return QCoreApplication::translate("CommandLine", "%1 and %2", "the last of a list of checksums").arg(Joined, Last);
}

}  // namespace

QString HelpText() {
  // Every checksum kind lands in exactly one of the two lists, by its FirstStart.
  const QString OnAtFirst = ChecksumNames([](const TChecksumKind& Kind) { return Kind.FirstStart; });
  const QString TurnedOn = ChecksumNames([](const TChecksumKind& Kind) { return !Kind.FirstStart; });
  // Left out when every checksum is on at a first start, since TurnedOn is then empty.
  const QString Offered =
      TurnedOn.isEmpty()
          ? QString()
          : Wrapped(QCoreApplication::translate("CommandLine", "Also offered, when turned on in the windows: %1.",
                                                "%1: the other checksums; wrapped when shown")
                        .arg(TurnedOn));
  // Only the two prose paragraphs go through Wrapped; the usage lines and the option table keep
  // the line breaks written in them.
  return QCoreApplication::translate("CommandLine",
                                     "Usage: dulo [OPTION]... [FILE]...\n"
                                     "  or:  dulo --check CHECKSUM-FILE\n") +
         Wrapped(QCoreApplication::translate(
                     "CommandLine",
                     "Computes the %1 checksums of FILE in a window, and compares them with the checksum its "
                     "publisher printed. For several files or a folder, the list window calculates the checksums "
                     "of every file (folders read through, symbolic links not followed); with --check it checks "
                     "every file a checksum file lists, as sha256sum -c does.",
                     "%1: the checksums a first start calculates; wrapped when shown")
                     .arg(OnAtFirst)) +
         Offered +
         QCoreApplication::translate("CommandLine",
                                     "\n"
                                     "  -c, --check CHECKSUM-FILE\n"
                                     "                 check the files CHECKSUM-FILE lists (GNU, BSD or SFV lines,\n"
                                     "                 signed or not), read from its folder\n"
                                     "  --start        start the run on FILE at once, as the file managers'\n"
                                     "                 \"Calculate checksums\" does\n"
                                     "  -h, --help     show this help and exit\n"
                                     "  -v, --version  show the version and exit\n"
                                     "  --             end of the options: the arguments after it are files, even\n"
                                     "                 if they begin with \"-\"\n"
                                     "\n"
                                     "One FILE that is not a folder goes into the checksum window's file name box,\n"
                                     "and Start (or Enter) reads it. Two or more, or a folder, open the list\n"
                                     "window, which starts at once, as a check does. Besides the options above,\n"
                                     "Qt's own (such as -platform NAME or -style NAME) are taken before \"--\";\n"
                                     "any other argument that begins with \"-\" is an error.\n"
                                     "\n"
                                     "The windows' places, the chosen checksums and the file name history are kept\n"
                                     "in ${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg.\n",
                                     "lines of at most 79 columns");
}

QString VersionText(const QString& Title, const QString& ExeFile) {
  const std::optional<TFileVersion> Version = ReadFileVersion(ExeFile);
  // Without a version record the text is the title alone, with no version or build.
  if (!Version) return Title;
  // The first arg fills %1 and %2, and the second fills the remaining %3 with the build.
  return QCoreApplication::translate("CommandLine", "%1 %2 (build %3)", "the program, its version and its build")
      .arg(Title, Version->ReleaseText())
      .arg(Version->Build);
}

QByteArrayList ArgumentList(int Argc, char** Argv) {
  QByteArrayList Arguments;
  // Argv[0] is kept, since every reader here starts at index 1; each argument is copied up to its
  // terminating NUL.
  for (int I = 0; I < Argc; ++I) Arguments << QByteArray(Argv[I]);
  return Arguments;
}
