// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace divoziz {

class FormModel;
class WheelDialogModel;

// The dialog "System…": the view of the system dialog's model. The player's numbers (typed,
// on the number grid or from the number pool), the guarantee, the key numbers and the stake;
// the search with its progress and stop; the rows, the summary, the coverage table; the
// back-test, "Übernehmen" and closing.
class SystemDialog : public QDialog
{
    Q_OBJECT

public:
    SystemDialog(FormModel& model, WheelDialogModel& dialog, QWidget* parent = nullptr);

    // Closing during a search stops it; the dialog closes once the search has ended.
    void reject() override;

private:
    void build();
    void showNumbers();
    void showRunning(bool running);
    void showSystem();
    void showStatus();
    void takeKeys();

    FormModel& m_model;
    WheelDialogModel& m_dialog;
    QLineEdit* m_numbers = nullptr;
    QPushButton* m_grid = nullptr;
    QPushButton* m_pool = nullptr;
    QComboBox* m_guarantee = nullptr;
    QComboBox* m_keyMode = nullptr;
    QSpinBox* m_fixedKey = nullptr;
    QDoubleSpinBox* m_stake = nullptr;
    QPushButton* m_build = nullptr;
    QProgressBar* m_progress = nullptr;
    QPlainTextEdit* m_rows = nullptr;
    QLabel* m_summary = nullptr;
    QTableWidget* m_coverage = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_backtest = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
    bool m_closeAfterSearch = false;
};

} // namespace divoziz
