#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

// The language the user's desktop asks for, as gettext reads it from the
// environment, and the translations installed for it.

// The variables that name it, as the environment gives them.
struct TLocaleEnvironment {
  QString Language;    // LANGUAGE: a colon list, most wanted first
  QString LcAll;       // LC_ALL
  QString LcMessages;  // LC_MESSAGES
  QString Lang;        // LANG
  static TLocaleEnvironment FromProcess();
};

// The names a translation may have for each language asked for, most wanted
// first: "pt_BR.UTF-8" gives "pt_BR", "pt"; "zh_SG" and "zh_Hans" give
// "zh_CN" too (the same simplified script). LANGUAGE counts only when the
// locale itself is not C or POSIX, as with gettext.
QStringList WantedLanguages(const TLocaleEnvironment& Environment);

// The first wanted language that Have accepts; empty when English comes
// first (it is the source) or none is had.
QString ChooseLanguage(const QStringList& Wanted, const std::function<bool(const QString&)>& Have);

// Installs the program's translation (":/i18n/ombrisk_<lang>.qm") and Qt's own
// (qtbase_<lang>.qm) for the user's language on the application object, before
// any text is made. A language without translations, or one not had, leaves
// English, without a message. Returns the language's direction, which a
// window-showing program applies (QGuiApplication::setLayoutDirection).
Qt::LayoutDirection InstallTranslations();
