#pragma once

#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "checksum.h"

// dulosum's command line, taken as coreutils' checksum tools take theirs:
// options anywhere before "--", bundled short options ("-czw"), a value
// attached or in the next argument ("-a sha256", "-asha256",
// "--algorithm=sha256", "--algorithm sha256"), long options by any prefix
// that tells them apart; "-" is standard input.

enum TCommandMode { cmHash, cmCheck, cmVerify, cmHelp, cmVersion };

struct TCommandRequest {
  TCommandMode Mode = cmHash;
  QList<TChecksum> Algorithms;  // in the order given, each once; SHA-256 when none is
  bool Tag = false, Binary = false, Text = false, Zero = false, Recursive = false;
  bool IgnoreMissing = false, Quiet = false, Status = false, Strict = false, Warn = false;
  std::optional<QString> Expect;  // --expect, with --verify
  QStringList Names;              // files, checksum files, or the one file to verify
};

// A command line that asks for nothing sensible: what to tell the user.
class EUsageError : public std::runtime_error {
 public:
  explicit EUsageError(const QString& Text) : std::runtime_error(Text.toStdString()), FText(Text) {}
  const QString& Text() const { return FText; }

 private:
  QString FText;
};

// Arguments[0] is the program. Raises EUsageError.
TCommandRequest ParseCommandLine(const QByteArrayList& Arguments);

// The text of --help.
QString DulosumHelpText();
