// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>

#include "core/model/drawfile.h"
#include "core/model/notices.h"
#include "core/sheet/tipfiles.h"
#include "core/sheet/tipprintout.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

class TipPrintoutTest : public ::testing::Test
{
protected:
    // The constructor fixes a German locale and sets Datum1 to 7 January 2024. The expected
    // headers show the printed date seven days after Datum1: here 07.01. gives "14.01.24", and in
    // the language test 25.02. gives "03.03.24".
    TipPrintoutTest()
    {
        fx.model->setLocale(QLocale(QLocale::German, QLocale::Germany));
        fx.model->Datum1 = QDate(2024, 1, 7);
    }
    TipSheet& sheet() { return fx.model->sheet(); }
    // Column c of the row takes texts[c - 1], so the six texts fill columns 1 to 6 in order, with
    // the sixth being the key.
    void setRow(int row, std::array<const char16_t*, 6> texts)
    {
        for (int column = 1; column <= 6; ++column)
            sheet().setField(
                row, column, QString::fromUtf16(texts[static_cast<size_t>(column - 1)]));
    }
    // This is where printTips writes its file; the tests read it back byte for byte and expect it
    // as the single "shell" request.
    QString path() const { return fx.home() + u"Tipp.txt"_s; }

    test::ModelFixture fx;
};

TEST_F(TipPrintoutTest, SmallSheetBytes)
{
    setRow(1, {u"3", u"12", u"27", u"40", u"51", u"7"});
    setRow(11, {u"1", u"9", u"10", u"33", u"54", u"0"});
    printTips(*fx.model);
    // Only the filled rows 1 and 11 are printed, as shown by "1." and "11.". Row numbers are
    // right-aligned to two places. "ü" is written as UTF-8 and every line ends in CRLF.
    const QByteArray expected = "Zelvanes Lotto-Tipp f\xc3\xbcr 14.01.24\r\n"
                                "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n"
                                "\r\n"
                                " 1. Tipp:  3   12   27   40   51   Sterne:  7\r\n"
                                "11. Tipp:  1    9   10   33   54   Sterne:  0\r\n";
    EXPECT_EQ(test::readBytes(path()), expected);
    EXPECT_EQ(fx.ui.texts(u"shell"_s), QStringList{path()});
    EXPECT_TRUE(fx.ui.texts(u"message"_s).isEmpty());
}

TEST_F(TipPrintoutTest, APrintoutNoProgramCanShowIsNamed)
{
    // With shellOpens false the open request fails. The file must still be written, and a single
    // message naming its path is shown.
    fx.ui.shellOpens = false;
    printTips(*fx.model);
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(fx.ui.texts(u"message"_s), QStringList{notices::fileNotOpened(path())});
    EXPECT_TRUE(fx.ui.texts(u"message"_s).constFirst().contains(path()));
}

TEST_F(TipPrintoutTest, EmptySheetGivesThreeLinesAndTheTextsFollowTheLanguage)
{
    // An empty sheet yields only the header, the tilde line and the blank line, which is three
    // CRLFs.
    printTips(*fx.model);
    EXPECT_EQ(test::readBytes(path()).count("\r\n"), 3);

    QStringList lines = MessageTable::germanLines();
    lines[28] = u"Tip"_s;
    lines[32] = u"Tip for "_s;
    lines[33] = u"Stars"_s;
    fx.model->messages().setLines(lines);
    fx.model->Datum1 = QDate(2024, 2, 25);
    setRow(9, {u"5", u"6", u"7", u"8", u"9", u"1"});
    printTips(*fx.model);
    EXPECT_EQ(test::readBytes(path()),
              QByteArray("Tip for 03.03.24\r\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n"
                         "\r\n"
                         " 9. Tip:  5    6    7    8    9   Stars:  1\r\n"));
}

TEST_F(TipPrintoutTest, AFieldThatIsNotANumberWritesAndOpensNothing)
{
    // Row 2 lacks its third number and row 3 lacks its key; either alone has to stop the printout.
    setRow(2, {u"3", u"12", u"", u"40", u"51", u"7"});
    setRow(3, {u"3", u"12", u"27", u"40", u"51", u""}); // a printed row needs its key too
    // The second pass clears row 2, so row 3's missing key alone must still throw, and again no
    // file may appear and no shell request may be made.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(printTips(*fx.model), CommandError);
        EXPECT_FALSE(QFile::exists(path()));
        EXPECT_TRUE(fx.ui.texts(u"shell"_s).isEmpty());
        setRow(2, {u"", u"", u"", u"", u"", u""});
    }
}

} // namespace
} // namespace divoziz
