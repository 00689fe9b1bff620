#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "form.h"
#include "ui_utilmain.h"

class QComboBox;
class QHBoxLayout;
class QKeySequence;
class QVBoxLayout;
class TAboutBox;
class QPainter;
class TRegistry;
class TStatusBar;

// The maker's page that the about link opens, with the program and version in its query.
inline const QString AboutAddress = QStringLiteral("https://www.quenlar.example/");

// The status bar's panels: the progress bar while busy, then the job's text.
constexpr int ProgressPanel = 0;
constexpr int StatusPanel = 1;

// The base main window of a small processing utility: Start and Close, the about
// link, a two-panel status bar whose first panel shows progress while busy, the
// title with the program's version, and the settings frame that loads the
// window's settings at creation and saves them at destruction. A derived window
// names its program key, adds its settings and runs its job.
//
// The window is laid out by Qt: a derived window's child named "MainPanel"
// fills the room above the row of Start and Close (creation puts it there),
// the about link sits on the row's right and the status bar along the
// bottom. The window is never smaller than its layout needs; when what the
// layout needs grows or shrinks in height (a row shown or hidden), the
// window grows or shrinks with it.
class TUtilMainForm : public TForm, public Ui::UtilMainForm {
  Q_OBJECT

 public:
  explicit TUtilMainForm(QWidget* Parent = nullptr);

  // Event handlers.
  void FormCreate(QObject* Sender) override;
  void FormDestroy(QObject* Sender) override;
  void StartButtonClick(QObject* Sender);
  void CloseButtonClick(QObject* Sender);
  void StatusBarDrawPanel(TStatusBar* Bar, int Panel, QPainter& Canvas, const QRect& Rect);
  void AboutLabelMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void AboutLabelClick(QObject* Sender);

  // Operations a derived window overrides; overrides call the base first.
  virtual QString GetProgramKey();
  virtual void SaveSettings(TRegistry& Store);
  virtual void LoadSettings(TRegistry& Store);
  // Starts the job: BeginProcessing, then the job off the window's thread;
  // EndProcessing follows however the job ends, and the window handles its
  // events meanwhile.
  virtual void StartProcessing() = 0;
  // Stops the job without waiting for it, and leaves the busy state.
  virtual void AbortProcessing() = 0;

  // "1.0.0" (Short) or "v1.0.0 (build 3 )"; empty without a version record.
  QString GetVersionText(bool Short);

  // Stores Value (tenths of a percent; -1 for none yet) and shows it; false when unchanged.
  bool SetProgress(int32_t Value);
  // Busy: Start becomes Abort and takes the focus; the other controls are
  // disabled. Idle again: the focus goes back where it was.
  void BeginProcessing();
  void EndProcessing();
  void EnableControls(bool Enable);
  // Called while busy: Panel, which EnableControls disabled, is enabled
  // again and its own controls but Kept are disabled one by one, so that
  // Kept stay usable during the job. EndProcessing enables again only those
  // that this disabled.
  void KeepUsableWhileBusy(QWidget* Panel, const QList<QWidget*>& Kept);

  // The history lists of combo boxes (see history.h).
  void LoadHistory(TRegistry& Store, QComboBox* Box);
  void SaveHistory(TRegistry& Store, QComboBox* Box);
  void AddToHistory(QComboBox* Box);

  bool Processing() const { return FProcessing; }
  int32_t Progress() const { return FProgress; }

  // The application's main window shows the application's title (the task
  // bar shows it); a program's other windows show titles of their own, the
  // progress of their own jobs among them.
  bool IsMainWindow() const;
  QString Title() const;
  void SetTitle(const QString& Title);

  // The settings key of this program, from the per-user root.
  QString SettingsKey();

  // The layout is designed in pixels for an 8-point font at 96 dots per inch:
  // its margins, gaps and the designed sizes that controls keep at least are
  // scaled by the ratio of the window's font height to that font's (the same
  // family at 8 points), times the screen's dots per inch over 96:
  // Multiplier / Divisor. So is the window's first size, the design's size
  // (its .ui's), unless the layout needs more.
  static constexpr int DesignPointSize = 8;
  struct TLayoutScale {
    int Multiplier, Divisor;
    int FontHeight, DesignFontHeight, Dpi;
  };
  TLayoutScale LayoutScale() const;
  // Pixels of the scaled layout in the design's pixels, rounded up.
  int DesignPixels(int Pixels) const;
  // Design pixels in the window's pixels.
  int Scaled(int DesignPixels) const;
  QSize Scaled(const QSize& Design) const;

  // Puts Button into the row of Start and Close, after Close and the buttons
  // put there before it, and after them in the Tab order; it is as high as
  // Close.
  void AddButtonBesideClose(QPushButton* Button);
  // Makes the window follow what its layout needs now: called by a derived
  // window that showed or hid controls before the layout heard of it.
  void FollowLayout();

  // Hands an access key (Alt+letter) to the window's controls in creation
  // order, the base window's first: the first enabled one that has it acts.
  // A button is clicked, a check box takes the focus and toggles, a label
  // focuses its buddy, another control takes the focus. False when no
  // enabled control has the key.
  bool HandleAccessKey(const QKeySequence& Key);

  // The window's default action, as Enter anywhere a control does not use
  // it: Start, when the window is idle and Start is enabled.
  virtual void DefaultAction();

  // The keys both windows share: Ctrl+O opens what the window works on
  // (OpenFiles), Ctrl+W closes the window, Ctrl+Q every window of the
  // program (closing during a job aborts it, as the close button does), F1
  // shows the About box.
  // Ctrl+O, never while busy: a derived window's way of opening files.
  virtual void OpenFiles() {}
  // Where the focus is when the window is first shown: what creation gave it,
  // else Start; never the about link.
  virtual QWidget* FirstFocus();
  // The About box of the program, one per window; shown again if it is up.
  void ShowAbout();
  // The libraries the About box names, with the versions this process runs
  // with: Qt's; a derived window adds those of the layers it runs on.
  virtual QStringList LibrariesUsed() const;
  TAboutBox* AboutBox() const;
  // What the about link opens: the maker's page, with the program and its
  // version in the query.
  QString AboutLinkAddress();

  // The question an Abort click or Escape asks while busy, while it is up.
  // It does not block the window: a close still reaches it, and its answer
  // concerns only the job it was asked about.
  QMessageBox* AbortQuestion() const { return FAbortQuestion; }

 protected:
  bool event(QEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void showEvent(QShowEvent* Event) override;

 private:
  class TAccessKeyFilter;

  void AskToAbort();
  void MakeShortcuts();
  void LayOut();
  void FitToLayout();

  QVBoxLayout* FBody;       // where the main panel goes
  QHBoxLayout* FButtonRow;  // Start, Close and those beside it, the about link
  QList<QWidget*> FBesideClose;
  QPointer<QWidget> FMainPanel;
  QSize FDesignMinimum;         // the .ui's minimum, scaled
  bool FLaidOut = false;        // creation has sized the window
  bool FFollowsHeight = false;  // after the settings: the height follows the layout's

  bool FProcessing = false;
  int FJobs = 0;  // busy periods so far: which job a question is about
  QPointer<QWidget> FFocusBeforeJob;
  QList<QPointer<QWidget>> FDisabledForJob;  // by KeepUsableWhileBusy
  QPointer<QMessageBox> FAbortQuestion;
  QPointer<TAboutBox> FAboutBox;
  bool FShown = false;
  QString FSavedTitle;
  QString FSavedStartCaption;
  int32_t FProgress = 0;
  bool FKeepSettingsAside = false;  // the settings could not be loaded whole
  QString FSettingsCauseShown;      // why the store could not be read, as shown at creation
};
