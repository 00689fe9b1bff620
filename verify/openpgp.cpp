#include "openpgp.h"

#include <gcrypt.h>
#include <gpgme.h>
#include <openssl/evp.h>

#include <QDateTime>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "gpgengine.h"
#include "gpgprocess.h"

namespace {

// A signature made this far ahead of the clock is left to gpg.
constexpr int64_t FutureSkew = 60;

// OpenPGP's numbers for what is understood here.
constexpr uint8_t PkRsa = 1, PkEcdsa = 19, PkEdDsa = 22;
constexpr uint8_t TagSignature = 2, TagPublicKey = 6, TagPublicSubkey = 14;
constexpr uint8_t SubCreated = 2, SubExpires = 3, SubIssuer = 16, SubIssuerFingerprint = 33;

struct TCurve {
  QByteArrayView Oid;
  uint8_t Algorithm;
  const char* Name;  // libgcrypt's
  size_t PointSize;  // with its prefix byte
  size_t OrderSize;  // the least digest that is not truncated, and r and s's size for EdDSA
};
const TCurve Curves[] = {
    {QByteArrayView("\x2A\x86\x48\xCE\x3D\x03\x01\x07", 8), PkEcdsa, "NIST P-256", 65, 32},
    {QByteArrayView("\x2B\x81\x04\x00\x22", 5), PkEcdsa, "NIST P-384", 97, 48},
    {QByteArrayView("\x2B\x06\x01\x04\x01\xDA\x47\x0F\x01", 9), PkEdDsa, "Ed25519", 33, 32},
};

struct THashName {
  uint8_t Id;
  const char* OpenSsl;
  const char* Gcrypt;
  qsizetype Size;  // of the digest, in bytes
};
const THashName Hashes[] = {
    {2, "SHA1", "sha1", 20},      {8, "SHA256", "sha256", 32},  {9, "SHA384", "sha384", 48},
    {10, "SHA512", "sha512", 64}, {11, "SHA224", "sha224", 28},
};

const THashName* HashOf(uint8_t Id) {
  for (const THashName& Hash : Hashes)
    if (Hash.Id == Id) return &Hash;
  return nullptr;
}

// Bytes read front to back; any read past the end fails the reader for good.
struct TReader {
  QByteArrayView Rest;
  bool Ok = true;

  bool AtEnd() const { return Rest.isEmpty(); }
  QByteArrayView Take(qsizetype Size) {
    if (!Ok || Size < 0 || Size > Rest.size()) {
      Ok = false;
      return {};
    }
    const QByteArrayView Taken = Rest.first(Size);
    Rest = Rest.sliced(Size);
    return Taken;
  }
  uint32_t Number(int Bytes) {
    const QByteArrayView Taken = Take(Bytes);
    uint32_t Value = 0;
    for (char Byte : Taken) Value = Value << 8 | uint8_t(Byte);
    return Value;
  }
  // A multiprecision integer, its leading zeros dropped.
  QByteArray Mpi() {
    const uint32_t Bits = Number(2);
    QByteArrayView Value = Take(qsizetype((Bits + 7) / 8));
    while (!Value.isEmpty() && Value.front() == 0) Value = Value.sliced(1);
    return Value.toByteArray();
  }
};

struct TPacket {
  uint8_t Tag;
  QByteArrayView Body;
};

// Every packet, or nullopt for framing not taken here (partial or
// indeterminate lengths, which no signature or key export uses).
std::optional<std::vector<TPacket>> ReadPackets(QByteArrayView Bytes) {
  TReader Reader{Bytes};
  std::vector<TPacket> Packets;
  while (!Reader.AtEnd()) {
    const uint8_t Header = uint8_t(Reader.Number(1));
    if (!(Header & 0x80)) return std::nullopt;
    uint8_t Tag;
    uint32_t Length;
    if (Header & 0x40) {
      Tag = Header & 0x3F;
      const uint32_t First = Reader.Number(1);
      if (First < 192)
        Length = First;
      else if (First < 224)
        Length = ((First - 192) << 8) + Reader.Number(1) + 192;
      else if (First == 255)
        Length = Reader.Number(4);
      else
        return std::nullopt;
    } else {
      Tag = (Header >> 2) & 0x0F;
      static constexpr int Sizes[] = {1, 2, 4, 0};
      const int Size = Sizes[Header & 3];
      if (Size == 0) return std::nullopt;
      Length = Reader.Number(Size);
    }
    if (Length > uint32_t(Reader.Rest.size())) return std::nullopt;
    const QByteArrayView Body = Reader.Take(qsizetype(Length));
    if (!Reader.Ok) return std::nullopt;
    Packets.push_back({Tag, Body});
  }
  return Packets;
}

bool IsBlank(QByteArrayView Line) {
  for (char Byte : Line)
    if (Byte != ' ' && Byte != '\t' && Byte != '\r') return false;
  return true;
}

QByteArrayView Trimmed(QByteArrayView Line) {
  while (!Line.isEmpty() && (Line.back() == ' ' || Line.back() == '\t' || Line.back() == '\r')) Line.chop(1);
  return Line;
}

uint32_t Crc24(QByteArrayView Bytes) {
  uint32_t Crc = 0xB704CE;
  for (char Byte : Bytes) {
    Crc ^= uint32_t(uint8_t(Byte)) << 16;
    for (int Bit = 0; Bit < 8; ++Bit) {
      Crc <<= 1;
      if (Crc & 0x1000000) Crc ^= 0x1864CFB;
    }
  }
  return Crc & 0xFFFFFF;
}

bool IsBase64(QByteArrayView Line) {
  for (char Byte : Line)
    if (!((Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z') || (Byte >= '0' && Byte <= '9') || Byte == '+' ||
          Byte == '/' || Byte == '='))
      return false;
  return true;
}

// The packets of one armoured signature, strictly: whatever gpg might read
// differently (text around it, a second block, a damaged checksum) is not taken.
std::optional<QByteArray> Dearmoured(QByteArrayView File) {
  QList<QByteArrayView> Lines;
  for (qsizetype Start = 0; Start < File.size();) {
    qsizetype End = File.indexOf('\n', Start);
    if (End < 0) End = File.size();
    Lines.append(File.sliced(Start, End - Start));
    Start = End + 1;
  }
  qsizetype Index = 0;
  while (Index < Lines.size() && IsBlank(Lines[Index])) ++Index;
  if (Index == Lines.size() || Trimmed(Lines[Index]) != "-----BEGIN PGP SIGNATURE-----") return std::nullopt;
  // Header lines ("Comment: ..."), then a blank line.
  for (++Index; Index < Lines.size() && !IsBlank(Lines[Index]); ++Index)
    if (!Lines[Index].contains(": ")) return std::nullopt;
  if (Index == Lines.size()) return std::nullopt;
  QByteArray Base64;
  std::optional<QByteArray> Checksum;
  for (++Index; Index < Lines.size(); ++Index) {
    const QByteArrayView Line = Trimmed(Lines[Index]);
    if (Line == "-----END PGP SIGNATURE-----") break;
    if (Checksum || !IsBase64(Line)) return std::nullopt;
    if (Line.startsWith('=') && Line.size() == 5)
      Checksum = QByteArray::fromBase64(Line.sliced(1).toByteArray());
    else
      Base64 += Line;
  }
  if (Index == Lines.size()) return std::nullopt;
  for (++Index; Index < Lines.size(); ++Index)
    if (!IsBlank(Lines[Index])) return std::nullopt;
  const auto Decoded = QByteArray::fromBase64Encoding(Base64, QByteArray::AbortOnBase64DecodingErrors);
  if (!Decoded || Decoded.decoded.isEmpty()) return std::nullopt;
  if (Checksum) {
    const uint32_t Crc = Crc24(Decoded.decoded);
    const char Expected[3] = {char(Crc >> 16), char(Crc >> 8), char(Crc)};
    if (*Checksum != QByteArrayView(Expected, 3)) return std::nullopt;
  }
  return Decoded.decoded;
}

QString Hex(QByteArrayView Bytes) { return QString::fromLatin1(Bytes.toByteArray().toHex().toUpper()); }

uint32_t SubpacketLength(TReader& Reader) {
  const uint32_t First = Reader.Number(1);
  if (First < 192) return First;
  if (First < 255) return ((First - 192) << 8) + Reader.Number(1) + 192;
  return Reader.Number(4);
}

// The subpackets of one area into Signature; false for one not understood.
bool ReadSubpackets(QByteArrayView Area, bool Hashed, TOpenPgpSignature& Signature, bool& HasCreated) {
  TReader Reader{Area};
  bool HasExpires = false;
  while (!Reader.AtEnd()) {
    const uint32_t Length = SubpacketLength(Reader);
    if (!Reader.Ok || Length == 0 || Length > uint32_t(Reader.Rest.size())) return false;
    TReader Data{Reader.Take(qsizetype(Length))};
    const uint8_t Type = uint8_t(Data.Number(1));
    const bool Critical = Type & 0x80;
    QString Value;
    switch (Type & 0x7F) {
      case SubCreated:
      case SubExpires: {
        // Only the hashed area's times count; one of each.
        bool& Seen = (Type & 0x7F) == SubCreated ? HasCreated : HasExpires;
        if (!Hashed || Seen || Data.Rest.size() != 4) return false;
        Seen = true;
        ((Type & 0x7F) == SubCreated ? Signature.Created : Signature.ExpiresAfter) = Data.Number(4);
        break;
      }
      case SubIssuer:
        if (Data.Rest.size() != 8) return false;
        Value = Hex(Data.Rest);
        if (!Signature.IssuerKeyID.isEmpty() && Signature.IssuerKeyID != Value) return false;
        Signature.IssuerKeyID = Value;
        break;
      case SubIssuerFingerprint:
        if (Data.Rest.size() != 21 || Data.Number(1) != 4) return false;
        Value = Hex(Data.Rest);
        if (!Signature.IssuerFingerprint.isEmpty() && Signature.IssuerFingerprint != Value) return false;
        Signature.IssuerFingerprint = Value;
        break;
      default:
        if (Critical) return false;
    }
  }
  return Reader.Ok;
}

// A v4 signature packet's body of the given type, or nullopt.
std::optional<TOpenPgpSignature> ParseSignatureBody(QByteArrayView Body, uint8_t Type) {
  TReader Reader{Body};
  TOpenPgpSignature Signature;
  if (Reader.Number(1) != 4 || Reader.Number(1) != Type) return std::nullopt;
  Signature.PublicKeyAlgorithm = uint8_t(Reader.Number(1));
  Signature.HashAlgorithm = uint8_t(Reader.Number(1));
  const QByteArrayView Hashed = Reader.Take(qsizetype(Reader.Number(2)));
  const QByteArrayView Unhashed = Reader.Take(qsizetype(Reader.Number(2)));
  const QByteArrayView Left16 = Reader.Take(2);
  if (!Reader.Ok || !HashOf(Signature.HashAlgorithm)) return std::nullopt;
  const int Values = Signature.PublicKeyAlgorithm == PkRsa                                                ? 1
                     : Signature.PublicKeyAlgorithm == PkEcdsa || Signature.PublicKeyAlgorithm == PkEdDsa ? 2
                                                                                                          : 0;
  if (Values == 0) return std::nullopt;
  for (int Index = 0; Index < Values; ++Index) Signature.Values.push_back(Reader.Mpi());
  if (!Reader.Ok || !Reader.AtEnd()) return std::nullopt;
  std::memcpy(Signature.Left16, Left16.data(), 2);
  Signature.HashedPart = Body.first(6 + Hashed.size()).toByteArray();
  bool HasCreated = false;
  if (!ReadSubpackets(Hashed, true, Signature, HasCreated) || !ReadSubpackets(Unhashed, false, Signature, HasCreated) ||
      !HasCreated)
    return std::nullopt;
  return Signature;
}

struct TPublicKey {
  uint8_t Algorithm = 0;
  int64_t Created = 0;
  QString Fingerprint;
  std::vector<QByteArray> Values;  // RSA n and e; the curve's point
  const TCurve* Curve = nullptr;
};

// A key packet's body as its fingerprint and its signatures hash it.
QByteArray KeyHashed(QByteArrayView Body) {
  const char Prefix[3] = {char(0x99), char(Body.size() >> 8), char(Body.size())};
  return QByteArray(Prefix, 3) + Body.toByteArray();
}

// A v4 public key or subkey packet's body, or nullopt.
std::optional<TPublicKey> ParsePublicKey(QByteArrayView Body) {
  if (Body.size() > 0xFFFF) return std::nullopt;
  TReader Reader{Body};
  TPublicKey Key;
  if (Reader.Number(1) != 4) return std::nullopt;
  Key.Created = Reader.Number(4);
  Key.Algorithm = uint8_t(Reader.Number(1));
  if (Key.Algorithm == PkRsa) {
    Key.Values.push_back(Reader.Mpi());
    Key.Values.push_back(Reader.Mpi());
  } else if (Key.Algorithm == PkEcdsa || Key.Algorithm == PkEdDsa) {
    const QByteArrayView Oid = Reader.Take(qsizetype(Reader.Number(1)));
    for (const TCurve& Curve : Curves)
      if (Curve.Algorithm == Key.Algorithm && Curve.Oid == Oid) Key.Curve = &Curve;
    if (!Key.Curve) return std::nullopt;
    Key.Values.push_back(Reader.Mpi());
    const QByteArray& Point = Key.Values.back();
    if (size_t(Point.size()) != Key.Curve->PointSize || uint8_t(Point[0]) != (Key.Algorithm == PkEdDsa ? 0x40 : 0x04))
      return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (!Reader.Ok || !Reader.AtEnd() || Key.Values.front().isEmpty()) return std::nullopt;
  // v4: SHA-1 over 0x99, the body's two-byte length, the body.
  const QByteArray Hashed = KeyHashed(Body);
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int Length = 0;
  if (!EVP_Digest(Hashed.constData(), size_t(Hashed.size()), Digest, &Length, EVP_sha1(), nullptr)) return std::nullopt;
  Key.Fingerprint = Hex(QByteArrayView(reinterpret_cast<const char*>(Digest), Length));
  return Key;
}

void EnsureGcryptReady() {
  static std::once_flag Once;
  std::call_once(Once, [] {
    gcry_check_version(nullptr);
    gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
  });
}

// S-expressions and numbers released however the check ends.
struct TGcrypt {
  std::vector<gcry_sexp_t> Expressions;
  std::vector<gcry_mpi_t> Numbers;
  ~TGcrypt() {
    for (gcry_sexp_t Expression : Expressions) gcry_sexp_release(Expression);
    for (gcry_mpi_t Number : Numbers) gcry_mpi_release(Number);
  }
  gcry_mpi_t Unsigned(const QByteArray& Bytes) {
    gcry_mpi_t Number = nullptr;
    if (gcry_mpi_scan(&Number, GCRYMPI_FMT_USG, Bytes.constData(), size_t(Bytes.size()), nullptr)) return nullptr;
    Numbers.push_back(Number);
    return Number;
  }
  gcry_mpi_t Opaque(const QByteArray& Bytes) {
    gcry_mpi_t Number = gcry_mpi_set_opaque_copy(nullptr, Bytes.constData(), unsigned(Bytes.size()) * 8);
    if (Number) Numbers.push_back(Number);
    return Number;
  }
  template <typename... TArgs>
  gcry_sexp_t Build(const char* Format, TArgs... Args) {
    gcry_sexp_t Expression = nullptr;
    if (gcry_sexp_build(&Expression, nullptr, Format, Args...)) return nullptr;
    Expressions.push_back(Expression);
    return Expression;
  }
};

QByteArray LeftPadded(const QByteArray& Value, size_t Size) {
  return QByteArray(qsizetype(Size) - Value.size(), '\0') + Value;
}

// The public-key operation: whether Values sign Digest under Key. nullopt
// where the numbers are of a shape gpg may read otherwise.
std::optional<bool> PublicKeyVerifies(const TOpenPgpSignature& Signature, const TPublicKey& Key,
                                      const QByteArray& Digest) {
  EnsureGcryptReady();
  TGcrypt Gcrypt;
  gcry_sexp_t Public = nullptr, Data = nullptr, Value = nullptr;
  if (Key.Algorithm == PkRsa) {
    if (Signature.Values.size() != 1 || Signature.Values[0].size() > Key.Values[0].size()) return std::nullopt;
    gcry_mpi_t N = Gcrypt.Unsigned(Key.Values[0]), E = Gcrypt.Unsigned(Key.Values[1]);
    gcry_mpi_t S = Gcrypt.Unsigned(Signature.Values[0]);
    if (!N || !E || !S) return std::nullopt;
    Public = Gcrypt.Build("(public-key(rsa(n %m)(e %m)))", N, E);
    Data = Gcrypt.Build("(data(flags pkcs1)(hash %s %b))", HashOf(Signature.HashAlgorithm)->Gcrypt, int(Digest.size()),
                        Digest.constData());
    Value = Gcrypt.Build("(sig-val(rsa(s %m)))", S);
  } else {
    const TCurve& Curve = *Key.Curve;
    // gpg refuses a digest shorter than the curve's order.
    if (Signature.Values.size() != 2 || size_t(Digest.size()) < Curve.OrderSize) return std::nullopt;
    const QByteArray& Point = Key.Values[0];
    // ECDSA signs the digest's leftmost bits, as many as the order has.
    gcry_mpi_t Hash = Gcrypt.Opaque(Key.Algorithm == PkEcdsa ? Digest.left(qsizetype(Curve.OrderSize)) : Digest);
    if (!Hash) return std::nullopt;
    if (Key.Algorithm == PkEdDsa) {
      if (size_t(Signature.Values[0].size()) > Curve.OrderSize || size_t(Signature.Values[1].size()) > Curve.OrderSize)
        return std::nullopt;
      const QByteArray R = LeftPadded(Signature.Values[0], Curve.OrderSize);
      const QByteArray S = LeftPadded(Signature.Values[1], Curve.OrderSize);
      Public = Gcrypt.Build("(public-key(ecc(curve %s)(flags eddsa)(q %b)))", Curve.Name, int(Point.size()),
                            Point.constData());
      Data = Gcrypt.Build("(data(flags eddsa)(hash-algo sha512)(value %m))", Hash);
      Value = Gcrypt.Build("(sig-val(eddsa(r %b)(s %b)))", int(R.size()), R.constData(), int(S.size()), S.constData());
    } else {
      gcry_mpi_t R = Gcrypt.Unsigned(Signature.Values[0]), S = Gcrypt.Unsigned(Signature.Values[1]);
      if (!R || !S) return std::nullopt;
      Public = Gcrypt.Build("(public-key(ecc(curve %s)(q %b)))", Curve.Name, int(Point.size()), Point.constData());
      Data = Gcrypt.Build("(data(flags raw)(value %m))", Hash);
      Value = Gcrypt.Build("(sig-val(ecdsa(r %m)(s %m)))", R, S);
    }
  }
  if (!Public || !Data || !Value) return std::nullopt;
  return gcry_pk_verify(Value, Data, Public) == 0;
}

// The file's digest with the signature's trailer, from a copy of the run's.
std::optional<QByteArray> SignedDigest(const TOpenPgpSignature& Signature, const EVP_MD_CTX* FileDigest) {
  const THashName* Hash = HashOf(Signature.HashAlgorithm);
  const EVP_MD* Algorithm = FileDigest ? EVP_MD_CTX_get0_md(FileDigest) : nullptr;
  if (!Hash || !Algorithm || !EVP_MD_is_a(Algorithm, Hash->OpenSsl)) return std::nullopt;
  EVP_MD_CTX* Copy = EVP_MD_CTX_new();
  const qsizetype Size = Signature.HashedPart.size();
  const unsigned char Trailer[6] = {
      4, 0xFF, uint8_t(Size >> 24), uint8_t(Size >> 16), uint8_t(Size >> 8), uint8_t(Size)};
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int Length = 0;
  const bool Done = Copy && EVP_MD_CTX_copy_ex(Copy, FileDigest) &&
                    EVP_DigestUpdate(Copy, Signature.HashedPart.constData(), size_t(Size)) &&
                    EVP_DigestUpdate(Copy, Trailer, sizeof Trailer) && EVP_DigestFinal_ex(Copy, Digest, &Length);
  EVP_MD_CTX_free(Copy);
  if (!Done) return std::nullopt;
  return QByteArray(reinterpret_cast<const char*>(Digest), qsizetype(Length));
}

// The embedded signatures of a subkey binding signature, in either area.
std::vector<QByteArrayView> EmbeddedSignatures(QByteArrayView Binding) {
  std::vector<QByteArrayView> Found;
  TReader Reader{Binding};
  if (Reader.Number(1) != 4 || Reader.Number(1) != 0x18) return Found;
  Reader.Take(2);
  for (int Area = 0; Area < 2 && Reader.Ok; ++Area) {
    TReader Subpackets{Reader.Take(qsizetype(Reader.Number(2)))};
    while (Reader.Ok && Subpackets.Ok && !Subpackets.AtEnd()) {
      const uint32_t Length = SubpacketLength(Subpackets);
      if (!Subpackets.Ok || Length == 0 || Length > uint32_t(Subpackets.Rest.size())) break;
      TReader Data{Subpackets.Take(qsizetype(Length))};
      if ((Data.Number(1) & 0x7F) == 32) Found.push_back(Data.Rest);
    }
  }
  return Found;
}

// gpg takes a signing subkey only with its back signature: the subkey's own
// signature over the primary key and itself, embedded in a binding signature
// after the subkey's packet.
bool HasBackSignature(const std::vector<TPacket>& Packets, size_t SubkeyIndex, const TPublicKey& Subkey) {
  const QByteArray Keys = KeyHashed(Packets.front().Body) + KeyHashed(Packets[SubkeyIndex].Body);
  for (size_t Index = SubkeyIndex + 1; Index < Packets.size() && Packets[Index].Tag == TagSignature; ++Index)
    for (QByteArrayView Embedded : EmbeddedSignatures(Packets[Index].Body)) {
      const std::optional<TOpenPgpSignature> Back = ParseSignatureBody(Embedded, 0x19);
      if (!Back || Back->PublicKeyAlgorithm != Subkey.Algorithm) continue;
      EVP_MD* Algorithm = EVP_MD_fetch(nullptr, HashOf(Back->HashAlgorithm)->OpenSsl, nullptr);
      EVP_MD_CTX* Context = EVP_MD_CTX_new();
      std::optional<QByteArray> Digest;
      if (Algorithm && Context && EVP_DigestInit_ex(Context, Algorithm, nullptr) &&
          EVP_DigestUpdate(Context, Keys.constData(), size_t(Keys.size())))
        Digest = SignedDigest(*Back, Context);
      EVP_MD_CTX_free(Context);
      EVP_MD_free(Algorithm);
      if (Digest && uint8_t((*Digest)[0]) == Back->Left16[0] && uint8_t((*Digest)[1]) == Back->Left16[1] &&
          PublicKeyVerifies(*Back, Subkey, *Digest) == true)
        return true;
    }
  return false;
}

}  // namespace

// One read of the signer's key, shared by Prepare and the thread that runs
// gpg for it: Prepare gives up on it at its time limit or on Abandon, ends
// its gpg, and joins the thread.
struct TKeyLookup {
  std::mutex Mutex;
  std::condition_variable Changed;
  bool Done = false;
  bool GivenUp = false;
  std::optional<std::optional<TSignerKey>> Key;
  TGpgProcesses Processes;

  bool IsGivenUp() {
    const std::lock_guard Lock(Mutex);
    return GivenUp;
  }
};

namespace {

// gpg has said all it will; a moment to leave on its own (as a check's gpg).
constexpr std::chrono::milliseconds GpgExitGrace{1000};

// The keyring's key of Fingerprint, read by gpg that Lookup follows (so that
// giving up ends it); nullopt when gpg could not be asked or its answer is
// not plain, a key without a value when the keyring holds none.
std::optional<std::optional<TSignerKey>> ReadSignerKey(const QString& Fingerprint, TKeyLookup& Lookup) {
  // No keyring holds no key: gpg, given an empty one, says the same.
  if (!UserKeyringExists()) return std::optional<TSignerKey>();
  static std::once_flag GpgmeReady;
  std::call_once(GpgmeReady, [] { gpgme_check_version(nullptr); });
  gpgme_ctx_t Context = nullptr;
  if (gpgme_new(&Context)) return std::nullopt;
  gpgme_set_protocol(Context, GPGME_PROTOCOL_OpenPGP);
  gpgme_engine_info_t Engine = gpgme_ctx_get_engine_info(Context);
  while (Engine && Engine->protocol != GPGME_PROTOCOL_OpenPGP) Engine = Engine->next;
  const QByteArray Found = Engine && Engine->file_name ? QByteArray(Engine->file_name) : QByteArray();
  const QByteArray Program = GpgToStart(Found);
  if (Program != Found)
    gpgme_ctx_set_engine_info(Context, GPGME_PROTOCOL_OpenPGP, Program.constData(),
                              Engine && Engine->home_dir ? Engine->home_dir : nullptr);
  gpgme_set_offline(Context, 1);
  gpgme_set_keylist_mode(Context, GPGME_KEYLIST_MODE_LOCAL);
  // Each operation is started, its gpg followed, and only then waited for:
  // so a Kill from Prepare's side ends a gpg that does not answer, and the
  // wait returns.
  const auto Started = [&](const auto& Start) {
    if (Lookup.IsGivenUp() || !Lookup.Processes.BeginSpawn()) return gpgme_error(GPG_ERR_CANCELED);
    const gpgme_error_t Error = Start();
    Lookup.Processes.EndSpawn();
    return Error;
  };
  std::optional<std::optional<TSignerKey>> Result;
  gpgme_key_t Key = nullptr;
  const QByteArray Pattern = Fingerprint.toLatin1();
  gpgme_error_t Error = Started([&] { return gpgme_op_keylist_start(Context, Pattern.constData(), 0); });
  if (!Error) Error = gpgme_op_keylist_next(Context, &Key);
  if (!Error) {
    // A second key of that fingerprint: left to gpg, as gpgme_get_key would.
    gpgme_key_t Second = nullptr;
    const gpgme_error_t More = gpgme_op_keylist_next(Context, &Second);
    if (Second) gpgme_key_unref(Second);
    if (gpgme_err_code(More) != GPG_ERR_EOF) Error = More ? More : gpgme_error(GPG_ERR_AMBIGUOUS_NAME);
  }
  gpgme_op_keylist_end(Context);
  Lookup.Processes.Finish(GpgExitGrace);
  if (gpgme_err_code(Error) == GPG_ERR_EOF) {
    Result.emplace();
  } else if (!Error && Key && Key->protocol == GPGME_PROTOCOL_OpenPGP && Key->fpr) {
    TSignerKey Signer;
    Signer.Revoked = Key->revoked;
    Signer.Expired = Key->expired;
    Signer.Invalid = Key->invalid || Key->disabled;
    for (gpgme_subkey_t Sub = Key->subkeys; Sub; Sub = Sub->next)
      Signer.Subkeys.push_back({QString::fromLatin1(Sub->fpr ? Sub->fpr : "").toUpper(), bool(Sub->can_sign),
                                bool(Sub->revoked), bool(Sub->expired), bool(Sub->invalid || Sub->disabled),
                                int64_t(Sub->expires)});
    for (gpgme_user_id_t Uid = Key->uids; Uid; Uid = Uid->next) {
      if (Uid == Key->uids) Signer.UserID = QString::fromUtf8(Uid->uid ? Uid->uid : "");
      if (!Uid->revoked && !Uid->invalid &&
          (Uid->validity == GPGME_VALIDITY_FULL || Uid->validity == GPGME_VALIDITY_ULTIMATE))
        Signer.Certified = true;
    }
    gpgme_data_t Exported = nullptr;
    if (!gpgme_data_new(&Exported)) {
      gpgme_error_t Exporting = Started([&] { return gpgme_op_export_start(Context, Key->fpr, 0, Exported); });
      if (!Exporting) {
        gpgme_error_t Operation = 0;
        if (!gpgme_wait(Context, &Operation, 1)) Exporting = Operation ? Operation : gpgme_error(GPG_ERR_GENERAL);
        if (!Exporting) Exporting = Operation;
      }
      Lookup.Processes.Finish(GpgExitGrace);
      if (!Exporting) {
        size_t Length = 0;
        char* Bytes = gpgme_data_release_and_get_mem(Exported, &Length);
        Exported = nullptr;
        Signer.Exported = QByteArray(Bytes, qsizetype(Length));
        gpgme_free(Bytes);
        Result.emplace(std::move(Signer));
      }
      if (Exported) gpgme_data_release(Exported);
    }
  }
  if (Key) gpgme_key_unref(Key);
  gpgme_release(Context);
  return Result;
}

}  // namespace

const char* OpenPgpDigestName(uint8_t HashAlgorithm) {
  const THashName* Hash = HashOf(HashAlgorithm);
  return Hash ? Hash->OpenSsl : nullptr;
}

std::optional<TOpenPgpSignature> ParseOpenPgpSignature(QByteArrayView SignatureFile) {
  std::optional<QByteArray> Binary;
  if (!SignatureFile.isEmpty() && (uint8_t(SignatureFile.front()) & 0x80))
    Binary = SignatureFile.toByteArray();
  else
    Binary = Dearmoured(SignatureFile);
  if (!Binary) return std::nullopt;
  const auto Packets = ReadPackets(*Binary);
  // Exactly one signature, v4, over a binary document: several go to gpg,
  // which weighs them; a text signature is over the file's canonical lines,
  // which the run's digest is not.
  if (!Packets || Packets->size() != 1 || Packets->front().Tag != TagSignature) return std::nullopt;
  std::optional<TOpenPgpSignature> Signature = ParseSignatureBody(Packets->front().Body, 0x00);
  if (!Signature) return std::nullopt;
  // The key is looked up by its fingerprint; a key ID alone is left to gpg.
  if (Signature->IssuerFingerprint.isEmpty()) return std::nullopt;
  if (!Signature->IssuerKeyID.isEmpty() && !Signature->IssuerFingerprint.endsWith(Signature->IssuerKeyID))
    return std::nullopt;
  return Signature;
}

namespace {

// The verdict, as VerifyOpenPgpSignature gives it. Probe: everything but the
// file's digest is tried (a digest of zeros is checked, and its "bad" taken
// for good), so that nullopt comes before the file is read, not after.
std::optional<TSignature> Judge(const TOpenPgpSignature& Signature, const TSignerKey* Key, const EVP_MD_CTX* FileDigest,
                                int64_t Now, bool Probe) {
  TSignature Result;
  Result.Date = QDateTime::fromSecsSinceEpoch(Signature.Created, Qt::UTC);
  if (Signature.Created == 0) Result.Date = QDateTime();
  if (!Key) {
    // gpg names the key the signature names and looks no further.
    Result.State = ssUnknownKey;
    Result.Fingerprint = Signature.IssuerFingerprint;
    return Result;
  }
  if (Key->Invalid || Key->Subkeys.empty()) return std::nullopt;
  const TListedSubkey& Primary = Key->Subkeys.front();
  const TListedSubkey* Listed = nullptr;
  for (const TListedSubkey& Subkey : Key->Subkeys)
    if (Subkey.Fingerprint == Signature.IssuerFingerprint) Listed = &Subkey;
  if (!Listed || !Listed->CanSign || Listed->Invalid) return std::nullopt;
  // The key material is taken only from the packet whose recomputed
  // fingerprint is the one gpg lists, as a primary key or a subkey.
  const auto Packets = ReadPackets(Key->Exported);
  if (!Packets || Packets->empty() || Packets->front().Tag != TagPublicKey) return std::nullopt;
  std::optional<TPublicKey> Signer;
  size_t SignerIndex = 0;
  for (const TPacket& Packet : *Packets) {
    if (Packet.Tag != TagPublicKey && Packet.Tag != TagPublicSubkey) continue;
    std::optional<TPublicKey> Parsed = ParsePublicKey(Packet.Body);
    if (&Packet == &Packets->front() && (!Parsed || Parsed->Fingerprint != Primary.Fingerprint)) return std::nullopt;
    if (Parsed && Parsed->Fingerprint == Signature.IssuerFingerprint) {
      if ((Packet.Tag == TagPublicKey) != (Listed == &Primary) || Signer) return std::nullopt;
      Signer = std::move(Parsed);
      SignerIndex = size_t(&Packet - Packets->data());
    }
  }
  if (!Signer || Signer->Algorithm != Signature.PublicKeyAlgorithm) return std::nullopt;
  if (Listed != &Primary && !HasBackSignature(*Packets, SignerIndex, *Signer)) return std::nullopt;
  // Times gpg objects to, or judges differently: a key newer than its
  // signature or than the clock, a signature from the future or made after
  // its key expired.
  if (Signer->Created > Signature.Created || Signer->Created > Now || Signature.Created > Now + FutureSkew)
    return std::nullopt;
  for (const TListedSubkey* Life : {&Primary, Listed})
    if (Life->Expires != 0 && Signature.Created >= Life->Expires) return std::nullopt;

  const std::optional<QByteArray> Digest =
      Probe ? QByteArray(HashOf(Signature.HashAlgorithm)->Size, '\0') : SignedDigest(Signature, FileDigest);
  if (!Digest) return std::nullopt;
  std::optional<bool> Verifies = false;
  if (Probe || (uint8_t((*Digest)[0]) == Signature.Left16[0] && uint8_t((*Digest)[1]) == Signature.Left16[1]))
    Verifies = PublicKeyVerifies(Signature, *Signer, *Digest);
  if (!Verifies) return std::nullopt;
  if (Probe) Verifies = true;
  Result.UserID = Key->UserID;
  if (!*Verifies) {
    // gpg names the signing key by its key ID only, and no date.
    Result.State = ssBad;
    Result.Date = QDateTime();
    Result.Fingerprint = Signature.IssuerFingerprint.right(16);
    return Result;
  }
  Result.Fingerprint = Primary.Fingerprint;
  const bool Revoked = Key->Revoked || Listed->Revoked;
  const bool KeyExpired = Key->Expired || Listed->Expired || Primary.Expired;
  const bool SignatureExpired = Signature.ExpiresAfter != 0 && Signature.Created + Signature.ExpiresAfter <= Now;
  // Which of several gpg names first is left to gpg.
  if (int(Revoked) + int(KeyExpired) + int(SignatureExpired) > 1) return std::nullopt;
  Result.State = Revoked            ? ssKeyRevoked
                 : KeyExpired       ? ssKeyExpired
                 : SignatureExpired ? ssSignatureExpired
                 : Key->Certified   ? ssValid
                                    : ssNotCertified;
  return Result;
}

}  // namespace

std::optional<TSignature> VerifyOpenPgpSignature(const TOpenPgpSignature& Signature, const TSignerKey* Key,
                                                 const EVP_MD_CTX* FileDigest, int64_t Now) {
  return Judge(Signature, Key, FileDigest, Now, false);
}

TInProcessSignature::TInProcessSignature() = default;

TInProcessSignature::~TInProcessSignature() {
  if (FReader.joinable()) {
    Abandon();
    Finish();
  }
}

void TInProcessSignature::Prepare(QByteArrayView SignatureFile, std::chrono::milliseconds Limit) {
  Start(SignatureFile, Limit);
  Finish();
}

void TInProcessSignature::Start(QByteArrayView SignatureFile, std::chrono::milliseconds Limit) {
  if (FReader.joinable()) Finish();
  FDeadline = std::chrono::steady_clock::now() + Limit;
  FLimit = Limit;
  FSignature = ParseOpenPgpSignature(SignatureFile);
  FKeyRead = false;
  FKey.reset();
  FProblem.clear();
  if (!FSignature) return;
  auto Lookup = std::make_shared<TKeyLookup>();
  {
    const std::lock_guard Lock(FLock);
    if (FAbandoned) return FSignature.reset();
    FLookup = Lookup;
  }
  FReader = std::thread([Lookup, Fingerprint = FSignature->IssuerFingerprint] {
    std::optional<std::optional<TSignerKey>> Key = ReadSignerKey(Fingerprint, *Lookup);
    const std::lock_guard Lock(Lookup->Mutex);
    Lookup->Key = std::move(Key);
    Lookup->Done = true;
    Lookup->Changed.notify_all();
  });
}

const char* TInProcessSignature::WantedDigest() const {
  return FSignature ? OpenPgpDigestName(FSignature->HashAlgorithm) : nullptr;
}

void TInProcessSignature::Finish() {
  if (!FReader.joinable()) return;
  std::shared_ptr<TKeyLookup> Lookup;
  {
    const std::lock_guard Lock(FLock);
    Lookup = FLookup;
  }
  bool GivenUp = false, TimedOut = false;
  {
    std::unique_lock Lock(Lookup->Mutex);
    Lookup->Changed.wait_until(Lock, FDeadline, [&] { return Lookup->Done || Lookup->GivenUp; });
    if (!Lookup->Done) {
      TimedOut = !Lookup->GivenUp;
      GivenUp = Lookup->GivenUp = true;
    }
  }
  // Its gpg ended, the reader returns at once.
  if (GivenUp) Lookup->Processes.Kill();
  FReader.join();
  {
    const std::lock_guard Lock(FLock);
    FLookup.reset();
  }
  if (GivenUp) {
    FSignature.reset();
    if (TimedOut) FProblem = TimeLimitProblem(FLimit);
    return;
  }
  if (!Lookup->Key) return;
  FKeyRead = true;
  FKey = std::move(*Lookup->Key);
  if (!Judge(*FSignature, FKey ? &*FKey : nullptr, nullptr, QDateTime::currentSecsSinceEpoch(), true)) {
    FKeyRead = false;
    FKey.reset();
  }
}

void TInProcessSignature::Abandon() {
  std::shared_ptr<TKeyLookup> Lookup;
  {
    const std::lock_guard Lock(FLock);
    FAbandoned = true;
    Lookup = FLookup;
  }
  if (!Lookup) return;
  {
    const std::lock_guard Lock(Lookup->Mutex);
    Lookup->GivenUp = true;
  }
  Lookup->Changed.notify_all();
  Lookup->Processes.Kill();
}

const char* TInProcessSignature::DigestName() const {
  return FSignature && FKeyRead ? OpenPgpDigestName(FSignature->HashAlgorithm) : nullptr;
}

std::optional<TSignature> TInProcessSignature::Verify(const EVP_MD_CTX* FileDigest, const QString& SignedName,
                                                      const QString& SignatureFile) const {
  if (!DigestName()) return std::nullopt;
  std::optional<TSignature> Result =
      VerifyOpenPgpSignature(*FSignature, FKey ? &*FKey : nullptr, FileDigest, QDateTime::currentSecsSinceEpoch());
  if (Result) {
    Result->SignedName = SignedName;
    Result->SignatureFile = SignatureFile;
  }
  return Result;
}
