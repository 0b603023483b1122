// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace divoziz {

class FormModel;
class NumberSelectionModel;
enum class SelectionResult;

// The number selection dialog `TForm6` "Welche Zahlen für die Berechnung": the view of the
// model's 54 weighted boxes, its buttons and its status panel. It is created once and shown
// modally by the generator (the pool as a weight list) and by the row edit (one tip).
class NumberSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NumberSelectionDialog(FormModel& model, QWidget* parent = nullptr);

    // Shows the dialog modally, centred over `over` when given; closing it by its title bar or
    // Escape is Abort.
    SelectionResult run(QWidget* over = nullptr);

    QCheckBox* box(int number) const { return m_boxes[static_cast<size_t>(number - 1)]; }
    QTimer* timer() const { return m_timer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The 54 boxes in rows of kColumns.
    QWidget* createBoxPanel();
    // Save and load of the weight list, random pick, calculate, OK and abort.
    QWidget* createButtonPanel();
    // The status panel; a press on it goes to the model as its click.
    QStatusBar* createStatusBar();
    void showBox(int number);
    void showButtons();
    void showStatus();
    void showText(const QString& name);
    void followTimer(bool running);
    void finish(SelectionResult result);
    int boxNumber(QObject* object) const;

    FormModel& m_model;
    NumberSelectionModel& m_dialog;
    std::array<QCheckBox*, 54> m_boxes{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_abort = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_randomPick = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_timer = nullptr;
    SelectionResult m_result;
};

} // namespace divoziz
