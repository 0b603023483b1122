// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>

#include <QDate>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

namespace divoziz {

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

    explicit FormControls(QObject* parent = nullptr);

    // Check boxes CheckBox1..CheckBox31 (there is no CheckBox17).
    bool isChecked(int number) const;
    void setChecked(int number, bool checked);
    bool hasCheckBox(int number) const { return m_checkBoxes.count(number) != 0; }

    // Spinners UpDown1..UpDown19.
    int position(int number) const;
    void setPosition(int number, int position);
    const Spinner& spinner(int number) const;
    void setMaximum(int number, int maximum);
    void setMinimum(int number, int minimum);
    bool hasSpinner(int number) const { return m_spinners.count(number) != 0; }
    // The start-up rule: UpDown6 accepts up to 7 only while CheckBox31 is checked.
    void applyUpDown6Maximum();

    int radioGroup1() const { return m_radioGroup1; }
    void setRadioGroup1(int index);

    // Dates below the pickers' minimum are refused: the call returns false and nothing changes.
    QDate dateTimePicker1() const { return m_picker1; }
    QDate dateTimePicker2() const { return m_picker2; }
    bool setDateTimePicker1(QDate date);
    bool setDateTimePicker2(QDate date);

    // Captions of labels and buttons and texts of plain edits, by designer name.
    QString text(const QString& name) const { return m_texts.value(name); }
    void setText(const QString& name, const QString& text);

    // Hints by designer name; the language files replace them like captions.
    QString hint(const QString& name) const { return m_hints.value(name); }
    void setHint(const QString& name, const QString& hint);
    // The mouse rests on a control of the hint groups: its hint goes into panel 1, and an
    // empty hint clears the panel.
    void showHint(const QString& name) { setStatusText(1, hint(name)); }

    bool isEnabled(const QString& name) const { return !m_disabled.contains(name); }
    void setEnabled(const QString& name, bool enabled);

    // Visibility of the controls that commands show and hide, such as the download's stop
    // button, which is hidden by design.
    bool isVisible(const QString& name) const { return !m_hidden.contains(name); }
    void setVisible(const QString& name, bool visible);

    // Panel 0 (150 pixels) and panel 1 (50 pixels, the hints) of the status bar.
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString& text);

    // Sets a check box, spinner or RadioGroup1 by designer name, as the CLI's --set does.
    // Returns false for an unknown name.
    bool setByName(const QString& name, int value);

Q_SIGNALS:
    void checkBoxChanged(int number);
    void spinnerChanged(int number);
    void radioGroup1Changed();
    void datePickerChanged();
    void textChanged(const QString& name);
    void hintChanged(const QString& name);
    void enabledChanged(const QString& name);
    void visibleChanged(const QString& name);
    void statusTextChanged(int panel);

private:
    std::map<int, bool> m_checkBoxes;
    std::map<int, Spinner> m_spinners;
    int m_radioGroup1 = 2;
    QDate m_picker1;
    QDate m_picker2;
    QHash<QString, QString> m_texts;
    QHash<QString, QString> m_hints;
    QHash<QString, bool> m_disabled;
    QSet<QString> m_hidden;
    QString m_status[2];
};

} // namespace divoziz
