// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace divoziz {

class ChartView;
class ControlBinder;
class FormModel;

// The page "Diagramm" (`TabSheet5`): the chart buttons and the start-date picker
// `DateTimePicker2` in the top bar `Panel6`, and the bar chart `Chart1` below.
class ChartPage : public QWidget
{
    Q_OBJECT

public:
    ChartPage(FormModel& model, ControlBinder& binder, QWidget* parent = nullptr);

    ChartView* chart() const { return m_chart; }

private:
    FormModel& m_model;
    ChartView* m_chart = nullptr;
};

} // namespace divoziz
