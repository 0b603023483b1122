// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/compacttabstyle.h"

#include <QTabBar>
#include <QTabWidget>

namespace divoziz {

int CompactTabStyle::pixelMetric(PixelMetric metric,
                                 const QStyleOption* option,
                                 const QWidget* widget) const
{
    // Only the horizontal space of tabs is fixed, at 10; every other metric comes from the base
    // style.
    if (metric == PM_TabBarTabHSpace)
        return 10;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void CompactTabStyle::apply(QTabWidget* tabs)
{
    // Parented to the tab widget, the style is deleted with it. Set only on the tab bar, so the
    // pane keeps its own style.
    auto* style = new CompactTabStyle;
    style->setParent(tabs);
    tabs->tabBar()->setStyle(style);
}

} // namespace divoziz
