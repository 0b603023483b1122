// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/formcontrols.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace divoziz {

const QDate FormControls::kMinimumDate(2005, 2, 6);

namespace {

struct SpinnerDefault
{
    int number;
    int position;
    int minimum;
    int maximum;
};

constexpr SpinnerDefault kSpinnerDefaults[] = {
    {1, 50, 21, 279}, {2, 200, 21, 239}, {3, 2, 0, 5},     {4, 0, 0, 5},    {5, 1, 0, 5},
    {6, 5, 3, 7},     {7, 50, 1, 30000}, {8, 5, 1, 12},    {9, 1, 0, 5},    {10, 2, 0, 6},
    {11, 2, 0, 5},    {12, 30, 5, 75},   {13, 30, 5, 75},  {14, 20, 5, 75}, {15, 2, 0, 6},
    {16, 2, 0, 6},    {17, 3, 2, 6},     {18, 20, 4, 128}, {19, 1, 1, 6},
};

constexpr int kCheckedByDesign[] = {3, 4, 5, 9, 10, 14, 18, 23, 24, 27, 28};

} // namespace

FormControls::FormControls(QObject* parent)
    : QObject(parent)
    , m_picker2(kMinimumDate)
{
    for (int n = 1; n <= 31; ++n) {
        if (n != 17)
            m_checkBoxes[n] = false;
    }
    for (int n : kCheckedByDesign)
        m_checkBoxes[n] = true;
    for (const SpinnerDefault& s : kSpinnerDefaults)
        m_spinners[s.number] = Spinner{s.position, s.minimum, s.maximum};
    applyUpDown6Maximum();
    m_hidden.insert(u"stopDownloadButton"_s);
}

bool FormControls::isChecked(int number) const
{
    const auto it = m_checkBoxes.find(number);
    return it != m_checkBoxes.end() && it->second;
}

void FormControls::setChecked(int number, bool checked)
{
    const auto it = m_checkBoxes.find(number);
    if (it == m_checkBoxes.end())
        throw std::out_of_range("no such check box");
    if (it->second == checked)
        return;
    it->second = checked;
    Q_EMIT checkBoxChanged(number);
}

const Spinner& FormControls::spinner(int number) const
{
    const auto it = m_spinners.find(number);
    if (it == m_spinners.end())
        throw std::out_of_range("no such spinner");
    return it->second;
}

int FormControls::position(int number) const
{
    return spinner(number).position;
}

void FormControls::setPosition(int number, int position)
{
    const auto it = m_spinners.find(number);
    if (it == m_spinners.end())
        throw std::out_of_range("no such spinner");
    Spinner& s = it->second;
    const int clamped = std::clamp(position, s.minimum, s.maximum);
    if (clamped == s.position)
        return;
    s.position = clamped;
    Q_EMIT spinnerChanged(number);
}

void FormControls::setMaximum(int number, int maximum)
{
    const auto it = m_spinners.find(number);
    if (it == m_spinners.end())
        throw std::out_of_range("no such spinner");
    Spinner& s = it->second;
    s.maximum = std::max(maximum, s.minimum);
    s.position = std::clamp(s.position, s.minimum, s.maximum);
    Q_EMIT spinnerChanged(number);
}

void FormControls::setMinimum(int number, int minimum)
{
    const auto it = m_spinners.find(number);
    if (it == m_spinners.end())
        throw std::out_of_range("no such spinner");
    Spinner& s = it->second;
    s.minimum = std::min(minimum, s.maximum);
    s.position = std::clamp(s.position, s.minimum, s.maximum);
    Q_EMIT spinnerChanged(number);
}

void FormControls::applyUpDown6Maximum()
{
    setMaximum(6, isChecked(31) ? 7 : 5);
}

void FormControls::setRadioGroup1(int index)
{
    const int clamped = std::clamp(index, 0, 2);
    if (clamped == m_radioGroup1)
        return;
    m_radioGroup1 = clamped;
    Q_EMIT radioGroup1Changed();
}

bool FormControls::setDateTimePicker1(QDate date)
{
    if (!date.isValid() || date < kMinimumDate)
        return false;
    if (date != m_picker1) {
        m_picker1 = date;
        Q_EMIT datePickerChanged();
    }
    return true;
}

bool FormControls::setDateTimePicker2(QDate date)
{
    if (!date.isValid() || date < kMinimumDate)
        return false;
    if (date != m_picker2) {
        m_picker2 = date;
        Q_EMIT datePickerChanged();
    }
    return true;
}

void FormControls::setText(const QString& name, const QString& text)
{
    auto it = m_texts.find(name);
    if (it != m_texts.end() && *it == text)
        return;
    m_texts.insert(name, text);
    Q_EMIT textChanged(name);
}

void FormControls::setHint(const QString& name, const QString& hint)
{
    auto it = m_hints.find(name);
    if (it != m_hints.end() && *it == hint)
        return;
    m_hints.insert(name, hint);
    Q_EMIT hintChanged(name);
}

void FormControls::setEnabled(const QString& name, bool enabled)
{
    if (isEnabled(name) == enabled)
        return;
    if (enabled)
        m_disabled.remove(name);
    else
        m_disabled.insert(name, true);
    Q_EMIT enabledChanged(name);
}

void FormControls::setVisible(const QString& name, bool visible)
{
    if (isVisible(name) == visible)
        return;
    if (visible)
        m_hidden.remove(name);
    else
        m_hidden.insert(name);
    Q_EMIT visibleChanged(name);
}

QString FormControls::statusText(int panel) const
{
    return panel == 0 || panel == 1 ? m_status[panel] : QString();
}

void FormControls::setStatusText(int panel, const QString& text)
{
    if (panel != 0 && panel != 1)
        return;
    if (m_status[panel] == text)
        return;
    m_status[panel] = text;
    Q_EMIT statusTextChanged(panel);
}

bool FormControls::setByName(const QString& name, int value)
{
    bool ok = false;
    if (name.startsWith(u"CheckBox"_s)) {
        const int n = name.mid(8).toInt(&ok);
        if (!ok || !hasCheckBox(n))
            return false;
        setChecked(n, value != 0);
        return true;
    }
    if (name.startsWith(u"UpDown"_s)) {
        const int n = name.mid(6).toInt(&ok);
        if (!ok || !hasSpinner(n))
            return false;
        setPosition(n, value);
        return true;
    }
    if (name == u"RadioGroup1"_s) {
        setRadioGroup1(value);
        return true;
    }
    return false;
}

} // namespace divoziz
