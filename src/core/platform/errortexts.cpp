// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/errortexts.h"

#include <QCoreApplication>

namespace divoziz::errortexts {

// Each text goes through translate in context "Errors", and without a translation the German
// source text comes back. The two-value arg fills %1 and %2 in one pass, so a path holding "%2"
// stays as it is.
QString cannotOpen(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Errors", "\"%1\" kann nicht geöffnet werden (%2)")
        .arg(path, reason);
}

// The reason is set in parentheses after the quoted path, as in every text of this shape.
QString cannotRead(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Errors", "\"%1\" kann nicht gelesen werden (%2)")
        .arg(path, reason);
}

QString cannotWrite(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Errors", "\"%1\" kann nicht geschrieben werden (%2)")
        .arg(path, reason);
}

QString cannotCreate(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Errors", "\"%1\" kann nicht angelegt werden (%2)")
        .arg(path, reason);
}

// For a target that exists but cannot be overwritten by the new file.
QString cannotReplace(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Errors", "\"%1\" kann nicht ersetzt werden (%2)")
        .arg(path, reason);
}

QString cannotRemove(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Errors", "\"%1\" kann nicht gelöscht werden (%2)")
        .arg(path, reason);
}

QString cannotMove(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Errors", "\"%1\" kann nicht verschoben werden (%2)")
        .arg(path, reason);
}

// Three places, the old name, the new name and the reason, are filled in one pass.
QString cannotRename(const QString& from, const QString& to, const QString& reason)
{
    return QCoreApplication::translate("Errors",
                                       "\"%1\" kann nicht in \"%2\" umbenannt werden (%3)")
        .arg(from, to, reason);
}

QString cannotLock(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Errors", "\"%1\" kann nicht gesperrt werden (%2)")
        .arg(path, reason);
}

// Without a reason the parenthesis is left out entirely.
QString cannotLock(const QString& path)
{
    return QCoreApplication::translate("Errors", "\"%1\" kann nicht gesperrt werden").arg(path);
}

// Names only the folder and gives no reason.
QString cannotCreateFolder(const QString& folder)
{
    return QCoreApplication::translate("Errors", "Der Ordner \"%1\" kann nicht angelegt werden")
        .arg(folder);
}

// The lower-case texts without placeholders fit the reason slot of the texts above, as in
// cannotOpen(path, isAFolder()).
QString isAFolder()
{
    return QCoreApplication::translate("Errors", "es ist ein Ordner");
}

QString folderNotSynced()
{
    return QCoreApplication::translate(
        "Errors", "der Ordner konnte nicht auf den Datenträger geschrieben werden");
}

QString lockHeldElsewhere()
{
    return QCoreApplication::translate("Errors", "ein anderes Programm hält die Sperre");
}

QString permissionDenied()
{
    return QCoreApplication::translate("Errors", "keine Berechtigung");
}

QString unknownError()
{
    return QCoreApplication::translate("Errors", "unbekannter Fehler");
}

// Names the backup path, which is set in quotes.
QString backupKept(const QString& backupPath)
{
    return QCoreApplication::translate("Errors", "\"%1\" ist vorhanden und bleibt erhalten")
        .arg(backupPath);
}

QString noSuchFile()
{
    return QCoreApplication::translate("Errors", "die Datei gibt es nicht");
}

QString notARegularFile()
{
    return QCoreApplication::translate("Errors", "keine gewöhnliche Datei");
}

// The path of a file that holds no PEM certificate.
QString noCertificate(const QString& path)
{
    return QCoreApplication::translate("Errors", "Kein PEM-Zertifikat in \"%1\"").arg(path);
}

QString noPrivateKey(const QString& path)
{
    return QCoreApplication::translate("Errors", "Kein privater PEM-Schlüssel in \"%1\"").arg(path);
}

QString notAWebAddress(const QString& address)
{
    return QCoreApplication::translate("Errors", "Keine Webadresse: %1").arg(address);
}

// The whole address is shown after the colon.
QString onlyHttps(const QString& address)
{
    return QCoreApplication::translate("Errors", "Nur https-Adressen sind erlaubt: %1")
        .arg(address);
}

// The limit is written as a decimal number.
QString tooManyRedirects(int limit)
{
    return QCoreApplication::translate("Errors", "Mehr als %1 Weiterleitungen").arg(limit);
}

// Time-outs are given in milliseconds, written as plain numbers.
QString connectTimedOut(int milliseconds)
{
    return QCoreApplication::translate("Errors", "Keine Verbindung nach %1 ms").arg(milliseconds);
}

QString answerTooSlow(int milliseconds)
{
    return QCoreApplication::translate("Errors", "Die Antwort dauerte länger als %1 ms")
        .arg(milliseconds);
}

QString requestCancelled()
{
    return QCoreApplication::translate("Errors", "Anfrage abgebrochen");
}

// A stall after data had started to come in, as opposed to the connect time-out above.
QString noDataFor(int milliseconds)
{
    return QCoreApplication::translate("Errors", "Keine Daten seit %1 ms").arg(milliseconds);
}

// Chained arg calls: the address, then the port as a decimal number, then the reason in
// parentheses.
QString cannotListen(const QString& address, int port, const QString& reason)
{
    return QCoreApplication::translate("Errors", "An %1 Port %2 kann nicht gehört werden (%3)")
        .arg(address)
        .arg(port)
        .arg(reason);
}

} // namespace divoziz::errortexts
