#pragma once

// Fixtures every layer's tests share: files, the settings folder, test data
// and independent references. Qt Core only.

#include <linux/capability.h>
#include <openssl/evp.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <random>

// Repeatable pseudo-random contents.
inline QByteArray RandomBytes(qsizetype Size, unsigned Seed) {
  std::mt19937 Generator(Seed);
  QByteArray Data(Size, Qt::Uninitialized);
  for (char& Item : Data) Item = static_cast<char>(Generator());
  return Data;
}

// An independent reference: OpenSSL's one-shot digest as upper-case hex.
inline QString OpenSSLDigestHex(const char* Name, const QByteArray& Data) {
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int Size = 0;
  EVP_Digest(Data.constData(), Data.size(), Digest, &Size, EVP_get_digestbyname(Name), nullptr);
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(Digest), Size).toHex().toUpper());
}

// Writes Data to FileName, making its folder. A fixture that cannot be
// written makes every later check meaningless, so that ends the test run.
inline void WriteFileBytes(const QString& FileName, const QByteArray& Data) {
  QDir().mkpath(QFileInfo(FileName).absolutePath());
  QFile File(FileName);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Data) != Data.size())
    qFatal("cannot write the fixture %s", qPrintable(FileName));
}

// The whole file; empty when it cannot be read.
inline QByteArray ReadFileBytes(const QString& FileName) {
  QFile File(FileName);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// A file of the tests' data folder (DULO_TEST_DATA, set for every test).
inline QString TestDataPath(const QString& RelativeName) {
  return QFile::decodeName(qgetenv("DULO_TEST_DATA")) + QLatin1Char('/') + RelativeName;
}

// The bytes of a data file; a missing one ends the test run.
inline QByteArray ReadTestData(const QString& RelativeName) {
  QFile File(TestDataPath(RelativeName));
  if (!File.open(QIODevice::ReadOnly)) qFatal("missing test data %s", qPrintable(File.fileName()));
  return File.readAll();
}

// A temporary folder for the files a test runs on; removed with the object.
class TTestFiles {
 public:
  TTestFiles() {
    if (!FFolder.isValid()) qFatal("cannot make a temporary folder");
  }
  QString Path(const QString& Name) const { return FFolder.filePath(Name); }
  QString Folder() const { return FFolder.path(); }
  // Writes Name with Data and returns its full path.
  QString Write(const QString& Name, const QByteArray& Data) const {
    WriteFileBytes(Path(Name), Data);
    return Path(Name);
  }

 private:
  QTemporaryDir FFolder;
};

// Points the settings store at a settings folder of its own
// (<temporary>/<ConfigName>) for as long as the object lives.
class TSettingsFolder {
 public:
  explicit TSettingsFolder(const QString& ConfigName = QStringLiteral("config"))
      : FConfigName(ConfigName),
        FOld(qgetenv("XDG_CONFIG_HOME")),
        FHadOld(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    if (!FHome.isValid()) qFatal("cannot make a temporary folder");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigFolder()));
  }
  ~TSettingsFolder() { FHadOld ? qputenv("XDG_CONFIG_HOME", FOld) : qunsetenv("XDG_CONFIG_HOME"); }
  TSettingsFolder(const TSettingsFolder&) = delete;
  TSettingsFolder& operator=(const TSettingsFolder&) = delete;

  QString Home() const { return FHome.path(); }
  QString ConfigFolder() const { return FHome.path() + u'/' + FConfigName; }
  QString StoreFolder() const { return ConfigFolder() + QStringLiteral("/Quenlar"); }
  QString StoreFile() const { return StoreFolder() + QStringLiteral("/settings.reg"); }

 private:
  QTemporaryDir FHome;
  QString FConfigName;
  QByteArray FOld;
  bool FHadOld;
};

// A full disk made real for as long as it lives: no file of this process
// grows beyond Bytes (the limit binds root too), and a write past it fails
// with EFBIG instead of raising SIGXFSZ.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t Bytes) : FOldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    FActive = getrlimit(RLIMIT_FSIZE, &FOld) == 0;
    rlimit Small = FOld;
    Small.rlim_cur = Bytes;
    FActive = FActive && setrlimit(RLIMIT_FSIZE, &Small) == 0;
  }
  ~TFileSizeLimit() {
    if (FActive) setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
  bool Active() const { return FActive; }

 private:
  void (*FOldHandler)(int);
  rlimit FOld{};
  bool FActive = false;
};

// Permissions made real for root too, for as long as it lives: the calling
// thread, and the threads it starts meanwhile, lose the capabilities that
// let root read and search any folder. Without root nothing changes.
class TPermissionsBindRoot {
 public:
  TPermissionsBindRoot() {
    if (::geteuid() != 0 || syscall(SYS_capget, &FHeader, FOld) != 0) return;
    __user_cap_data_struct Reduced[2] = {FOld[0], FOld[1]};
    Reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    FActive = syscall(SYS_capset, &FHeader, Reduced) == 0;
  }
  ~TPermissionsBindRoot() {
    if (FActive) syscall(SYS_capset, &FHeader, FOld);
  }
  TPermissionsBindRoot(const TPermissionsBindRoot&) = delete;
  TPermissionsBindRoot& operator=(const TPermissionsBindRoot&) = delete;
  // Whether permissions bind now: not root, or root without those capabilities.
  bool Binding() const { return ::geteuid() != 0 || FActive; }

 private:
  __user_cap_header_struct FHeader{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct FOld[2]{};
  bool FActive = false;
};
