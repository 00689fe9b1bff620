#pragma once

#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>

class TBackgroundRun;

// "dulosum --verify FILE": what the checksum window does after a run, as a
// command.
struct TVerifyRequest {
  QString FileName;
  // From --expect: the checksum text to compare with, in place of the
  // checksum files beside the file.
  std::optional<QString> Expected;
  // Follows each read of the file until it ends (a progress line, Ctrl+C);
  // returns false when the user stopped it. Empty: waits for the end.
  std::function<bool(TBackgroundRun& Run)> Follow = {};
};

// Reads the file once, judges it and prints the verdict and the signature
// row on Out (errors on Err). The exit status: 0 on a match from a good or
// no signature, 1 on a mismatch, a conflict or a bad signature, 2 when
// there was nothing to compare with or the file could not be read; 130 when
// Follow tells that the user stopped the read.
int VerifyDownload(const TVerifyRequest& Request, QTextStream& Out, QTextStream& Err);
