// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices.h"

using namespace Qt::StringLiterals;

namespace divoziz::notices {

// The wording is in German, like the program's source language, and takes no arguments.
QString downloadUnavailable()
{
    return u"Laden aus dem Internet ist nicht verfügbar"_s;
}

// The byte count fills the %1 placeholder as a plain decimal number.
QString incompleteRecordIgnored(qint64 bytes)
{
    return u"ZahlenGor.dat: unvollständiger letzter Datensatz (%1 Bytes) ignoriert"_s.arg(bytes);
}

QString dateBeforeMinimum()
{
    return u"Datum vor dem 06.02.2005 wird nicht angenommen"_s;
}

// The text is quoted as given, so an empty text shows as two quotation marks.
QString notAWholeNumber(const QString& text)
{
    return u"\"%1\" ist keine gültige ganze Zahl"_s.arg(text);
}

QString cannotWriteFile(const QString& path, const QString& reason)
{
    // The two-string arg fills %1 with the path and %2 with the reason in one pass, so a % sign
    // inside the path is not taken for a placeholder.
    return u"\"%1\" kann nicht geschrieben werden: %2"_s.arg(path, reason);
}

} // namespace divoziz::notices
