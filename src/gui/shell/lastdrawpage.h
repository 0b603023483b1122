// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace divoziz {

// The hidden page "Zahlen der letzten Ziehung"; its tab is never shown, and its button has
// no action of its own (the download disables and re-enables it).
class LastDrawPage : public QWidget
{
    Q_OBJECT

public:
    explicit LastDrawPage(QWidget* parent = nullptr);
};

} // namespace divoziz
