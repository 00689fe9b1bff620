#include <QComboBox>
#include <QTest>
#include <memory>
#include <vector>

#include "application.h"
#include "dulomain.h"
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
