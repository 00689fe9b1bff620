#pragma once

#include <QString>
#include <optional>

#include "checksumengine.h"

// Standard input ("-") and what has no size to plan a run by (a pipe,
// dulosum <(...), a terminal): read to its end here and fed to every
// checksum of Set. A Ctrl+C between reads ends it with nothing; a file that
// cannot be opened or read raises an error with the system's words.
bool IsStream(const QString& Name);
std::optional<TChecksumResults> HashStream(const QString& Name, TChecksumSet Set);

// The results of no input at all: what "-" gives once standard input has
// been read to its end.
TChecksumResults EmptyInputResults(TChecksumSet Set);
