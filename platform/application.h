#pragma once

#include <QApplication>
#include <exception>
#include <functional>

#include "form.h"

// The application object: its title is shown as the main window's title (the
// task bar shows window titles here), it pumps events on request, and it stops
// every exception at the event boundary and shows it in the default error box.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& Argc, char** Argv);
  ~TApplication() override;

  QString Title() const { return FTitle; }
  void SetTitle(const QString& Title);

  // Handles every pending event until none is left.
  void ProcessMessages();

  // The executable's full path.
  QString ExeName() const;

  // The default error box: caption = Title, error icon, OK, the message as
  // plain text with a period added when its last character sorts after ".".
  void ShowException(const std::exception& E);
  // Replaces the box (tests capture the message); an empty function restores it.
  std::function<void(const QString& Message)> OnException;

  // The text the error box shows for Message.
  static QString ErrorBoxText(const QString& Message);

  // Constructs a window, then runs its creation handler through the virtual
  // chain; an error there is shown and the window is created all the same.
  // The first window created becomes the main window.
  template <class T>
  T* CreateForm() {
    T* Form = new T();
    if (!FMainForm) FMainForm = Form;
    try {
      Form->FormCreate(Form);
    } catch (const std::exception& E) {
      ShowException(E);
    }
    return Form;
  }

  TForm* MainForm() const { return FMainForm; }

  // Shows the main window centred, runs the event loop, then runs the main
  // window's FormDestroy (errors shown) and deletes it.
  int Run();

  // Asks the program to end once the work in hand has returned.
  void Terminate();
  bool Terminated() const { return FTerminated; }

  bool notify(QObject* Receiver, QEvent* Event) override;

 private:
  QString FTitle;
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
};

// The one application object, like the platform's global.
TApplication* Application();
