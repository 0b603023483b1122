// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/tipprintout.h"

#include "core/model/messagetable.h"
#include "core/model/tipsheet.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// "%2d": right-aligned in two places.
QString twoPlaces(const QString& text)
{
    // The field is converted to an integer and printed again, then padded on the left with a space
    // to two characters, so 7 prints as " 7".
    return QString::number(toInteger(text)).rightJustified(2, u' ');
}

} // namespace

QStringList tipPrintoutLines(const TipSheet& sheet,
                             QDate shownDate,
                             const MessageTable& messages,
                             const QLocale& locale)
{
    QStringList lines;
    lines.append(messages.text(MessageId::PrintoutTitle) +
                 locale.toString(shownDate.addDays(7), QLocale::ShortFormat));
    // A rule of 46 tildes under the title.
    lines.append(QString(46, u'~'));
    lines.append(QString());
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        // Rows with an empty first number are skipped, but the others keep their sheet row number,
        // so gaps in the numbering stay visible.
        if (sheet.field(row, 1).isEmpty())
            continue;
        QStringList numbers;
        for (int column = 1; column <= 5; ++column)
            numbers.append(twoPlaces(sheet.field(row, column)));
        // Each line reads as: row number padded to two, ". ", the tip label, the five numbers
        // three spaces apart, then the stars label and the padded key.
        lines.append(QString::number(row).rightJustified(2, u' ') + u". "_s +
                     messages.text(MessageId::Tip) + u": "_s + numbers.join(u"   "_s) + u"   "_s +
                     messages.text(MessageId::Stars) + u": "_s +
                     twoPlaces(sheet.field(row, TipSheet::kKeyColumn)));
    }
    return lines;
}

QString tipPrintoutPath(const QString& home)
{
    return home + u"Tipp.txt"_s;
}

} // namespace divoziz
