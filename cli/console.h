#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>

// Standard output and error of the command: lines as tools print them, and
// on a terminal a progress line on standard error, redrawn in place and
// erased before anything else is written there or when the command ends.
class TConsole {
 public:
  TConsole();
  ~TConsole();
  TConsole(const TConsole&) = delete;
  TConsole& operator=(const TConsole&) = delete;

  // Bytes to standard output, as they are (checksum lines are not translated).
  void Out(const QByteArray& Bytes);
  // "dulosum: <Text>" on standard error, as coreutils says its own.
  void Error(const QString& Text);
  // A line on standard error, as it is.
  void Note(const QString& Text);

  // Whether standard error is a terminal the progress line may be drawn on.
  bool ShowsProgress() const { return FTerminal; }
  // Redraws the progress line (cut to the terminal's width).
  void Progress(const QString& Text);
  void EndProgress();

  void Flush();

 private:
  void WriteError(const QByteArray& Bytes);
  const bool FTerminal;
  const bool FOutIsTerminal;
  bool FProgressShown = false;
  QElapsedTimer FSinceDrawn;
};

// The progress line's text: bytes, rate, time left and the file being read.
QString ProgressLineText(int64_t Taken, int64_t Total, int64_t Elapsed, bool Stalled, const QString& FileName);
