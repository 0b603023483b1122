// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QTabWidget;

namespace divoziz {

// Narrower tab padding, so that the page tabs fit the designed window width.
class CompactTabStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric,
                    const QStyleOption* option,
                    const QWidget* widget) const override;

    // Gives the tab bar of `tabs` this style; the style lives as long as the page control.
    static void apply(QTabWidget* tabs);
};

} // namespace divoziz
