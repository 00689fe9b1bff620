#pragma once

#include <QString>
#include <stdexcept>

// Errors that platform services raise. The message is UTF-8 and is what the
// user sees, so it must name what went wrong.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const QString& Message) : std::runtime_error(Message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};
