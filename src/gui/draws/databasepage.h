// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QVBoxLayout;

namespace divoziz {

class ControlBinder;
class FormModel;

// The page "Datenbank": download and rebuild, the draw view (`Label29`, `DateTimePicker1`,
// evaluate), delete, manual entry and export of draws, the chart buttons and the two
// historical analyses.
class DatabasePage : public QWidget
{
    Q_OBJECT

public:
    DatabasePage(FormModel& model, ControlBinder& binder, QWidget* parent = nullptr);

private:
    // Download, rebuild and the stop button shown while a download runs.
    void addDownloadRow(QVBoxLayout* page, FormModel& model, ControlBinder& binder);
    // The shown draw, the end date and the button that shows the draw of that date.
    void addDrawView(QVBoxLayout* page, FormModel& model, ControlBinder& binder);
    // Delete, manual entry, import and the hidden export of draws.
    void addDrawEditRow(QVBoxLayout* page, FormModel& model, ControlBinder& binder);
    void addChartButtons(QVBoxLayout* page, FormModel& model, ControlBinder& binder);
    // The back-test, the repetition analysis and the tools beside them.
    void addAnalyses(QVBoxLayout* page, FormModel& model, ControlBinder& binder);
};

} // namespace divoziz
