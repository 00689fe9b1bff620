// The settings store between processes: what one writes another reads the
// same; a writer killed at any moment leaves a whole store; two writers at
// once lose nothing of each other's.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <functional>
#include <memory>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "regfile.h"
#include "registry.h"
#include "testfiles.h"

namespace {

const QString ProgramKey = QStringLiteral("\\Software\\Quenlar\\dulo");
const QString Helper = QStringLiteral(REGISTRY_HELPER);

QJsonArray Dump(const QStringList& Keys) {
  QProcess Child;
  Child.start(Helper, QStringList{QStringLiteral("dump")} + Keys);
  if (!Child.waitForFinished(10000) || Child.exitCode() != 0) return {};
  return QJsonDocument::fromJson(Child.readAllStandardOutput()).array();
}

// The generation a loop text of the helper tells, if it is the text of
// value Index; 0 otherwise.
int LoopGeneration(const QString& Text, int Index) {
  static const QRegularExpression Pattern(QStringLiteral("^(gen (\\d+) value (\\d+);){40}$"));
  const QRegularExpressionMatch Match = Pattern.match(Text);
  if (!Match.hasMatch() || Match.captured(3).toInt() != Index) return 0;
  // Every repetition is the same: the last one captured stands for all.
  return Text == QStringLiteral("gen %1 value %2;").arg(Match.captured(2), QString::number(Index)).repeated(40)
             ? Match.captured(2).toInt()
             : 0;
}

}  // namespace

class TestRegistryProcesses : public QObject {
  Q_OBJECT

  std::unique_ptr<TSettingsFolder> FSettings;
  QString FFile;

  // Starts the helper with Arguments and kills it with SIGKILL at a random
  // moment, again and again (40 times, or for about 6 s). The first kill may
  // land before the store exists; the others wait for the child to be in its
  // loop, however slow its start in this build. After each kill the store
  // must parse, and Check looks at it. Temporary files of killed writers are
  // cleared by the next save: at most the last kill's is left.
  void KillWhileSaving(const QList<QByteArray>& Arguments, const std::function<void(const TRegDocument&)>& Check) {
    // Prepared before fork: the child only calls exec.
    const QByteArray Path = QFile::encodeName(Helper);
    std::vector<char*> Argv{const_cast<char*>(Path.constData())};
    for (const QByteArray& Argument : Arguments) Argv.push_back(const_cast<char*>(Argument.constData()));
    Argv.push_back(nullptr);
    QElapsedTimer Clock;
    Clock.start();
    int Kills = 0, Checked = 0;
    // At least 40 kills, at least 10 of them after a save; a slow machine
    // (sanitizers, other builds) gets more time, not fewer checks.
    while ((Kills < 40 || Checked < 10) && Clock.elapsed() < 60000) {
      int Pipe[2];
      QCOMPARE(pipe(Pipe), 0);
      const pid_t Child = fork();
      QVERIFY(Child >= 0);
      if (Child == 0) {
        dup2(Pipe[1], STDOUT_FILENO);
        execv(Argv[0], Argv.data());
        _exit(127);
      }
      ::close(Pipe[1]);
      if (Kills > 0) {
        char Ready[6];
        QCOMPARE(::read(Pipe[0], Ready, sizeof Ready), ssize_t(sizeof Ready));
      }
      ::close(Pipe[0]);
      QThread::usleep(QRandomGenerator::global()->bounded(Kills == 0 ? 20000 : 100000));
      kill(Child, SIGKILL);
      int Status = 0;
      QCOMPARE(waitpid(Child, &Status, 0), Child);
      QVERIFY2(WIFSIGNALED(Status), "the saving child ended by itself");
      ++Kills;

      const QByteArray Data = ReadFileBytes(FFile);
      if (Data.isEmpty() && !QFile::exists(FFile)) continue;  // killed before the first save
      TRegDocument Document;
      TRegParseError Error;
      QVERIFY2(ParseRegFile(Data, Document, Error),
               qPrintable(QStringLiteral("after kill %1, line %2: %3")
                              .arg(QString::number(Kills), QString::number(Error.Line), Error.Reason)));
      Check(Document);
      if (QTest::currentTestFailed()) return;
      ++Checked;
    }
    QVERIFY2(Checked >= 10, "too few kills came after a save");
    qInfo("%d kills, %d after a save", Kills, Checked);
    const QStringList Temporaries = {QStringLiteral(".dulo-settings-*")};
    QVERIFY(QDir(FSettings->StoreFolder()).entryList(Temporaries, QDir::Files | QDir::Hidden).size() <= 1);
  }

 private slots:
  void init() {
    FSettings = std::make_unique<TSettingsFolder>();
    FFile = FSettings->StoreFile();
  }
  void cleanup() { FSettings.reset(); }

  // A fresh process sees the same keys, values, types and order.
  void readByAnotherProcess() {
    const QString Odd = QStringLiteral(" tab\t \"quoted\" back\\slash\nnew line ä 中 😀 ");
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(ProgramKey, true));
      Store.WriteInteger(QStringLiteral("Top"), -5);
      Store.WriteInteger(QStringLiteral("State"), 2);
      Store.WriteBool(QStringLiteral("CRC32"), true);
      Store.WriteString(Odd, Odd);
      QVERIFY(Store.OpenKey(QStringLiteral("FileName"), true));
      Store.WriteString(QString(), QStringLiteral("current"));
      for (int I = 0; I < 12; ++I) Store.WriteString(QString::number(I), QStringLiteral("/path %1").arg(I));
    }
    const QJsonArray Keys = Dump({ProgramKey, ProgramKey + QStringLiteral("\\FileName")});
    QCOMPARE(Keys.size(), 2);
    const QJsonArray Main = Keys[0].toObject()[QStringLiteral("values")].toArray();
    QCOMPARE(Keys[0].toObject()[QStringLiteral("path")].toString(), QStringLiteral("Software\\Quenlar\\dulo"));
    QCOMPARE(Main.size(), 4);
    auto Entry = [](const QString& Name, const QString& Type, const QJsonValue& Data) {
      return QJsonObject{{"name", Name}, {"type", Type}, {"data", Data}};
    };
    QCOMPARE(Main[0].toObject(), Entry(QStringLiteral("Top"), QStringLiteral("integer"), -5));
    QCOMPARE(Main[1].toObject(), Entry(QStringLiteral("State"), QStringLiteral("integer"), 2));
    QCOMPARE(Main[2].toObject(), Entry(QStringLiteral("CRC32"), QStringLiteral("integer"), 1));
    QCOMPARE(Main[3].toObject(), Entry(Odd, QStringLiteral("string"), Odd));
    const QJsonArray History = Keys[1].toObject()[QStringLiteral("values")].toArray();
    QCOMPARE(History.size(), 13);
    QCOMPARE(History[0].toObject(), Entry(QString(), QStringLiteral("string"), QStringLiteral("current")));
    for (int I = 0; I < 12; ++I)
      QCOMPARE(History[I + 1].toObject(),
               Entry(QString::number(I), QStringLiteral("string"), QStringLiteral("/path %1").arg(I)));
  }

  // A child saves in a loop and is killed with SIGKILL at random moments,
  // value by value. After every kill the store parses and holds one whole
  // version: the values written so far, each of one generation, in the order
  // they are written.
  void killedWhileSavingValueByValue() {
    constexpr int Values = 6;
    int LastGeneration = 0;
    KillWhileSaving({"save-loop", QByteArray::number(Values)}, [&](const TRegDocument& Document) {
      const TRegKey* Key = Document.FindKey(QStringLiteral("Software\\Quenlar\\dulo\\Loop"));
      QVERIFY(Key);
      // Values V0.. are written in order, each with the running generation:
      // generations never rise along the key and span at most two.
      int First = -1, Previous = INT_MAX, Index = 0;
      for (const TRegValue& Value : Key->Values) {
        if (Value.Name == u"Generation") continue;
        QCOMPARE(Value.Name, QStringLiteral("V%1").arg(Index));
        const int Generation = LoopGeneration(Value.Text, Index);
        QVERIFY2(Generation > 0, qPrintable(Value.Name));
        QVERIFY(Generation <= Previous);
        if (First < 0) First = Generation;
        QVERIFY(First - Generation <= 1);
        Previous = Generation;
        ++Index;
      }
      if (First < 0) return;             // killed after the key was made, before its first value
      QVERIFY(First >= LastGeneration);  // nothing went back to an older version
      LastGeneration = First;
    });
  }

  // The window's whole save (placement, options, a 20-entry history), one
  // transaction a generation, killed at random moments: after every kill the
  // store holds one generation complete, never a mix, and never an older one.
  void killedWhileSavingTheWindow() {
    int LastGeneration = 0;
    KillWhileSaving({"save-window-loop"}, [&](const TRegDocument& Document) {
      const TRegKey* Main = Document.FindKey(QStringLiteral("Software\\Quenlar\\dulo"));
      const TRegKey* History = Document.FindKey(QStringLiteral("Software\\Quenlar\\dulo\\FileName"));
      QVERIFY(Main && History);
      QCOMPARE(Main->Values.size(), 8);
      const int Generation = Main->Values[0].Integer / 100;
      QVERIFY(Generation >= 1);
      const QStringList Names{"Top", "Left", "Width", "Height", "State", "CRC32", "MD5", "SHA"};
      for (int I = 0; I < 8; ++I) {
        QCOMPARE(Main->Values[I].Name, Names[I]);
        QCOMPARE(Main->Values[I].Integer, Generation * 100 + I);
      }
      QCOMPARE(History->Values.size(), 20);  // the text written first is deleted again
      for (int I = 0; I < 20; ++I) {
        QCOMPARE(History->Values[I].Name, QString::number(I));
        QCOMPARE(LoopGeneration(History->Values[I].Text, I), Generation);
      }
      QVERIFY(Generation >= LastGeneration);
      LastGeneration = Generation;
    });
  }

  void twoWritersAtOnce_data() {
    QTest::addColumn<QStringList>("Options");
    QTest::newRow("a commit per write") << QStringList{};
    QTest::newRow("in transactions") << QStringList{"--transaction"};
  }
  // Two processes save different values of one key, many times, at once:
  // every value of both is there at the end.
  void twoWritersAtOnce() {
    QFETCH(QStringList, Options);
    constexpr int Count = 150;
    QProcess A, B;
    A.start(Helper, QStringList{QStringLiteral("save-many"), QStringLiteral("A"), QString::number(Count)} + Options);
    B.start(Helper, QStringList{QStringLiteral("save-many"), QStringLiteral("B"), QString::number(Count)} + Options);
    QVERIFY(A.waitForFinished(120000));
    QVERIFY(B.waitForFinished(120000));
    QCOMPARE(A.exitCode(), 0);
    QCOMPARE(B.exitCode(), 0);
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(ProgramKey + QStringLiteral("\\Race")));
    QStringList Names;
    Store.GetValueNames(Names);
    QCOMPARE(Names.size(), 2 * Count + 1);
    for (int I = 0; I < Count; ++I) {
      QCOMPARE(Store.ReadInteger(QStringLiteral("A%1").arg(I)), I);
      QCOMPARE(Store.ReadInteger(QStringLiteral("B%1").arg(I)), I);
    }
    const QString Shared = Store.ReadString(QStringLiteral("Shared"));
    QVERIFY(Shared == u"A" || Shared == u"B");
  }
};

QTEST_GUILESS_MAIN(TestRegistryProcesses)
#include "tst_registry_processes.moc"
