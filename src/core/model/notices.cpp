// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/notices.h"

using namespace Qt::StringLiterals;

namespace divoziz::notices {

QString oldDrawsKept()
{
    return u"Alte Daten behalten"_s;
}

QString proxyPortOutOfRange(const QString& text)
{
    return u"Proxy-Port '%1' liegt nicht zwischen 1 und 65535"_s.arg(text);
}

QString incompleteRecordIgnored(qint64 bytes)
{
    return u"ZahlenGor.dat: unvollständiger letzter Datensatz (%1 Bytes) ignoriert"_s.arg(bytes);
}

QString readError()
{
    return u"Fehler"_s;
}

QString dateOutsideRange()
{
    return u"Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen"_s;
}

QString weightListLineNotANumber(const QString& path, int line, const QString& text)
{
    return u"Die Werteliste \"%1\" wurde nicht geladen: Zeile %2 (\"%3\") ist keine ganze Zahl"_s
        .arg(path)
        .arg(line)
        .arg(text);
}

QString poolTooLarge(qint64 positions, qint64 limit)
{
    return u"Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich"_s.arg(positions).arg(
        limit);
}

} // namespace divoziz::notices
