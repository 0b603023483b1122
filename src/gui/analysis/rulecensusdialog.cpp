// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/rulecensusdialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>

#include "core/analysis/insighttexts.h"
#include "core/analysis/rulecensus.h"
#include "core/model/busycursor.h"
#include "core/model/formmodel.h"
#include "gui/widgets/tablecell.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// One row per rule, plus a last row for all rules together.
RuleCensusDialog::RuleCensusDialog(const RuleCensus& census, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"ruleCensusDialog"_s);
    setWindowTitle(insight::censusTitle());
    const QLocale locale;
    auto* layout = new QVBoxLayout(this);

    m_table = new QTableWidget(static_cast<int>(census.rules.size()) + 1, 4, this);
    m_table->setObjectName(u"ruleCensusTable"_s);
    m_table->setHorizontalHeaderLabels({insight::censusRuleColumn(),
                                        insight::censusPassingColumn(),
                                        insight::censusRemovedColumn(),
                                        insight::censusRejectedColumn()});
    m_table->verticalHeader()->hide();
    // The share removed is the rows that fail over all possible rows: with 1000 possible and 750
    // passing it shows "25.00 %" in the locale's format. With no possible rows the cell stays
    // empty, which avoids dividing by zero.
    const auto removed = [&](qint64 passing) {
        if (census.possibleRows <= 0)
            return QString();
        const double share = 100.0 * static_cast<double>(census.possibleRows - passing) /
                             static_cast<double>(census.possibleRows);
        return locale.toString(share, 'f', 2) + u" %"_s;
    };
    int row = 0;
    for (const RuleCensusLine& line : census.rules) {
        QTableWidgetItem* name = tableCell(line.caption, false);
        // Whole where the column cuts it.
        name->setToolTip(line.caption);
        m_table->setItem(row, 0, name);
        m_table->setItem(row, 1, tableCell(locale.toString(line.passing), true));
        m_table->setItem(row, 2, tableCell(removed(line.passing), true));
        // Window draws the rule would have rejected over all window draws, e.g. "3 / 120".
        m_table->setItem(row,
                         3,
                         tableCell(locale.toString(line.rejected) + u" / "_s +
                                       locale.toString(census.windowDraws),
                                   true));
        ++row;
    }
    // The last row counts rows that pass every rule. It has no rejected count, so its last cell is
    // empty.
    m_table->setItem(row, 0, tableCell(insight::censusAllRules(), false));
    m_table->setItem(row, 1, tableCell(locale.toString(census.allPassing), true));
    m_table->setItem(row, 2, tableCell(removed(census.allPassing), true));
    m_table->setItem(row, 3, tableCell(QString(), true));
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    // The fixed explanation comes first, followed by the census's own notes.
    QStringList notes{insight::censusExplanation()};
    notes << census.notes;
    auto* explanation = new QLabel(notes.join(u'\n'), this);
    explanation->setObjectName(u"ruleCensusNotes"_s);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Wide enough for the captions and the three figures without scrolling.
    int width = 0;
    for (int column = 0; column < m_table->columnCount(); ++column)
        width += m_table->columnWidth(column);
    resize(std::clamp(width + 40, 620, 1100), 440);
}

void RuleCensusDialog::run(FormModel& model, QWidget* parent)
{
    // The census is counted under the busy cursor. The inner scope ends it before the modal dialog
    // opens.
    RuleCensus census;
    {
        const BusyCursor busy(model.ui());
        census = ruleCensus(model.controls(), model.storedDraws());
    }
    RuleCensusDialog dialog(census, parent);
    dialog.exec();
}

} // namespace divoziz
