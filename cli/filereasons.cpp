/*
 * Turns failures into the text coreutils would print. ReadFailureReason asks the system again with
 * stat and open, and falls back to the run's own reason with its translated file-name prefix cut
 * off. QuotedName quotes a name as a shell would need it, and ErrorText takes the text out of a
 * stored exception.
 */
#include "filereasons.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

QString SystemText(int Error) { return QString::fromLocal8Bit(std::strerror(Error)); }

// The run names the file in its own words, in the user's language: the text
// between the name and the reason is found from the same translated format.
QString WithoutFileName(const QString& Reason) {
  // With the English format, Before is `Cannot open file "` and Between is `". `. For the reason
  // `Cannot open file "a". Bad`, only `Bad` is returned. lastIndexOf is used so that a name which
  // itself holds `". ` is not cut short.
  const QString Format = QCoreApplication::translate("RunErrors", "Cannot open file \"%1\". %2");
  const qsizetype Name = Format.indexOf(QLatin1String("%1")), Rest = Format.indexOf(QLatin1String("%2"));
  // The reason is kept whole when the translation has no %1, has no %2 after it with text between
  // the two, or does not end in %2.
  if (Name < 0 || Rest <= Name + 2 || !Format.endsWith(QLatin1String("%2"))) return Reason;
  const QString Before = Format.left(Name), Between = Format.mid(Name + 2, Rest - Name - 2);
  const qsizetype End = Reason.startsWith(Before) ? Reason.lastIndexOf(Between) : -1;
  return End < 0 ? Reason : Reason.mid(End + Between.size());
}

}  // namespace

QString ReadFailureReason(const QString& FileName, const QString& Fallback) {
  const QByteArray Name = QFile::encodeName(FileName);
  struct stat Status;
  // A name that is gone gives errno, for example ENOENT, in the system's words.
  if (::stat(Name.constData(), &Status) != 0) return SystemText(errno);
  if (S_ISDIR(Status.st_mode)) return SystemText(EISDIR);
  // O_NONBLOCK keeps a FIFO with no writer from blocking this check.
  const int Handle = ::open(Name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (Handle < 0) return SystemText(errno);
  ::close(Handle);
  // Opening works now, so the system has no reason to give, and the run's own reason is used
  // instead.
  return WithoutFileName(Fallback);
}

QString QuotedName(const QString& Name) {
  static const QString Plain =
      QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./,+:@%=-^");
  bool Quote = Name.isEmpty(), Control = false, Apostrophe = false, DoubleQuoteSpecial = false;
  for (qsizetype I = 0; I < Name.size(); ++I) {
    const QChar C = Name[I];
    // Non-ASCII letters and the plain set pass as they are, and so do ~ and # anywhere but first.
    // An empty name is always quoted.
    if (C.unicode() >= 0x80 || Plain.contains(C) || (I > 0 && (C == u'~' || C == u'#'))) continue;
    Quote = true;
    Control |= C.unicode() < 0x20 || C.unicode() == 0x7F;
    Apostrophe |= C == u'\'';
    DoubleQuoteSpecial |= C == u'$' || C == u'`' || C == u'\\' || C == u'"' || C == u'!';
  }
  if (!Quote) return Name;
  // A name such as it's, whose only special character is the apostrophe, is put in double quotes.
  if (Apostrophe && !Control && !DoubleQuoteSpecial) return u'"' + Name + u'"';
  QString Quoted = QStringLiteral("'");
  for (const QChar C : Name) {
    if (C == u'\'') {
      Quoted += QLatin1String("'\\''");
    } else if (C.unicode() < 0x20 || C.unicode() == 0x7F) {
      const QString Escape = C == u'\n'   ? QStringLiteral("n")
                             : C == u'\t' ? QStringLiteral("t")
                             : C == u'\r' ? QStringLiteral("r")
                                          : QString::number(C.unicode(), 8).rightJustified(3, u'0');
      // A control character closes the quote and reopens it: "a", line feed, "b" becomes
      // 'a'$'\n''b', and 0x01 becomes $'\001'.
      Quoted += QStringLiteral("'$'\\%1''").arg(Escape);
    } else {
      Quoted += C;
    }
  }
  return Quoted + u'\'';
}

QString ErrorText(const std::exception_ptr& Error) {
  try {
    std::rethrow_exception(Error);
  } catch (const std::exception& Raised) {
    return QString::fromUtf8(Raised.what());
  } catch (...) {
  }
  // Reached for anything that is not a std::exception.
  return QCoreApplication::translate("RunErrors", "unknown error");
}
