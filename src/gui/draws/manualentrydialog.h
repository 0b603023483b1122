// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QDialog>

class QDateEdit;
class QSpinBox;

namespace divoziz {

class ManualEntryModel;

// "Zahlen der Ziehung eingeben": the date and the eight values of one draw record. Created
// for each use; shows the model on opening and writes the user's values back on OK.
class ManualEntryDialog : public QDialog
{
    Q_OBJECT

public:
    ManualEntryDialog(ManualEntryModel& entry, QWidget* parent = nullptr);

    // Shows the dialog modally; true when it was closed with OK.
    static bool run(ManualEntryModel& entry, QWidget* parent);

    QSpinBox* spinner(int index) const { return m_spinners.at(static_cast<size_t>(index - 1)); }
    QDateEdit* datePicker() const { return m_date; }

    void accept() override;

private:
    ManualEntryModel& m_entry;
    QDateEdit* m_date = nullptr;
    std::array<QSpinBox*, 8> m_spinners{};
};

} // namespace divoziz
