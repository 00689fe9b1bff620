// The cost of the checksum window's save at close, on this machine's disk:
// the real window (FormDestroy) with a history of a given size; for
// comparison the same values written one commit at a time through the
// settings store (as the save did before it was one transaction), and the
// limit: the bytes of the saved store written once to a new file, synced,
// renamed and the folder synced, with nothing else done.
// Usage: bench_settings window|per-value|limit HISTORY [ROUNDS]
// The store goes to a temporary folder under TMPDIR, never to the user's.
//
// Each round first puts a new name at the top of the history, as a session
// that checked one file does, so that every round changes what it saves.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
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

// What any atomic replacement of the file costs at least.
void WriteLikeTheLimit(const QString& Folder, const QByteArray& Data) {
  const QByteArray Temporary = QFile::encodeName(Folder + QStringLiteral("/limit.new"));
  const int Handle = ::open(Temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (Handle < 0 || ::write(Handle, Data.constData(), size_t(Data.size())) != Data.size() || fsync(Handle) != 0)
    std::exit(1);
  ::close(Handle);
  if (::rename(Temporary.constData(), QFile::encodeName(Folder + QStringLiteral("/limit.reg")).constData()) != 0)
    std::exit(1);
  const int Directory = ::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Directory < 0 || fsync(Directory) != 0) std::exit(1);
  ::close(Directory);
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
  if (argc < 3 || (Mode != u"window" && Mode != u"per-value" && Mode != u"limit")) {
    std::fprintf(stderr, "usage: %s window|per-value|limit HISTORY [ROUNDS]\n", argv[0]);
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
  App.Protect([&] { Form->FormDestroy(Form); });  // the store as a close finds it: the history already there
  QFile Saved(TRegistry::StoreFileName());
  const QByteArray SavedBytes = Saved.open(QIODevice::ReadOnly) ? Saved.readAll() : QByteArray();
  const QString Folder = QFileInfo(Saved).absolutePath();
  const auto Save = [&] {
    if (Mode == u"window")
      App.Protect([&] { Form->FormDestroy(Form); });
    else if (Mode == u"per-value")
      App.Protect([&] { SavePerValue(*Form); });
    else
      WriteLikeTheLimit(Folder, SavedBytes);
  };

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
