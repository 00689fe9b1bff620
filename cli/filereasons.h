#pragma once

#include <QString>
#include <exception>

// Why a file could not be read, in the system's words as coreutils gives
// them ("No such file or directory", "Is a directory", "Permission
// denied"); Fallback (a run's own reason, its "Cannot open file" wrapping
// taken off) when opening it works now.
QString ReadFailureReason(const QString& FileName, const QString& Fallback);

// Name as coreutils quotes a name in its messages: as it is when it holds
// nothing a shell would read otherwise, else in single quotes ('a b',
// 'it'\''s', a line feed as $'\n').
QString QuotedName(const QString& Name);

// The text of an error a run ended with.
QString ErrorText(const std::exception_ptr& Error);
