// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace divoziz {

class MessageTable;
class TipSheet;

// The lines of the printout: title with `shownDate` (the shown draw's date) plus 7 days in the
// locale's short format, the rule, an empty line, then one line per row whose first number is
// filled. Throws CommandError naming the text when such a row holds a field that is not a
// number.
QStringList tipPrintoutLines(const TipSheet& sheet,
                             QDate shownDate,
                             const MessageTable& messages,
                             const QLocale& locale);
// "Tipp.txt" in the program folder `home`.
QString tipPrintoutPath(const QString& home);

} // namespace divoziz
