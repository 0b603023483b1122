// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/generator/wrapcheckbox.h"

#include <algorithm>

#include <QStyleOptionButton>
#include <QStylePainter>

namespace divoziz {

namespace {

// The same flags serve for measuring in heightForWidth and for drawing in paintEvent, so the
// number of lines measured matches the number painted.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
// Narrowest text column before the caption is cut instead of wrapped further.
constexpr int kMinimumTextWidth = 120;

} // namespace

WrapCheckBox::WrapCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    // A Minimum vertical policy with height-for-width lets the layout give the box as many lines
    // as the caption needs at its current width, and never fewer.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapCheckBox::indicatorSpace() const
{
    // The horizontal room before the caption is the indicator plus its gap to the label. sizeHint,
    // heightForWidth and textRect all start the text at this offset.
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QSize WrapCheckBox::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    // The width fits the whole caption on one line plus two pixels. The height is the taller of
    // the indicator and one text line, plus two.
    return {indicatorSpace() + metrics.horizontalAdvance(text()) + 2,
            std::max(indicator, metrics.height()) + 2};
}

QSize WrapCheckBox::minimumSizeHint() const
{
    // One line high: the layout asks heightForWidth() for the lines the width really needs.
    return {std::min(sizeHint().width(), indicatorSpace() + kMinimumTextWidth),
            sizeHint().height()};
}

int WrapCheckBox::heightForWidth(int width) const
{
    // The width is clamped to at least 1, so a very narrow box still measures a column instead of
    // a zero or negative one. The 100000-high rectangle leaves the height unbounded. Example:
    // width 200 with an indicatorSpace of 20 gives a 178-pixel text column.
    const int textWidth = std::max(1, width - indicatorSpace() - 2);
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000), kTextFlags, text());
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return std::max(indicator, bounds.height()) + 2;
}

QRect WrapCheckBox::textRect() const
{
    // The right inset of 2 matches the 2 subtracted in heightForWidth, so the text wraps at the
    // measured width.
    return rect().adjusted(indicatorSpace(), 0, -2, 0);
}

void WrapCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the indicator; the caption is drawn wrapped into textRect below.
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus; // drawn around the text below
    painter.drawControl(QStyle::CE_CheckBox, option);
    style()->drawItemText(
        &painter, textRect(), kTextFlags, palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the wrapped text, widened by a pixel on each side and kept inside
        // the widget.
        focus.rect = fontMetrics()
                         .boundingRect(textRect(), kTextFlags, text())
                         .adjusted(-1, 0, 1, 0)
                         .intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapCheckBox::hitButton(const QPoint& pos) const
{
    // A click anywhere, including on wrapped lines below the indicator, toggles the box.
    return rect().contains(pos);
}

} // namespace divoziz
