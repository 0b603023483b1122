// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/formcontrols.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/model/calculationtexts.h"

using namespace Qt::StringLiterals;

namespace divoziz {

const QDate FormControls::kMinimumDate(2005, 2, 6);
const QDate FormControls::kMaximumDate(9999, 12, 31);

// The key option takes its designed index from keyOptionSpec rather than from the loop below, and
// the chart start begins at the pickers' minimum while the end date stays invalid.
FormControls::FormControls(QObject* parent)
    : QObject(parent)
    , m_keyOption(keyOptionSpec().designed)
    , m_chartStartDate(kMinimumDate)
{
    // Each control table entry fills the map matching its kind; entries of other kinds add nothing
    // here.
    for (const ControlSpec& c : controlTable()) {
        if (c.kind == ControlKind::CheckBox)
            m_checkBoxes[static_cast<Check>(c.number)] = c.designed != 0;
        else if (c.kind == ControlKind::Spinner)
            m_spinners[static_cast<Spin>(c.number)] = Spinner{c.designed, c.minimum, c.maximum};
    }
    for (const char16_t* item : designedKeyOptionItems())
        m_keyOptionItems.append(QString::fromUtf16(item));
    // This has to come after the check boxes are filled because it reads KeyCountsAsHit; its
    // spinnerChanged reaches no receiver, since none can be connected yet.
    applyUpDown6Maximum();
    m_hidden.insert(control::name(control::kStopDownloadButton));
}

// An unknown box reads as unchecked, while setChecked throws for the same box.
bool FormControls::isChecked(Check box) const
{
    const auto it = m_checkBoxes.find(box);
    return it != m_checkBoxes.end() && it->second;
}

// Emits checkBoxChanged only on a real change; a box missing from the table throws
// std::out_of_range.
void FormControls::setChecked(Check box, bool checked)
{
    const auto it = m_checkBoxes.find(box);
    if (it == m_checkBoxes.end())
        throw std::out_of_range("no such check box");
    if (it->second == checked)
        return;
    it->second = checked;
    Q_EMIT checkBoxChanged(box);
}

const Spinner& FormControls::spinner(Spin number) const
{
    const auto it = m_spinners.find(number);
    if (it == m_spinners.end())
        throw std::out_of_range("no such spinner");
    return it->second;
}

// Reuses the const lookup, so an unknown spinner throws the same std::out_of_range; the const_cast
// is sound because *this is not const here.
Spinner& FormControls::spinnerAt(Spin number)
{
    return const_cast<Spinner&>(std::as_const(*this).spinner(number));
}

int FormControls::position(Spin number) const
{
    return spinner(number).position;
}

// The position is clamped before it is compared: with range 0..5, asking for 9 stores 5, and a
// spinner already at 5 emits nothing.
void FormControls::setPosition(Spin number, int position)
{
    Spinner& s = spinnerAt(number);
    const int clamped = std::clamp(position, s.minimum, s.maximum);
    if (clamped == s.position)
        return;
    s.position = clamped;
    Q_EMIT spinnerChanged(number);
}

// A maximum below the minimum is raised to it. With minimum 1, setMaximum(0) gives maximum 1 and
// pulls the position to 1. The signal comes even when nothing changed.
void FormControls::setMaximum(Spin number, int maximum)
{
    Spinner& s = spinnerAt(number);
    s.maximum = std::max(maximum, s.minimum);
    s.position = std::clamp(s.position, s.minimum, s.maximum);
    Q_EMIT spinnerChanged(number);
}

// Mirrors setMaximum: a minimum above the maximum is lowered to it, and the position is clamped
// into the new range.
void FormControls::setMinimum(Spin number, int minimum)
{
    Spinner& s = spinnerAt(number);
    s.minimum = std::min(minimum, s.maximum);
    s.position = std::clamp(s.position, s.minimum, s.maximum);
    Q_EMIT spinnerChanged(number);
}

// Unchecking KeyCountsAsHit while the spinner stands at 6 or 7 pulls it back to 5 through
// setMaximum.
void FormControls::applyUpDown6Maximum()
{
    setMaximum(Spin::NeverDrawnHits, isChecked(Check::KeyCountsAsHit) ? 7 : 5);
}

// Clamped to the three items, so 5 selects 2 and -1 selects 0.
void FormControls::setKeyOption(int index)
{
    const int clamped = std::clamp(index, 0, 2);
    if (clamped == m_keyOption)
        return;
    m_keyOption = clamped;
    Q_EMIT keyOptionChanged();
}

// The list always keeps the length of the designed items. Extra entries are dropped and missing
// ones become empty, so two captions leave the third empty.
void FormControls::setKeyOptionItems(const QStringList& items)
{
    QStringList shown;
    for (qsizetype i = 0; i < m_keyOptionItems.size(); ++i)
        shown.append(i < items.size() ? items.at(i) : QString());
    if (shown == m_keyOptionItems)
        return;
    m_keyOptionItems = shown;
    Q_EMIT keyOptionItemsChanged();
}

// Refusal comes before the comparison, so an invalid date never replaces m_endDate. The date
// picker signal fires only on a real change, yet the call returns true either way.
bool FormControls::setEndDate(QDate date)
{
    if (!isStorableDate(date))
        return false;
    if (date != m_endDate) {
        m_endDate = date;
        Q_EMIT datePickerChanged();
    }
    return true;
}

bool FormControls::setChartStartDate(QDate date)
{
    if (!isStorableDate(date))
        return false;
    if (date != m_chartStartDate) {
        m_chartStartDate = date;
        Q_EMIT datePickerChanged();
    }
    return true;
}

// Only an existing equal entry suppresses the signal. Setting an empty text for an unseen name
// still inserts it and emits textChanged, although text() already returned empty for it.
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

// m_disabled holds only disabled names: enabling removes the entry and disabling adds it, so every
// unlisted name counts as enabled.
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

// m_hidden lists only the hidden names; a name it does not hold counts as visible.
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

void FormControls::setStatusText(StatusPanel panel, const QString& text)
{
    if (m_status[index(panel)] == text)
        return;
    m_status[index(panel)] = text;
    Q_EMIT statusTextChanged(panel);
}

// A kind outside the three cases gives 0.
int FormControls::value(const ControlSpec& control) const
{
    switch (control.kind) {
    case ControlKind::CheckBox:
        return isChecked(static_cast<Check>(control.number)) ? 1 : 0;
    case ControlKind::Spinner:
        return position(static_cast<Spin>(control.number));
    case ControlKind::RadioGroup:
        return keyOption();
    }
    return 0;
}

// Any non-zero value checks a check box, and spinner and radio values are clamped by their
// setters, so this never stores an out-of-range value.
void FormControls::setValue(const ControlSpec& control, int value)
{
    switch (control.kind) {
    case ControlKind::CheckBox:
        setChecked(static_cast<Check>(control.number), value != 0);
        break;
    case ControlKind::Spinner:
        setPosition(static_cast<Spin>(control.number), value);
        break;
    case ControlKind::RadioGroup:
        setKeyOption(value);
        break;
    }
}

// A name that findControl does not know returns false and changes nothing.
bool FormControls::setByName(const QString& name, int value)
{
    const ControlSpec* control = findControl(name);
    if (!control)
        return false;
    setValue(*control, value);
    return true;
}

} // namespace divoziz
