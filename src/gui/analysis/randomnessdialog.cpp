// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/randomnessdialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include "core/analysis/chartexport.h"
#include "core/analysis/randomness.h"
#include "core/model/busycursor.h"
#include "core/model/formmodel.h"
#include "gui/widgets/commandrunner.h"
#include "gui/widgets/tablecell.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// The dialog only shows the report it is given; the model is used only by the CSV command.
RandomnessDialog::RandomnessDialog(FormModel& model,
                                   const RandomnessReport& report,
                                   QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"randomnessDialog"_s);
    setWindowTitle(tr("Zufallsprüfung"));
    const QLocale locale;
    auto* layout = new QVBoxLayout(this);

    // One row per test, with four columns.
    m_table = new QTableWidget(static_cast<int>(report.tests.size()), 4, this);
    m_table->setObjectName(u"randomnessTable"_s);
    m_table->setHorizontalHeaderLabels(
        {tr("Test"), tr("Chi-Quadrat"), tr("Freiheitsgrade"), tr("p-Wert")});
    m_table->verticalHeader()->hide();
    int row = 0;
    for (const RandomnessTest& test : report.tests) {
        m_table->setItem(row, 0, tableCell(test.title(), false));
        m_table->setItem(
            row,
            1,
            tableCell(test.computed ? locale.toString(test.statistic, 'f', 3) : u"-"_s, true));
        m_table->setItem(row, 2, tableCell(locale.toString(test.degreesOfFreedom), true));
        m_table->setItem(
            row, 3, tableCell(test.computed ? locale.toString(test.pValue, 'f', 4) : u"-"_s, true));
        ++row;
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // With no tests the table is hidden, but the notes still show.
    m_table->setVisible(!report.tests.empty());
    layout->addWidget(m_table);

    QStringList lines = report.notes();
    for (const RandomnessTest& test : report.tests)
        lines << test.sentence();
    // The closing line follows after an empty line, and only when the report covers at least one
    // draw.
    if (report.draws > 0)
        lines << QString() << report.closing();
    m_sentences = new QLabel(lines.join(u'\n'), this);
    m_sentences->setObjectName(u"randomnessSentences"_s);
    m_sentences->setTextFormat(Qt::PlainText);
    m_sentences->setWordWrap(true);
    layout->addWidget(m_sentences, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* csv = buttons->addButton(tr("CSV exportieren..."), QDialogButtonBox::ActionRole);
    csv->setObjectName(u"randomnessCsvButton"_s);
    csv->setEnabled(!report.tests.empty());
    // The CSV bytes are made once, here, and the lambda captures them by value, so the export
    // writes the report as shown.
    const QByteArray bytes = csvText(report.csv());
    connectCommand(csv, model, [bytes](FormModel& m) {
        saveCsvExport(m.ui(), m.Home, u"Zufallspruefung.csv"_s, bytes);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 420);
}

void RandomnessDialog::run(FormModel& model, QWidget* parent)
{
    // The report is computed under the busy cursor. The inner scope ends it before the modal
    // dialog opens.
    RandomnessReport report;
    {
        const BusyCursor busy(model.ui());
        report = randomnessReport(model.controls(), model.storedDraws());
    }
    RandomnessDialog dialog(model, report, parent);
    dialog.exec();
}

} // namespace divoziz
