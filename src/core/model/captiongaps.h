// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace divoziz {

// The gaps of a one-line caption where input fields sit, as in "Tipp darf keinen [3]er aus den
// letzten [20] Ziehungen sein": runs of three or more blanks, as [start, end) character ranges.
std::vector<std::pair<qsizetype, qsizetype>> captionGaps(const QString& caption);

// The caption as a line of text with `values` in its gaps in order ("Tipp darf keinen 3er aus
// den letzten 20 Ziehungen sein"); values without a gap of their own follow the text, as their
// fields stand after it. Blanks are simplified.
QString fillCaptionGaps(const QString& caption, const QStringList& values);

} // namespace divoziz
