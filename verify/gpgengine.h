#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

// The program GPGME is to start for the gpg it found (or was given): the
// launcher (UseGpgLauncher), where that gpg is the one the launcher runs.
QByteArray GpgToStart(const QByteArray& Found);
// Whether the user has a keyring folder (GNUPGHOME, else ~/.gnupg).
bool UserKeyringExists();
// Why a check gave up on gpg after Limit: "gpg did not answer within 10 seconds".
QString TimeLimitProblem(std::chrono::milliseconds Limit);

struct TFileBytes {
  std::optional<QByteArray> Bytes;
  QString Error;  // why there are none, as a phrase
};
// A signature file's bytes: at most MaxSignatureFileSize, and never a FIFO's
// (it is not waited for).
TFileBytes ReadSignatureFile(const QString& FileName);
