// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/statuspanel.h"

#include <algorithm>

#include <QPainter>
#include <QStyle>

namespace divoziz {

StatusPanelLabel::StatusPanelLabel(QWidget* parent)
    : QLabel(parent)
{
    // Plain text, so any markup in a status text is shown as typed.
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

void StatusPanelLabel::setText(const QString& text)
{
    QLabel::setText(text);
    // The tool tip holds the whole text, because the painted line may be cut.
    setToolTip(text);
}

QString StatusPanelLabel::shownText() const
{
    // The margin is taken off both sides. A negative margin and a panel too narrow for its margins
    // are both clamped to zero.
    const int width = contentsRect().width() - 2 * std::max(margin(), 0);
    // simplified() folds line breaks and runs of white space into single spaces, so the text stays
    // on one line.
    return fontMetrics().elidedText(text().simplified(), Qt::ElideRight, std::max(width, 0));
}

void StatusPanelLabel::paintEvent(QPaintEvent* event)
{
    // The frame as a label draws it, then the one line, cut visibly.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // The text is drawn through the style instead of QLabel::paintEvent, so the elided shownText()
    // replaces the stored text. visualAlignment mirrors the alignment for right-to-left layouts.
    style()->drawItemText(&painter,
                          area,
                          static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(),
                          isEnabled(),
                          shownText(),
                          foregroundRole());
}

} // namespace divoziz
