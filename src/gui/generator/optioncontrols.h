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
enum class Check;
enum class Spin;

// Creates the option controls of the calculation pages and keeps them in step with the form
// model both ways: a user's change is written into the model at once, and a change of the
// model (a run relaxing a rule, the settings, a consistency handler) shows on screen. Each
// control carries its designer name.
class OptionControls : public QObject
{
    Q_OBJECT

public:
    explicit OptionControls(FormControls& controls, QObject* parent = nullptr);

    // The check box under its designer name; `wrap` lets a long caption run onto further lines.
    QCheckBox* checkBox(Check number, QWidget* parent, bool wrap = true);
    // The spinner with its edit, under their designer names.
    QSpinBox* spinner(Spin number, QWidget* parent);
    // `RadioGroup1` with one radio button per item, in row i of its grid layout's column 0.
    QGroupBox* keyOptionGroup(QWidget* parent);

    QCheckBox* checkBoxWidget(Check number) const;
    QSpinBox* spinnerWidget(Spin number) const;

Q_SIGNALS:
    // The mouse went down or up on a spinner: the consistency handlers run here.
    void spinnerPressed(Spin number);
    void spinnerReleased(Spin number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCheckBox(Check number);
    void showSpinner(Spin number);
    void showKeyOption();
    void showKeyOptionItems();

    FormControls& m_controls;
    std::map<Check, QPointer<QCheckBox>> m_checkBoxes;
    std::map<Spin, QPointer<QSpinBox>> m_spinners;
    QPointer<QButtonGroup> m_radioButtons;
};

} // namespace divoziz
