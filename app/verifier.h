#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "expected.h"

class QLabel;
class QLineEdit;

// The window's verification: compares the results of the last run that
// finished for the name in the file box with the checksum the user expects
// (pasted, typed, dropped, or found beside the file), shows the verdict with
// an icon and colour, marks the result field it concerns, and lets each
// result field give its checksum away as a checksum line.
class TVerifier : public QObject {
  Q_OBJECT

 public:
  struct TControls {
    QLineEdit* Expected;
    QLabel* Icon;
    QLabel* Verdict;
    std::array<QLineEdit*, 4> Results;  // by TChecksum
  };
  TVerifier(const TControls& Controls, QObject* Parent);

  // From here until RunEnded the verdict is empty; a run that fails or is
  // aborted leaves nothing to compare with.
  void RunStarted();
  // The run gave Results for FileName. When the expected field is empty, or
  // holds what an earlier neighbouring checksum file gave, the checksum files
  // beside the file are looked at.
  void RunFinished(const QString& FileName, const TResultTexts& Results);
  // However the run ended; the verdict follows again.
  void RunEnded();
  // The name in the file box now: another name than the results' empties the verdict.
  void SetFileName(const QString& FileName);

  const TVerdict& Verdict() const { return FVerdict; }

  // The checksum line of a result field, for "Copy as checksum line": empty
  // when the field holds no result.
  QString ChecksumLineOf(TChecksum Kind) const;

 private:
  void Update();
  void Show(const TVerdict& Verdict);
  void ShowResultMenu(TChecksum Kind, const QPoint& At);

  TControls FControls;
  bool FRunning = false;
  QString FFileName;  // in the file box
  struct TFinishedRun {
    QString FileName;
    TResultTexts Results;
  };
  std::optional<TFinishedRun> FFinished;
  // What the checksum files beside a file expect of it, and the text that
  // put into the expected field: while the field holds that text, they judge.
  struct TBeside {
    QString FileName;
    TExpectation Expectation;
    QString Text;
  };
  std::optional<TBeside> FBeside;
  TVerdict FVerdict;
};
