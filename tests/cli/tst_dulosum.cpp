// dulosum run as a user runs it, beside the tools it stands in for: what
// they print for the same files, byte for byte, and their exit statuses.

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "testfiles.h"
#include "testkeyring.h"

namespace {

// What one run of a program gave; Status stays -1 when the process did not end normally (killed by
// a signal or crashed), so it never equals a tool's 0 or 1 by chance.
struct TOutput {
  QByteArray Out, Err;
  int Status = -1;
};

// Runs Program in Folder, hands it Input and waits for it; a program that cannot start or runs
// past 120000 ms (two minutes) stops the whole test run with qFatal rather than failing one row.
TOutput RunProgram(const QString& Program, const QStringList& Arguments, const QString& Folder,
                   const QByteArray& Input = {}) {
  QProcess Process;
  Process.setWorkingDirectory(Folder);
  Process.start(Program, Arguments);
  if (!Process.waitForStarted()) qFatal("cannot start %s", qPrintable(Program));
  // Closing the write channel after the write gives the program end of input; with the default
  // empty Input, a program reading standard input sees end of input at once.
  Process.write(Input);
  Process.closeWriteChannel();
  if (!Process.waitForFinished(120000)) qFatal("%s did not end", qPrintable(Program));
  // exitCode() means nothing after an abnormal exit, hence -1 there.
  TOutput Output{Process.readAllStandardOutput(), Process.readAllStandardError(),
                 Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1};
  return Output;
}

// The path of the built command, fixed when the test is compiled through DULOSUM_PROGRAM.
const QString Dulosum = QStringLiteral(DULOSUM_PROGRAM);

// The tool's messages as dulosum gives them: under its own name.
QByteArray AsDulosum(const QByteArray& Err, const QByteArray& Tool) {
  QString Text = QString::fromUtf8(Err);
  Text.replace(QRegularExpression(QStringLiteral("^(\\S*/)?%1: ").arg(QString::fromLatin1(Tool)),
                                  QRegularExpression::MultilineOption),
               QStringLiteral("dulosum: "));
  return Text.toUtf8();
}

// Standard error without the signature line that -c gives first.
QByteArray WithoutSignatureLine(const QByteArray& Err) {
  // Only the first line is dropped, and only when it ends in " is not signed"; any other signature
  // verdict stays in, so a comparison with the tool's standard error shows it. Text without a line
  // break comes back whole.
  const qsizetype End = Err.indexOf('\n');
  if (End >= 0 && (Err.left(End).endsWith(" is not signed"))) return Err.mid(End + 1);
  return Err;
}

// Names that need coreutils' escapes, blanks, and a leading "-".
const QStringList Names = {QStringLiteral("plain"),     QStringLiteral("a b"),   QStringLiteral("back\\slash"),
                           QStringLiteral("new\nline"), QStringLiteral("cr\rx"), QStringLiteral("-lead")};

}  // namespace

// Each private slot is a Qt Test function, and each "_data" slot fills the rows of the function
// named like it. FFolder lives for the whole case: initTestCase fills "names", and later functions
// add "tree", "check" and "long" beside it, so a file one function leaves there can be seen by the
// next.
class TDulosumTest : public QObject {
  Q_OBJECT

  QTemporaryDir FFolder;
  QString Path(const QString& Name) const { return FFolder.filePath(Name); }

 private slots:
  // Sizes grow by 977 bytes a name (1000, 1977, 2954, …) and each seed is the name's index, so no
  // two files share contents; "empty" adds the zero-length case.
  void initTestCase() {
    QVERIFY(FFolder.isValid());
    for (qsizetype I = 0; I < Names.size(); ++I)
      WriteFileBytes(Path(QStringLiteral("names/") + Names[I]), RandomBytes(1000 + 977 * I, unsigned(I)));
    WriteFileBytes(Path(QStringLiteral("names/empty")), {});
  }

  // Tool and ToolOptions run the reference tool; Options ask dulosum for the same output in its
  // own spelling, which tries each way of giving -a: separate, joined ("-amd5"), "--algorithm=",
  // "--algorithm" with a separate value, and mixed letter case.
  void hashing_data() {
    QTest::addColumn<QString>("Tool");
    QTest::addColumn<QStringList>("ToolOptions");
    QTest::addColumn<QStringList>("Options");
    QTest::addColumn<bool>("LineBreaks");  // whether names with a line break are given
    const auto Row = [](const char* Name, const char* Tool, QStringList ToolOptions, QStringList Options,
                        bool LineBreaks = true) {
      QTest::newRow(Name) << QString::fromLatin1(Tool) << ToolOptions << Options << LineBreaks;
    };
    Row("sha256sum", "sha256sum", {}, {});
    Row("sha256sum --tag", "sha256sum", {"--tag"}, {"--tag"});
    Row("sha256sum -b", "sha256sum", {"-b"}, {"-b"});
    Row("sha256sum -t", "sha256sum", {"-t"}, {"--text"});
    Row("sha256sum -z", "sha256sum", {"-z"}, {"-z"});
    Row("sha256sum --tag -z", "sha256sum", {"--tag", "-z"}, {"--tag", "--zero"});
    Row("md5sum", "md5sum", {}, {"-a", "md5"});
    Row("md5sum --tag", "md5sum", {"--tag"}, {"-amd5", "--tag"});
    Row("sha1sum", "sha1sum", {}, {"--algorithm=SHA-1"});
    Row("sha384sum", "sha384sum", {}, {"--algorithm", "sha384"});
    Row("sha512sum", "sha512sum", {}, {"-a", "SHA512"});
    Row("sha512sum --tag -b", "sha512sum", {"--tag"}, {"-a", "sha512", "--tag"});
    Row("b2sum", "b2sum", {}, {"-a", "blake2b"});
    Row("b2sum --tag", "b2sum", {"--tag"}, {"-a", "BLAKE2b", "--tag"});
    Row("b3sum", "b3sum", {}, {"-a", "blake3"});
    // xxhsum 0.8.1 leaves a line break as it is, which cuts its line in two.
    Row("xxhsum -H3", "xxhsum", {"-H3"}, {"-a", "xxh3"}, false);
    Row("xxhsum -H3 --tag", "xxhsum", {"-H3", "--tag"}, {"-a", "xxh3", "--tag"}, false);
    Row("xxhsum -H2", "xxhsum", {"-H2"}, {"-a", "xxh128"}, false);
    Row("xxhsum -H2 --tag", "xxhsum", {"-H2", "--tag"}, {"-a", "XXH128", "--tag"}, false);
  }
  // "--" before the names makes both programs take "-lead" as a file, and running inside "names"
  // keeps directories out of the printed names. The reference must succeed first, so a failing
  // tool is not mistaken for a match; dulosum must also print nothing on standard error.
  void hashing() {
    QFETCH(QString, Tool);
    QFETCH(QStringList, ToolOptions);
    QFETCH(QStringList, Options);
    QFETCH(bool, LineBreaks);
    QStringList Files = Names;
    Files << QStringLiteral("empty");
    // For the xxhsum rows only "new\nline" goes; the other six names stay.
    if (!LineBreaks) Files.removeIf([](const QString& Name) { return Name.contains(u'\n'); });
    const TOutput Expected = RunProgram(Tool, ToolOptions + QStringList{"--"} + Files, Path("names"));
    QCOMPARE(Expected.Status, 0);
    const TOutput Got = RunProgram(Dulosum, Options + QStringList{"--"} + Files, Path("names"));
    QCOMPARE(Got.Out, Expected.Out);
    QCOMPARE(Got.Err, QByteArray());
    QCOMPARE(Got.Status, 0);
  }

  // Rows cover no file at all, "-", the path "/dev/stdin", and "-" given twice around a file,
  // where the second "-" finds the input already read and dulosum must print whatever sha256sum
  // prints for it.
  void standardInput_data() {
    QTest::addColumn<QString>("Tool");
    QTest::addColumn<QStringList>("ToolOptions");
    QTest::addColumn<QStringList>("Options");
    QTest::newRow("no file") << "sha256sum" << QStringList{} << QStringList{};
    QTest::newRow("-") << "sha256sum" << QStringList{"-"} << QStringList{"-"};
    QTest::newRow("--tag -") << "sha256sum" << QStringList{"--tag", "-"} << QStringList{"--tag", "-"};
    QTest::newRow("b3sum") << "b3sum" << QStringList{} << QStringList{"-a", "blake3"};
    QTest::newRow("xxhsum -H3") << "xxhsum" << QStringList{"-H3"} << QStringList{"-a", "xxh3"};
    QTest::newRow("xxhsum -H2") << "xxhsum" << QStringList{"-H2", "-"} << QStringList{"-a", "xxh128", "-"};
    QTest::newRow("a pipe") << "sha256sum" << QStringList{"/dev/stdin"} << QStringList{"/dev/stdin"};
    QTest::newRow("- twice, and a file") << "sha256sum" << QStringList{"-", "names/plain", "-"}
                                         << QStringList{"-", "names/plain", "-"};
  }
  // The same 300000 pseudo-random bytes (seed 7) go to both programs; only standard output and the
  // status are compared, not standard error.
  void standardInput() {
    QFETCH(QString, Tool);
    QFETCH(QStringList, ToolOptions);
    QFETCH(QStringList, Options);
    const QByteArray Input = RandomBytes(300000, 7);
    const TOutput Expected = RunProgram(Tool, ToolOptions, FFolder.path(), Input);
    const TOutput Got = RunProgram(Dulosum, Options, FFolder.path(), Input);
    QCOMPARE(Got.Out, Expected.Out);
    QCOMPARE(Got.Status, Expected.Status);
  }

  // Several -a: one line per file and checksum, the checksums in the order given.
  void severalChecksums() {
    const QStringList Files = {QStringLiteral("a b"), QStringLiteral("back\\slash"), QStringLiteral("plain")};
    // Built file by file, and for each file tool by tool, so the expected order is the three lines
    // of "a b", then those of "back\\slash", then those of "plain", each in the order b3sum,
    // sha256sum, md5sum.
    QByteArray Expected;
    for (const QString& File : Files)
      for (const char* Tool : {"b3sum", "sha256sum", "md5sum"})
        Expected += RunProgram(QString::fromLatin1(Tool), {File}, Path("names")).Out;
    const TOutput Got =
        RunProgram(Dulosum, QStringList{"-a", "blake3", "-a", "sha256", "-a", "md5"} + Files, Path("names"));
    QCOMPARE(Got.Out, Expected);
    QCOMPARE(Got.Status, 0);
  }

  // What cannot be read: the tool's message under dulosum's name, the
  // other files' lines in their order, and the tool's exit status.
  void unreadable_data() {
    // A missing name between two readable ones, the folder ".", and a missing name holding a
    // quote, whose quoting in the message must match sha256sum's byte for byte.
    QTest::addColumn<QStringList>("Files");
    QTest::newRow("missing") << QStringList{"plain", "no such", "a b"};
    QTest::newRow("folder") << QStringList{"plain", "."};
    QTest::newRow("missing with a quote") << QStringList{"it's gone", "plain"};
  }
  // Standard output holds the lines of the readable files, and must match in content and order;
  // standard error is sha256sum's under dulosum's name.
  void unreadable() {
    QFETCH(QStringList, Files);
    const TOutput Expected = RunProgram(QStringLiteral("sha256sum"), Files, Path("names"));
    const TOutput Got = RunProgram(Dulosum, Files, Path("names"));
    QCOMPARE(Got.Out, Expected.Out);
    QCOMPARE(Got.Err, AsDulosum(Expected.Err, "sha256sum"));
    QCOMPARE(Got.Status, Expected.Status);
  }

  // -r: every file under the folder in name order; a link and a FIFO are
  // passed over with a message, and are no failure.
  void recursive() {
    // The files are written out of name order and each holds its own name, so only sorting gives
    // the order of Expected; "link" is a symbolic link to "a" and "fifo" a named pipe, and both
    // must yield just a message starting with their path while the status stays 0.
    const QString Tree = Path(QStringLiteral("tree"));
    for (const char* Name : {"b/c", "a", "b/a b", "d/e/f"})
      WriteFileBytes(Tree + u'/' + QLatin1String(Name), QByteArray(Name));
    QVERIFY(QFile::link(QStringLiteral("a"), Tree + QStringLiteral("/link")));
    // A FIFO opened for reading waits for a writer, so it must be passed over, not opened.
    QCOMPARE(::mkfifo(QFile::encodeName(Tree + QStringLiteral("/fifo")).constData(), 0600), 0);
    const TOutput Expected =
        RunProgram(QStringLiteral("sha256sum"), {"tree/a", "tree/b/a b", "tree/b/c", "tree/d/e/f"}, FFolder.path());
    const TOutput Got = RunProgram(Dulosum, {"-r", "tree"}, FFolder.path());
    QCOMPARE(Got.Out, Expected.Out);
    QVERIFY2(Got.Err.contains("dulosum: tree/fifo: ") && Got.Err.contains("dulosum: tree/link: "), Got.Err);
    QCOMPARE(Got.Status, 0);
  }

  // Seven option sets run over the same mixed list, making rows named like "mixed --warn --strict
  // --quiet"; the remaining rows are edge cases: everything OK, OK beside garbage, every listed
  // file missing, and no checksum line at all.
  void checking_data() {
    // The lines of a checksum file in the folder "check": "@name" is
    // sha256sum's line of the file, written before the file changes or goes.
    QTest::addColumn<QStringList>("Lines");
    QTest::addColumn<QStringList>("Options");
    const QStringList Mixed = {"@ok",  "@changed",   "@missing",    "@folder", "", "# a comment", "not a checksum line",
                               "@a b", "@new\nline", "@back\\slash"};
    for (const QStringList& Options : QList<QStringList>{{},
                                                         {"--strict"},
                                                         {"-w"},
                                                         {"--quiet"},
                                                         {"--status"},
                                                         {"--ignore-missing"},
                                                         {"--warn", "--strict", "--quiet"}})
      QTest::newRow(qPrintable(QStringLiteral("mixed %1").arg(Options.join(u' ')))) << Mixed << Options;
    QTest::newRow("all OK") << QStringList{"@ok", "@a b"} << QStringList{};
    QTest::newRow("all OK --quiet") << QStringList{"@ok", "@a b"} << QStringList{"--quiet"};
    QTest::newRow("OK and garbage") << QStringList{"@ok", "garbage"} << QStringList{};
    QTest::newRow("OK and garbage --strict") << QStringList{"@ok", "garbage"} << QStringList{"--strict"};
    QTest::newRow("all missing --ignore-missing") << QStringList{"@missing"} << QStringList{"--ignore-missing"};
    QTest::newRow("all missing --ignore-missing --status")
        << QStringList{"@missing"} << QStringList{"--ignore-missing", "--status"};
    QTest::newRow("all missing") << QStringList{"@missing"} << QStringList{};
    QTest::newRow("no checksum line") << QStringList{"garbage", "more garbage"} << QStringList{};
    QTest::newRow("no checksum line --status") << QStringList{"garbage"} << QStringList{"--status"};
  }
  // Each row rebuilds the folder, then writes SUMS from the files as they are, and only then
  // changes "changed" and removes "missing", so SUMS holds a stale checksum for one and a line
  // naming a file that is gone for the other.
  void checking() {
    QFETCH(QStringList, Lines);
    QFETCH(QStringList, Options);
    const QString Check = Path(QStringLiteral("check"));
    // Gives the "@folder" line an existing folder to name.
    QDir().mkpath(Check + QStringLiteral("/folder"));
    // Rewriting every file on each row undoes the previous row's change to "changed" and brings
    // "missing" back.
    for (const char* Name : {"ok", "changed", "missing", "a b", "new\nline", "back\\slash"})
      WriteFileBytes(Check + u'/' + QString::fromUtf8(Name), QByteArray(Name));
    QByteArray Text;
    for (const QString& Line : Lines) {
      if (Line == QLatin1String("@folder"))  // sha256sum writes no line of a folder
        Text += RunProgram("sha256sum", {"ok"}, Check).Out.replace("  ok\n", "  folder\n");
      else if (Line.startsWith(u'@'))
        Text += RunProgram("sha256sum", {Line.mid(1)}, Check).Out;
      else
        Text += Line.toUtf8() + '\n';
    }
    WriteFileBytes(Check + QStringLiteral("/SUMS"), Text);
    WriteFileBytes(Check + QStringLiteral("/changed"), "changed since");
    QFile::remove(Check + QStringLiteral("/missing"));
    // Both programs get the same arguments: -c, the row's options, then SUMS.
    const QStringList Arguments = QStringList{"-c"} + Options + QStringList{"SUMS"};
    const TOutput Expected = RunProgram(QStringLiteral("sha256sum"), Arguments, Check);
    const TOutput Got = RunProgram(Dulosum, Arguments, Check);
    QCOMPARE(Got.Out, Expected.Out);
    // SUMS has no signature beside it, so dulosum's first standard error line says so and is
    // dropped before comparing.
    QCOMPARE(WithoutSignatureLine(Got.Err), AsDulosum(Expected.Err, "sha256sum"));
    QCOMPARE(Got.Status, Expected.Status);
  }

  // Lists longer than a run's batch: every line in order across the
  // batches, as sha256sum gives them; a file that two lines give different
  // checksums fails, however far apart the lines are.
  void longLists() {
    // 2 * 8192 + 5 = 16389 files, f00000 to f16388, each holding its own number as text.
    const QString Long = Path(QStringLiteral("long"));
    QStringList Files;
    for (int I = 0; I < 2 * 8192 + 5; ++I) {
      // Zero-padding to five digits makes name order match number order: I = 42 gives "f00042".
      Files << QStringLiteral("f%1").arg(I, 5, 10, QLatin1Char('0'));
      WriteFileBytes(Long + u'/' + Files.back(), QByteArray::number(I));
    }
    QByteArray Text = RunProgram(QStringLiteral("sha256sum"), Files, Long).Out;
    // Adds text that is no checksum line in the middle of the list, around f08192, before the file
    // is written.
    Text.insert(Text.indexOf("  f08192\n") + 10, "not a checksum line\n");
    WriteFileBytes(Long + QStringLiteral("/SUMS"), Text);
    // Changed after SUMS was made, f08191 must fail; f08193's line stays in SUMS while its file
    // goes, so it is reported missing.
    WriteFileBytes(Long + QStringLiteral("/f08191"), "changed since");
    QFile::remove(Long + QStringLiteral("/f08193"));
    // Also with more lines that name no file than a batch holds, and one after the last.
    QByteArray Stretch;
    // 9000 lines: every third (I = 0, 3, 6, …) a comment, the other 6000 malformed.
    for (int I = 0; I < 9000; ++I) Stretch += I % 3 ? QByteArray("not a checksum line\n") : QByteArray("# comment\n");
    QByteArray Sparse = Text;
    // "  f04000\n" is 9 bytes long, so +9 puts the stretch right after f04000's line.
    Sparse.insert(Sparse.indexOf("  f04000\n") + 9, Stretch);
    Sparse += "the last line\n";
    // Both lists, each with -w, which warns about every malformed line, and with --quiet.
    for (const QByteArray& Sums : {Text, Sparse}) {
      WriteFileBytes(Long + QStringLiteral("/SUMS"), Sums);
      for (const QStringList& Arguments : QList<QStringList>{{"-c", "-w", "SUMS"}, {"-c", "--quiet", "SUMS"}}) {
        const TOutput Expected = RunProgram(QStringLiteral("sha256sum"), Arguments, Long);
        const TOutput Got = RunProgram(Dulosum, Arguments, Long);
        QCOMPARE(Got.Out, Expected.Out);
        QCOMPARE(WithoutSignatureLine(Got.Err), AsDulosum(Expected.Err, "sha256sum"));
        QCOMPARE(Got.Status, Expected.Status);
      }
    }
    // SUMS is restored without the extra lines, and the deleted f08193 leaves the list of names
    // that -r can find.
    WriteFileBytes(Long + QStringLiteral("/SUMS"), Text);
    Files.removeOne(QStringLiteral("f08193"));
    // In byte order, as the walk goes: "SUMS" first.
    QStringList Walked{QStringLiteral("./SUMS")};
    for (const QString& File : Files) Walked << QStringLiteral("./") + File;
    // Walking "." gives names with a "./" prefix; "S" (0x53) sorts before "f" (0x66) in byte
    // order, so SUMS leads.
    const TOutput Hashed = RunProgram(Dulosum, {"-r", "."}, Long);
    QCOMPARE(Hashed.Out, RunProgram(QStringLiteral("sha256sum"), Walked, Long).Out);

    // A second, different checksum for f00000 (64 times "a") at the very end of the list.
    WriteFileBytes(Long + QStringLiteral("/SUMS"), Text + QByteArray(64, 'a') + "  f00000\n");
    const TOutput Conflict = RunProgram(Dulosum, {"-c", "SUMS"}, Long);
    // The conflict is reported at f00000's place at the head, not at the end where the second line
    // stands.
    QVERIFY(Conflict.Out.startsWith("f00000: FAILED\n"));
    QCOMPARE(Conflict.Out.count("f00000: "), 1);  // a row per file
    // Files now holds 16388 names; f00000 and the changed f08191 do not pass, leaving 16386 OK
    // lines.
    QCOMPARE(Conflict.Out.count(": OK\n"), Files.size() - 2);
    QCOMPARE(Conflict.Status, 1);
  }

  // A checksum file that is not there, or is a folder (where sha256sum
  // says "read error", the system's reason).
  void checksumFileUnreadable_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QByteArray>("Err");
    // An empty Err means sha256sum's own message under dulosum's name is expected.
    QTest::newRow("missing") << "no such SUMS" << QByteArray();
    QTest::newRow("folder") << "names" << QByteArray("dulosum: names: Is a directory\n");
  }
  void checksumFileUnreadable() {
    QFETCH(QString, Name);
    QFETCH(QByteArray, Err);
    const TOutput Expected = RunProgram(QStringLiteral("sha256sum"), {"-c", Name}, FFolder.path());
    const TOutput Got = RunProgram(Dulosum, {"-c", Name}, FFolder.path());
    QCOMPARE(Got.Out, Expected.Out);
    QCOMPARE(Got.Err, Err.isEmpty() ? AsDulosum(Expected.Err, "sha256sum") : Err);
    QCOMPARE(Got.Status, Expected.Status);
  }

  // Listed names are found from the current folder wherever the checksum
  // file is: on standard input, in a pipe, in another folder.
  void checksumFileElsewhere_data() {
    // An empty Err means dulosum must print nothing at all on standard error.
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QByteArray>("Err");
    QTest::newRow("standard input") << QStringList{"-c"} << QByteArray();
    QTest::newRow("-") << QStringList{"-c", "-"} << QByteArray();
    QTest::newRow("a pipe") << QStringList{"-c", "/dev/stdin"} << QByteArray();
    // The line names the checksum file by its base name "SUMS", not by "../SUMS" as given.
    QTest::newRow("another folder") << QStringList{"-c", "../SUMS"} << QByteArray("SUMS is not signed\n");
  }
  // SUMS is written in FFolder, the parent of "names", so "../SUMS" reaches it, and the same lines
  // are also fed on standard input for the other rows.
  void checksumFileElsewhere() {
    QFETCH(QStringList, Arguments);
    QFETCH(QByteArray, Err);
    const QByteArray Lines = RunProgram("sha256sum", {"plain", "a b", "new\nline"}, Path("names")).Out;
    WriteFileBytes(Path("SUMS"), Lines);
    const TOutput Expected = RunProgram(QStringLiteral("sha256sum"), Arguments, Path("names"), Lines);
    const TOutput Got = RunProgram(Dulosum, Arguments, Path("names"), Lines);
    // Removed before the comparisons, since a failing QCOMPARE returns at once and would leave the
    // file behind.
    QFile::remove(Path("SUMS"));
    QCOMPARE(Got.Out, Expected.Out);
    QCOMPARE(Got.Err, Err);
    QCOMPARE(Got.Status, 0);
  }

  // The signature on standard error before the lines, in the windows'
  // words; a bad one fails every line of its file, whatever they say.
  void signatures_data() {
    // Said is the first line expected on standard error, Out the whole of standard output and
    // Status the exit status.
    QTest::addColumn<QString>("Signer");  // empty: no signature
    QTest::addColumn<bool>("Clear");      // clear-signed, not beside
    QTest::addColumn<bool>("Damaged");
    QTest::addColumn<QString>("Said");
    QTest::addColumn<QByteArray>("Out");
    QTest::addColumn<int>("Status");
    const QByteArray OK = "data: OK\nmore data: OK\n";
    QTest::newRow("good") << TTestKeyring::Publisher << false << false
                          << "SHA256SUMS is signed by Test Publisher <pub@example.org>" << OK << 0;
    // Its armour is no malformed line: standard error says only who signed it.
    QTest::newRow("good, clear-signed") << TTestKeyring::Publisher << true << false
                                        << "SHA256SUMS is signed by Test Publisher <pub@example.org>" << OK << 0;
    QTest::newRow("not certified") << TTestKeyring::Other << false << false
                                   << "SHA256SUMS is signed by Other Publisher 100% Zürich <other@example.org>, a key "
                                      "you have not certified"
                                   << OK << 0;
    // Said ends before the fingerprint; the test appends the key's fingerprint and compares with
    // blanks removed, so how the digits are grouped does not matter.
    QTest::newRow("unknown") << TTestKeyring::Unknown << false << false
                             << "SHA256SUMS is signed by an unknown key, fingerprint " << OK << 0;
    // A damaged signature fails every line although both files still match, and the status becomes
    // 1.
    QTest::newRow("bad") << TTestKeyring::Publisher << false << true << "SHA256SUMS has a bad signature"
                         << QByteArray("data: FAILED\nmore data: FAILED\n") << 1;
    QTest::newRow("not signed") << QString() << false << false << "SHA256SUMS is not signed" << OK << 0;
  }
  // The keyring is built on the first row and kept in the static for later rows; each row has a
  // folder of its own.
  void signatures() {
    QFETCH(QString, Signer);
    QFETCH(bool, Clear);
    QFETCH(bool, Damaged);
    QFETCH(QString, Said);
    QFETCH(QByteArray, Out);
    QFETCH(int, Status);
    static std::unique_ptr<TTestKeyring> Keyring;
    if (!Keyring) Keyring = std::make_unique<TTestKeyring>();
    QTemporaryDir Folder;
    WriteFileBytes(Folder.filePath("data"), "the data");
    WriteFileBytes(Folder.filePath("more data"), "more of it");
    const QByteArray Sums = RunProgram("sha256sum", {"data", "more data"}, Folder.path()).Out;
    WriteFileBytes(Folder.filePath("SHA256SUMS"), Sums);
    // Clear-signing replaces SHA256SUMS by the signed text; otherwise a signer gets a detached
    // "SHA256SUMS.asc" beside unchanged lines, and an empty Signer leaves the file unsigned.
    if (Clear) {
      WriteFileBytes(Folder.filePath("SHA256SUMS"), Keyring->Sign(Signer, Sums, TTestKeyring::kfClear));
    } else if (!Signer.isEmpty()) {
      WriteFileBytes(Folder.filePath("SHA256SUMS.asc"), Keyring->Sign(Signer, Sums, TTestKeyring::kfArmoured));
      // One blank more: the lines still hold, the signature does not.
      if (Damaged) WriteFileBytes(Folder.filePath("SHA256SUMS"), Sums + "\n");
    }
    const TOutput Got = RunProgram(Dulosum, {"-c", "SHA256SUMS"}, Folder.path());
    QCOMPARE(Got.Out, Out);
    QString FirstLine = QString::fromUtf8(Got.Err).section(u'\n', 0, 0);
    if (Signer == TTestKeyring::Unknown)
      QCOMPARE(FirstLine.remove(u' '), QString(Said + Keyring->Fingerprint(Signer)).remove(u' '));
    else
      QCOMPARE(FirstLine, Said);
    // Clear-signed, standard error must hold the verdict line and nothing else.
    if (Clear) QCOMPARE(Got.Err, Said.toUtf8() + '\n');
    QCOMPARE(Got.Status, Status);
  }

  // Ctrl+C: the command stops at once, joins its threads and says so by
  // its exit status, during one large file and during a list.
  void interrupt_data() {
    // 64 << 30 bytes make one file of 64 GiB; 400 files of 256 << 20 bytes make 100 GiB in all,
    // both far more than can be hashed before the signal arrives.
    QTest::addColumn<int>("Files");
    QTest::addColumn<qint64>("Size");
    QTest::newRow("a large file") << 1 << (qint64(64) << 30);
    QTest::newRow("a list") << 400 << (qint64(256) << 20);
  }
  // Hashing with both SHA-512 and SHA3-512, the run must still be running after 700 ms, so SIGINT
  // lands mid-run; it must end within 5000 ms, exit normally with 130 (128 plus SIGINT's number,
  // 2), and a ThreadSanitizer build must report nothing.
  void interrupt() {
    QFETCH(int, Files);
    QFETCH(qint64, Size);
    QTemporaryDir Folder;
    QStringList Arguments = {"-a", "sha512", "-a", "sha3-512"};
    for (int I = 0; I < Files; ++I) {
      // Sparse: read at memory's speed, hashed at the digests'.
      QFile File(Folder.filePath(QString::number(I)));
      QVERIFY(File.open(QIODevice::WriteOnly) && File.resize(Size));
      Arguments << File.fileName();
    }
    QProcess Process;
    Process.start(Dulosum, Arguments);
    QVERIFY(Process.waitForStarted());
    QTest::qWait(700);
    QCOMPARE(Process.state(), QProcess::Running);
    ::kill(pid_t(Process.processId()), SIGINT);
    QElapsedTimer Stopping;
    Stopping.start();
    QVERIFY(Process.waitForFinished(20000));
    QVERIFY2(Stopping.elapsed() < 5000, qPrintable(QString::number(Stopping.elapsed())));
    QCOMPARE(Process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Process.exitCode(), 130);
    QVERIFY2(!Process.readAllStandardError().contains("ThreadSanitizer"), "a race");
  }

  // On a terminal, a run that lasts gets one progress line on standard
  // error, redrawn in place and erased at the end; through a pipe none.
  void progressLine() {
    // openpty gives a terminal pair: the child's standard error is made the side end by dup2 in
    // the child before the program starts, and the test reads what was drawn from the other end.
    // The second pass keeps the pipe QProcess gives, where nothing may appear.
    QTemporaryDir Folder;
    QFile File(Folder.filePath(QStringLiteral("large")));
    QVERIFY(File.open(QIODevice::WriteOnly) && File.resize(qint64(64) << 30));
    int Terminal = -1, Side = -1;
    QVERIFY(::openpty(&Terminal, &Side, nullptr, nullptr, nullptr) == 0);
    for (const bool OnTerminal : {true, false}) {
      QProcess Process;
      QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
      Environment.insert(QStringLiteral("TERM"), QStringLiteral("xterm"));
      Process.setProcessEnvironment(Environment);
      if (OnTerminal) Process.setChildProcessModifier([Side] { ::dup2(Side, STDERR_FILENO); });
      Process.start(Dulosum, {"-a", "sha512", File.fileName()});
      QVERIFY(Process.waitForStarted());
      // 2500 ms lets the run last long enough for the progress line to be drawn before the
      // interrupt.
      QTest::qWait(2500);
      ::kill(pid_t(Process.processId()), SIGINT);
      QVERIFY(Process.waitForFinished(20000));
      QCOMPARE(Process.exitCode(), 130);
      if (!OnTerminal) {
        QCOMPARE(Process.readAllStandardError(), QByteArray());
        continue;
      }
      QByteArray Drawn;
      // Reads until 200 ms pass with nothing new, or read gives end or an error.
      for (pollfd Ready{Terminal, POLLIN, 0}; ::poll(&Ready, 1, 200) > 0;) {
        char Bytes[4096];
        const ssize_t Length = ::read(Terminal, Bytes, sizeof Bytes);
        if (Length <= 0) break;
        Drawn.append(Bytes, Length);
      }
      // Everything drawn is one line: it starts with a carriage return and "Calculating ", shows a
      // rate and the file's name, and ends with a carriage return and "\x1b[K", which erases to
      // the end of the line, even after the interrupt.
      QVERIFY2(Drawn.startsWith("\rCalculating ") && Drawn.contains(" MB/s, ") && Drawn.contains(": large"), Drawn);
      QVERIFY2(Drawn.endsWith("\r\x1b[K") && !Drawn.contains('\n'), Drawn);
    }
    ::close(Terminal);
    ::close(Side);
  }

  // The command line as coreutils takes it; what it refuses, with its status.
  void commandLine_data() {
    // Each row gives the exact standard error and status; standard output must stay empty.
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QByteArray>("Err");
    QTest::addColumn<int>("Status");
    QTest::newRow("unknown option") << QStringList{"--frobnicate"}
                                    << QByteArray(
                                           "dulosum: unrecognized option '--frobnicate'\n"
                                           "Try 'dulosum --help' for more information.\n")
                                    << 1;
    QTest::newRow("unknown letter") << QStringList{"-y"}
                                    << QByteArray(
                                           "dulosum: invalid option -- 'y'\n"
                                           "Try 'dulosum --help' for more information.\n")
                                    << 1;
    QTest::newRow("-a without a value") << QStringList{"-a"}
                                        << QByteArray(
                                               "dulosum: option requires an argument -- 'a'\n"
                                               "Try 'dulosum --help' for more information.\n")
                                        << 1;
    QTest::newRow("--tag with -c") << QStringList{"-c", "--tag", "x"}
                                   << QByteArray(
                                          "dulosum: the --tag option is meaningless when verifying "
                                          "checksums\nTry 'dulosum --help' for more information.\n")
                                   << 1;
    QTest::newRow("--status without -c") << QStringList{"--status", "x"}
                                         << QByteArray(
                                                "dulosum: the --status option is meaningful only when "
                                                "verifying checksums\nTry 'dulosum --help' for more "
                                                "information.\n")
                                         << 1;
    // "-cw" bundles -c and -w, and "--stat" is taken as a prefix of "--status"; the run fails only
    // on the missing checksum file, quoted as its name holds a blank.
    QTest::newRow("bundled -cw, abbreviated --stat")
        << QStringList{"-cw", "--stat", "no such"} << QByteArray("dulosum: 'no such': No such file or directory\n")
        << 1;
    // After "--", "--tag" is a file name, not an option.
    QTest::newRow("-- ends the options") << QStringList{"--", "--tag"}
                                         << QByteArray("dulosum: --tag: No such file or directory\n") << 1;
  }
  void commandLine() {
    QFETCH(QStringList, Arguments);
    QFETCH(QByteArray, Err);
    QFETCH(int, Status);
    const TOutput Got = RunProgram(Dulosum, Arguments, FFolder.path());
    QCOMPARE(Got.Err, Err);
    QCOMPARE(Got.Out, QByteArray());
    QCOMPARE(Got.Status, Status);
  }

  // Every checksum of the table is offered by name, and --help names them.
  void helpAndVersion() {
    // Each of the 12 names must appear in the --help text and be accepted by -a on "plain" with
    // status 0.
    const TOutput Help = RunProgram(Dulosum, {"--help"}, FFolder.path());
    QCOMPARE(Help.Status, 0);
    for (const char* Name : {"crc32", "md5", "sha1", "sha256", "sha512", "blake2b", "sha384", "sha3-256", "sha3-512",
                             "blake3", "xxh3", "xxh128"}) {
      QVERIFY2(Help.Out.contains(Name), Name);
      QCOMPARE(RunProgram(Dulosum, {"-a", Name, "plain"}, Path("names")).Status, 0);
    }
    const TOutput Version = RunProgram(Dulosum, {"--version"}, FFolder.path());
    QCOMPARE(Version.Status, 0);
    QVERIFY2(Version.Out.startsWith("dulosum "), Version.Out);
  }

  // The command reads and writes nothing of the settings store.
  void noSettings() {
    // HOME and XDG_CONFIG_HOME point into an empty temporary folder; four runs, among them -c and
    // one with an unknown checksum, must leave it empty, hidden entries included. Their statuses
    // are not checked, only what they leave.
    QTemporaryDir Home;
    const QString Sums = Path(QStringLiteral("names/SUMS"));
    WriteFileBytes(Sums, RunProgram("sha256sum", {"plain"}, Path("names")).Out);
    for (const QStringList& Arguments : QList<QStringList>{{"plain"}, {"-c", "SUMS"}, {"--help"}, {"-a", "nothing"}}) {
      QProcess Process;
      QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
      Environment.insert(QStringLiteral("HOME"), Home.path());
      Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.filePath(QStringLiteral("config")));
      Process.setProcessEnvironment(Environment);
      Process.setWorkingDirectory(Path("names"));
      Process.start(Dulosum, Arguments);
      QVERIFY(Process.waitForFinished());
    }
    // Removes the SUMS written for these runs from "names".
    QFile::remove(Sums);
    QCOMPARE(QDir(Home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
  }
};

// Gives the case a main with a non-GUI application; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TDulosumTest)
#include "tst_dulosum.moc"
