#pragma once

#include <openssl/evp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <random>

#include "application.h"
#include "numbertext.h"

// Repeatable pseudo-random contents.
inline QByteArray RandomBytes(qsizetype Size, unsigned Seed) {
  std::mt19937 Generator(Seed);
  QByteArray Data(Size, Qt::Uninitialized);
  for (auto& Byte : Data) Byte = static_cast<char>(Generator());
  return Data;
}

// An independent reference: OpenSSL's one-shot digest as upper-case hex.
inline QString OpenSSLDigestHex(const char* Name, const QByteArray& Data) {
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int Size = 0;
  EVP_Digest(Data.constData(), Data.size(), Digest, &Size, EVP_get_digestbyname(Name), nullptr);
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(Digest), Size).toHex().toUpper());
}

inline QStringList ComboItems(const QComboBox* Box) {
  QStringList Items;
  for (int I = 0; I < Box->count(); ++I) Items << Box->itemText(I);
  return Items;
}

// Once the next modal message box is up, lets Choose inspect it and press the
// button it returns (nullptr: Choose has dealt with the box itself).
inline void AnswerNextMessageBox(std::function<QAbstractButton*(QMessageBox*)> Choose) {
  QTimer::singleShot(0, [Choose] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!Box) {
      AnswerNextMessageBox(Choose);  // not up yet
      return;
    }
    if (QAbstractButton* Button = Choose(Box)) Button->click();
  });
}

inline void AnswerNextMessageBox(const QString& ButtonText, QString* SeenText = nullptr) {
  AnswerNextMessageBox([ButtonText, SeenText](QMessageBox* Box) -> QAbstractButton* {
    if (SeenText) *SeenText = Box->text();
    for (QAbstractButton* Button : Box->buttons())
      if (Button->text() == ButtonText) return Button;
    return nullptr;
  });
}

// What every window test starts from: an empty settings store of its own,
// the default separators, and the error box replaced by a list of messages.
class TWindowTestEnvironment {
 public:
  QStringList Errors;

  void Begin() {
    FConfig = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", FConfig->path().toUtf8());
    SetFormatSettings(TFormatSettings{});
    Errors.clear();
    Application()->OnException = [this](const QString& Message) { Errors << Message; };
  }
  void End() { Application()->OnException = nullptr; }

 private:
  std::unique_ptr<QTemporaryDir> FConfig;
};
