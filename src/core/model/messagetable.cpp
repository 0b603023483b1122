// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/messagetable.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// Starts with the German lines. Messages are addressed by position, so inserting or removing an
// entry would shift every later index; the empty entries exist to hold their places.
MessageTable::MessageTable()
    : m_lines(germanLines())
{}

// Any index outside 0..size-1 gives an empty string instead of throwing. With the 65 German
// entries, text(64) is the last one and text(65) is empty.
QString MessageTable::text(int index) const
{
    // Both bounds are checked here, so a negative index from a caller is harmless.
    if (index < 0 || index >= m_lines.size())
        return {};
    return m_lines.at(index);
}

// Entries with equal text, such as 14 and 62 or 41 and 56, stay separate, so each index can be
// replaced on its own. Leading and trailing spaces, as at the end of entry 3 and the start of
// entry 4, belong to the texts and are returned unchanged.
QStringList MessageTable::germanLines()
{
    // Lines 0, 1, 31, 47, 48 and 49 are used by no function; they hold their places.
    return {
        u""_s,
        u""_s,
        u"Keine Gewähr für die Richtigkeit der Zahlen!"_s,
        u"Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem "_s,
        u" aus dem Internet neu aufbauen??"_s,
        u"Ziehungsdaten löschen?"_s,
        u"Zahlenverteilung"_s,
        u"Ziehungen : "_s,
        u"Quersumme: "_s,
        u"Wie oft wurden die einzelnen Sternenzahlen gezogen?"_s,
        u"Bei wievielen Zahlen Übereinstellung stoppen?"_s,
        u"Tipp-Test"_s,
        u"Ein Treffer am  "_s,
        u" gefunden. Weiter?"_s,
        u"Ziehung gefunden"_s,
        u"Paare gefunden :  "_s,
        u"Dreier gefunden :  "_s,
        u"Lesen Sie zuerst die Daten der Ziehungen ein"_s,
        u"Quersummenverteilung"_s,
        u"Vierer gefunden!"_s,
        u"Stoppen"_s,
        u"Berechnung der Paarbildung"_s,
        u"Berechnung der Dreiergruppenbildung"_s,
        u"Berechnung der Vierergruppenbildung"_s,
        u"Berechnung der Zahlenverteilung"_s,
        u"Berechnung der aussehenden Zahlen"_s,
        u"Berechnung der Nachbarzahlen der letzten Ziehung"_s,
        u"Beginn der Tippberechnung"_s,
        u"Tipp"_s,
        u"Ändern Sie die Parameter um 12 Tipps zuberechnen"_s,
        u"Tipps wurden neu berechnet"_s,
        u""_s,
        u"Zelvanes Lotto-Tipp für "_s,
        u"Sterne"_s,
        u"Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?"_s,
        u"Ihre Glückszahl (1-99999999)?"_s,
        u"Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!"_s,
        u"Glückszahl"_s,
        u"gesetzt"_s,
        u"Zahlenverteilung des Tippes"_s,
        u"Soll die Analyse der Einstellungen jetzt ab dem "_s,
        u"durchgeführt werden??"_s,
        u"aktuellen Tipps werden dabei gelöscht?"_s,
        u"Aktuelle Einstellung brachten"_s,
        u"Anzahl ohne Sterne"_s,
        u"Reihen"_s,
        u"Fehler bei Eingabe der Zufallszahl"_s,
        u""_s,
        u""_s,
        u""_s,
        u"Zahlen für Berechnung wählen"_s,
        u"Tipp bearbeiten"_s,
        u"Zufall"_s,
        u"Stopp"_s,
        u"Welche Sternenzahl wurde am längsten nicht gezogen?"_s,
        u"Soll die Analyse der Datenbank jetzt ab dem"_s,
        u"durchgeführt werden??"_s,
        u"aktuellen Tipps werden dabei gelöscht?"_s,
        u"Bei wievielen Zahlen Übereinstellung stoppen?"_s,
        u"Ziehungsergebnis vergleichen"_s,
        u"Ein Treffer gefunden am"_s,
        u"Weiter?"_s,
        u"Ziehung gefunden"_s,
        u"Treffer von Ziehungen in der Datenbank"_s,
        u"Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"_s,
    };
}

} // namespace divoziz
