#pragma once

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class TLinkLabel;

// The program's About box: its name and version, what it does, its licence,
// the libraries it runs with and their versions, and the maker's link. Not
// modal: a window's job and its close go on while it is up.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // Version as "1.0.0 (build 3)", or empty; Libraries as "Qt 6.4.2",
  // "OpenSSL 3.0.15", ...; LinkAddress is what the link opens.
  TAboutBox(const QString& Program, const QString& Version, const QStringList& Libraries, const QString& LinkAddress,
            QWidget* Parent);

  // The program's licence as the package's copyright file states it.
  static QString LicenceText();

  QLabel* NameLabel;
  QLabel* SummaryLabel;
  QLabel* LicenceLabel;
  QLabel* LibrariesLabel;
  TLinkLabel* LinkLabel;
  QDialogButtonBox* Buttons;
};
