// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/draws/datepicker.h"

#include <QSignalBlocker>

#include "core/model/formcontrols.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// Keeps one date edit and one of the model's two picker dates in step: showModel copies the
// model's valid date into the edit at construction and on each datePickerChanged, and
// onDateChanged writes every user edit back, with m_which choosing the end or the chart-start
// date.
DatePicker::DatePicker(FormControls& controls, Which which, QWidget* parent)
    : QDateEdit(parent)
    , m_controls(controls)
    , m_which(which)
{
    setObjectName(
        control::name(which == Which::End ? control::kEndDatePicker : control::kChartStartPicker));
    setCalendarPopup(true);
    setMinimumDate(FormControls::kMinimumDate);
    setDisplayFormat(u"dd.MM.yyyy"_s);
    showModel();
    connect(this, &QDateEdit::dateChanged, this, &DatePicker::onDateChanged);
    connect(&m_controls, &FormControls::datePickerChanged, this, &DatePicker::showModel);
}

void DatePicker::showModel()
{
    const QDate date = m_which == Which::End ? m_controls.endDate() : m_controls.chartStartDate();
    if (!date.isValid() || date == this->date())
        return;
    // Blocking signals stops this setDate from firing onDateChanged and writing the same date
    // back.
    const QSignalBlocker blocker(this);
    setDate(date);
}

void DatePicker::onDateChanged(QDate date)
{
    if (m_which == Which::End)
        m_controls.setEndDate(date);
    else
        m_controls.setChartStartDate(date);
}

} // namespace divoziz
