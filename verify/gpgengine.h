#pragma once

#include <QByteArray>

// The program GPGME is to start for the gpg it found (or was given): the
// launcher (UseGpgLauncher), where that gpg is the one the launcher runs.
QByteArray GpgToStart(const QByteArray& Found);
// Whether the user has a keyring folder (GNUPGHOME, else ~/.gnupg).
bool UserKeyringExists();
