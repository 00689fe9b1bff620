// The settings file parser on any bytes: it must not crash or hang, and
// whatever it accepts, or salvages from a damaged store, must be written back
// so that it parses to the same document, and the second writing must equal
// the first.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "regfile.h"

namespace {

void VerifyWrittenForm(const TRegDocument& Document) {
  TRegParseError Error;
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const QByteArray Input(reinterpret_cast<const char*>(Data), qsizetype(Size));
  TRegDocument Document;
  TRegParseError Error;
  if (ParseRegFile(Input, Document, Error)) {
    VerifyWrittenForm(Document);
  } else if (Error.Line < 1 || Error.Reason.isEmpty()) {
    abort();
  }
  // What is salvaged of a damaged store is a whole one.
  TRegDamage Damage;
  if (SalvageRegFile(Input, Document, Damage)) VerifyWrittenForm(Document);
  return 0;
}
