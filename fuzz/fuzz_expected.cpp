// The checksum text parser on any bytes: it must not crash or hang; every
// line it reads has a checksum of its algorithm's length in upper-case hex;
// and the line Ombrisk writes for what it read reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "expected.h"

namespace {

TDigestBytes BytesOf(const QString& Hex) { return DigestOfHex(Hex.toStdString()); }

// Whether another checksum, or a bare one not offered, has Digits: then a
// line that names no algorithm leaves it open.
bool SharedLength(qsizetype Digits) {
  int Kinds = 0;
  for (const TChecksumKind& Kind : Checksums) Kinds += Kind.Digits == Digits;
  for (const TOtherChecksum& Other : OtherChecksums) Kinds += Other.Plain && Other.Digits == Digits;
  return Kinds > 1;
}

TChecksum FirstOfLength(qsizetype Digits) {
  for (const TChecksumKind& Kind : Checksums)
    if (Kind.Digits == Digits) return Kind.Checksum;
  return ckCRC32;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
  for (const TExpectedChecksum& Checksum : ParseChecksumLines(Text)) {
    for (QChar C : Checksum.Hex)
      if (!((C >= u'0' && C <= u'9') || (C >= u'A' && C <= u'F'))) abort();
    if (!Checksum.NotOffered.isEmpty()) continue;
    if (Checksum.Hex.size() != ChecksumDigits(Checksum.Kind)) abort();
    // SFV lines carry no escapes: only GNU lines promise to read back.
    if (Checksum.Kind == ckCRC32 || Checksum.ListedName.isEmpty() ||
        Checksum.ListedName.startsWith(QLatin1String("./")))
      continue;
    const QList<TExpectedChecksum> Again =
        ParseChecksumLines(ChecksumLine(Checksum.Kind, BytesOf(Checksum.Hex), Checksum.ListedName));
    // The line written names its algorithm where its length does not: only
    // a GNU line of a shared length comes back unlabelled.
    TExpectedChecksum Written = Checksum;
    Written.Unlabelled = KindOf(Checksum.Kind).Form == lfGNU && SharedLength(Checksum.Hex.size());
    if (Written.Unlabelled) Written.Kind = FirstOfLength(Checksum.Hex.size());
    Written.DotSlash = false;  // written for the name as listed, without its "./"
    if (Again.size() != 1 || !(Again.first() == Written)) {
      fprintf(stderr, "the line written for \"%s\" reads back otherwise\n", qPrintable(Checksum.ListedName));
      abort();
    }
  }
  static const TChecksumResults Results = [] {
    TChecksumResults Some;
    Some[ckCRC32] = BytesOf(QStringLiteral("CBF43926"));
    Some[ckSHA256] = BytesOf(QStringLiteral("15E2B0D3C33891EBB0F1EF609EC419420C20E320CE94C65FBC8C3312448EB225"));
    Some[ckBLAKE2b] = BytesOf(
        QStringLiteral("F5AB8BAFA6F2F72B431188AC38AE2DE7BB618FB3D38B6CBF639DEFCDD5E10A86B22FCCFF571DA37E42B23B80B6"
                       "57EE4D936478F582280A87D6DBB1DA73F5C47D"));
    Some[ckXXH3] = BytesOf(QStringLiteral("72DCB18B67A17DFF"));
    return Some;
  }();
  const TVerdict Verdict = JudgeExpected(Text, QStringLiteral("file.iso"), Results);
  if (Verdict.State != vsNone && Verdict.Text.isEmpty()) abort();
  return 0;
}
