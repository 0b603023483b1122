// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/online/cart.h"

#include "core/model/tipsheet.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace cart {

namespace {

// Each of the six placeholders stands once in the text; cartUrl replaces each one by the
// comma-joined fields of one row of the chosen block.
constexpr auto kTemplate = u"kasten1=[KASTEN1]&kasten2=[KASTEN2]&kasten3=[KASTEN3]&"
                           u"kasten4=[KASTEN4]&kasten5=[KASTEN5]&kasten6=[KASTEN6]";

// Block 1 starts at row 1 and any other block number at row 7, so block 2 covers rows 7..12.
int firstRow(int block)
{
    return block == 1 ? 1 : 7;
}

} // namespace

bool isOpenableUrl(const QString& text)
{
    // In StrictMode an address with parse errors comes out invalid instead of being repaired, so
    // it fails the check below.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"http"_s || url.scheme() == u"https"_s) &&
           !url.host().isEmpty();
}

QString rowEncoding(const TipSheet& sheet, int row)
{
    QStringList texts;
    for (const QString& text : sheet.rowTexts(row))
        texts.append(text);
    return texts.join(u',');
}

int blockCount(const TipSheet& sheet, int block)
{
    int count = 0;
    // Keeps the highest non-empty position, not the number of filled rows: rows 1, 2 and 4 filled
    // with 3, 5 and 6 empty give 4.
    for (int i = 1; i <= 6; ++i) {
        if (rowEncoding(sheet, firstRow(block) + i - 1) != QStringView(kEmptyRow))
            count = i;
    }
    return count;
}

QUrl requestUrl(const QString& serviceBase, int rowSetting)
{
    return QUrl(serviceBase + u"/lotto/lotto.asp?Spiel=DiVoziz&Wo=Lottoland&Tipps="_s +
                QString::number(rowSetting));
}

QString fallbackBase(const QString& serviceBase)
{
    return serviceBase + u"/lotto/warenkorb2.asp?Spiel=DiVoziz&"_s;
}

QString cartUrl(const QString& base, const TipSheet& sheet, int block)
{
    QString url = base + QString::fromUtf16(kTemplate);
    for (int i = 1; i <= 6; ++i) {
        const QString placeholder = u"[KASTEN%1]"_s.arg(i);
        const qsizetype at = url.indexOf(placeholder);
        if (at >= 0)
            url.replace(at, placeholder.size(), rowEncoding(sheet, firstRow(block) + i - 1));
    }
    // The count is the block's own, so block 2 with only row 7 filled ends in "&Tipps=1".
    return url + u"&Tipps="_s + QString::number(blockCount(sheet, block));
}

} // namespace cart

} // namespace divoziz
