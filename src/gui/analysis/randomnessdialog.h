// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

namespace divoziz {

class FormModel;
struct RandomnessReport;

// "Zufallsprüfung": the tests of the randomness report over the draws of the window as a table
// (statistic, degrees of freedom, p-value), their sentences and the closing line, with an
// export of the figures as CSV.
class RandomnessDialog : public QDialog
{
    Q_OBJECT

public:
    RandomnessDialog(FormModel& model, const RandomnessReport& report, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QLabel* sentences() const { return m_sentences; }

    // Makes the report of the current window and shows it modally.
    static void run(FormModel& model, QWidget* parent);

private:
    QTableWidget* m_table = nullptr;
    QLabel* m_sentences = nullptr;
};

} // namespace divoziz
