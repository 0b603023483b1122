// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/sheet/sidebanner.h"

#include <QMouseEvent>
#include <QPainter>

namespace divoziz {

namespace {

const QColor kFrame(0xFF, 0x00, 0x00);
const QColor kFace(0xFF, 0xFF, 0x00);
const QColor kText(0xFF, 0xFF, 0xFF);
// Gives the white letters an outline so they stay readable on the yellow face.
const QColor kOutline(0xC0, 0x00, 0x00);

} // namespace

SideBanner::SideBanner(QWidget* parent)
    : QWidget(parent)
{
    // A small, bold, widely spaced font is used. The size hints measure with this font, so the
    // banner's size follows it.
    QFont f = font();
    f.setPixelSize(8);
    f.setBold(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 130.0);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    // The width is fixed from the hint, while the height takes whatever the layout offers.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void SideBanner::setText(const QString& text)
{
    m_text = text;
    // The text's length sets the height hint, so the layout has to ask again.
    updateGeometry();
    update();
}

QSize SideBanner::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The width and height are swapped compared with horizontal text, because the text is drawn
    // rotated. One line's height sets the width, and the text's advance sets the height.
    return {metrics.height() + 8, metrics.horizontalAdvance(m_text) + 12};
}

QSize SideBanner::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    // With a minimum height of zero, the layout may squeeze the banner below its text's length.
    return {metrics.height() + 8, 0};
}

void SideBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), kFrame);
    // The frame is an eighth of the width and at least 2 pixels: a width of 20 gives 2, and a
    // width of 32 gives 4.
    const int frame = std::max(2, width() / 8);
    const QRect face = rect().adjusted(frame, frame, -frame, -frame);
    painter.fillRect(face, kFace);

    painter.setRenderHint(QPainter::Antialiasing, true);
    // Rotating by -90 about the face's centre makes the text run bottom to top. textRect swaps the
    // face's width and height to fit the turned axes, centred on the origin.
    painter.translate(face.center());
    painter.rotate(-90);
    const QRect textRect(-face.height() / 2, -face.width() / 2, face.height(), face.width());
    painter.setFont(font());
    painter.setPen(kOutline);
    // Four copies in the outline colour, each shifted one pixel, sit under the final white text
    // and form its outline.
    for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        painter.drawText(textRect.translated(offset), Qt::AlignCenter, m_text);
    painter.setPen(kText);
    painter.drawText(textRect, Qt::AlignCenter, m_text);
}

void SideBanner::mouseReleaseEvent(QMouseEvent* event)
{
    // The signal fires only when the release is inside the widget, so dragging off before letting
    // go drops the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace divoziz
