// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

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
};

} // namespace divoziz
