// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/model/messagetable.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Checks that a default MessageTable holds kSize German texts at fixed indices, some with trailing
// blanks that are part of the text. Some pairs of indices hold the same text. text() returns empty
// for any index outside a shorter list given to setLines.
TEST(MessageTable, GermanTableHoldsItsIndices)
{
    MessageTable table;
    EXPECT_EQ(table.count(), MessageTable::kSize);
    EXPECT_EQ(table.text(2), u"Keine Gewähr für die Richtigkeit der Zahlen!"_s);
    EXPECT_EQ(table.text(3), u"Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem "_s);
    EXPECT_EQ(table.text(12), u"Ein Treffer am  "_s);
    EXPECT_EQ(table.text(17), u"Lesen Sie zuerst die Daten der Ziehungen ein"_s);
    EXPECT_EQ(table.text(30), u"Tipps wurden neu berechnet"_s);
    EXPECT_EQ(table.text(32), u"Zelvanes Lotto-Tipp für "_s);
    EXPECT_EQ(table.text(46), u"Fehler bei Eingabe der Zufallszahl"_s);
    EXPECT_EQ(table.text(50), u"Zahlen für Berechnung wählen"_s);
    EXPECT_EQ(table.text(55), u"Soll die Analyse der Datenbank jetzt ab dem"_s);
    EXPECT_EQ(table.text(64), u"Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"_s);
    // Indices 41 and 56, and 10 and 58, must keep equal texts.
    EXPECT_EQ(table.text(41), table.text(56));
    EXPECT_EQ(table.text(10), table.text(58));
}

TEST(MessageTable, ShortListReadsEmptyBeyondItsEnd)
{
    MessageTable table;
    table.setLines({u"a"_s, u"b"_s});
    EXPECT_EQ(table.text(1), u"b"_s);
    // Index 2 is one past the end of the two-line list and -1 is below it. Both read as empty text
    // rather than failing.
    EXPECT_TRUE(table.text(2).isEmpty());
    EXPECT_TRUE(table.text(-1).isEmpty());
}

} // namespace
} // namespace divoziz
