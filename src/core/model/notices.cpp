// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/notices.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace divoziz::notices {

QString oldDrawsKept()
{
    return u"Alte Daten behalten"_s;
}

// The texts below are our own: German sources for Qt's translation system.
namespace {

QString number(qint64 value)
{
    return QLocale().toString(value);
}

} // namespace

QString rebuildInterrupted()
{
    return QCoreApplication::translate("Notices",
                                       "Neuaufbau unterbrochen: alte Daten wiederhergestellt");
}

QString rebuildRunningElsewhere(const QString& path)
{
    return QCoreApplication::translate(
               "Notices",
               "Ein anderes Programm legt \"%1\" gerade neu an; bitte warten, bis es "
               "fertig ist.")
        .arg(path);
}

QString serviceUnreachable(const QString& host)
{
    return QCoreApplication::translate("Notices", "Dienst nicht erreichbar: %1").arg(host);
}

QString serviceUnreachableMessage(const QString& host, const QString& error)
{
    return QCoreApplication::translate(
               "Notices",
               "Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht "
               "weiter aktualisiert.")
        .arg(host, error);
}

QString healthNotes(const QStringList& notes)
{
    return notes.join(u"; "_s);
}

QString importDrawsCaption()
{
    return QCoreApplication::translate("Notices", "Ziehungen importieren…");
}

QString importDrawsFilter()
{
    return QCoreApplication::translate("Notices", "Ziehungsdaten|*.csv;*.txt|Alle Dateien|*");
}

QString importDone(const QString& path, int added, int replaced, int unchanged, int refused)
{
    return QCoreApplication::translate(
               "Notices",
               "Aus \"%1\" übernommen: %2 neue Ziehungen, %3 ersetzt, %4 unverändert; "
               "%5 Zeilen abgelehnt.")
        .arg(path, number(added), number(replaced), number(unchanged), number(refused));
}

QString importFirstRefused(const QString& problem)
{
    return QCoreApplication::translate("Notices", "Erste abgelehnte Zeile: %1").arg(problem);
}

QString importNotReadable(const QString& path, const QString& reason)
{
    return QCoreApplication::translate(
               "Notices", "Die Datei \"%1\" lässt sich nicht lesen: %2. Nichts wurde importiert.")
        .arg(path, reason);
}

QString importEmpty(const QString& path)
{
    return QCoreApplication::translate("Notices",
                                       "Die Datei \"%1\" ist leer. Nichts wurde importiert.")
        .arg(path);
}

QString importNotText(const QString& path)
{
    return QCoreApplication::translate(
               "Notices", "Die Datei \"%1\" ist keine Textdatei. Nichts wurde importiert.")
        .arg(path);
}

QString importTooLarge(const QString& path, qint64 bytes, qint64 limit)
{
    return QCoreApplication::translate(
               "Notices",
               "Die Datei \"%1\" ist %2 Bytes groß, höchstens %3 sind möglich. Nichts "
               "wurde importiert.")
        .arg(path, number(bytes), number(limit));
}

QString importNothingUsable(const QString& path, const QString& problem)
{
    return QCoreApplication::translate(
               "Notices",
               "Die Datei \"%1\" enthält keine Ziehung, die sich übernehmen lässt: %2. "
               "Nichts wurde importiert.")
        .arg(path, problem);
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

QString cartUrlTooLong(qsizetype length, qsizetype limit)
{
    return u"Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; "
           u"nichts wurde geöffnet"_s.arg(length)
               .arg(limit);
}

QString cartUrlInvalid(const QString& url)
{
    return u"Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1"_s
        .arg(url);
}

QString text2NotSaved()
{
    return u"TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)"_s;
}

QString runnerNotStarted(const QString& path)
{
    return u"\"%1\" konnte nicht gestartet werden"_s.arg(path);
}

QString scriptNotAFile(const QString& path)
{
    return u"Das Click-Script \"%1\" ist keine lesbare Datei"_s.arg(path);
}

QString scriptTooLarge(const QString& path, qint64 bytes, qint64 limit)
{
    return u"Das Click-Script \"%1\" ist %2 Bytes groß, höchstens %3 sind möglich"_s.arg(
        path, QString::number(bytes), QString::number(limit));
}

QString scriptNotText(const QString& path)
{
    return u"Das Click-Script \"%1\" ist keine Textdatei"_s.arg(path);
}

QString scriptNotEncodable(const QString& path)
{
    return u"Das ausgefüllte Click-Script enthält Zeichen, die \"%1\" in seiner Kodierung "
           u"nicht speichern kann"_s.arg(path);
}

} // namespace divoziz::notices
