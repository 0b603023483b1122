// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateEdit>

namespace divoziz {

class FormControls;

// `DateTimePicker1` (the end date on "Datenbank") or `DateTimePicker2` (the start date on
// "Diagramm"): a date edit with a calendar that shows the model's picker and writes the
// user's choice back; both refuse dates before 6 February 2005.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    enum class Which
    {
        End,   // DateTimePicker1
        Start, // DateTimePicker2
    };

    DatePicker(FormControls& controls, Which which, QWidget* parent = nullptr);

protected:
    // The calendar is a window of its own: it takes the picker's locale for its day and month
    // names.
    void changeEvent(QEvent* event) override;

private:
    void showModel();
    void onDateChanged(QDate date);

    FormControls& m_controls;
    Which m_which;
};

} // namespace divoziz
