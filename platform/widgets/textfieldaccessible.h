#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// A text field (QLineEdit) of a form as assistive technology sees it: Qt's
// own, but with the text's attribute run covering the whole text. Qt's
// reports an empty run at every offset, and Orca, which splits a line by such
// runs before it speaks it, then drops the line's last character: the last
// digit of every checksum. For Qt's factory list (QAccessible::installFactory).
QAccessibleInterface* TextFieldAccessibleFactory(const QString& ClassName, QObject* Object);
