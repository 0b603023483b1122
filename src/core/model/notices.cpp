// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/notices.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace divoziz::notices {

// Looks the German source up under the context "Notices"; with no matching translation loaded, Qt
// returns the source text unchanged, so German is what shows then.
QString oldDrawsKept()
{
    return QCoreApplication::translate("Notices", "Alte Daten behalten");
}

// The texts below are our own: German sources for Qt's translation system.
namespace {

// Formats with the default locale, so counts get that locale's digit grouping, e.g. 12345 reads
// "12.345" under a German locale and "12,345" under an English one; the .arg(int) calls below use
// no locale and write "12345".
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
    // The path goes in quoted as given; a translated text must keep the %1 marker.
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
    // Both values go in one multi-argument arg call, so a %2 inside the host name is not replaced
    // by the error text afterwards.
    return QCoreApplication::translate(
               "Notices",
               "Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht "
               "weiter aktualisiert.")
        .arg(host, error);
}

QString healthNotes(const QStringList& notes)
{
    // Not translated: the notes are joined as they come, with "; " between them; an empty list
    // gives an empty text and a single note comes back alone.
    return notes.join(u"; "_s);
}

QString importDrawsCaption()
{
    return QCoreApplication::translate("Notices", "Ziehungen importieren…");
}

QString importDrawsFilter()
{
    // A label and its patterns alternate, split by "|", and the patterns inside one entry are
    // split by ";"; a translation must keep that layout and change only the labels.
    return QCoreApplication::translate("Notices", "Ziehungsdaten|*.csv;*.txt|Alle Dateien|*");
}

// Each count after its label, so the sentence reads right for any count.
QString importDone(const QString& path, int added, int replaced, int unchanged, int refused)
{
    // All five values fill one pass of arg, so a path holding "%3" stays as it is; the four counts
    // are locale-formatted through number().
    return QCoreApplication::translate(
               "Notices",
               "Aus \"%1\" übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, "
               "abgelehnte Zeilen: %5.")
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
    // Sizes come locale-formatted, e.g. 2000000 bytes as "2.000.000" under a German locale.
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
    // The user's text is shown unchanged, so the message quotes exactly what was typed.
    return QCoreApplication::translate("Notices",
                                       "Proxy-Port '%1' liegt nicht zwischen 1 und 65535")
        .arg(text);
}

QString incompleteRecordIgnored()
{
    return QCoreApplication::translate("Notices", "Datensatzrest ignoriert");
}

QString readError()
{
    // Bypasses the translation system, so this word stays German in every language.
    return u"Fehler"_s;
}

QString dateOutsideRange()
{
    // The accepted range is written into the text itself, not taken from the code that checks
    // dates, so both must change together.
    return QCoreApplication::translate(
        "Notices", "Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen");
}

QString weightListLineNotANumber(const QString& path, int line, const QString& text)
{
    // Chained arg calls fill %1, %2 and %3 in turn; the line number is written as plain digits.
    return QCoreApplication::translate(
               "Notices",
               "Die Werteliste \"%1\" wurde nicht geladen: Zeile %2 (\"%3\") ist keine ganze Zahl")
        .arg(path)
        .arg(line)
        .arg(text);
}

QString poolTooLarge(qint64 positions, qint64 limit)
{
    // Plain digits without grouping: a limit of 1000000 reads "1000000" here.
    return QCoreApplication::translate(
               "Notices", "Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich")
        .arg(positions)
        .arg(limit);
}

QString fileNotOpened(const QString& path)
{
    return QCoreApplication::translate(
               "Notices",
               "Die Datei \"%1\" wurde geschrieben, aber kein Programm zum Öffnen gefunden.")
        .arg(path);
}

QString addressNotOpened(const QString& address)
{
    return QCoreApplication::translate(
               "Notices", "Die Adresse \"%1\" konnte nicht geöffnet werden: kein Browser gefunden.")
        .arg(address);
}

QString perUserFolderNotCreated(const QString& folder, const QString& fallback)
{
    // The folder that failed fills %1 and the folder in use %2, in one pass; a translation must
    // keep both markers.
    return QCoreApplication::translate("Notices",
                                       "Der Datenordner \"%1\" lässt sich nicht anlegen: DiVoziz "
                                       "arbeitet mit den Dateien in \"%2\".")
        .arg(folder, fallback);
}

QString languageFilesMissing(const QString& folder)
{
    return QCoreApplication::translate("Notices",
                                       "Die Sprachdateien fehlen (\"%1\"): Beschriftungen, "
                                       "Hinweise und Meldungen bleiben, wie sie sind.")
        .arg(folder);
}

QString sharedDataMissing(const QString& folder)
{
    return QCoreApplication::translate("Notices",
                                       "Die mitgelieferten Dateien fehlen (\"%1\"): DiVoziz "
                                       "startet ohne Sprachdateien, Gewinnton und Beispielskript.")
        .arg(folder);
}

QString fileNotSeeded(const QString& from, const QString& to)
{
    // From and to fill %1 and %2 in one pass of arg.
    return QCoreApplication::translate("Notices", "\"%1\" ließ sich nicht nach \"%2\" kopieren.")
        .arg(from, to);
}

QString cartUrlTooLong(qsizetype length, qsizetype limit)
{
    // Lengths are qsizetype and go through arg as plain digits, like the pool sizes above.
    return QCoreApplication::translate("Notices",
                                       "Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 "
                                       "sind möglich; nichts wurde geöffnet")
        .arg(length)
        .arg(limit);
}

QString cartUrlInvalid(const QString& url)
{
    // The whole address is appended after the colon as given, so the user sees what was refused.
    return QCoreApplication::translate("Notices",
                                       "Die Warenkorb-Adresse ist keine gültige Internet-Adresse; "
                                       "nichts wurde geöffnet: %1")
        .arg(url);
}

QString text2NotSaved()
{
    return QCoreApplication::translate(
        "Notices",
        "TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)");
}

QString runnerNotStarted(const QString& path)
{
    // Only the quoted path fills the text; nothing about why the start failed goes into it.
    return QCoreApplication::translate("Notices", "\"%1\" konnte nicht gestartet werden").arg(path);
}

QString scriptNotAFile(const QString& path)
{
    return QCoreApplication::translate("Notices", "Das Click-Script \"%1\" ist keine lesbare Datei")
        .arg(path);
}

QString scriptTooLarge(const QString& path, qint64 bytes, qint64 limit)
{
    // Unlike importTooLarge, the sizes go through QString::number, so 2000000 bytes read "2000000"
    // in every locale.
    return QCoreApplication::translate(
               "Notices", "Das Click-Script \"%1\" ist %2 Bytes groß, höchstens %3 sind möglich")
        .arg(path, QString::number(bytes), QString::number(limit));
}

QString scriptNotText(const QString& path)
{
    return QCoreApplication::translate("Notices", "Das Click-Script \"%1\" ist keine Textdatei")
        .arg(path);
}

QString scriptNotEncodable(const QString& path)
{
    // Only the path is filled in; the character that cannot be written is not named in the text.
    return QCoreApplication::translate("Notices",
                                       "Das ausgefüllte Click-Script enthält Zeichen, die \"%1\" "
                                       "in seiner Kodierung nicht speichern kann")
        .arg(path);
}

} // namespace divoziz::notices
