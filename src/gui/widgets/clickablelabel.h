// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace divoziz {

// A label that acts on a click: the row labels of the tip sheet and the web links.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace divoziz
