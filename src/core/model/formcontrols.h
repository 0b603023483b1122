// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <map>
#include <optional>

#include <QDate>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include "core/model/controltable.h"
#include "core/model/designedtexts.h"

namespace divoziz {

// The two panels of the status bar: the status (150 pixels) and the hints, which the
// commands' progress lines share.
enum class StatusPanel
{
    Status = 0,
    Hint = 1,
};

// A spinner's position with its range; positions are always clamped into the range.
struct Spinner
{
    int position = 0;
    int minimum = 0;
    int maximum = 0;
};

// The values of the main window's option controls, addressed by their designer names:
// check boxes, spinners, the key option radio group, both date pickers, plain texts and
// captions of labels, edits and buttons, enabled states and the two status bar panels.
class FormControls : public QObject
{
    Q_OBJECT

public:
    static const QDate kMinimumDate; // 6 February 2005, the pickers' minimum
    static const QDate kMaximumDate; // 31 December 9999, the last date with four year digits
    // The one range of dates the pickers take and every command stores.
    static bool isStorableDate(QDate date)
    {
        return date.isValid() && date >= kMinimumDate && date <= kMaximumDate;
    }

    explicit FormControls(QObject* parent = nullptr);

    // The option controls of the control table, at their designed values at first.
    bool isChecked(Check box) const;
    void setChecked(Check box, bool checked);

    int position(Spin spinner) const;
    void setPosition(Spin spinner, int position);
    const Spinner& spinner(Spin spinner) const;
    void setMaximum(Spin spinner, int maximum);
    void setMinimum(Spin spinner, int minimum);
    // The start-up rule: the never-drawn hit count goes up to 7 only while the key number
    // counts as a hit.
    void applyUpDown6Maximum();

    // The key number option `RadioGroup1`: 0 at random, 1 the rarest, 2 the longest absent.
    int keyOption() const { return m_keyOption; }
    void setKeyOption(int index);
    // The captions of its three items; a shorter list leaves the rest empty and a longer one
    // gives its first three.
    const QStringList& keyOptionItems() const { return m_keyOptionItems; }
    void setKeyOptionItems(const QStringList& items);

    // The end date `DateTimePicker1` on "Datenbank" (the shown draw's date after every move of
    // the draw view, the last date the statistics and the run take) and the chart start date
    // `DateTimePicker2` on "Diagramm". Dates outside the storable range are refused: the call
    // returns false and nothing changes.
    QDate endDate() const { return m_endDate; }
    QDate chartStartDate() const { return m_chartStartDate; }
    bool setEndDate(QDate date);
    bool setChartStartDate(QDate date);

    // Captions of labels and buttons and texts of plain edits, by designer name.
    QString text(const QString& name) const { return m_texts.value(name); }
    void setText(const QString& name, const QString& text);

    // Hints by designer name; the language files replace them like captions.
    QString hint(const QString& name) const { return m_hints.value(name); }
    void setHint(const QString& name, const QString& hint);
    // The mouse rests on a control of the hint groups: its hint goes into the hint panel, and
    // an empty hint clears the panel.
    void showHint(const QString& name) { setStatusText(StatusPanel::Hint, hint(name)); }

    // Font character sets by designer name, as the language files give them; fonts have no
    // character sets, so the number changes nothing visible.
    int charset(const QString& name) const { return m_charsets.value(name, kDesignedCharset); }
    void setCharset(const QString& name, int charset) { m_charsets.insert(name, charset); }

    bool isEnabled(const QString& name) const { return !m_disabled.contains(name); }
    void setEnabled(const QString& name, bool enabled);

    // Visibility of the controls that commands show and hide, such as the download's stop
    // button, which is hidden by design.
    bool isVisible(const QString& name) const { return !m_hidden.contains(name); }
    void setVisible(const QString& name, bool visible);

    QString statusText(StatusPanel panel) const { return m_status[index(panel)]; }
    void setStatusText(StatusPanel panel, const QString& text);

    // A check box (0 or 1), spinner or the key option by its entry in the control table.
    int value(const ControlSpec& control) const;
    void setValue(const ControlSpec& control, int value);
    // Sets an option control by designer name, as the CLI's --set does. Returns false for a
    // name that is not in the control table.
    bool setByName(const QString& name, int value);

Q_SIGNALS:
    void checkBoxChanged(Check box);
    void spinnerChanged(Spin spinner);
    void keyOptionChanged();
    void keyOptionItemsChanged();
    void datePickerChanged();
    void textChanged(const QString& name);
    void hintChanged(const QString& name);
    void enabledChanged(const QString& name);
    void visibleChanged(const QString& name);
    void statusTextChanged(divoziz::StatusPanel panel);

private:
    static size_t index(StatusPanel panel) { return static_cast<size_t>(panel); }
    Spinner& spinnerAt(Spin number);

    std::map<Check, bool> m_checkBoxes;
    std::map<Spin, Spinner> m_spinners;
    int m_keyOption = 2;
    QStringList m_keyOptionItems;
    QDate m_endDate;
    QDate m_chartStartDate;
    QHash<QString, QString> m_texts;
    QHash<QString, QString> m_hints;
    QHash<QString, int> m_charsets;
    QHash<QString, bool> m_disabled;
    QSet<QString> m_hidden;
    std::array<QString, 2> m_status;
};

} // namespace divoziz
