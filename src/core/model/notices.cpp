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

QString incompleteRecordIgnored()
{
    return u"Datensatzrest ignoriert"_s;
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

QString fileNotOpened(const QString& path)
{
    return u"Die Datei \"%1\" wurde geschrieben, aber kein Programm zum Öffnen gefunden."_s.arg(
        path);
}

QString addressNotOpened(const QString& address)
{
    return u"Die Adresse \"%1\" konnte nicht geöffnet werden: kein Browser gefunden."_s.arg(
        address);
}

QString perUserFolderNotCreated(const QString& folder, const QString& fallback)
{
    return u"Der Datenordner \"%1\" lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien "
           u"in \"%2\"."_s.arg(folder, fallback);
}

QString sharedDataMissing(const QString& folder)
{
    return u"Die mitgelieferten Dateien fehlen (\"%1\"): DiVoziz startet ohne Sprachdateien, "
           u"Gewinnton und Beispielskript."_s.arg(folder);
}

QString fileNotSeeded(const QString& from, const QString& to)
{
    return u"\"%1\" ließ sich nicht nach \"%2\" kopieren."_s.arg(from, to);
}

} // namespace divoziz::notices
