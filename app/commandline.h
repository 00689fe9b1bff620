#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// The program's command line. Arguments that do not begin with "-" are the
// names; "--" ends the options, so the arguments after it are names whatever
// they begin with. "--check FILE" (or "-c FILE", "--check=FILE") names a
// checksum file to check. Other arguments that begin with "-" are skipped,
// except the two below. Arguments[0] is the program and is not looked at.

enum TProgramAction { paRun, paHelp, paVersion };

// What the arguments ask for: the first of -h/--help and -v/--version before
// "--" wins; without either, the window runs.
TProgramAction RequestedAction(const QByteArrayList& Arguments);

// Which window the arguments open: the list window for "--check FILE" (or
// "-c FILE"), for two or more names, and for one name that is a folder;
// otherwise the checksum window with the first name. Never raises: the
// window says what is wrong with its arguments.
enum TWindowKind { wkChecksum, wkList };
TWindowKind RequestedWindow(const QByteArrayList& Arguments);

// What the list window opens with: the checksum file to check, or else the
// names to hash, files and folders as given. Raises an error for a name that
// is not valid UTF-8, for "--check" without a file or with other names.
struct TListRequest {
  QString ChecksumFile;
  QStringList Names;
};
TListRequest ListRequest(const QByteArrayList& Arguments);

// The checksum window's file: the first name on the command line; empty for none. Raises an error when
// its name is not valid UTF-8: such a name cannot be shown, edited or stored
// as it is, and the name that runs must be the text the user sees.
QString FileNameArgument(const QByteArrayList& Arguments);

// The text of --help.
QString HelpText();
// The text of --version: Title and the version of ExeFile's record,
// "Ombrisk 1.0.0 (build 3)"; Title alone when the file has no record.
QString VersionText(const QString& Title, const QString& ExeFile);

QByteArrayList ArgumentList(int Argc, char** Argv);
