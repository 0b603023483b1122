// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/pagescaler.h"

#include <cmath>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGridLayout>
#include <QLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QWidget>

#include "gui/shell/scaledcontrolstyle.h"

namespace divoziz {

namespace {

// A font whose pixel size was set on the widget itself, not inherited.
int ownFontPixels(const QWidget* widget)
{
    // A return of 0 means the font is left alone: an inherited font follows its parent's scaled
    // font, so only sizes set on the widget itself are stored.
    if (!widget->testAttribute(Qt::WA_SetFont))
        return 0;
    const QFont font = widget->font();
    // A font set only for its family or weight has no resolved size, so its size is still
    // inherited.
    if (!(font.resolveMask() & QFont::SizeResolved))
        return 0;
    // A font sized in points has a pixelSize of -1 and is not scaled.
    return font.pixelSize() > 0 ? font.pixelSize() : 0;
}

} // namespace

PageScaler::PageScaler(QWidget* root)
    : m_root(root)
{}

void PageScaler::scaleBy(double factor)
{
    // A factor of 1 changes nothing, and a factor of zero or below would collapse the sizes, so
    // both return before anything is captured.
    if (!m_root || factor <= 0.0 || factor == 1.0)
        return;
    // The base values are captured once, at the first real factor, so every later scale is
    // computed from the designed values and not from values already scaled.
    if (!m_captured)
        capture();
    // Factors multiply: 2.0 followed by 0.5 returns to the starting scale, and because every size
    // is computed again from its base, rounding errors do not build up.
    m_scale *= factor;
    apply();
}

void PageScaler::capture()
{
    m_captured = true;
    // Only the widgets that exist now are captured, so children added later are not scaled; the
    // root is prepended because findChildren does not return it.
    QList<QWidget*> widgets = m_root->findChildren<QWidget*>();
    widgets.prepend(m_root);
    // A single style, owned by the root, serves every check box, radio button and spin box, so one
    // setScale call in apply reaches all of them.
    m_style = new ScaledControlStyle;
    m_style->setParent(m_root);
    for (QWidget* widget : widgets) {
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
            qobject_cast<QAbstractSpinBox*>(widget)) {
            widget->setStyle(m_style);
            m_styled.emplace_back(widget);
        }
        WidgetBase base;
        base.widget = widget;
        // The root's pixel size is captured even when it is inherited, so every inherited font
        // below it scales along; a root sized in points gives -1, and apply skips it.
        base.fontPixels = widget == m_root ? widget->font().pixelSize() : ownFontPixels(widget);
        base.minimum = widget->minimumSize();
        base.maximum = widget->maximumSize();
        // An icon size is kept only for buttons that show an icon; an empty size tells apply to
        // leave the icon size unchanged.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && !button->icon().isNull())
            base.iconSize = button->iconSize();
        m_widgets.push_back(base);
        if (widget->layout())
            captureLayout(widget->layout());
    }
}

void PageScaler::captureLayout(QLayout* layout)
{
    LayoutBase base;
    base.layout = layout;
    base.margins = layout->contentsMargins();
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        base.horizontalSpacing = grid->horizontalSpacing();
        base.verticalSpacing = grid->verticalSpacing();
    } else {
        base.spacing = layout->spacing();
    }
    m_layouts.push_back(base);
    // Nested layouts are captured recursively; each spacer is stored with the layout that holds
    // it, so that layout can be invalidated once the spacer is resized.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout())
            captureLayout(inner);
        else if (QSpacerItem* spacer = item->spacerItem())
            m_spacers.push_back({spacer, layout, spacer->sizeHint()});
    }
}

int PageScaler::scaled(int value) const
{
    // lround rounds halves away from zero, so 13 px at a scale of 1.5 gives 19.5, which rounds to
    // 20.
    return static_cast<int>(std::lround(value * m_scale));
}

QSize PageScaler::scaled(QSize size) const
{
    const auto dimension = [this](int value) {
        // QWIDGETSIZE_MAX means no limit and must stay so; scaling it would overflow or turn it
        // into a real limit.
        return value >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(value);
    };
    return {dimension(size.width()), dimension(size.height())};
}

void PageScaler::apply()
{
    if (m_style)
        m_style->setScale(m_scale);
    // The style's new scale changes the size hints of these widgets, so each one recomputes its
    // geometry and repaints; widgets deleted since capture are skipped.
    for (const QPointer<QWidget>& widget : m_styled) {
        if (widget) {
            widget->updateGeometry();
            widget->update();
        }
    }
    for (const WidgetBase& base : m_widgets) {
        QWidget* widget = base.widget;
        if (!widget)
            continue;
        if (base.fontPixels > 0) {
            QFont font = widget->font();
            // The font never drops below one pixel: 13 px at a scale of 0.05 gives 0.65, which
            // rounds to 1.
            font.setPixelSize(std::max(1, scaled(base.fontPixels)));
            widget->setFont(font);
        }
        // For example, a minimum height of 24 at scale 2.0 becomes 48; an unlimited maximum stays
        // unlimited.
        widget->setMinimumSize(scaled(base.minimum));
        widget->setMaximumSize(scaled(base.maximum));
        if (!base.iconSize.isEmpty()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                button->setIconSize(scaled(base.iconSize));
        }
    }
    for (const LayoutBase& base : m_layouts) {
        QLayout* layout = base.layout;
        if (!layout)
            continue;
        const QMargins& m = base.margins;
        layout->setContentsMargins(
            scaled(m.left()), scaled(m.top()), scaled(m.right()), scaled(m.bottom()));
        // A negative spacing means the style's default and stays so.
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            if (base.horizontalSpacing >= 0)
                grid->setHorizontalSpacing(scaled(base.horizontalSpacing));
            if (base.verticalSpacing >= 0)
                grid->setVerticalSpacing(scaled(base.verticalSpacing));
        } else if (base.spacing >= 0) {
            layout->setSpacing(scaled(base.spacing));
        }
    }
    for (const SpacerBase& base : m_spacers) {
        if (!base.owner)
            continue;
        auto* spacer = static_cast<QSpacerItem*>(base.item);
        const QSizePolicy policy = spacer->sizePolicy();
        spacer->changeSize(scaled(base.size.width()),
                           scaled(base.size.height()),
                           policy.horizontalPolicy(),
                           policy.verticalPolicy());
        // changeSize keeps the spacer's policies but does not relayout on its own, so the layout
        // that holds the spacer is invalidated.
        base.owner->invalidate();
    }
}

} // namespace divoziz
