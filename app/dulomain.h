#pragma once

#include "ui_dulomain.h"
#include "utilmain.h"

class QFileDialog;

// The checksum window: a file name with its history and a browse button, the
// three algorithms with their result fields, and the run bound to Start and Abort.
class TDuloMainForm : public TUtilMainForm, public Ui::DuloMainForm {
  Q_OBJECT

 public:
  explicit TDuloMainForm(QWidget* Parent = nullptr);

  QFileDialog* OpenDialog;

  // Event handlers.
  void FormCreate(QObject* Sender) override;
  void CRCBoxClick(QObject* Sender);
  void FileButtonClick(QObject* Sender);

  QString GetProgramKey() override;
  void SaveSettings(TRegistry& Store) override;
  void LoadSettings(TRegistry& Store) override;
  void StartProcessing() override;
  void AbortProcessing() override;

  // One run over the file named in FileEdit with the checked algorithms.
  void Calculate();

  bool Aborted() const { return FAborted; }

 protected:
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

 private:
  // The option values of the settings store and their boxes, in saving order.
  QList<std::pair<QString, QCheckBox*>> OptionBoxes() const;

  bool FAborted = false;
};
