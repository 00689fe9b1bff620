// The window's share of a run: the same file through the checksum window
// (its event loop following the run's thread: repainting, retitling, the live
// line) and through the calculation run alone, alternating, in one process.
// Usage: bench_window FILE [ROUNDS]
// Settings go to a temporary folder, never to the user's.

#include <sys/resource.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "application.h"
#include "calculation.h"
#include "dulomain.h"
#include "quiethost.h"

namespace {

double CPUSeconds() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  return Usage.ru_utime.tv_sec + Usage.ru_stime.tv_sec + (Usage.ru_utime.tv_usec + Usage.ru_stime.tv_usec) / 1e6;
}

struct TTimes {
  double Wall, CPU;
};

// Wall time is what the user waits; the process's CPU time stays honest when
// other work (the X server among it) shares the cores.
template <class F>
TTimes Measure(F&& Work) {
  const double StartCPU = CPUSeconds();
  const auto Start = std::chrono::steady_clock::now();
  Work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count(), CPUSeconds() - StartCPU};
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir Config;
  qputenv("XDG_CONFIG_HOME", Config.path().toUtf8());
  TApplication App(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE [ROUNDS]\n", argv[0]);
    return 2;
  }
  const QString FileName = QString::fromLocal8Bit(argv[1]);
  const int Rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

  App.SetTitle(QStringLiteral("Ombrisk"));
  TDuloMainForm* Form = App.CreateForm<TDuloMainForm>();
  App.OnException = [](const QString& Message) { std::fprintf(stderr, "%s\n", qPrintable(Message)); };
  Form->show();
  Form->FileEdit->setEditText(FileName);
  App.ProcessMessages();

  std::vector<double> AloneWall, AloneCPU, WindowWall, WindowCPU;
  for (int Round = 0; Round < Rounds; ++Round) {
    TQuietHost Host;
    const TTimes Alone = Measure([&] { CalculateChecksums(FileName, FirstStartChecksums(), Host); });
    const TTimes Windowed = Measure([&] {
      Form->StartButton->click();
      while (Form->Processing()) App.processEvents(QEventLoop::WaitForMoreEvents);
    });
    if (Form->SHAEdit->text().isEmpty()) return 1;
    AloneWall.push_back(Alone.Wall);
    AloneCPU.push_back(Alone.CPU);
    WindowWall.push_back(Windowed.Wall);
    WindowCPU.push_back(Windowed.CPU);
  }
  const double AW = Median(AloneWall), WW = Median(WindowWall), AC = Median(AloneCPU), WC = Median(WindowCPU);
  std::printf(
      "platform %s alone_wall_s %.3f window_wall_s %.3f share_wall %.2f%% alone_cpu_s %.3f window_cpu_s %.3f "
      "share_cpu %.2f%%\n",
      qPrintable(App.platformName()), AW, WW, (WW - AW) / WW * 100, AC, WC, (WC - AC) / WC * 100);
  delete Form;
  return 0;
}
