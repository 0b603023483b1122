// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace divoziz {

class FormModel;
enum class PrizeCategory;
struct PlayedOverview;

// "Meine Scheine": the played sheets with their draw date, rows, stake, best prize category and
// the amount won as the user enters it; the totals of the shown year below. Sorted by a click on
// a column, filtered by year, exported as CSV; the stake per row is set here.
class PlayedSheetsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PlayedSheetsDialog(FormModel& model, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QComboBox* yearFilter() const { return m_years; }
    QLabel* totals() const { return m_totals; }
    QLabel* notes() const { return m_notes; }

    static void run(FormModel& model, QWidget* parent);

private:
    static QString categoryText(PrizeCategory category);
    void refresh();
    void fill(const PlayedOverview& overview);
    std::optional<int> chosenYear() const;
    void onItemChanged(QTableWidgetItem* item);

    FormModel& m_model;
    QComboBox* m_years = nullptr;
    QDoubleSpinBox* m_stake = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_totals = nullptr;
    QLabel* m_notes = nullptr;
    bool m_filling = false;
};

} // namespace divoziz
