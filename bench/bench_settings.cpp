// The cost of the checksum window's save at close, on this machine's disk:
// the real window (FormDestroy) with a history of a given size, and, for
// comparison, the same values written one commit at a time through the
// settings store. Usage: bench_settings window|per-value HISTORY [ROUNDS]
// The store goes to a temporary folder under TMPDIR, never to the user's.
//
// Each round first puts a new name at the top of the history, as a session
// that checked one file does, so that every round changes what it saves.

#include <dlfcn.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "application.h"
#include "dulomain.h"
#include "registry.h"

namespace {

int FsyncCount = 0;

QString Entry(int Number) { return QStringLiteral("/home/me/Downloads/file number %1.iso").arg(Number); }

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

// The window's values as one commit per write and delete, in the order the
// window writes them: placement, options, then the history's text, the pass
// that deletes every value of its key, and its entries.
void SavePerValue(TDuloMainForm& Form) {
  TRegistry Store;
  if (!Store.OpenKey(QStringLiteral("\\Software\\Quenlar\\dulo"), true)) return;
  Store.WriteInteger(QStringLiteral("Top"), Form.Top());
  Store.WriteInteger(QStringLiteral("Left"), Form.Left());
  Store.WriteInteger(QStringLiteral("Width"), Form.Width());
  Store.WriteInteger(QStringLiteral("Height"), Form.Height());
  Store.WriteInteger(QStringLiteral("State"), Form.WindowState());
  Store.WriteInteger(QStringLiteral("CRC32"), Form.CRCBox->isChecked());
  Store.WriteInteger(QStringLiteral("MD5"), Form.MD5Box->isChecked());
  Store.WriteInteger(QStringLiteral("SHA"), Form.SHABox->isChecked());
  if (!Store.OpenKey(QStringLiteral("FileName"), true)) return;
  Store.WriteString(QString(), Form.FileEdit->currentText());
  QStringList Names;
  Store.GetValueNames(Names);
  for (const QString& Name : Names) Store.DeleteValue(Name);
  for (int I = 0; I < Form.FileEdit->count(); ++I) Store.WriteString(QString::number(I), Form.FileEdit->itemText(I));
}

}  // namespace

// Every fsync of the process is counted on its way to the C library's: the
// store's own code is linked into this program, so its calls land here.
extern "C" int fsync(int Handle) {
  static const auto Real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  ++FsyncCount;
  return Real(Handle);
}

int main(int argc, char** argv) {
  QTemporaryDir Config;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path()));
  TApplication App(argc, argv);
  const QString Mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (argc < 3 || (Mode != u"window" && Mode != u"per-value")) {
    std::fprintf(stderr, "usage: %s window|per-value HISTORY [ROUNDS]\n", argv[0]);
    return 2;
  }
  const int History = std::max(0, atoi(argv[2]));
  const int Rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 5;

  App.SetTitle(QStringLiteral("Ombrisk"));
  App.OnException = [](const QString& Message) {
    std::fprintf(stderr, "%s\n", qPrintable(Message));
    std::exit(1);
  };
  TDuloMainForm* Form = App.CreateForm<TDuloMainForm>();
  for (int I = 0; I < History; ++I) Form->FileEdit->addItem(Entry(I));
  const auto Save = [&] {
    if (Mode == u"window")
      App.Protect([&] { Form->FormDestroy(Form); });
    else
      App.Protect([&] { SavePerValue(*Form); });
  };
  Save();  // the store as a close finds it: the history already there

  std::vector<double> Times, Fsyncs;
  for (int Round = 0; Round < Rounds; ++Round) {
    Form->FileEdit->insertItem(0, Entry(History + Round));
    const int FsyncsBefore = FsyncCount;
    const auto Start = std::chrono::steady_clock::now();
    Save();
    Times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
    Fsyncs.push_back(FsyncCount - FsyncsBefore);
  }
  std::printf("mode %s history %d rounds %d median_ms %.2f min_ms %.2f max_ms %.2f fsyncs %.0f\n", qPrintable(Mode),
              History, Rounds, Median(Times), *std::min_element(Times.begin(), Times.end()),
              *std::max_element(Times.begin(), Times.end()), Median(Fsyncs));
  delete Form;
  return 0;
}
