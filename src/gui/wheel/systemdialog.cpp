// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/wheel/systemdialog.h"

#include <cmath>

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "core/analysis/historicalanalysis.h"
#include "core/analysis/systembacktest.h"
#include "core/model/formmodel.h"
#include "core/wheel/wheeldialogmodel.h"
#include "core/wheel/wheeltexts.h"
#include "gui/widgets/commandrunner.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The guarantees offered, the full system last.
constexpr WheelGuarantee kGuarantees[] = {
    {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 3}, {3, 4}, {3, 5}, {4, 4}, {4, 5}, {5, 5}};
// Progress shares from 0 to 1 map onto 0 to 1000, so a share of 0.4567 shows as 457.
constexpr int kProgressSteps = 1000;

// Auto-default is off, so pressing Enter in the number field does not also click one of these
// buttons.
QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

} // namespace

// Builds the widgets, then loads the model's state, and only then connects the signals. Filling
// the inputs before connecting keeps that loading from being written straight back to the model.
SystemDialog::SystemDialog(FormModel& model, WheelDialogModel& dialog, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
    , m_dialog(dialog)
{
    setObjectName(u"SystemDialog"_s);
    setWindowTitle(tr("System"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    auto* numbersRow = new QHBoxLayout;
    m_numbers = new QLineEdit(this);
    m_numbers->setObjectName(u"systemNumbers"_s);
    m_numbers->setPlaceholderText(tr("etwa 1,5,9-20"));
    m_grid = button(u"systemGridButton"_s, tr("Auswahl…"), this);
    m_pool = button(u"systemPoolButton"_s, tr("Aus der Zahlenliste"), this);
    numbersRow->addWidget(m_numbers, 1);
    numbersRow->addWidget(m_grid);
    numbersRow->addWidget(m_pool);
    form->addRow(tr("Ihre Zahlen (6 bis 30):"), numbersRow);

    m_guarantee = new QComboBox(this);
    m_guarantee->setObjectName(u"systemGuarantee"_s);
    // The items are added in the order of kGuarantees, so a combo index is also an index into that
    // array, in both directions.
    for (const WheelGuarantee& guarantee : kGuarantees) {
        m_guarantee->addItem(guarantee.isFull()
                                 ? tr("Vollsystem: alle Reihen (höchstens 12 Zahlen)")
                                 : tr("%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden")
                                       .arg(guarantee.t)
                                       .arg(guarantee.m));
    }
    form->addRow(tr("Garantie:"), m_guarantee);

    auto* keyRow = new QHBoxLayout;
    m_keyMode = new QComboBox(this);
    m_keyMode->setObjectName(u"systemKeyMode"_s);
    m_keyMode->addItem(tr("wie auf „Nº Clave“ eingestellt, je Schein"));
    m_keyMode->addItem(tr("fest"));
    m_keyMode->addItem(tr("0 bis 9 der Reihe nach"));
    m_fixedKey = new QSpinBox(this);
    m_fixedKey->setObjectName(u"systemFixedKey"_s);
    m_fixedKey->setRange(0, 9);
    keyRow->addWidget(m_keyMode, 1);
    keyRow->addWidget(m_fixedKey);
    form->addRow(tr("Nº Clave:"), keyRow);

    m_stake = new QDoubleSpinBox(this);
    m_stake->setObjectName(u"systemStake"_s);
    m_stake->setRange(0.01, 1000.0);
    m_stake->setDecimals(2);
    m_stake->setSingleStep(0.10);
    m_stake->setSuffix(u" €"_s);
    form->addRow(tr("Einsatz je Reihe:"), m_stake);
    layout->addLayout(form);

    auto* runRow = new QHBoxLayout;
    m_build = button(u"systemBuildButton"_s, tr("Berechnen"), this);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"systemProgress"_s);
    m_progress->setRange(0, kProgressSteps);
    m_progress->setValue(0);
    runRow->addWidget(m_build);
    runRow->addWidget(m_progress, 1);
    layout->addLayout(runRow);

    m_rows = new QPlainTextEdit(this);
    m_rows->setObjectName(u"systemRows"_s);
    m_rows->setReadOnly(true);
    m_rows->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_rows->setMinimumHeight(140);
    layout->addWidget(m_rows, 1);

    m_summary = new QLabel(this);
    m_summary->setObjectName(u"systemSummary"_s);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_coverage = new QTableWidget(this);
    m_coverage->setObjectName(u"systemCoverage"_s);
    m_coverage->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_coverage->verticalHeader()->setVisible(true);
    m_coverage->setMaximumHeight(150);
    layout->addWidget(m_coverage);

    m_status = new QLabel(this);
    m_status->setObjectName(u"systemStatus"_s);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto* bottom = new QHBoxLayout;
    m_backtest = button(u"systemBacktestButton"_s, tr("Analyse mit Zufallsvergleich"), this);
    m_apply = button(u"systemApplyButton"_s, tr("Übernehmen"), this);
    m_close = button(u"systemCloseButton"_s, tr("Schließen"), this);
    bottom->addWidget(m_backtest);
    bottom->addStretch(1);
    bottom->addWidget(m_apply);
    bottom->addWidget(m_close);
    layout->addLayout(bottom);

    // The model's state first, then the user's edits go to it.
    showNumbers();
    // Relies on the combo holding exactly one item per entry of kGuarantees.
    for (int i = 0; i < m_guarantee->count(); ++i) {
        if (kGuarantees[i] == m_dialog.guarantee())
            m_guarantee->setCurrentIndex(i);
    }
    // The key mode combo's items follow the order of WheelKeys::Mode, so the index and the enum
    // value convert directly.
    m_keyMode->setCurrentIndex(static_cast<int>(m_dialog.keys().mode));
    m_fixedKey->setValue(m_dialog.keys().fixedKey);
    m_fixedKey->setEnabled(m_dialog.keys().mode == WheelKeys::Mode::Fixed);
    // Stake is kept in cents: 250 shows as 2.50.
    m_stake->setValue(m_dialog.stakeCents() / 100.0);
    showSystem();
    showStatus();
    showRunning(m_dialog.isRunning());

    // The text goes to the model and is then shown as the model now holds it.
    connect(m_numbers, &QLineEdit::editingFinished, this, [this] {
        m_dialog.setNumbersText(m_numbers->text());
        showNumbers();
    });
    connect(m_grid, &QPushButton::clicked, this, [this] {
        // Through runCommand, a failure is shown as an error instead of leaving the handler.
        runCommand(m_model, [this](FormModel&) { m_dialog.chooseOnGrid(); });
    });
    connect(m_pool, &QPushButton::clicked, this, [this] {
        runCommand(m_model, [this](FormModel&) { m_dialog.takeFromPool(); });
    });
    // The index is -1 when the combo has no current item; there is nothing to set then.
    connect(m_guarantee, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_dialog.setGuarantee(kGuarantees[index]);
    });
    // Both key inputs go through takeKeys, which reads both of them together.
    connect(m_keyMode, &QComboBox::currentIndexChanged, this, [this] { takeKeys(); });
    connect(m_fixedKey, &QSpinBox::valueChanged, this, [this] { takeKeys(); });
    // Rounded rather than truncated: 0.29 times 100 is 28.999… in floating point, and lround makes
    // it 29 cents.
    connect(m_stake, &QDoubleSpinBox::valueChanged, this, [this](double euros) {
        m_dialog.setStakeCents(static_cast<qint32>(std::lround(euros * 100.0)));
    });
    // build either starts the search or, while one runs, stops it.
    connect(m_build, &QPushButton::clicked, this, &SystemDialog::build);
    connect(m_apply, &QPushButton::clicked, this, [this] {
        runCommand(m_model, [this](FormModel&) { m_dialog.apply(); });
    });
    connect(m_backtest, &QPushButton::clicked, this, [this] {
        runCommand(m_model, [this](FormModel& target) {
            runSystemBacktest(target, m_dialog.system(), kDefaultBaselineSheets);
        });
    });
    // Goes through the reject override, so closing during a search stops it first.
    connect(m_close, &QPushButton::clicked, this, &SystemDialog::reject);

    connect(&m_dialog, &WheelDialogModel::numbersChanged, this, &SystemDialog::showNumbers);
    connect(&m_dialog, &WheelDialogModel::runningChanged, this, &SystemDialog::showRunning);
    connect(&m_dialog, &WheelDialogModel::systemChanged, this, &SystemDialog::showSystem);
    connect(&m_dialog, &WheelDialogModel::statusChanged, this, &SystemDialog::showStatus);
    connect(&m_dialog, &WheelDialogModel::progressChanged, this, [this](double share) {
        m_progress->setValue(static_cast<int>(std::lround(share * kProgressSteps)));
    });
}

// The same button is "Berechnen" and "Stopp": while running, a click only stops. Otherwise the
// typed list is committed first, and a list the model refuses ends here without a search.
void SystemDialog::build()
{
    if (m_dialog.isRunning()) {
        m_dialog.stop();
        return;
    }
    // A list typed but not yet confirmed counts.
    if (!m_dialog.setNumbersText(m_numbers->text()))
        return;
    runCommand(m_model, [this](FormModel&) { m_dialog.build(); });
    // reject sets this flag while the search is running; it is checked once build returns.
    // QDialog::reject is called directly, skipping the override's running check.
    if (m_closeAfterSearch)
        QDialog::reject();
}

void SystemDialog::reject()
{
    if (m_dialog.isRunning()) {
        // The flag is set before stop so that build sees it once the search has ended.
        m_closeAfterSearch = true;
        m_dialog.stop();
        return;
    }
    QDialog::reject();
}

// Builds the key setting from both inputs. The fixed key spin box is enabled only in fixed mode.
void SystemDialog::takeKeys()
{
    WheelKeys keys;
    keys.mode = static_cast<WheelKeys::Mode>(m_keyMode->currentIndex());
    keys.fixedKey = m_fixedKey->value();
    m_fixedKey->setEnabled(keys.mode == WheelKeys::Mode::Fixed);
    runCommand(m_model, [this, keys](FormModel&) { m_dialog.setKeys(keys); });
}

void SystemDialog::showNumbers()
{
    m_numbers->setText(m_dialog.numbersText());
}

// The loop enables the fixed key unconditionally once the search has ended, so it is disabled
// again afterwards unless the mode is fixed.
void SystemDialog::showRunning(bool running)
{
    m_build->setText(running ? tr("Stopp") : tr("Berechnen"));
    for (QWidget* input : std::initializer_list<QWidget*>{
             m_numbers, m_grid, m_pool, m_guarantee, m_keyMode, m_fixedKey, m_stake})
        input->setEnabled(!running);
    if (!running)
        m_fixedKey->setEnabled(m_keyMode->currentIndex() ==
                               static_cast<int>(WheelKeys::Mode::Fixed));
    // Apply and the back-test depend on the model's canApply, not on the running state alone.
    m_apply->setEnabled(m_dialog.canApply());
    m_backtest->setEnabled(m_dialog.canApply());
}

void SystemDialog::showSystem()
{
    const WheelSystem& system = m_dialog.system();
    QStringList lines;
    // Each number is right-justified to three characters (5 becomes "  5", 17 " 17"). A row's key
    // number follows after " | " only if the keys list reaches that row.
    for (size_t row = 0; row < system.rows.size(); ++row) {
        QString line;
        for (const int number : system.rows[row])
            line += QString::number(number).rightJustified(3);
        if (row < system.keys.size())
            line += u"   | "_s + QString::number(system.keys[row]);
        lines.append(line);
    }
    m_rows->setPlainText(lines.join(u'\n'));
    m_summary->setText(m_dialog.summary().join(u'\n'));

    const WheelCoverage& coverage = m_dialog.coverage();
    const int from = coverage.from;
    // The table appears only when there are rows and the subset counts at indexes 4 and 5 add up
    // to more than zero.
    const bool shown = !system.rows.empty() && coverage.subsets[5] + coverage.subsets[4] > 0;
    m_coverage->clear();
    m_coverage->setVisible(shown);
    if (shown) {
        // One row and one column per count from `from` to 5: with from = 3 the table is 3x3, rows
        // drawn 3 to 5 and columns hits 3 to 5.
        m_coverage->setRowCount(5 - from + 1);
        m_coverage->setColumnCount(5 - from + 1);
        QStringList columns;
        for (int hits = from; hits <= 5; ++hits)
            columns.append(wheeltext::coverageAtLeast(hits));
        m_coverage->setHorizontalHeaderLabels(columns);
        QStringList rows;
        for (int drawn = from; drawn <= 5; ++drawn) {
            rows.append(wheeltext::coverageDrawnRow(drawn));
            // Only cells with hits no larger than drawn are filled, giving a lower triangle; for
            // drawn = 4 the cells are hits 3 and 4.
            for (int hits = from; hits <= drawn; ++hits) {
                auto* item = new QTableWidgetItem(wheeltext::percent(coverage.share(drawn, hits)));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_coverage->setItem(drawn - from, hits - from, item);
            }
        }
        m_coverage->setVerticalHeaderLabels(rows);
        m_coverage->setToolTip(wheeltext::coverageDrawnColumn());
        m_coverage->resizeColumnsToContents();
    }
    // The same check as in showRunning, because a new system can change whether it can be applied.
    m_apply->setEnabled(m_dialog.canApply());
    m_backtest->setEnabled(m_dialog.canApply());
}

void SystemDialog::showStatus()
{
    m_status->setText(m_dialog.statusText());
}

} // namespace divoziz
