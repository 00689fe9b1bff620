// The settings file parser on any bytes: it must not crash or hang, and
// whatever it accepts must be written back so that it parses to the same
// document, and the second writing must equal the first.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "regfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  TRegDocument Document;
  TRegParseError Error;
  if (!ParseRegFile(QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size)), Document, Error)) {
    if (Error.Line < 1 || Error.Reason.isEmpty()) abort();
    return 0;
  }
  const QByteArray Written = WriteRegFile(Document);
  TRegDocument Again;
  if (!ParseRegFile(Written, Again, Error)) {
    fprintf(stderr, "written form refused at line %d: %s\n", Error.Line, qPrintable(Error.Reason));
    abort();
  }
  if (!(Again == Document) || WriteRegFile(Again) != Written) {
    fprintf(stderr, "written form parses to another document\n");
    abort();
  }
  return 0;
}
