// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace divoziz {

class FormModel;
class TipSheet;

// The shopping cart of the partner portal: the service names the cart base, the rows of the
// sheet go into its address in two blocks of six, and the browser opens it.
namespace cart {

// A browser may refuse or cut a longer address; such an address is never opened.
constexpr qsizetype kMaximumUrlLength = 2048;
// Block 2 follows block 1 after this long.
constexpr int kSecondBlockDelayMs = 2000;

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

} // namespace cart

// "Cart" (`WarenkorbClick`): asks the service for the cart base, opens the cart of rows 1..6
// and, when row 7 is filled, that of rows 7..12 two seconds later; a cart opened records the
// sheet as played. An error page of the service
// is saved as "Meldung.htm" in the program folder and opened instead. Throws CommandError for
// a proxy port that is no port, a failed request, or a cart address too long or invalid to
// open; nothing is opened then.
void openCart(FormModel& model);

} // namespace divoziz
