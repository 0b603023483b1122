// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QSpinBox;
class QWidget;

namespace divoziz {

class FormControls;

// Creates the option controls of the calculation pages and keeps them in step with the form
// model both ways: a user's change is written into the model at once, and a change of the
// model (a run relaxing a rule, the settings, a consistency handler) shows on screen. Each
// control carries its designer name.
class OptionControls : public QObject
{
    Q_OBJECT

public:
    explicit OptionControls(FormControls& controls, QObject* parent = nullptr);

    // `CheckBox<number>`; `wrap` lets a long caption run onto further lines.
    QCheckBox* checkBox(int number, QWidget* parent, bool wrap = true);
    // `UpDown<number>` with its edit `Edit<edit>`.
    QSpinBox* spinner(int number, int edit, QWidget* parent);
    // `RadioGroup1` with one radio button per item, in row i of its grid layout's column 0.
    QGroupBox* radioGroup1(int items, QWidget* parent);

    QCheckBox* checkBoxWidget(int number) const;
    QSpinBox* spinnerWidget(int number) const;

Q_SIGNALS:
    // The mouse went down or up on a spinner: the consistency handlers run here.
    void spinnerPressed(int number);
    void spinnerReleased(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCheckBox(int number);
    void showSpinner(int number);
    void showRadioGroup1();

    FormControls& m_controls;
    std::map<int, QPointer<QCheckBox>> m_checkBoxes;
    std::map<int, QPointer<QSpinBox>> m_spinners;
    QPointer<QButtonGroup> m_radioButtons;
};

} // namespace divoziz
