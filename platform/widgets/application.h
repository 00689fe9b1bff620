#pragma once

#include <QApplication>
#include <QByteArrayList>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <functional>
#include <utility>

#include "form.h"

// The application object: its title is shown as the main window's title (the
// task bar shows window titles here), it pumps events on request, and it stops
// every exception at the event boundary and shows it in the default error box.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  // Qt takes its own options (-platform, -style, -reverse, ...) out of Argv,
  // but only before "--": what follows it is the program's alone.
  TApplication(int& Argc, char** Argv);
  ~TApplication() override;

  // The program's arguments, bytes as they came: argument 0, those Qt left
  // before "--", then "--" and everything after it.
  QByteArrayList Arguments() const { return FArguments; }

  QString Title() const { return FTitle; }
  // The window shows a new title at display rate at most: a job that retitles
  // with every step of its progress would otherwise spend its time on it.
  // Also the main window's title, once there is a main window.
  void SetTitle(const QString& Title);

  // Handles every pending event until none is left. Deferred deletions stay
  // with the event loop that owns them: the caller may be a handler of the
  // very object that asked to be deleted.
  void ProcessMessages();

  // The executable's full path.
  QString ExeName() const;

  // The default error box: caption = Title, error icon, OK, the message as
  // plain text with a period added when its last character sorts after ".".
  void ShowException(const std::exception& E);
  // Replaces the box (tests capture the message). It receives the message as
  // raised, before ErrorBoxText; an empty function restores the box.
  std::function<void(const QString& Message)> OnException;

  // Runs Action; an error it raises is shown in the error box and goes no further.
  template <class F>
  void Protect(F&& Action) {
    try {
      std::forward<F>(Action)();
    } catch (const std::exception& E) {
      ShowException(E);
    } catch (...) {
      ShowUnknownException();
    }
  }

  // The text the error box shows for Message.
  static QString ErrorBoxText(const QString& Message);

  // Constructs a window, then runs its creation handler through the virtual
  // chain; an error there is shown and the window is created all the same.
  // The first window created becomes the main window.
  template <class T>
  T* CreateForm() {
    T* Form = new T();
    if (!FMainForm) {
      FMainForm = Form;
      FMainForm->setWindowTitle(FTitle);
    }
    Protect([Form] { Form->FormCreate(Form); });
    return Form;
  }

  TForm* MainForm() const { return FMainForm.data(); }

  // Shows the main window (centred, or where its stored position says; see
  // TForm), runs the event loop, then runs the main
  // window's FormDestroy (errors shown) and deletes it. Returns exec()'s code.
  int Run();

  // Asks the program to end once the work in hand has returned: the busy
  // window that was asked to close closes when its job is done (the job can
  // still be aborted, and its errors are still shown), and Run does not start
  // the event loop any more.
  void Terminate();
  bool Terminated() const { return FTerminated; }

  bool notify(QObject* Receiver, QEvent* Event) override;

 protected:
  // Number and time separators are read at start and again when the locale changes.
  bool event(QEvent* Event) override;

 private:
  TApplication(int& Argc, char** Argv, const QByteArrayList& FromOptionsEnd);

  void ShowErrorMessage(const QString& Message);
  void ShowUnknownException();

  void ShowTitle();

  QByteArrayList FArguments;
  QString FTitle;
  QElapsedTimer FTitleShown;
  QTimer FDeferredTitle;
  // Cleared when the window is deleted, so that a later window can take its place.
  QPointer<TForm> FMainForm;
  bool FTerminated = false;
};

// The one application object, like the platform's global; null before it is
// constructed and after it is destroyed.
TApplication* Application();

// Wraps a signal handler (a button's click, ...) so that its errors are shown
// where they arise. notify() catches what an event handler raises, but an
// error from a slot would first unwind through Qt's widget code, which is
// built without exception cleanups and leaks or skips its own bookkeeping.
// The handler receives the signal's arguments.
template <class F>
auto Guarded(F Handler) {
  return [Handler = std::move(Handler)](auto&&... Args) {
    Application()->Protect([&] { Handler(std::forward<decltype(Args)>(Args)...); });
  };
}
