#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <vector>

#include "application.h"
#include "checksum.h"
#include "commandline.h"
#include "dulomain.h"
#include "exceptions.h"
#include "registry.h"
#include "testwindows.h"

// The window takes its file name from the program's real arguments, so each
// case is a process of its own: DULO_TEST_ARGUMENTS (one a line, %XX for any
// byte) are the arguments, DULO_TEST_EXPECTED_FILE_NAME what FileEdit must
// then hold, DULO_TEST_EXPECTED_ERROR how the error its creation shows begins,
// if any; DULO_TEST_HISTORY_NOT_LOADED puts a value of the wrong type into
// the history, so that loading the settings fails.
// Without them: "-x" alone, which leaves the name the settings gave.
class TestCommandLine : public QObject {
  Q_OBJECT

  TWindowTestEnvironment FEnvironment;

 private slots:
  void init() { FEnvironment.Begin(); }
  void cleanup() { FEnvironment.End(); }

  // Which window the arguments open, and what the list window takes of
  // them; Expected is the checksum file, "hash:" and the names, or the
  // error's beginning.
  void listWindowArguments_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("expected");
    const QByteArray Folder = QFile::encodeName(QDir::tempPath());
    QTest::newRow("one file") << QByteArrayList{"a.iso"} << int(wkChecksum) << "hash:a.iso";
    QTest::newRow("nothing") << QByteArrayList{} << int(wkChecksum) << "hash:";
    QTest::newRow("options around one file") << QByteArrayList{"-x", "a.iso", "-y"} << int(wkChecksum) << "hash:a.iso";
    QTest::newRow("two files") << QByteArrayList{"a.iso", "-x", "b.iso"} << int(wkList) << "hash:a.iso|b.iso";
    QTest::newRow("a folder") << QByteArrayList{Folder} << int(wkList) << "hash:" + QDir::tempPath();
    QTest::newRow("after --") << QByteArrayList{"--", "-a", "--check"} << int(wkList) << "hash:-a|--check";
    QTest::newRow("--check") << QByteArrayList{"--check", "SHA256SUMS"} << int(wkList) << "SHA256SUMS";
    QTest::newRow("-c") << QByteArrayList{"-c", "SHA256SUMS"} << int(wkList) << "SHA256SUMS";
    QTest::newRow("--check=") << QByteArrayList{"--check=my SUMS"} << int(wkList) << "my SUMS";
    QTest::newRow("--check --") << QByteArrayList{"--check", "--", "-SUMS"} << int(wkList) << "-SUMS";
    QTest::newRow("--check alone") << QByteArrayList{"--check"} << int(wkList)
                                   << "error:--check needs the checksum file to check";
    QTest::newRow("--check and more") << QByteArrayList{"--check", "SUMS", "x"} << int(wkList)
                                      << "error:--check takes one checksum file; \"x\" is one more name";
    QTest::newRow("not UTF-8") << QByteArrayList{"a", "b\xff"} << int(wkList)
                               << "error:The file name \"b\\xFF\" on the command line is not valid UTF-8";
  }
  void listWindowArguments() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(int, window);
    QFETCH(QString, expected);
    arguments.prepend("dulo");
    QCOMPARE(int(RequestedWindow(arguments)), window);
    QString Got;
    try {
      const TListRequest Request = ListRequest(arguments);
      Got = Request.ChecksumFile.isEmpty() ? "hash:" + Request.Names.join('|') : Request.ChecksumFile;
    } catch (const Exception& Error) {
      Got = "error:" + Error.Message();
    }
    QVERIFY2(Got.startsWith(expected), qPrintable(Got));
  }

  // What is decided before there is a window: help, the version, or an
  // unknown option (named), in the order given; Qt's options and their
  // values pass; after "--" nothing is an option. Expected: "run", "help",
  // "version", or the unknown option.
  void optionsBeforeTheWindow_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("start");
    QTest::newRow("nothing") << QByteArrayList{} << QByteArray("run") << false;
    QTest::newRow("a file") << QByteArrayList{"a.iso"} << QByteArray("run") << false;
    QTest::newRow("--bogus") << QByteArrayList{"--bogus"} << QByteArray("--bogus") << false;
    QTest::newRow("short, before a file") << QByteArrayList{"-x", "a.iso"} << QByteArray("-x") << false;
    QTest::newRow("before --version") << QByteArrayList{"-x", "--version"} << QByteArray("-x") << false;
    QTest::newRow("--help first") << QByteArrayList{"--help", "--bogus"} << QByteArray("help") << false;
    QTest::newRow("-v") << QByteArrayList{"a.iso", "-v"} << QByteArray("version") << false;
    QTest::newRow("--start") << QByteArrayList{"--start", "--", "-a.iso"} << QByteArray("run") << true;
    QTest::newRow("--start after --") << QByteArrayList{"--", "--start"} << QByteArray("run") << false;
    QTest::newRow("after --") << QByteArrayList{"--", "--bogus", "-x"} << QByteArray("run") << false;
    QTest::newRow("lone -") << QByteArrayList{"-", "a.iso"} << QByteArray("run") << false;
    QTest::newRow("--check") << QByteArrayList{"--check", "SUMS", "-c", "S", "--check=S"} << QByteArray("run") << false;
    QTest::newRow("Qt's, with values") << QByteArrayList{"-platform", "xcb", "--style", "-x", "-reverse", "a.iso"}
                                       << QByteArray("run") << false;
    QTest::newRow("Qt's, value attached")
        << QByteArrayList{"-style=fusion", "-qmljsdebugger=port:1"} << QByteArray("run") << false;
    QTest::newRow("Qt's name, another form") << QByteArrayList{"-platform=xcb"} << QByteArray("-platform=xcb") << false;
    QTest::newRow("not UTF-8") << QByteArrayList{"--b\xff"} << QByteArray("--b\xff") << false;
  }
  void optionsBeforeTheWindow() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, expected);
    QFETCH(bool, start);
    arguments.prepend("dulo");
    QByteArray Unknown;
    const TProgramAction Action = RequestedAction(arguments, &Unknown);
    const QByteArray Got = Action == paRun       ? "run"
                           : Action == paHelp    ? "help"
                           : Action == paVersion ? "version"
                                                 : Unknown;
    QCOMPARE(Got, expected);
    QCOMPARE(StartRequested(arguments), start);
    if (Action == paUnknownOption)
      QCOMPARE(UnknownOptionText(Unknown),
               QStringLiteral("dulo: unknown option '%1'\nTry 'dulo --help' for more information.\n")
                   .arg(Unknown == "--b\xff" ? QStringLiteral("--b\\xFF") : QString::fromUtf8(Unknown)));
  }

  // --help names every checksum of the table once: those a first start
  // calculates in the sentence on FILE, the others in the line after it.
  void helpNamesEveryChecksum_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("firstStart");
    for (const TChecksumKind& Kind : Checksums)
      QTest::newRow(Kind.Name) << QString::fromLatin1(Kind.Name) << Kind.FirstStart;
  }
  void helpNamesEveryChecksum() {
    QFETCH(QString, name);
    QFETCH(bool, firstStart);
    const QString Help = HelpText();
    QString Description = Help.section(QStringLiteral("\n\n"), 0, 0);
    Description.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const qsizetype Offered = Description.indexOf(QStringLiteral("Also offered"));
    QVERIFY2(Description.startsWith(QStringLiteral("Usage: dulo")) && Offered > 0, qPrintable(Description));
    const QRegularExpression Word(QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QRegularExpression::escape(name)));
    QCOMPARE(Help.count(Word), 1);
    const qsizetype At = Description.indexOf(Word);
    QVERIFY2(firstStart ? At < Offered && Description.left(At).contains(QStringLiteral("Computes the ")) : At > Offered,
             qPrintable(Description));
  }

  // The help fits an 80-column terminal, however long the lists it is made
  // of, also in a language without spaces whose characters take two columns.
  void helpFitsTheTerminal_data() {
    QTest::addColumn<QString>("wrapped");
    QTest::newRow("English") << QString();
    QTest::newRow("Chinese") << QString(QStringLiteral("在窗口中启用后还可使用")).repeated(8) +
                                    QStringLiteral("：%1。");
  }
  void helpFitsTheTerminal() {
    QFETCH(QString, wrapped);
    struct TWrappedTranslator : QTranslator {
      QString Text;
      bool isEmpty() const override { return false; }
      QString translate(const char* Context, const char* Source, const char*, int) const override {
        return qstrcmp(Context, "CommandLine") == 0 && QByteArray(Source).startsWith("Also offered") ? Text : QString();
      }
    } Translator;
    Translator.Text = wrapped;
    if (!wrapped.isEmpty()) QCoreApplication::installTranslator(&Translator);
    const QString Help = HelpText();
    QCoreApplication::removeTranslator(&Translator);
    QVERIFY(Help.endsWith(QLatin1Char('\n')));
    if (!wrapped.isEmpty()) QVERIFY(Help.contains(QStringLiteral("在窗口中")));
    for (const QString& Line : Help.split(QLatin1Char('\n'))) {
      qsizetype Columns = 0;
      for (const QChar Char : Line) Char.unicode() >= 0x2E80 ? Columns += 2 : ++Columns;
      QVERIFY2(Columns < 80, qPrintable(Line));
      QVERIFY2(!Line.endsWith(QLatin1Char(' ')), qPrintable(Line));
    }
  }

  void fileNameFromTheArguments() {
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey("\\Software\\Quenlar\\dulo\\FileName", true));
      Store.WriteString(QString(), "/from/the settings.bin");
      Store.WriteString("0", "/from/the history.bin");
      if (qEnvironmentVariableIsSet("DULO_TEST_HISTORY_NOT_LOADED")) Store.WriteInteger("1", 1);
    }
    Application()->SetTitle("Ombrisk");
    std::unique_ptr<TDuloMainForm> Form(Application()->CreateForm<TDuloMainForm>());
    const QString Errors = FEnvironment.Errors.join('\n'), Expected = qEnvironmentVariable("DULO_TEST_EXPECTED_ERROR");
    QVERIFY2(Expected.isEmpty() ? Errors.isEmpty() : Errors.startsWith(Expected), qPrintable(Errors));
    const QByteArray Name = qEnvironmentVariableIsSet("DULO_TEST_EXPECTED_FILE_NAME")
                                ? qgetenv("DULO_TEST_EXPECTED_FILE_NAME")
                                : QByteArray("/from/the settings.bin");
    QCOMPARE(Form->FileEdit->currentText(), QString::fromUtf8(Name));
  }
};

int main(int argc, char** argv) {
  QList<QByteArray> Arguments{argv[0]};
  const QByteArray Given = qEnvironmentVariableIsSet("DULO_TEST_ARGUMENTS") ? qgetenv("DULO_TEST_ARGUMENTS") : "-x";
  for (const QByteArray& Argument : Given.split('\n')) Arguments << QByteArray::fromPercentEncoding(Argument);
  std::vector<char*> ProgramArgv;
  for (QByteArray& Argument : Arguments) ProgramArgv.push_back(Argument.data());
  ProgramArgv.push_back(nullptr);
  int ProgramArgc = static_cast<int>(ProgramArgv.size()) - 1;
  TApplication App(ProgramArgc, ProgramArgv.data());  // what the window sees
  TestCommandLine Test;
  return QTest::qExec(&Test, argc, argv);  // what Qt Test sees
}

#include "tst_commandline.moc"
