// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace divoziz {

class TipSheet;

// The shopping cart of the partner portal: the service names the cart base, the rows of the
// sheet go into its address in two blocks of six, and the browser opens it.
namespace cart {

// A browser may refuse or cut a longer address; such an address is never opened.
constexpr qsizetype kMaximumUrlLength = 2048;
// Block 2 follows block 1 after this long.
constexpr int kSecondBlockDelayMs = 2000;
inline constexpr auto kEmptyRow = u",,,,,";
inline constexpr auto kCheckCart = u"Überprüfen Sie den Tipp im Warenkorb!!!";
// An error page of the service is saved under this name in the program folder.
inline constexpr auto kMessagePage = u"Meldung.htm";
// A cart base is a short address; a message page a small page.
constexpr qint64 kBodyLimit = 1024 * 1024;

// The six field texts of a row joined by ","; an empty row is ",,,,,".
QString rowEncoding(const TipSheet& sheet, int row);
// The number (0..6) of the last row of block `block` (1 or 2) that is not empty.
int blockCount(const TipSheet& sheet, int block);
// The cart request of the service with the number-of-rows setting.
QUrl requestUrl(const QString& serviceBase, int rowSetting);
// The fallback cart base when the service answers with an error and no message.
QString fallbackBase(const QString& serviceBase);
// Cart base, template with the rows of the block in place of "[KASTEN1]".."[KASTEN6]" (each
// replaced once, in order, anywhere in the text), then "&Tipps=" and the block count.
QString cartUrl(const QString& base, const TipSheet& sheet, int block);
// Opened only when the browser gets exactly this text as an http or https address.
bool isOpenableUrl(const QString& text);

} // namespace cart

} // namespace divoziz
