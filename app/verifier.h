#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "expected.h"

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
class TExpectationReader;

// The window's verification: compares the results of the last run that
// finished for the name in the file box with the checksum the user expects
// (pasted, typed, dropped, in a checksum file the user chose, or found
// beside the file), shows the verdict with an icon and colour, marks the
// result field it concerns, and lets each result field give its checksum
// away as a checksum line. Checksum files are read off the window's thread;
// their verdict follows when they have been read.
class TVerifier : public QObject {
  Q_OBJECT

 public:
  struct TControls {
    QLineEdit* Expected;
    QLabel* Icon;
    QLabel* Verdict;
    std::array<QWidget*, ChecksumCount> Results;  // by TChecksum: QLineEdit, or QTextEdit for two lines
    QLabel* SignatureIcon;
    QLabel* Signatures;
  };
  TVerifier(const TControls& Controls, QObject* Parent);

  // How long typing pauses before typed text is judged, in milliseconds.
  static constexpr int TypingPause = 500;

  // From here until RunEnded the verdict is empty; a run that fails or is
  // aborted leaves nothing to compare with. The expected field stays
  // editable meanwhile.
  void RunStarted();
  // The run gave Results for FileName, and the download's own signature when
  // one lies beside it. When the expected field is empty, or holds what
  // earlier checksum files gave, the checksum files beside the file are
  // looked at (a chosen one is judged again). The signature row shows the
  // download's signature and that of the checksum file the verdict comes
  // from, until the name changes or the next run starts.
  void RunFinished(const QString& FileName, const TChecksumResults& Results,
                   const std::optional<TSignature>& DownloadSignature = std::nullopt);
  // However the run ended; the verdict follows again.
  void RunEnded();
  // The name in the file box now: another name than the results' empties the verdict.
  void SetFileName(const QString& FileName);
  // A checksum file the user dropped on the expected field or chose: its
  // line for the file in the box is the expected checksum.
  void ChooseChecksumFile(const QString& ChecksumFileName);

  const TVerdict& Verdict() const { return FVerdict; }
  // Whether checksum files are being read for the verdict.
  bool Reading() const;

  // The checksum line of a result field, for "Copy as checksum line": empty
  // when the field holds no result.
  QString ChecksumLineOf(TChecksum Kind) const;

 signals:
  // Each time the verdict is shown, changed or not.
  void VerdictShown(const TVerdict& Verdict);

 protected:
  // Tells typing (judged after a pause) from pasting and dropping (judged at
  // once); Enter in the field judges at once.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void TextChanged();
  void Update();
  // From: the expectation the verdict was drawn from, when checksum files gave it.
  void Show(const TVerdict& Verdict, const TExpectation* From = nullptr);
  // What the signature row shows beside Verdict: the download's signature,
  // then that of the checksum file it comes from.
  QList<TSignature> SignaturesOf(const TVerdict& Verdict, const TExpectation* From) const;
  void ShowResultMenu(TChecksum Kind, const QPoint& At);
  // Reads the checksum files for FileName: those beside it, or ChosenFile.
  void ReadChecksumFiles(const QString& FileName, const QString& ChosenFile);
  void ChecksumFilesRead(quint64 Request, const TExpectation& Expectation);
  // Sets the field's text without its being taken as typed.
  void Fill(const QString& Text);
  // The field shows the checksum that decides of what the files expect.
  void FillFromFiles();

  TControls FControls;
  TExpectationReader* FReader;
  QTimer* FTypingTimer;
  bool FKeyTyped = false;  // the key being handled types into the field
  bool FTyping = false;    // typed text waits for the pause
  bool FFilling = false;   // the verifier itself sets the field's text
  bool FRunning = false;
  QString FFileName;  // in the file box
  struct TFinishedRun {
    QString FileName;
    TChecksumResults Results;
    std::optional<TSignature> DownloadSignature;
  };
  std::optional<TFinishedRun> FFinished;
  // What checksum files expect of a file (found beside it, or chosen), and
  // the text that put into the expected field: while the field holds that
  // text, they judge.
  struct TFromFiles {
    QString FileName;    // the file whose lines were read
    QString ChosenFile;  // empty: those beside it
    quint64 Request = 0;
    std::optional<TExpectation> Expectation;  // none while they are read
    QString Text;
  };
  std::optional<TFromFiles> FFromFiles;
  TVerdict FVerdict;
};
