// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace divoziz {

class FormModel;

// The lines of the printout: title with the shown draw's date plus 7 days, the rule, an empty
// line, then one line per row whose first number is filled. Throws CommandError naming the text
// when such a row holds a field that is not a number.
QStringList tipPrintoutLines(const FormModel& model);
// "Tipp.txt" in the program folder.
QString tipPrintoutPath(const FormModel& model);
// "Tipp ausdrucken": writes the printout, opens it with the desktop's program for text files
// and records the sheet as played. Nothing is written or opened when a row cannot be converted.
void printTips(FormModel& model);

} // namespace divoziz
