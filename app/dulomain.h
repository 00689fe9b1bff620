#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "calculation.h"
#include "checksum.h"
#include "mailbox.h"
#include "ui_dulomain.h"
#include "utilmain.h"

class QFileDialog;
class QTimer;
class TBackgroundRun;
class TDownloadSignatureReader;
class TExpectationReader;
class TVerifier;

// The checksum window: a file name with its history and a browse button, the
// six algorithms with their result fields (the 512-bit ones on two lines),
// the run bound to Start and Abort, and the expected checksum with its
// verdict.
class TDuloMainForm : public TUtilMainForm, public Ui::DuloMainForm {
  Q_OBJECT

 public:
  explicit TDuloMainForm(QWidget* Parent = nullptr);
  // Ends every run: a thread still blocked in a read is left to the process.
  ~TDuloMainForm() override;

  // Made on the first Browse: a file dialog starts reading its folder as
  // soon as it exists, and that would compete with the first run.
  QFileDialog* OpenDialog = nullptr;
  // The dialog of ExpectedButton, made on its first click likewise.
  QFileDialog* ChecksumDialog = nullptr;
  TVerifier* Verifier;

  // Event handlers.
  void FormCreate(QObject* Sender) override;
  void CRCBoxClick(QObject* Sender);
  void FileButtonClick(QObject* Sender);
  void ExpectedButtonClick(QObject* Sender);
  // The file named is a checksum file: its files checked in the list window.
  void CheckListButtonClick(QObject* Sender);

  QFileDialog* FileDialog();
  QFileDialog* ChecksumFileDialog();

  // Ctrl+O is Browse; the focus starts in the name box, or on Start when
  // the box holds a name.
  void OpenFiles() override;
  QWidget* FirstFocus() override;
  QStringList LibrariesUsed() const override;

  QString GetProgramKey() override;
  void SaveSettings(TRegistry& Store) override;
  void LoadSettings(TRegistry& Store) override;
  void StartProcessing() override;
  void AbortProcessing() override;

  // Starts one run over the file named in FileEdit with the checked
  // algorithms; the window follows it at display rate until it ends.
  void Calculate();

  bool Aborted() const { return FAborted; }
  // Runs aborted whose threads have not ended yet (blocked in a read).
  int AbandonedRuns() const { return int(FAbandonedRuns.size()); }

  // What a test may fix about the runs this window starts.
  TRunOptions RunOptions;

 protected:
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  // A file dragged over the expected field goes to the window, not into the field as text.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Fits the design to what the window's font needs, in the design's pixels
  // before FormCreate scales the layout: the caption column of the algorithm
  // boxes and the expected field widens for the widest caption, moving the
  // fields to its right; a result field widens for its longest result, and
  // a two-line field grows to two lines of the font, moving what lies
  // below it down.
  void FitLayoutToFont();
  // Makes Field Height high (design pixels, never lower than designed): the
  // controls of the panel below it, the panel and the window grow down.
  void GrowDown(QWidget* Field, int Height);

  // Each checksum's box, result field and option value in the settings
  // store, in the order the run feeds them and the settings are saved.
  struct TChecksumRow {
    TChecksum Checksum;
    QCheckBox* Box;
    QWidget* Field;  // a QLineEdit, or a TDigitsField for 128 digits
    QString OptionName;
  };
  QList<TChecksumRow> ChecksumRows() const;

  // When the name has rested, whether it names a checksum file: then the
  // window offers to check the files it lists, and does nothing more.
  void FileNameChanged();
  void ProbeListedFiles();
  void ListedFilesCounted(quint64 Request, qsizetype Count);

  // At display rate while a run goes: its progress and the live status line.
  void FollowRun();
  // The thread of the run with that serial number has ended: for the current
  // run the results, or its status line and error.
  void RunEnded(uint64_t Serial);

  bool FAborted = false;
  std::unique_ptr<TBackgroundRun> FRun;
  std::shared_ptr<TDownloadSignatureReader> FRunSignature;  // FRun's
  uint64_t FRunSerial = 0;                                  // FRun's
  QString FRunFileName;
  // Aborted, and left to end when their reads return; joined then, or left
  // to the process when the window goes first.
  std::vector<std::unique_ptr<TBackgroundRun>> FAbandonedRuns;
  QTimer* FRunTimer;
  TMailbox* FRunNotices;  // from the runs' threads
  TExpectationReader* FListedFiles;
  QTimer* FListProbeTimer;
  QString FProbedName;
  quint64 FListedRequest = 0;
};
