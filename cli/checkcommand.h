#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "arguments.h"

class TConsole;

// dulosum -c [CHECKSUM FILE]...: each file's signature on standard error,
// then "name: OK", "name: FAILED", "name: FAILED open or read" for its lines
// in their order, and the summary sha256sum -c gives, as --ignore-missing,
// --quiet, --status, --strict and --warn ask. A bad signature fails every
// line of its file. Returns 0 when every file checked out, 1 when one did
// not, 130 when interrupted.
int CheckFiles(const TCommandRequest& Request, TConsole& Console);

// A line of a checksum file that is no checksum line naming a file, as
// sha256sum -c counts them (blank lines and comments are not, nor the
// armour of a clear-signed text): its number from 1, and how many lines
// that name a file come before it.
struct TMalformedLine {
  qsizetype Number;
  size_t EntriesBefore;
};
// Entries is how many lines the reader took: when every candidate line is
// one, no line is parsed again.
std::vector<TMalformedLine> MalformedLines(QStringView Text, const QString& ChecksumFileName, size_t Entries);
