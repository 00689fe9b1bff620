#pragma once

// A keyring made by gpg itself for the tests of signatures, in a temporary
// GNUPGHOME that the object sets for its process (GPGME reads it once, so a
// test process makes one keyring, before its first check). Qt Core only.
//
// The user's keyring (Home) holds:
//   "Test Publisher <pub@example.org>"           ultimately trusted, made two years ago, never expires
//   "Other Publisher 100% Zürich <other@example.org>"  imported, not certified
//   "Certified Publisher <cert@example.org>"     imported, certified by the user (a local signature)
//   "Revoked Publisher <revoked@example.org>"    imported with its revocation
//   "Old Publisher <old@example.org>"            imported, made three years ago, expired two years ago
// A second keyring (the publishers' side) holds all of them but the first,
// and "Unknown Publisher <unknown@example.org>", which the user's never sees.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <map>

class TTestKeyring {
 public:
  static inline const QString Publisher = QStringLiteral("Test Publisher <pub@example.org>");
  // Not ASCII, and with a "%": gpg escapes what its status lines cannot carry.
  static inline const QString Other = QStringLiteral("Other Publisher 100% Zürich <other@example.org>");
  static inline const QString Certified = QStringLiteral("Certified Publisher <cert@example.org>");
  static inline const QString Revoked = QStringLiteral("Revoked Publisher <revoked@example.org>");
  static inline const QString Old = QStringLiteral("Old Publisher <old@example.org>");
  static inline const QString Unknown = QStringLiteral("Unknown Publisher <unknown@example.org>");
  // gpg's clock set Days back, for what happened in the past.
  static QStringList DaysAgo(int Days) {
    return {QStringLiteral("--faked-system-time"),
            QDateTime::currentDateTimeUtc().addDays(-Days).toString(QStringLiteral("yyyyMMddTHHmmss"))};
  }

  enum TForm { kfArmoured, kfBinary, kfClear };

  TTestKeyring() {
    if (!FUser.isValid() || !FPublishers.isValid()) qFatal("cannot make the keyrings' folders");
    for (const QTemporaryDir* Folder : {&FUser, &FPublishers})
      QFile::setPermissions(Folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("GNUPGHOME", QFile::encodeName(FUser.path()));
    MakeKey(FUser.path(), Publisher, QStringLiteral("never"), DaysAgo(730));
    for (const QString& UserID : {Other, Certified, Revoked, Unknown})
      MakeKey(FPublishers.path(), UserID, QStringLiteral("never"));
    MakeKey(FPublishers.path(), Old, QStringLiteral("1y"), DaysAgo(1095));
    for (const QString& UserID : {Other, Certified, Revoked, Old})
      Gpg(FUser.path(), {QStringLiteral("--import")},
          Gpg(FPublishers.path(), {QStringLiteral("--export"), Fingerprint(UserID)}));
    Gpg(FUser.path(), {QStringLiteral("--yes"), QStringLiteral("--quick-lsign-key"), Fingerprint(Certified)});
    // The revocation certificate gpg made with the key, its guard line taken off.
    QFile Certificate(FPublishers.filePath(QStringLiteral("openpgp-revocs.d/%1.rev").arg(Fingerprint(Revoked))));
    if (!Certificate.open(QIODevice::ReadOnly)) qFatal("no revocation certificate");
    Gpg(FUser.path(), {QStringLiteral("--import")}, Certificate.readAll().replace("\n:-----BEGIN", "\n-----BEGIN"));
  }
  ~TTestKeyring() {
    // No agent outlives the test.
    for (const QTemporaryDir* Folder : {&FUser, &FPublishers})
      QProcess::execute(QStringLiteral("gpgconf"),
                        {QStringLiteral("--homedir"), Folder->path(), QStringLiteral("--kill"), QStringLiteral("all")});
  }
  TTestKeyring(const TTestKeyring&) = delete;
  TTestKeyring& operator=(const TTestKeyring&) = delete;

  QString Home() const { return FUser.path(); }

  // A message signed by UserID that holds Size zero bytes, which bzip2 packs
  // into a few hundred: gpg works long to unpack it (a compression bomb).
  QByteArray CompressionBomb(const QString& UserID, qint64 Size) const {
    QTemporaryDir Folder;
    QFile Zeros(Folder.filePath(QStringLiteral("zeros")));
    if (!Zeros.open(QIODevice::WriteOnly) || !Zeros.resize(Size)) qFatal("cannot make the zeros");
    Zeros.close();
    return Gpg(UserID == Publisher ? FUser.path() : FPublishers.path(),
               {QStringLiteral("--local-user"), Fingerprint(UserID), QStringLiteral("--compress-algo"),
                QStringLiteral("bzip2"), QStringLiteral("-z"), QStringLiteral("9"), QStringLiteral("--sign"),
                QStringLiteral("--output"), QStringLiteral("-"), Zeros.fileName()});
  }

  // The gpg processes that check signatures with this keyring as their home
  // (through GNUPGHOME, as GPGME starts them), by pid; not those GPGME asks
  // for their version.
  QList<int> RunningGpgs() const {
    QList<int> Found;
    const QByteArray Home = "GNUPGHOME=" + QFile::encodeName(FUser.path());
    for (const QString& Entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
      bool IsPid = false;
      const int Pid = Entry.toInt(&IsPid);
      if (!IsPid) continue;
      QFile Name(QStringLiteral("/proc/%1/comm").arg(Pid)), Environment(QStringLiteral("/proc/%1/environ").arg(Pid));
      QFile Arguments(QStringLiteral("/proc/%1/cmdline").arg(Pid));
      if (!Name.open(QIODevice::ReadOnly) || Name.readAll().trimmed() != "gpg") continue;
      if (!Arguments.open(QIODevice::ReadOnly) || !Arguments.readAll().split('\0').contains("--verify")) continue;
      if (Environment.open(QIODevice::ReadOnly) && Environment.readAll().split('\0').contains(Home)) Found << Pid;
    }
    return Found;
  }
  QString Fingerprint(const QString& UserID) const { return FFingerprints.at(UserID); }

  // A signature by UserID over Data; ExtraArguments for gpg's clock and the
  // signature's life ("--faked-system-time", "--default-sig-expire").
  QByteArray Sign(const QString& UserID, const QByteArray& Data, TForm Form,
                  const QStringList& ExtraArguments = {}) const {
    QStringList Arguments = ExtraArguments;
    Arguments << QStringLiteral("--local-user") << Fingerprint(UserID);
    if (Form == kfArmoured) Arguments << QStringLiteral("--armor");
    Arguments << (Form == kfClear ? QStringLiteral("--clearsign") : QStringLiteral("--detach-sign"));
    return Gpg(UserID == Publisher ? FUser.path() : FPublishers.path(), Arguments, Data);
  }

 private:
  void MakeKey(const QString& Home, const QString& UserID, const QString& Expiry, const QStringList& When = {}) {
    QStringList Arguments = When;
    Arguments << QStringLiteral("--passphrase") << QString() << QStringLiteral("--quick-gen-key") << UserID
              << QStringLiteral("ed25519") << QStringLiteral("sign") << Expiry;
    Gpg(Home, Arguments);
    const QByteArray Listing = Gpg(Home, {QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), UserID});
    for (const QByteArray& Line : Listing.split('\n'))
      if (Line.startsWith("fpr:")) {
        FFingerprints[UserID] = QString::fromLatin1(Line.split(':').value(9));
        return;
      }
    qFatal("no fingerprint for %s", qPrintable(UserID));
  }

  // gpg's output; a failure makes every later check meaningless.
  static QByteArray Gpg(const QString& Home, QStringList Arguments, const QByteArray& Input = {}) {
    Arguments.prepend(Home);
    Arguments.prepend(QStringLiteral("--homedir"));
    Arguments.prepend(QStringLiteral("--batch"));
    QProcess Process;
    Process.start(QStringLiteral("gpg"), Arguments);
    Process.write(Input);
    Process.closeWriteChannel();
    if (!Process.waitForFinished(60000) || Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
      qFatal("gpg %s failed: %s", qPrintable(Arguments.join(' ')), Process.readAllStandardError().constData());
    return Process.readAllStandardOutput();
  }

  QTemporaryDir FUser;
  QTemporaryDir FPublishers;
  std::map<QString, QString> FFingerprints;
};
