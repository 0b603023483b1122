// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/tipprintout.h"

#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/shellopen.h"
#include "core/model/tipsheet.h"
#include "core/model/uiport.h"
#include "core/platform/integertext.h"
#include "core/platform/textfiles.h"
#include "core/sheet/playedsheets.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// "%2d": right-aligned in two places.
QString twoPlaces(const QString& text)
{
    return QString::number(toInteger(text)).rightJustified(2, u' ');
}

} // namespace

QStringList tipPrintoutLines(const FormModel& model)
{
    QStringList lines;
    lines.append(model.message(32) +
                 model.locale().toString(model.Datum1.addDays(7), QLocale::ShortFormat));
    lines.append(QString(46, u'~'));
    lines.append(QString());
    const TipSheet& sheet = model.sheet();
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        if (sheet.field(row, 1).isEmpty())
            continue;
        QStringList numbers;
        for (int column = 1; column <= 5; ++column)
            numbers.append(twoPlaces(sheet.field(row, column)));
        lines.append(QString::number(row).rightJustified(2, u' ') + u". "_s + model.message(28) +
                     u": "_s + numbers.join(u"   "_s) + u"   "_s + model.message(33) + u": "_s +
                     twoPlaces(sheet.field(row, TipSheet::kKeyColumn)));
    }
    return lines;
}

QString tipPrintoutPath(const FormModel& model)
{
    return model.Home + u"Tipp.txt"_s;
}

void printTips(FormModel& model)
{
    const QStringList lines = tipPrintoutLines(model);
    const QString path = tipPrintoutPath(model);
    writeFileAtomically(path, crlfText(lines));
    openWrittenFile(model.ui(), path);
    recordPlayedSheetAlongside(model, PlayedVia::Printout);
}

} // namespace divoziz
