/*
 * Turns the raw argument bytes of a command line into a TCommandRequest, in the manner of the
 * coreutils checksum tools. ParseCommandLine walks the arguments once, matching each option
 * against the Options table through LongOption or ShortOption and recording it on the request
 * through Apply. Once every argument is read, help or version replaces the whole request.
 * Otherwise the positional names are appended and CheckCombination refuses mixes that make no
 * sense. Any refusal is an EUsageError thrown at the first problem found, so parsing stops there.
 */
#include "arguments.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <array>

#include "checksumnames.h"

namespace {

// Translates a source text that was marked only with QT_TRANSLATE_NOOP, under the same "dulosum"
// context those marks use, so the context here must match theirs.
QString Tr(const char* Text) { return QCoreApplication::translate("dulosum", Text); }

enum TOption {
  opAlgorithm,
  opBinary,
  opCheck,
  opTag,
  opText,
  opZero,
  opRecursive,
  opIgnoreMissing,
  opQuiet,
  opStatus,
  opStrict,
  opWarn,
  opVerify,
  opExpect,
  opHelp,
  opVersion,
};

struct TOptionKind {
  TOption Option;
  const char* Long;
  char Short;  // 0: none
  bool TakesValue;
};

// The size 16 must equal the number of TOption values; the order matters only to LongOption, which
// needs every exact name to be reachable before a prefix could make it ambiguous.
constexpr std::array<TOptionKind, 16> Options = {{
    {opAlgorithm, "algorithm", 'a', true},
    {opBinary, "binary", 'b', false},
    {opCheck, "check", 'c', false},
    {opTag, "tag", 0, false},
    {opText, "text", 't', false},
    {opZero, "zero", 'z', false},
    {opRecursive, "recursive", 'r', false},
    {opIgnoreMissing, "ignore-missing", 0, false},
    {opQuiet, "quiet", 0, false},
    {opStatus, "status", 0, false},
    {opStrict, "strict", 0, false},
    {opWarn, "warn", 'w', false},
    {opVerify, "verify", 0, true},
    {opExpect, "expect", 0, true},
    {opHelp, "help", 0, false},
    {opVersion, "version", 0, false},
}};

// Rejects any argument that is not valid UTF-8 rather than letting the decoder put replacement
// characters into a file name or value.
QString TextOf(const QByteArray& Argument) {
  QStringDecoder Decoder(QStringDecoder::Utf8);
  QString Text = Decoder.decode(Argument);
  if (Decoder.hasError())
    throw EUsageError(QCoreApplication::translate("dulosum", "\"%1\" is not valid UTF-8: name it by a name that is")
                          .arg(QString::fromLocal8Bit(Argument)));
  return Text;
}

// Name is what follows "--", without any "=value"; an exact match wins at once, so "--check"
// resolves even if another long name began with it.
const TOptionKind& LongOption(const QByteArray& Name) {
  const TOptionKind* Found = nullptr;
  int Matches = 0;
  for (const TOptionKind& Kind : Options) {
    const QByteArray Long(Kind.Long);
    if (Long == Name) return Kind;
    // An abbreviation is accepted only when it is the prefix of exactly one name: "--che" finds
    // check, while "--ver" matches both verify and version and "--st" matches status and strict,
    // so both are ambiguous.
    if (Long.startsWith(Name)) {
      Found = &Kind;
      ++Matches;
    }
  }
  if (Matches == 1) return *Found;
  const QString Shown = QString::fromLocal8Bit("--" + Name);
  if (Matches > 1) throw EUsageError(QCoreApplication::translate("dulosum", "option '%1' is ambiguous").arg(Shown));
  throw EUsageError(QCoreApplication::translate("dulosum", "unrecognized option '%1'").arg(Shown));
}

// Entries whose Short is 0 have no letter; the search returns the first entry whose letter equals
// the one given.
const TOptionKind& ShortOption(char Letter) {
  for (const TOptionKind& Kind : Options)
    if (Kind.Short == Letter) return Kind;
  throw EUsageError(QCoreApplication::translate("dulosum", "invalid option -- '%1'").arg(QLatin1Char(Letter)));
}

void Apply(TCommandRequest& Request, TOption Option, const QString& Value) {
  switch (Option) {
    case opAlgorithm: {
      const std::optional<TChecksum> Checksum = ChecksumNamed(Value);
      if (!Checksum)
        throw EUsageError(QCoreApplication::translate("dulosum", "unknown checksum '%1': choose from %2")
                              .arg(Value, ShortChecksumNames().join(QLatin1String(", "))));
      // Naming the same checksum twice adds it once, so "-a md5 -a md5" still prints one line per
      // file.
      if (!Request.Algorithms.contains(*Checksum)) Request.Algorithms << *Checksum;
      break;
    }
    case opBinary: Request.Binary = true; break;
    case opCheck: Request.Mode = cmCheck; break;
    case opTag: Request.Tag = true; break;
    case opText: Request.Text = true; break;
    case opZero: Request.Zero = true; break;
    case opRecursive: Request.Recursive = true; break;
    case opIgnoreMissing: Request.IgnoreMissing = true; break;
    // Of --quiet, --status and --warn the last one counts, as in coreutils.
    case opQuiet: Request.Quiet = true, Request.Status = Request.Warn = false; break;
    case opStatus: Request.Status = true, Request.Quiet = Request.Warn = false; break;
    case opWarn: Request.Warn = true, Request.Quiet = Request.Status = false; break;
    case opStrict: Request.Strict = true; break;
    // The file to verify is put ahead of any names seen so far, and ParseCommandLine appends
    // positional names only after the loop, so it stays first in Names.
    case opVerify:
      Request.Mode = cmVerify;
      Request.Names.prepend(Value);
      break;
    case opExpect: Request.Expect = Value; break;
    // Help and version change nothing here; ParseCommandLine notes them itself and answers them
    // after the loop.
    case opHelp:
    case opVersion: break;
  }
}

// What coreutils refuses to combine, in its words.
void CheckCombination(const TCommandRequest& Request, bool Verify, int VerifyNames) {
  // The checks run in this order, so when several conflicts are present the user sees only the
  // first, e.g. --verify with --check before anything about --tag.
  const bool Check = Request.Mode == cmCheck;
  if (Verify && Check)
    throw EUsageError(QCoreApplication::translate("dulosum", "--verify and --check cannot be combined"));
  if (Check && Request.Tag)
    throw EUsageError(
        QCoreApplication::translate("dulosum", "the --tag option is meaningless when verifying checksums"));
  if (Check && (Request.Binary || Request.Text))
    throw EUsageError(QCoreApplication::translate(
        "dulosum", "the --binary and --text options are meaningless when verifying checksums"));
  if (Check && Request.Zero)
    throw EUsageError(
        QCoreApplication::translate("dulosum", "the --zero option is not supported when verifying checksums"));
  if (Check && Request.Recursive)
    throw EUsageError(
        QCoreApplication::translate("dulosum", "the --recursive option is meaningless when verifying checksums"));
  if (Request.Tag && Request.Text)
    throw EUsageError(QCoreApplication::translate("dulosum", "--tag does not support --text mode"));
  if (!Check) {
    const std::array<std::pair<bool, const char*>, 5> CheckOnly = {{
        {Request.IgnoreMissing,
         QT_TRANSLATE_NOOP("dulosum", "the --ignore-missing option is meaningful only when verifying checksums")},
        {Request.Status,
         QT_TRANSLATE_NOOP("dulosum", "the --status option is meaningful only when verifying checksums")},
        {Request.Warn, QT_TRANSLATE_NOOP("dulosum", "the --warn option is meaningful only when verifying checksums")},
        {Request.Quiet, QT_TRANSLATE_NOOP("dulosum", "the --quiet option is meaningful only when verifying checksums")},
        {Request.Strict,
         QT_TRANSLATE_NOOP("dulosum", "the --strict option is meaningful only when verifying checksums")},
    }};
    for (const auto& [Given, Text] : CheckOnly)
      if (Given) throw EUsageError(Tr(Text));
  }
  if (Request.Expect && !Verify)
    throw EUsageError(QCoreApplication::translate("dulosum", "the --expect option is meaningful only with --verify"));
  // VerifyNames counts every --verify given plus, once the loop ends, every positional name, so
  // "--verify a b" or "--verify a --verify b" both come to 2 and fail.
  if (Verify && VerifyNames > 1) throw EUsageError(QCoreApplication::translate("dulosum", "--verify checks one file"));
}

}  // namespace

TCommandRequest ParseCommandLine(const QByteArrayList& Arguments) {
  TCommandRequest Request;
  bool Help = false, Version = false, Verify = false;
  int VerifyNames = 0;
  QStringList Names;
  // Records help, version and verify apart from the request, because Apply leaves help and version
  // unmarked and the verify count is needed by CheckCombination.
  auto Take = [&](const TOptionKind& Kind, const QString& Value) {
    if (Kind.Option == opHelp) Help = true;
    if (Kind.Option == opVersion) Version = true;
    if (Kind.Option == opVerify) {
      Verify = true;
      ++VerifyNames;
    }
    Apply(Request, Kind.Option, Value);
  };
  bool OptionsEnded = false;
  // Index 0 is the program's own name and is skipped.
  for (qsizetype I = 1; I < Arguments.size(); ++I) {
    const QByteArray& Argument = Arguments[I];
    // A lone "-" stands for standard input and is kept as a name, and after "--" every argument is
    // a name even if it starts with "-".
    if (OptionsEnded || Argument == "-" || !Argument.startsWith('-')) {
      Names << TextOf(Argument);
    } else if (Argument == "--") {
      OptionsEnded = true;
    } else if (Argument.startsWith("--")) {
      const qsizetype Equals = Argument.indexOf('=');
      // For "--algorithm=md5" Equals is 11, so mid(2, 9) gives "algorithm"; with no "=" the rest
      // of the argument is the name.
      const TOptionKind& Kind = LongOption(Argument.mid(2, Equals < 0 ? -1 : Equals - 2));
      QString Value;
      if (Kind.TakesValue) {
        if (Equals >= 0)
          Value = TextOf(Argument.mid(Equals + 1));
        else if (++I < Arguments.size())
          Value = TextOf(Arguments[I]);
        else
          throw EUsageError(QCoreApplication::translate("dulosum", "option '--%1' requires an argument")
                                .arg(QLatin1String(Kind.Long)));
      } else if (Equals >= 0) {
        throw EUsageError(QCoreApplication::translate("dulosum", "option '--%1' doesn't allow an argument")
                              .arg(QLatin1String(Kind.Long)));
      }
      Take(Kind, Value);
    } else {
      // A cluster such as "-bz" applies each letter in turn; unknown letters throw at the point
      // they are met.
      for (qsizetype Letter = 1; Letter < Argument.size(); ++Letter) {
        const TOptionKind& Kind = ShortOption(Argument[Letter]);
        QString Value;
        if (Kind.TakesValue) {
          // A value may follow its letter in the same argument ("-amd5" gives md5) or be the next
          // argument ("-a md5"), which is then consumed by advancing I.
          if (Letter + 1 < Argument.size())
            Value = TextOf(Argument.mid(Letter + 1));
          else if (++I < Arguments.size())
            Value = TextOf(Arguments[I]);
          else
            throw EUsageError(QCoreApplication::translate("dulosum", "option requires an argument -- '%1'")
                                  .arg(QLatin1Char(Kind.Short)));
          Take(Kind, Value);
          // The value took the rest of the argument, so no further letters of it are options.
          break;
        }
        Take(Kind, Value);
      }
    }
  }
  // Help or version wins over everything else given, but only after the whole line parsed, so a
  // bad option still throws before help is shown; the combination checks are skipped.
  if (Help || Version) {
    TCommandRequest Asked;
    Asked.Mode = Help ? cmHelp : cmVersion;
    return Asked;
  }
  Request.Names << Names;
  // Positional names are counted toward --verify's single file only when --verify was given.
  if (Verify) VerifyNames += int(Names.size());
  CheckCombination(Request, Verify, VerifyNames);
  // The default checksum is filled in only after the combination checks, so it never counts as an
  // explicit -a.
  if (Request.Algorithms.isEmpty()) Request.Algorithms << ckSHA256;
  return Request;
}

// The %1 placeholder is filled with the short checksum names joined by commas, the same list Apply
// offers when a checksum name is unknown.
QString DulosumHelpText() {
  return QCoreApplication::translate(
             "dulosum",
             "Usage: dulosum [OPTION]... [FILE]...\n"
             "  or:  dulosum -c [OPTION]... [CHECKSUM FILE]...\n"
             "  or:  dulosum --verify FILE [--expect CHECKSUM]\n"
             "Print or check checksums, and the signatures of checksum files.\n"
             "With no FILE, or when FILE is -, read standard input.\n"
             "\n"
             "  -a, --algorithm=NAME  the checksum to print (SHA-256 unless given); give it\n"
             "                        again for more, one line per checksum and file\n"
             "  -b, --binary          mark the lines for binary mode ('*')\n"
             "  -c, --check           check the files the checksum files list (found from\n"
             "                        the current folder), and the checksum files'\n"
             "                        signatures\n"
             "      --tag             print BSD-style lines\n"
             "  -t, --text            read in text mode (the default)\n"
             "  -z, --zero            end each line with NUL, not newline, and leave names\n"
             "                        unescaped\n"
             "  -r, --recursive       read folders and what they hold (links are not followed)\n"
             "      --verify=FILE     judge one download by the checksum files and signatures\n"
             "                        beside it\n"
             "      --expect=TEXT     with --verify: the checksum to compare with instead\n"
             "\n"
             "The following five options are useful only when checking checksums:\n"
             "      --ignore-missing  don't fail or report status for missing files\n"
             "      --quiet           don't print OK for each successfully checked file\n"
             "      --status          don't output anything, status code shows success\n"
             "      --strict          exit non-zero for improperly formatted checksum lines\n"
             "  -w, --warn            warn about improperly formatted checksum lines\n"
             "\n"
             "      --help            display this help and exit\n"
             "      --version         output version information and exit\n"
             "\n"
             "Checksums: %1.\n"
             "Exit status: 0 when every file was read (and checked OK), 1 otherwise;\n"
             "130 when interrupted. --verify: 0 on a match, 1 on a mismatch, a conflict or a\n"
             "bad signature, 2 when there was nothing to compare with or the file could not\n"
             "be read.\n")
      .arg(ShortChecksumNames().join(QLatin1String(", ")));
}
