// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QSize>

class QLayout;
class QLayoutItem;
class QWidget;

namespace divoziz {

class ScaledControlStyle;

// Scales a widget tree as a whole, as the main window's resize does with its page control:
// font sizes, fixed and minimum sizes, icon sizes and layout margins and spacing are set from
// their designed values times the total factor, so repeated scaling never accumulates
// rounding; check-box and radio indicators and spin-box arrows follow through a style of their
// own. The designed values are taken the first time the tree is scaled.
class PageScaler
{
public:
    explicit PageScaler(QWidget* root);

    // Multiplies the current scale by `factor`.
    void scaleBy(double factor);
    double scale() const { return m_scale; }

private:
    struct WidgetBase
    {
        QPointer<QWidget> widget;
        int fontPixels = 0; // 0: the font follows the parent
        QSize minimum;
        QSize maximum;
        QSize iconSize; // empty: no icon size
    };
    struct LayoutBase
    {
        QPointer<QLayout> layout;
        QMargins margins;
        int spacing = -1;
        int horizontalSpacing = -1;
        int verticalSpacing = -1;
    };
    struct SpacerBase
    {
        QLayoutItem* item = nullptr;
        QPointer<QLayout> owner;
        QSize size;
    };

    void capture();
    void captureLayout(QLayout* layout);
    void apply();
    int scaled(int value) const;
    QSize scaled(QSize size) const;

    QPointer<QWidget> m_root;
    double m_scale = 1.0;
    bool m_captured = false;
    std::vector<WidgetBase> m_widgets;
    std::vector<LayoutBase> m_layouts;
    std::vector<SpacerBase> m_spacers;
    // Owned by the root, so it outlives the widgets that use it.
    QPointer<ScaledControlStyle> m_style;
    std::vector<QPointer<QWidget>> m_styled;
};

} // namespace divoziz
