// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/scaledcontrolstyle.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>
#include <QStyleOptionSpinBox>

namespace divoziz {

namespace {

// Rounds to the nearest integer, halves away from zero, so 13 at a scale of 1.5 (19.5) gives 20
// and 13 at 1.25 (16.25) gives 16.
int times(int value, double scale)
{
    return static_cast<int>(std::lround(value * scale));
}

// Scales the left and top edges and the exclusive right and bottom ends, then turns the ends back
// into inclusive edges. Rectangles that touch keep touching: 0 to 9 (width 10) at 1.5 becomes 0 to
// 14, and a neighbour from 10 starts at 15.
QRect scaledRect(const QRect& rect, double scale)
{
    const QPoint topLeft(times(rect.left(), scale), times(rect.top(), scale));
    const QPoint end(times(rect.right() + 1, scale), times(rect.bottom() + 1, scale));
    return QRect(topLeft, end - QPoint(1, 1));
}

} // namespace

// Asks the base style first and scales only the indicator sizes and the label spacings. Every
// other metric passes through unchanged, so fonts and frames stay with the base style.
int ScaledControlStyle::pixelMetric(PixelMetric metric,
                                    const QStyleOption* option,
                                    const QWidget* widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return times(value, m_scale);
    default:
        return value;
    }
}

QRect ScaledControlStyle::subControlRect(ComplexControl control,
                                         const QStyleOptionComplex* option,
                                         SubControl subControl,
                                         const QWidget* widget) const
{
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    // While m_drawingDesigned is set, the base style is working at the designed size and calls
    // back here. The rectangle must then stay unscaled, or it would be scaled twice.
    if (control != CC_SpinBox || !spinBox || m_scale == 1.0 || m_drawingDesigned)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // The parts of the box at its designed size, then scaled as the page is.
    QStyleOptionSpinBox designed = *spinBox;
    // The designed size is the real size divided by the scale, e.g. 150x30 at 1.5 is 100x20.
    // Starting at the origin lets the scaled result be moved back to the box's own position.
    designed.rect = QRect(QPoint(0, 0), spinBox->rect.size() / m_scale);
    return scaledRect(QProxyStyle::subControlRect(control, &designed, subControl, widget), m_scale)
        .translated(spinBox->rect.topLeft());
}

void ScaledControlStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option,
                                            QPainter* painter,
                                            const QWidget* widget) const
{
    // Only enlarging needs the image path; at 1.0 or below the base style paints directly.
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    // Smaller than designed, the style's arrows fit their smaller buttons by themselves.
    if (control != CC_SpinBox || !spinBox || m_scale <= 1.0 || m_drawingDesigned ||
        spinBox->rect.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Drawn at the designed size onto an image of the real size, so the arrows grow sharp
    // instead of staying at the style's fixed size.
    QStyleOptionSpinBox designed = *spinBox;
    designed.rect = QRect(QPoint(0, 0), spinBox->rect.size() / m_scale);
    // At a device pixel ratio of m_scale, a 150x30 image counts as 100x20 logical pixels, so the
    // base style paints the designed layout at full resolution.
    QImage image(spinBox->rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_scale);
    image.fill(Qt::transparent);
    {
        QPainter imagePainter(&image);
        // Held for exactly the nested call, so the metric and rectangle queries it makes return
        // the base geometry.
        m_drawingDesigned = true;
        QProxyStyle::drawComplexControl(control, &designed, &imagePainter, widget);
        m_drawingDesigned = false;
    }
    // The image's logical size matches the designed rectangle, and it is drawn into the real one.
    painter->drawImage(spinBox->rect, image);
}

QSize ScaledControlStyle::sizeFromContents(ContentsType type,
                                           const QStyleOption* option,
                                           const QSize& size,
                                           const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    // The base size is kept; only the growth of the arrow buttons is added.
    if (type == CT_SpinBox && spinBox && m_scale != 1.0) {
        // The wider arrow buttons come on top of the text's room.
        QStyleOptionSpinBox sample = *spinBox;
        // The height is at least 1 so the sample rectangle is never empty.
        sample.rect = QRect(0, 0, 100, std::max(result.height(), 1));
        m_drawingDesigned = true;
        const int buttons =
            QProxyStyle::subControlRect(CC_SpinBox, &sample, SC_SpinBoxUp, widget).width();
        m_drawingDesigned = false;
        // Adds only the difference: an up button 16 wide at 1.5 is 24 wide, so 8 is added.
        result.rwidth() += times(buttons, m_scale) - buttons;
    }
    return result;
}

} // namespace divoziz
