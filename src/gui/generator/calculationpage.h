// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTabWidget;

namespace divoziz {

class ControlBinder;

// The page "Berechnung" (`TabSheet6`) with its inner page control `PageControl2` and the
// five sub-pages of the calculation rules.
class CalculationPage : public QWidget
{
    Q_OBJECT

public:
    CalculationPage(ControlBinder& binder, QWidget* parent = nullptr);

    QTabWidget* pages() const { return m_pages; }

private:
    QTabWidget* m_pages = nullptr;
};

} // namespace divoziz
