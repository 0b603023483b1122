// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

namespace divoziz {

class FormModel;
struct RuleCensus;

// The table of the rule census: per active per-row rule the rows it lets pass of all possible
// rows, the share it removes and the window draws it would have rejected; all rules together.
class RuleCensusDialog : public QDialog
{
    Q_OBJECT

public:
    RuleCensusDialog(const RuleCensus& census, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }

    // Counts for the current settings and shows the table modally.
    static void run(FormModel& model, QWidget* parent);

private:
    QTableWidget* m_table = nullptr;
};

} // namespace divoziz
