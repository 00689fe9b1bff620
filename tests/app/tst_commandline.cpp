#include <QComboBox>
#include <QDir>
#include <QTest>
#include <memory>
#include <vector>

#include "application.h"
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
