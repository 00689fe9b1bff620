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
#include <memory>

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

}  // namespace

class TestRegistryProcesses : public QObject {
  Q_OBJECT

  std::unique_ptr<TSettingsFolder> FSettings;
  QString FFile;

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
  // the first of them before the store exists. After every kill the store
  // parses and holds one whole version: the values written so far, each of
  // one generation, in the order they are written.
  void killedWhileSaving() {
    constexpr int Values = 6;
    const QRegularExpression Text(QStringLiteral("^(gen (\\d+) value (\\d+);){40}$"));
    QElapsedTimer Clock;
    Clock.start();
    int Kills = 0, LastGeneration = 0;
    // Prepared before fork: the child only calls exec.
    const QByteArray Path = QFile::encodeName(Helper);
    const QByteArray Count = QByteArray::number(Values);
    int Checked = 0;
    while (Kills < 40 && Clock.elapsed() < 6000) {
      int Pipe[2];
      QCOMPARE(pipe(Pipe), 0);
      const pid_t Child = fork();
      QVERIFY(Child >= 0);
      if (Child == 0) {
        dup2(Pipe[1], STDOUT_FILENO);
        execl(Path.constData(), Path.constData(), "save-loop", Count.constData(), static_cast<char*>(nullptr));
        _exit(127);
      }
      ::close(Pipe[1]);
      // The first kill may land before the store exists; the others wait for
      // the child to be in its loop, however slow its start in this build.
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
               qPrintable(QStringLiteral("after kill %1, line %2: %3").arg(Kills).arg(Error.Line).arg(Error.Reason)));
      const TRegKey* Key = Document.FindKey(QStringLiteral("Software\\Quenlar\\dulo\\Loop"));
      QVERIFY(Key);
      // Values V0.. are written in order, each with the running generation:
      // generations never rise along the key and span at most two.
      int First = -1, Previous = INT_MAX, Index = 0;
      for (const TRegValue& Value : Key->Values) {
        if (Value.Name == u"Generation") continue;
        QCOMPARE(Value.Name, QStringLiteral("V%1").arg(Index));
        const QRegularExpressionMatch Match = Text.match(Value.Text);
        QVERIFY2(Match.hasMatch(), qPrintable(Value.Name));
        const int Generation = Match.captured(2).toInt();
        QCOMPARE(Match.captured(3).toInt(), Index);
        QVERIFY(Generation <= Previous);
        if (First < 0) First = Generation;
        QVERIFY(First - Generation <= 1);
        Previous = Generation;
        ++Index;
      }
      if (First >= 0) {
        QVERIFY(First >= LastGeneration);  // nothing went back to an older version
        LastGeneration = First;
        ++Checked;
      }
    }
    QVERIFY2(Checked >= 10, "too few kills came after a save");
    qInfo("%d kills, %d after a save, the last at generation %d", Kills, Checked, LastGeneration);
    // Temporary files of killed writers are cleared by the next save; at most
    // the last kill's is left.
    QVERIFY(QDir(FSettings->StoreFolder()).entryList({QStringLiteral("settings.reg.new-*")}, QDir::Files).size() <= 1);
  }

  // Two processes save different values of one key, many times, at once:
  // every value of both is there at the end.
  void twoWritersAtOnce() {
    constexpr int Count = 150;
    QProcess A, B;
    A.start(Helper, {QStringLiteral("save-many"), QStringLiteral("A"), QString::number(Count)});
    B.start(Helper, {QStringLiteral("save-many"), QStringLiteral("B"), QString::number(Count)});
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
