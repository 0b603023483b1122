// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace divoziz {

// Sizes the parts of controls that a style draws at a fixed size, whatever the font: the
// indicators of check boxes and radio buttons and the arrow buttons of spin boxes. The page
// scaler sets the scale, so these parts grow and shrink with the page.
class ScaledControlStyle : public QProxyStyle
{
public:
    void setScale(double scale) { m_scale = scale; }
    double scale() const { return m_scale; }

    int pixelMetric(PixelMetric metric,
                    const QStyleOption* option,
                    const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control,
                         const QStyleOptionComplex* option,
                         SubControl subControl,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control,
                            const QStyleOptionComplex* option,
                            QPainter* painter,
                            const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type,
                           const QStyleOption* option,
                           const QSize& size,
                           const QWidget* widget) const override;

private:
    double m_scale = 1.0;
    // Set while the base style works at the designed size, which it asks this style about.
    mutable bool m_drawingDesigned = false;
};

} // namespace divoziz
