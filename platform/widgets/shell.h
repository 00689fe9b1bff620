#pragma once

#include <QString>

// Hands Address to the desktop's handler (the browser for a web address).
// Like the platform call it replaces, the outcome is not reported.
void ShellOpen(const QString& Address);
