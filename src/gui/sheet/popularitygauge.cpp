// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/sheet/popularitygauge.h"

#include <algorithm>

#include <QPainter>

#include "core/generator/popularity.h"

namespace divoziz {

PopularityGauge::PopularityGauge(QWidget* parent)
    : QWidget(parent)
{}

void PopularityGauge::setScore(std::optional<int> score)
{
    // Equal scores, including two empty ones, cause no repaint.
    if (score == m_score)
        return;
    m_score = score;
    update();
}

void PopularityGauge::paintEvent(QPaintEvent*)
{
    // Without a score, nothing is painted and the widget stays blank.
    if (!m_score)
        return;
    QPainter painter(this);
    // A flat bar across most of the width, less than half as high, centred.
    const qreal width = rect().width() - 3.0;
    const qreal height = std::max(4.0, rect().height() * 0.4);
    const QRectF frame(1.5, (rect().height() - height) / 2.0, width, height);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.0));
    painter.drawRect(frame);
    const int score = *m_score;
    // Scores below 25 are green, 25 to 49 orange, and 50 and above red.
    const QColor fill = score < 25   ? QColor(0x00, 0xA0, 0x00)
                        : score < 50 ? QColor(0xE0, 0x90, 0x00)
                                     : QColor(0xD0, 0x00, 0x00);
    // The fill is proportional inside the one-pixel border. A score equal to kMaximumPopularity
    // fills the whole inner width (width - 2), and half of it fills half.
    const qreal length = (width - 2.0) * score / kMaximumPopularity;
    painter.fillRect(QRectF(frame.left() + 1.0, frame.top() + 1.0, length, height - 2.0), fill);
}

} // namespace divoziz
