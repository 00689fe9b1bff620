#pragma once

#include "arguments.h"

class TConsole;

// dulosum [-a NAME]... [--tag] [-b] [-z] [-r] [FILE]...: one line per file
// and checksum, in the order given, as the tool that stands for each
// prints it. Returns the exit status: 0 when every file was read, 1 when
// one could not be, 130 when interrupted.
int HashFiles(const TCommandRequest& Request, TConsole& Console);
