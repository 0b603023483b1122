// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>

#include "core/model/controltable.h"
#include "core/online/cart.h"
#include "core/online/handover.h"
#include "core/platform/commanderror.h"
#include "scriptedhttpserver.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Checks openCart, which asks a scripted HTTP service on loopback for a cart base address. It then
// turns the sheet's rows into one or two addresses with kastenN parameters and a Tipps count, and
// hands them to the scripted UI. Each test sets the server's answer and fills rows. It then
// compares the recorded open and later events with addresses rebuilt by cartAddress. Cases cover
// row grouping, the request line and header, error statuses, placeholders in the base, failures
// that throw CommandError, and a fragment in the base.
constexpr auto kBase = u"https://portal.example/korb?s=1&";
// Five commas: the encoding of a row whose six fields are all empty.
constexpr auto kEmpty = u",,,,,";

// A row of the sheet given as its six field texts.
struct Row
{
    int number;
    QStringList texts;
};

// The cart address the portal should get for six encoded rows and a count.
QString cartAddress(const QString& base, const QStringList& rows, int count)
{
    QString url = base;
    // Each of the six boxes gets a kastenN parameter. rows.value falls back to kEmpty past the
    // list's end, so even an empty list yields six parameters.
    for (int i = 0; i < 6; ++i)
        url += u"kasten%1=%2&"_s.arg(i + 1).arg(rows.value(i, QString::fromUtf16(kEmpty)));
    // Drops the "&" after the sixth box before the Tipps count is appended.
    url.chop(1);
    return url + u"&Tipps="_s + QString::number(count);
}

// The cart against a scripted service on loopback; the browser is the scripted UI.
class CartTest : public ::testing::Test
{
protected:
    CartTest()
    {
        // Points the model's service at the local server, so openCart's request lands there.
        fx.model->services().serviceBase = server.base();
        // Every request is answered with the current `answer`, which tests replace before calling
        // openCart.
        server.respond = [this](const QByteArray&) { return answer; };
    }

    void fill(const std::vector<Row>& rows)
    {
        // Columns 1 to 6 take the texts in order. QStringList::value gives empty text for missing
        // entries, so a short list leaves its later fields empty.
        for (const Row& row : rows) {
            for (int column = 1; column <= 6; ++column)
                fx.model->sheet().setField(row.number, column, row.texts.value(column - 1));
        }
    }

    // What the command did with the desktop: "open X" and "later N" in order.
    QStringList actions() const
    {
        QStringList done;
        // Only shell and later events are kept, so other UI events do not disturb the comparison.
        for (const ScriptedUi::Event& event : fx.ui.events) {
            if (event.kind == u"shell"_s)
                done.append(u"open "_s + event.text);
            else if (event.kind == u"later"_s)
                done.append(u"later "_s + event.text);
        }
        return done;
    }

    test::ModelFixture fx;
    test::ScriptedHttpServer server;
    // By default the service answers 200 with kBase as its body, so kBase becomes the cart base.
    QByteArray answer =
        test::ScriptedHttpServer::answer("200 OK", QString::fromUtf16(kBase).toUtf8());
};

// One expected outcome: the encoded rows and count of the first address, and those of the second.
struct CartCase
{
    const char* name;
    std::vector<Row> rows;
    QStringList block1;
    int count1;
    // Empty: no second address.
    QStringList block2;
    int count2;
};

TEST_F(CartTest, PutsTheRowsIntoOneOrTwoAddresses)
{
    const QStringList full = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    const QString fullText = u"1,2,3,4,5,6"_s;
    const QString e = QString::fromUtf16(kEmpty);
    // The cases show that the count is the position of the last filled row in its block; rows 1
    // and 3 give 3, with row 2 sent as kEmpty. The second address is built only when row 7 has any
    // field filled, even just its key. Rows 8 to 12 alone do not open it.
    const std::vector<CartCase> cases = {
        {"rows 1 and 3",
         {{1, full}, {3, {u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"2"_s}}},
         {fullText, e, u"7,8,9,10,11,2"_s},
         3,
         {},
         0},
        {"empty sheet", {}, {}, 0, {}, 0},
        {"a row as it stands", {{2, {u"3"_s, u"12"_s}}}, {e, u"3,12,,,,"_s}, 2, {}, 0},
        {"row 7 empty, rows 8 to 12 not sent",
         {{1, full}, {8, full}, {9, full}, {10, full}, {11, full}, {12, full}},
         {fullText},
         1,
         {},
         0},
        {"only the key of row 7 opens block 2",
         {{7, {u""_s, u""_s, u""_s, u""_s, u""_s, u"4"_s}}},
         {},
         0,
         {u",,,,,4"_s},
         1},
    };
    for (const CartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared sheet and an empty event list, so earlier cases leave
        // nothing behind.
        fx.model->sheet().clearAll();
        fx.ui.events.clear();
        fill(c.rows);
        openCart(*fx.model);
        // In every case here the first address is opened, even for an empty sheet with count 0.
        QStringList expected = {u"open "_s +
                                cartAddress(QString::fromUtf16(kBase), c.block1, c.count1)};
        if (c.count2 > 0) {
            // A second address is always preceded by a "later 2000" event.
            expected << u"later 2000"_s
                     << u"open "_s + cartAddress(QString::fromUtf16(kBase), c.block2, c.count2);
        }
        EXPECT_EQ(actions(), expected);
        // The hint panel gets the same notice whatever was opened.
        EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Hint),
                  u"Überprüfen Sie den Tipp im Warenkorb!!!"_s);
    }
}

TEST_F(CartTest, TwelveRowsOpenTwoCartsAndTheRequestCarriesTheRowSetting)
{
    std::vector<Row> rows;
    for (int row = 1; row <= 12; ++row)
        rows.push_back({row, {QString::number(row), u"20"_s, u"30"_s, u"40"_s, u"50"_s, u"1"_s}});
    fill(rows);
    // The RowCount position travels in the request as Tipps=5, while the cart addresses still
    // carry all twelve rows.
    fx.model->controls().setPosition(Spin::RowCount, 5);
    openCart(*fx.model);

    // Two carts still come from a single request to the service.
    ASSERT_EQ(server.heads.size(), 1);
    EXPECT_TRUE(server.heads[0].startsWith(
        "GET /lotto/lotto.asp?Spiel=DiVoziz&Wo=Lottoland&Tipps=5 HTTP/1.1\r\n"))
        << server.heads[0].toStdString();
    EXPECT_TRUE(server.heads[0].contains("User-Agent: Quintaro\r\n"));
    QStringList block1;
    QStringList block2;
    for (int row = 1; row <= 6; ++row) {
        block1.append(QString::number(row) + u",20,30,40,50,1"_s);
        block2.append(QString::number(row + 6) + u",20,30,40,50,1"_s);
    }
    EXPECT_EQ(actions(),
              (QStringList{u"open "_s + cartAddress(QString::fromUtf16(kBase), block1, 6),
                           u"later 2000"_s,
                           u"open "_s + cartAddress(QString::fromUtf16(kBase), block2, 6)}));
}

TEST_F(CartTest, AnErrorStatusGivesTheMessagePageOrTheFallbackBase)
{
    fill({{1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}}});
    // The body contains "Mitteilung", so it is treated as a message page, and its saved copy is
    // compared byte for byte.
    const QByteArray page = "<html><body>Mitteilung: Wartung bis 12 Uhr \xc3\xa4</body></html>";
    answer = test::ScriptedHttpServer::answer("503 Service Unavailable", page);
    openCart(*fx.model);
    // The page is saved as Meldung.htm in the program folder, and that file is opened instead of
    // any cart.
    const QString saved = fx.home() + u"Meldung.htm"_s;
    EXPECT_EQ(test::readBytes(saved), page);
    EXPECT_EQ(actions(), QStringList{u"open "_s + saved});

    // Without "Mitteilung" (the check is case-sensitive) the fallback base is used.
    fx.ui.events.clear();
    QFile::remove(saved);
    answer = test::ScriptedHttpServer::answer("500 Internal Server Error", "mitteilung");
    openCart(*fx.model);
    EXPECT_FALSE(QFile::exists(saved));
    // The fallback base is the service base plus a fixed path, and the boxes and count follow as
    // usual.
    EXPECT_EQ(actions(),
              QStringList{u"open "_s +
                          cartAddress(server.base() + u"/lotto/warenkorb2.asp?Spiel=DiVoziz&"_s,
                                      {u"1,2,3,4,5,6"_s},
                                      1)});
}

TEST_F(CartTest, ReplacesEachRowPlaceholderOnceAndInOrder)
{
    // A base holding a placeholder takes the first replacement; the template's own then stays.
    fill({{2, {u"9"_s}}});
    // The body returned as the base holds the literal text [KASTEN2].
    answer = test::ScriptedHttpServer::answer("200 OK", "https://portal.example/k?x=[KASTEN2]&");
    openCart(*fx.model);
    // Row 2 is the last filled row, so Tipps=2. Its text "9,,,,," lands where the base had the
    // placeholder, and kasten2 keeps the literal placeholder.
    EXPECT_EQ(actions(),
              QStringList{u"open https://portal.example/k?x=9,,,,,&kasten1=,,,,,&"
                          u"kasten2=[KASTEN2]&kasten3=,,,,,&kasten4=,,,,,&kasten5=,,,,,&"
                          u"kasten6=,,,,,&Tipps=2"_s});
}

TEST_F(CartTest, FailuresOpenNothing)
{
    struct Failure
    {
        const char* name;
        QByteArray answer; // empty: the service is not reachable
        QString proxyHost;
        QString proxyPort;
        QString message; // a part of the error text
    };
    // A base of more than 2000 characters pushes the whole address past the limit, and the error
    // text must mention 2048.
    const QByteArray longBase = "https://portal.example/k?" + QByteArray(2000, 'a') + "&";
    // Each failure lists a part its error text must contain: the bad port, the limit, the base up
    // to the blank, or the body that is no address. The refused case only needs some text.
    const std::vector<Failure> failures = {
        {"refused", {}, {}, u"80"_s, {}},
        {"port not a number", "x", u"proxy.invalid"_s, u"80a"_s, u"80a"_s},
        {"address too long",
         test::ScriptedHttpServer::answer("200 OK", longBase),
         {},
         u"80"_s,
         u"2048"_s},
        {"blank in the base",
         test::ScriptedHttpServer::answer("200 OK", "https://portal.example/k o?"),
         {},
         u"80"_s,
         u"portal.example/k o"_s},
        {"no http address",
         test::ScriptedHttpServer::answer("200 OK", "Wartung"),
         {},
         u"80"_s,
         u"Wartung"_s},
    };
    // Rows 1 and 7 are filled, so a success would open two addresses; none may open.
    fill({{1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}},
          {7, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}}});
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        fx.ui.events.clear();
        answer = f.answer;
        fx.model->controls().setText(u"ProxyHostEdit"_s, f.proxyHost);
        fx.model->controls().setText(u"ProxyPortEdit"_s, f.proxyPort);
        // An empty answer sends the request to a closed loopback port, so the connection fails.
        fx.model->services().serviceBase =
            f.answer.isEmpty() ? u"http://127.0.0.1:%1"_s.arg(test::closedPort()) : server.base();
        // openCart must throw CommandError; reaching ADD_FAILURE means it returned normally.
        try {
            openCart(*fx.model);
            ADD_FAILURE() << "no error";
        } catch (const CommandError& error) {
            EXPECT_FALSE(error.message().isEmpty());
            EXPECT_TRUE(error.message().contains(f.message)) << error.message().toStdString();
        }
        // No open or later event may be recorded for any failure.
        EXPECT_TRUE(actions().isEmpty()) << actions().join(u'\n').toStdString();
    }
}

TEST_F(CartTest, AFragmentInTheBaseIsKeptAsWritten)
{
    // The base holds "#" before "?". The expected address is plain text concatenation, so the base
    // must reach the UI unchanged rather than parsed.
    answer = test::ScriptedHttpServer::answer("200 OK", "https://portal.example/k#tab?");
    openCart(*fx.model);
    // With an empty sheet all six boxes are kEmpty and the count is 0.
    EXPECT_EQ(actions(),
              QStringList{u"open "_s + cartAddress(u"https://portal.example/k#tab?"_s, {}, 0)});
}

} // namespace
} // namespace divoziz
