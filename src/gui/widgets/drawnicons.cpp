// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/drawnicons.h"

#include <QPainter>
#include <QPixmap>

namespace divoziz::drawnicons {

namespace {

// Drawn large so that a scaled button still shows a sharp picture.
constexpr int kSize = 64;

// Each icon starts from a fresh transparent square, so only the drawn shapes are opaque.
QPixmap canvas()
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon die()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 4));
    painter.setBrush(Qt::white);
    // The 4-pixel inset keeps the 4-pixel pen inside the canvas. The face spans 4..60, and its
    // stroke reaches from 2 to 62.
    painter.drawRoundedRect(QRectF(4, 4, kSize - 8, kSize - 8), 12, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC0, 0x00, 0x00));
    const qreal r = 5.5;
    // Five pips, at the four corners and the centre of the face. Each corner pip sits 13 px from
    // the centre at 32 (45 − 32 = 13).
    for (const QPointF centre :
         {QPointF(19, 19), QPointF(45, 19), QPointF(32, 32), QPointF(19, 45), QPointF(45, 45)})
        painter.drawEllipse(centre, r, r);
    return QIcon(pixmap);
}

QIcon ellipsis()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    // Three dots 18 px apart around the centre column at x = 32, set below the middle at y = 40.
    for (const qreal x : {14.0, 32.0, 50.0})
        painter.drawEllipse(QPointF(x, 40), 5.5, 5.5);
    return QIcon(pixmap);
}

QIcon playedSlip()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 4));
    painter.setBrush(Qt::white);
    // The slip is narrower than the canvas: 10 px margins left and right, 4 px at the top and
    // bottom.
    painter.drawRect(QRectF(10, 4, kSize - 20, kSize - 8));
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 3));
    // Two grey lines near the top stand for printed rows; the tick is drawn below them.
    for (const qreal y : {16.0, 26.0})
        painter.drawLine(QPointF(18, y), QPointF(kSize - 18, y));
    // Round caps and joins keep the ends and the bend of the 8-pixel tick smooth.
    painter.setPen(QPen(QColor(0x00, 0x90, 0x00), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(20, 40), QPointF(29, 50), QPointF(46, 30)}));
    return QIcon(pixmap);
}

} // namespace divoziz::drawnicons
