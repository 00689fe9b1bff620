#pragma once

#include <QString>
#include <QTextStream>
#include <optional>

class TConsole;

// "dulosum --verify FILE": what the checksum window does after a run, as a
// command.
struct TVerifyRequest {
  QString FileName;
  // From --expect: the checksum text to compare with, in place of the
  // checksum files beside the file.
  std::optional<QString> Expected;
  // Where each read's progress line goes, on a terminal; none when null.
  TConsole* Console = nullptr;
};

// Reads the file once, judges it and prints the verdict and the signature
// row on Out (errors on Err). The exit status: 0 on a match from a good or
// no signature, 1 on a mismatch, a conflict or a bad signature, 2 when
// there was nothing to compare with or the file could not be read; 130 when
// Ctrl+C stopped it (once WatchInterrupts was called), during the signature
// checks too.
int VerifyDownload(const TVerifyRequest& Request, QTextStream& Out, QTextStream& Err);
