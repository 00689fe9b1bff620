#pragma once

#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "listmodel.h"
#include "listrows.h"
#include "listrun.h"
#include "runkeeper.h"
#include "ui_listmain.h"
#include "utilmain.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QTimer;

// The list window: many files at once. It checks every file a checksum file
// lists, as "sha256sum -c" does, or hashes files and folders; its rows give
// their results away as checksum lines or a checksum file. What it works on
// starts at once, and Start runs it again.
class TListMainForm : public TUtilMainForm, public Ui::ListMainForm {
  Q_OBJECT

 public:
  explicit TListMainForm(QWidget* Parent = nullptr);
  // Waits for the threads of every run still blocked in a read.
  ~TListMainForm() override;

  // The checksums' boxes, one for each row of the table, in its order.
  QList<QCheckBox*> ChecksumBoxes;
  QCheckBox* ChecksumBox(TChecksum Checksum) const;
  // Made on the first save.
  QFileDialog* SaveDialog = nullptr;
  TListModel* Model;
  // Over the empty list: what may be dropped on it.
  QLabel* EmptyLabel;

  // Event handlers.
  void FormCreate(QObject* Sender) override;
  void ChecksumBoxClick(QObject* Sender);
  void SaveButtonClick(QObject* Sender);

  QFileDialog* SaveFileDialog();

  QString GetProgramKey() override;
  void SaveSettings(TRegistry& Store) override;
  void LoadSettings(TRegistry& Store) override;
  void StartProcessing() override;
  void AbortProcessing() override;

  // What the window works on; each starts at once.
  void CheckChecksumFile(const QString& ChecksumFile);
  void HashFiles(const QStringList& Names);
  // Dropped: a single file that is a checksum file is checked, anything
  // else hashed.
  void OpenDropped(const QStringList& Names);
  // Ctrl+O: files chosen in a dialog, opened as if dropped.
  void OpenFiles() override;
  QStringList LibrariesUsed() const override;

  TListMode Mode() const;
  // What Ctrl+C copies of the selected rows (see TListModel::CopyText).
  QString SelectedText() const;
  void CopySelected();
  // Runs aborted whose threads have not ended yet (blocked in a read).
  int AbandonedRuns() const { return FRuns.Abandoned(); }

  // What a test may fix about the runs this window starts.
  TListRunOptions RunOptions;

 protected:
  // A second window of the program saves its settings when it closes and
  // goes once its runs have ended.
  void closeEvent(QCloseEvent* Event) override;
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  // Ctrl+C on the list copies lines, not a cell.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  enum TSourceKind { skNone, skCheck, skHash, skDropped };
  struct TSource {
    TSourceKind Kind = skNone;
    QStringList Names;
  };
  // What the run's planner found, for the window once it is planned.
  struct TPlanned {
    TListPlan Plan;
    TSourceKind Kind = skNone;
    QString NameFolder;  // the rows' names are shown relative to it
  };
  TChecksumSet SelectedChecksums() const;
  void MakeChecksumBoxes();

  void Start(const TSource& Source);
  // At its first size, without a size stored, the window is as wide as
  // the checksums of a first start need, as far as the screen allows.
  void FitFirstWidth();
  // The checksum columns' font: the desktop's fixed-width family at the
  // list's size, so that digits line up in rows of one height.
  QFont DigestFont() const;
  // The width a column needs for the widest of its texts, its heading's too;
  // for sizes up to LargestSize (-1: any size of a disk).
  int ColumnWidth(const TListModel::TColumn& Column, int64_t LargestSize = -1) const;
  int NameColumnMinimum() const;
  // Each column as wide as its texts; the name column takes the rest.
  void SizeColumns();
  void FitNameColumn();
  // The size column as wide as the sizes read, once they are.
  void FitSizeColumn();
  // The title names what the window works on beside the program's title.
  void ShowSourceInTitle();
  void FollowRun(const TListRun& Run);
  void RunPlanned(const TListRun& Run);
  void RunEnded(const TListRun& Run);
  void ShowSignature(const TSignature& Signature);
  // The boxes, Save and Start as the list and its mode allow.
  void UpdateControls();
  void ShowListMenu(const QPoint& At);
  QString CommonFolder() const;
  // Save's questions: whether to save without what could not be read, and
  // CRC32 as GNU lines when an SFV file cannot hold some names.
  bool SaveWithoutWhatWasNotRead();
  bool SaveAsGNULines(const QStringList& Refused);
  void DeleteWhenDone();

  TSource FSource;
  QString FProgramTitle;  // as the base window made it
  std::shared_ptr<TPlanned> FPlanned;
  std::vector<int32_t> FFirstRowOfFile;
  int64_t FShownFilesDone = -1;
  bool FShownSized = false;
  // The current run, and the aborted ones left to end when their reads
  // return; joined then.
  TRunKeeper<TListRun> FRuns;
  bool FBadSignature = false;
  bool FClosed = false;
  bool FWidthStored = false;  // by the settings
};

// The list window, shown and at work: checking the files ChecksumFile lists,
// or hashing Names (files and folders). For the checksum window's offer to
// check what a checksum file lists, and for several files dropped on it:
// the new window is a second window of the program, with its own settings;
// it goes when it is closed.
TListMainForm* OpenListWindowToCheck(const QString& ChecksumFile);
TListMainForm* OpenListWindowForFiles(const QStringList& Names);
