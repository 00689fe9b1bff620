// A checksum window in a process of its own, for the tests of two windows on
// one settings store: it loads the settings, checks the file named by its
// argument (which puts it into the history), prints "ready", and closes when
// a line arrives on its input, saving the settings as the program does.
// Errors are printed and end it with exit code 1.
#include <QComboBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "application.h"
#include "dulomain.h"

int main(int argc, char** argv) {
  TApplication App(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_helper FILE\n");
    return 2;
  }
  App.OnException = [](const QString& Message) {
    std::printf("error: %s\n", qPrintable(Message));
    std::exit(1);
  };
  App.SetTitle(QStringLiteral("Ombrisk"));
  TDuloMainForm* Form = App.CreateForm<TDuloMainForm>();
  Form->FileEdit->setEditText(QString::fromLocal8Bit(argv[1]));
  Form->StartButton->click();
  QSocketNotifier Input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&Input, &QSocketNotifier::activated, Form, [Form] { Form->close(); });
  std::printf("ready\n");
  std::fflush(stdout);
  return App.Run();  // shows the window; after the close saves and deletes it
}
