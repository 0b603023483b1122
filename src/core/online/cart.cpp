// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/online/cart.h"

#include <QPointer>

#include "core/draws/drawdownload.h"
#include "core/model/controltable.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/uiport.h"
#include "core/platform/commanderror.h"
#include "core/platform/httpclient.h"
#include "core/platform/textfiles.h"
#include "core/sheet/playedsheets.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace cart {

namespace {

constexpr auto kTemplate = u"kasten1=[KASTEN1]&kasten2=[KASTEN2]&kasten3=[KASTEN3]&"
                           u"kasten4=[KASTEN4]&kasten5=[KASTEN5]&kasten6=[KASTEN6]";
constexpr auto kEmptyRow = u",,,,,";
constexpr auto kCheckCart = u"Überprüfen Sie den Tipp im Warenkorb!!!";
constexpr auto kMessagePage = u"Meldung.htm";
// A cart base is a short address; a message page a small page.
constexpr qint64 kBodyLimit = 1024 * 1024;

int firstRow(int block)
{
    return block == 1 ? 1 : 7;
}

// Opened only when the browser gets exactly this text as an http or https address.
bool isOpenableUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"http"_s || url.scheme() == u"https"_s) &&
           !url.host().isEmpty();
}

} // namespace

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
    return url + u"&Tipps="_s + QString::number(blockCount(sheet, block));
}

} // namespace cart

void openCart(FormModel& model)
{
    const QString serviceBase = model.services().serviceBase;
    applyProxy(model);
    HttpClient& http = model.http();
    const HttpResponse response = http.get(
        cart::requestUrl(serviceBase, model.controls().position(Spin::RowCount)), cart::kBodyLimit);
    http.closeConnections();
    if (response.failed)
        throw CommandError(response.errorText);

    const QString body = decodeText(response.body);
    QString base = body;
    if (response.statusCode >= 400) {
        if (body.contains(u"Mitteilung"_s)) {
            // The page as it came, so its own character set declaration still holds.
            const QString page = model.Home + QString::fromUtf16(cart::kMessagePage);
            writeFileAtomically(page, response.body);
            model.ui().openWithShell(page);
            return;
        }
        base = cart::fallbackBase(serviceBase);
    }

    // Both addresses are built and checked before anything opens, so a cart is opened whole
    // or not at all, and block 2 holds the rows as they were at the click.
    const TipSheet& sheet = model.sheet();
    QStringList urls{cart::cartUrl(base, sheet, 1)};
    if (cart::rowEncoding(sheet, 7) != QStringView(cart::kEmptyRow))
        urls.append(cart::cartUrl(base, sheet, 2));
    for (const QString& url : std::as_const(urls)) {
        if (url.size() > cart::kMaximumUrlLength)
            throw CommandError(notices::cartUrlTooLong(url.size(), cart::kMaximumUrlLength));
        if (!cart::isOpenableUrl(url))
            throw CommandError(notices::cartUrlInvalid(url));
    }

    const QString status = QString::fromUtf16(cart::kCheckCart);
    const bool opened = model.ui().openWithShell(urls.constFirst());
    model.controls().setStatusText(1, status);
    if (opened)
        recordPlayedSheetAlongside(model, PlayedVia::Cart);
    if (urls.size() > 1) {
        const QString second = urls.constLast();
        const QPointer<FormModel> alive(&model);
        model.ui().runLater(cart::kSecondBlockDelayMs, [alive, second, status] {
            if (!alive)
                return;
            alive->ui().openWithShell(second);
            alive->controls().setStatusText(1, status);
        });
    }
}

} // namespace divoziz
