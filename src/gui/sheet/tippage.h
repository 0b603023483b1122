// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace divoziz {

class ControlBinder;
class FormModel;
class TipRowsWidget;

// The page "Tipp-Übersicht" (`TabSheet1`): the header with the shown draw, the twelve tip
// rows between the two side banners, the sheet's buttons and the bottom panel with the
// calculation controls.
class TipPage : public QWidget
{
    Q_OBJECT

public:
    TipPage(FormModel& model, ControlBinder& binder, QWidget* parent = nullptr);

    TipRowsWidget* rows() const { return m_rows; }

private:
    QWidget* createBanner(const QString& name);
    QWidget* createHeader();
    QWidget* createButtons();
    QWidget* createBottomPanel();

    FormModel& m_model;
    ControlBinder& m_binder;
    TipRowsWidget* m_rows = nullptr;
};

} // namespace divoziz
