#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// The program's command line. Arguments that do not begin with "-" are the
// names; "--" ends the options, so the arguments after it are names whatever
// they begin with. "--check FILE" (or "-c FILE", "--check=FILE") names a
// checksum file to check; "--start" starts the run on the file named at once.
// A lone "-" is skipped. Arguments[0] is the program and is not looked at.

enum TProgramAction { paRun, paHelp, paVersion, paUnknownOption };

// What the arguments ask for, taken in their order before "--": the first of
// -h/--help, -v/--version and an option that neither the program nor Qt
// knows wins (that option in UnknownOption); without any, the window runs.
// Decided before Qt sees the arguments, so Qt's own options (and the value
// each takes) are known here by name.
TProgramAction RequestedAction(const QByteArrayList& Arguments, QByteArray* UnknownOption = nullptr);

// What standard error says of an unknown option, as GNU tools say it: two lines.
QString UnknownOptionText(const QByteArray& Option);

// "--start" before "--": the file manager's action, which wants the run at once.
bool StartRequested(const QByteArrayList& Arguments);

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
