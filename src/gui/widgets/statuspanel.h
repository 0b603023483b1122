// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace divoziz {

// A panel of a status bar: one line of plain text in the panel's designed width. A text longer
// than the panel ends in "…" where it is cut, and the whole text is the panel's tooltip.
class StatusPanelLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StatusPanelLabel(QWidget* parent = nullptr);

    // text() keeps the whole text.
    void setText(const QString& text);
    // The text as the panel's width shows it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace divoziz
