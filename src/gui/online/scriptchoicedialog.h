// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace divoziz {

class FormModel;
class ScriptChoiceModel;

// The script selection dialog `ZPSForm` "Script für Zahlenübergabe auswählen!": the click
// script drop-down `LabeledEdit1` with its browse button, the four parameters `LabeledEdit2`..
// `LabeledEdit5` (TEXT2 masked), Cancel `BitBtn3` and OK `BitBtn2`. Created once; each showing
// works on the hand-over's model and leaves the edits in it.
class ScriptChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ScriptChoiceDialog(FormModel& model, QWidget* parent = nullptr);

    // Shows the dialog modally for `dialog`, centred over `over` when given; returns whether it
    // was closed with OK.
    bool run(ScriptChoiceModel& dialog, QWidget* over = nullptr);

    QComboBox* scriptList() const { return m_script; }
    // The parameter edit `LabeledEdit<n>`, n = 2..5.
    QLineEdit* parameter(int n) const { return m_parameters[static_cast<size_t>(n - 2)]; }

    void reject() override;

private:
    void showText(const QString& name);
    void showValues();
    void takeValues();
    void browse();
    void confirm();

    FormModel& m_model;
    ScriptChoiceModel* m_dialog = nullptr;
    QLabel* m_scriptLabel = nullptr;
    QLabel* m_parameterLabel = nullptr;
    QComboBox* m_script = nullptr;
    QPushButton* m_browse = nullptr;
    std::array<QLineEdit*, 4> m_parameters{};
    std::array<QLabel*, 4> m_parameterCaptions{};
    QPushButton* m_cancel = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_confirming = false;
};

} // namespace divoziz
