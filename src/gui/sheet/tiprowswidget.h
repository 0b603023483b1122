// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QWidget>

#include "core/generator/popularity.h"

class QLabel;
class QToolButton;

namespace divoziz {

class ClickableLabel;
class FormModel;
class PopularityGauge;
class TipFieldEdit;
class TipSheet;

// The twelve tip rows: row label, five number fields, row edit button, key field, hits and
// cross-sum displays, under their designer names, and beside the hits a small gauge of the
// row's popularity (`popularityIndicator<row>`) with its reasons as tool tip. A view of the model's
// tip sheet: typing goes through the sheet's field validation, a click on a row label toggles its
// lock.
class TipRowsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TipRowsWidget(FormModel& model, QWidget* parent = nullptr);

    ClickableLabel* rowLabel(int row) const { return m_rows[index(row)].label; }
    TipFieldEdit* field(int row, int column) const;
    QToolButton* rowEditButton(int row) const { return m_rows[index(row)].editButton; }

private:
    struct RowWidgets
    {
        ClickableLabel* label = nullptr;
        std::array<TipFieldEdit*, 6> fields{};
        QToolButton* editButton = nullptr;
        QLabel* hits = nullptr;
        PopularityGauge* popularity = nullptr;
        QLabel* crossSum = nullptr;
    };
    static size_t index(int row) { return static_cast<size_t>(row - 1); }

    void onFieldEdited(int row, int column, const QString& text);
    void showField(int row, int column);
    void showRow(int row);
    void showPopularity(int row);
    void reloadDrawnRows();

    FormModel& m_model;
    TipSheet& m_sheet;
    std::array<RowWidgets, 12> m_rows{};
    // The earlier draws of the popularity, read again whenever the draws or the end date change.
    DrawnRows m_drawnRows;
};

} // namespace divoziz
