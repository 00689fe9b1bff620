#pragma once

#include <optional>

#include "checksumengine.h"

// Standard input read to its end and fed to every checksum of Set, on this
// thread: a pipe has no size to plan a run by. A Ctrl+C between reads ends
// it with nothing; a read error raises an error with the system's words.
std::optional<TChecksumResults> HashStandardInput(TChecksumSet Set);

// The results of no input at all: what "-" gives once standard input has
// been read to its end.
TChecksumResults EmptyInputResults(TChecksumSet Set);
