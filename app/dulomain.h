#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "calculation.h"
#include "checksum.h"
#include "digitsfield.h"
#include "expected.h"
#include "runkeeper.h"
#include "ui_dulomain.h"
#include "utilmain.h"

class QAction;
class QCheckBox;
class QFileDialog;
class QGridLayout;
class QMenu;
class QTimer;
class TBackgroundRun;
class TDownloadSignatureReader;
class TExpectationReader;
class TVerifier;

// The checksum window: a file name with its history and a browse button, a
// row for each checksum of the table (its box, and its result field; results
// longer than 64 digits on two lines), the run bound to Start and Abort, and
// the expected checksum with its verdict.
//
// The designed rows always show; another checksum's row shows while it is
// on. "More checksums" beside the first row opens a menu with a checkable
// entry for every checksum, which turns it on or off. An expected checksum of
// one that is off turns it on before a run; after a run that did not
// calculate it, "Calculate" beside the verdict turns it on and runs again.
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
  // The verdict shown now: its checksum turned on, or offered to calculate.
  void VerdictShown(const TVerdict& Verdict);
  void CalculateButtonClick(QObject* Sender);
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
  // Enter in the expected field takes up the offer to calculate, when it stands.
  void DefaultAction() override;

  // Each checksum's box, result field (a TDigitsLine, or a TDigitsField for
  // two lines) and entry in the menu of More checksums.
  QCheckBox* ChecksumBox(TChecksum Checksum) const;
  QWidget* ChecksumField(TChecksum Checksum) const;
  QAction* ChecksumAction(TChecksum Checksum) const;
  // Whether the row shows: a designed one, or one that is on.
  bool RowShown(TChecksum Checksum) const;
  // The checksums whose boxes are ticked.
  TChecksumSet SelectedChecksums() const;
  // Turns the checksums on (their rows show).
  void TurnOn(TChecksumSet Checksums);

  // The designed rows' controls.
  QCheckBox* CRCBox;
  QCheckBox* MD5Box;
  QCheckBox* SHABox;
  QCheckBox* SHA256Box;
  QCheckBox* SHA512Box;
  QCheckBox* BLAKE2bBox;
  QLineEdit* CRCEdit;
  QLineEdit* MD5Edit;
  QLineEdit* SHAEdit;
  QLineEdit* SHA256Edit;
  TDigitsField* SHA512Edit;
  TDigitsField* BLAKE2bEdit;
  QMenu* MoreMenu;

  // Starts one run over the file named in FileEdit with the checked
  // algorithms; the window follows it at display rate until it ends.
  void Calculate();

  bool Aborted() const { return FAborted; }
  // Runs aborted whose threads have not ended yet (blocked in a read).
  int AbandonedRuns() const { return FRuns.Abandoned(); }

  // What a test may fix about the runs this window starts.
  TRunOptions RunOptions;

 protected:
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  // A file dragged over the expected field goes to the window, not into the field as text.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // The panel's layout: the name, the checksum rows in a grid whose first
  // column holds their boxes and the expected checksum's label, the expected
  // checksum, its verdict and the signature row, which takes any height
  // beyond the least.
  void LayOutPanel();
  void MakeChecksumRows(QGridLayout* Grid);
  // Rows show and hide with their boxes; the window grows and shrinks with them.
  void ShowRows();

  struct TChecksumRow {
    TChecksum Checksum;
    QCheckBox* Box;
    QWidget* Field;  // a TDigitsLine, or a TDigitsField for two lines
    QAction* Action;
  };
  // In the table's order: the order the window shows them and the settings keep them.
  QList<TChecksumRow> FRows;
  const TChecksumRow& RowOf(TChecksum Checksum) const;
  // The expected checksum and checksums for which boxes were last turned on:
  // once for each, so that a box the user turns off again stays off.
  QString FTurnedOnFor;
  TChecksumSet FOffered = 0;  // what Calculate turns on

  // When the name has rested, whether it names a checksum file: then the
  // window offers to check the files it lists, and does nothing more.
  void FileNameChanged();
  void ProbeListedFiles();
  void ListedFilesCounted(quint64 Request, qsizetype Count);

  // At display rate while a run goes: its progress and the live status line.
  void FollowRun(const TBackgroundRun& Run);
  // The current run's thread has ended: the results, or its status line and error.
  void RunEnded(const TBackgroundRun& Run);

  bool FAborted = false;
  std::shared_ptr<TDownloadSignatureReader> FRunSignature;  // the current run's
  QString FRunFileName;
  // The current run, and the aborted ones left to end when their reads
  // return; joined then, or left to the process when the window goes first.
  TRunKeeper<TBackgroundRun> FRuns;
  TExpectationReader* FListedFiles;
  QTimer* FListProbeTimer;
  QString FProbedName;
  quint64 FListedRequest = 0;
};
