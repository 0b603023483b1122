// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/draws/databasepage.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "core/analysis/chartexport.h"
#include "core/analysis/datahealth.h"
#include "core/analysis/historicalanalysis.h"
#include "core/analysis/insighttexts.h"
#include "core/charts/drawcharts.h"
#include "core/draws/drawdownload.h"
#include "core/draws/drawview.h"
#include "core/model/controltable.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/platform/textfiles.h"
#include "core/shell/drawupdate.h"
#include "gui/analysis/playedsheetsdialog.h"
#include "gui/analysis/randomnessdialog.h"
#include "gui/draws/datepicker.h"
#include "gui/widgets/commandrunner.h"
#include "gui/widgets/controlbinder.h"
#include "gui/widgets/workprogressbar.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Builds the "Datenbank" page as one vertical column: downloading and rebuilding, the shown draw
// with its end date, editing and importing draws, the chart buttons, then the analyses and their
// tools. The constructor calls the add methods in page order, and each appends its rows through
// the local helpers below. Every button is wired by connectCommand to a routine or lambda taking
// the FormModel, while ControlBinder ties texts, visibility and status-bar hints to the model.
// kButtonHeight is the common height of push buttons and the side of the square tool buttons.
constexpr int kButtonHeight = 24;

// Fixes only the height, so a button's width still follows its text; no text is set here.
QPushButton* button(const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setFixedHeight(kButtonHeight);
    return b;
}

// Creates an empty label known only by its object name; no text is set here.
QLabel* label(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The new row is appended to the page at once, so rows appear in creation order; in
// addChartButtons the first call gives the chart row and the second the key row beneath it.
QHBoxLayout* row(QVBoxLayout* page)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(4);
    page->addLayout(layout);
    return layout;
}

} // namespace

// The order of the add calls is the page's top-to-bottom order, with sunken lines between groups
// and a final stretch that keeps everything at the top.
DatabasePage::DatabasePage(FormModel& model, ControlBinder& binder, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"databasePage"_s);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);

    addDownloadRow(page, model, binder);
    page->addWidget(separator(this));
    addDrawView(page, model, binder);
    addDrawEditRow(page, model, binder);
    page->addWidget(separator(this));
    addChartButtons(page, model, binder);
    page->addWidget(separator(this));
    addAnalyses(page, model, binder);
    page->addStretch(1);
}

void DatabasePage::addDownloadRow(QVBoxLayout* page, FormModel& model, ControlBinder& binder)
{
    QHBoxLayout* downloadRow = row(page);
    // Both push buttons take their object names from control::name, while the stop button gets a
    // plain literal name.
    QPushButton* download = button(control::name(control::kDownloadButton), this);
    QPushButton* rebuild = button(control::name(control::kRebuildButton), this);
    auto* stop = new QToolButton(this);
    stop->setObjectName(u"stopDownloadButton"_s);
    stop->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    stop->setFixedSize(kButtonHeight, kButtonHeight);
    downloadRow->addWidget(download);
    downloadRow->addWidget(rebuild);
    downloadRow->addWidget(stop);
    downloadRow->addStretch(1);
    connectCommand(download, model, [](FormModel& target) { downloadAndCheck(target); });
    connectCommand(rebuild, model, [](FormModel& target) { rebuildAndCheck(target); });
    connectCommand(stop, model, &stopDownload);
    // Visible only while a download runs.
    binder.bindVisible(stop);
    for (QWidget* hinted : std::initializer_list<QWidget*>{download, rebuild, stop})
        binder.showHintInStatusBar(hinted);
}

void DatabasePage::addDrawView(QVBoxLayout* page, FormModel& model, ControlBinder& binder)
{
    QHBoxLayout* viewRow = row(page);
    auto* drawText = new QLabel(this);
    drawText->setObjectName(control::name(control::kDrawText));
    // Plain text keeps the draw line from being read as rich text; the bold font is a modified
    // copy of the label's own.
    drawText->setTextFormat(Qt::PlainText);
    QFont bold = drawText->font();
    bold.setBold(true);
    drawText->setFont(bold);
    binder.bind(drawText);
    auto* endDate = new DatePicker(model.controls(), DatePicker::Which::End, this);
    auto* evaluate = new QToolButton(this);
    evaluate->setObjectName(u"evaluateButton"_s);
    evaluate->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    evaluate->setIconSize(QSize(16, 16));
    evaluate->setFixedSize(kButtonHeight, kButtonHeight);
    connectCommand(evaluate, model, [](FormModel& m) { showDrawOfDate(m); });
    // Only the draw text gets a stretch factor, so it absorbs spare width while the picker and the
    // evaluate button keep their sizes.
    viewRow->addWidget(drawText, 1);
    viewRow->addWidget(endDate);
    viewRow->addWidget(evaluate);
    binder.showHintInStatusBar(evaluate);
}

void DatabasePage::addDrawEditRow(QVBoxLayout* page, FormModel& model, ControlBinder& binder)
{
    QHBoxLayout* editRow = row(page);
    QPushButton* remove = button(control::name(control::kDeleteDrawButton), this);
    connectCommand(remove, model, &deleteShownDraw);
    QPushButton* enter = button(control::name(control::kManualEntryButton), this);
    connectCommand(enter, model, &manualEntry);
    // Reads a published results file (or an export) into the draw history.
    QPushButton* import = button(control::name(control::kImportButton), this);
    // The import caption is written into the model under the button's object name before the
    // button is bound.
    model.controls().setText(import->objectName(), notices::importDrawsCaption());
    binder.bind(import);
    connectCommand(import, model, &importDraws);
    QPushButton* exportText = button(u"exportButton"_s, this);
    connectCommand(exportText, model, &exportDraws);
    exportText->hide(); // present on the page, never shown
    editRow->addWidget(remove);
    editRow->addWidget(enter);
    editRow->addWidget(import);
    editRow->addWidget(exportText);
    editRow->addStretch(1);
    // Import is not in this list, so only the other three buttons of the row show a status-bar
    // hint.
    for (QWidget* hinted : std::initializer_list<QWidget*>{remove, enter, exportText})
        binder.showHintInStatusBar(hinted);
}

void DatabasePage::addChartButtons(QVBoxLayout* page, FormModel& model, ControlBinder& binder)
{
    page->addWidget(label(u"chartAnalysisLabel"_s, this));
    QHBoxLayout* chartRow = row(page);
    QHBoxLayout* keyRow = row(page);
    // One entry per chart button: its object name, the chart routine it runs, the row it goes into
    // and whether it shows a status-bar hint.
    struct ChartButton
    {
        const char16_t* name;
        void (*routine)(FormModel&);
        QHBoxLayout* row;
        bool hintInStatusBar;
    };
    // The three group charts fill the first row and the two overdue charts the second; Button8 is
    // the one entry without a hint.
    const ChartButton chartButtons[] = {
        {u"Button2", &showPairChart, chartRow, true},
        {u"Button3", &showTripleChart, chartRow, true},
        {u"Button4", &showQuadrupleChart, chartRow, true},
        {u"Button5", &showOverdueChart, keyRow, true},
        {u"Button8", &showOverdueKeyChart, keyRow, false},
    };
    for (const ChartButton& entry : chartButtons) {
        QPushButton* chartButton = button(QString::fromUtf16(entry.name), this);
        connectCommand(chartButton, model, command(entry.routine));
        entry.row->addWidget(chartButton);
        if (entry.hintInStatusBar)
            binder.showHintInStatusBar(chartButton);
    }
    chartRow->addStretch(1);
    keyRow->addStretch(1);
}

void DatabasePage::addAnalyses(QVBoxLayout* page, FormModel& model, ControlBinder& binder)
{
    page->addWidget(label(u"backtestLabel"_s, this));
    QPushButton* backtest = button(control::name(control::kBacktestButton), this);
    // AlignLeft lets the button keep its size instead of spanning the column's width.
    page->addWidget(backtest, 0, Qt::AlignLeft);
    page->addWidget(label(u"repetitionLabel"_s, this));
    QPushButton* repetition = button(control::name(control::kRepetitionButton), this);
    page->addWidget(repetition, 0, Qt::AlignLeft);
    connectCommand(backtest, model, &backtestSettings);
    connectCommand(repetition, model, &analyseRepetitions);
    binder.showHintInStatusBar(backtest);

    // Beyond the two analyses: the back-test measured against random sheets, the draw file's
    // health check, and the last analysis report as CSV.
    auto* extras = new QHBoxLayout;
    // The extras row is created here but added to the page only after its three buttons, so it
    // sits below the repetition button.
    QPushButton* baseline = button(u"baselineButton"_s, this);
    baseline->setText(insight::baselineButton());
    connectCommand(baseline, model, &backtestSettingsWithBaseline);
    QPushButton* check = button(u"checkHistoryButton"_s, this);
    check->setText(insight::checkHistoryButton());
    connectCommand(check, model, &showDrawHealth);
    QPushButton* reportCsv = button(u"analysisCsvButton"_s, this);
    reportCsv->setText(insight::exportCsvButton());
    connectCommand(reportCsv, model, [](FormModel& m) {
        // The analysis CSV is read from its path at click time, so the saved file holds whatever
        // report is there then, offered under the name Test.csv.
        saveCsvExport(m.ui(), m.Home, u"Test.csv"_s, readFileBytes(analysisCsvPath(m)));
    });
    WorkStates& work = model.work();
    // Baseline and the history check are handed to disableWhileWorking with the run, back-test and
    // analysis states; the CSV button is not.
    for (QWidget* widget : {baseline, check})
        disableWhileWorking(widget, {&work.run, &work.backtest, &work.analysis});
    extras->addWidget(baseline);
    extras->addWidget(check);
    extras->addWidget(reportCsv);
    extras->addStretch(1);
    page->addLayout(extras);
    // Whether the draws of the window look like chance, test by test.
    auto* randomnessRow = new QHBoxLayout;
    QPushButton* randomness = button(u"randomnessButton"_s, this);
    randomness->setText(tr("Zufallsprüfung"));
    // Capturing this makes the page the parent of the randomness dialog; the played-sheets dialog
    // below is opened the same way.
    connectCommand(randomness, model, [this](FormModel& m) { RandomnessDialog::run(m, this); });
    disableWhileWorking(randomness, {&work.run, &work.backtest, &work.analysis});
    randomnessRow->addWidget(randomness);
    // The played sheets against the stored draws.
    QPushButton* played = button(u"playedSheetsButton"_s, this);
    played->setText(tr("Meine Scheine..."));
    connectCommand(played, model, [this](FormModel& m) { PlayedSheetsDialog::run(m, this); });
    randomnessRow->addWidget(played);
    randomnessRow->addStretch(1);
    page->addLayout(randomnessRow);
}

} // namespace divoziz
