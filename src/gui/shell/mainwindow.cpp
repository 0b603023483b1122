// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/mainwindow.h"

#include <algorithm>
#include <optional>

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include "core/analysis/insighttexts.h"
#include "core/draws/drawdownload.h"
#include "core/generator/generationrun.h"
#include "core/model/controltable.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/online/clickscript.h"
#include "core/online/handover.h"
#include "core/shell/drawupdate.h"
#include "core/shell/localization.h"
#include "core/shell/settings.h"
#include "core/shell/startup.h"
#include "core/wheel/wheeldialogmodel.h"
#include "gui/charts/chartpage.h"
#include "gui/draws/databasepage.h"
#include "gui/draws/manualentrydialog.h"
#include "gui/generator/calculationpage.h"
#include "gui/generator/numberselectiondialog.h"
#include "gui/online/scriptchoicedialog.h"
#include "gui/sheet/tippage.h"
#include "gui/shell/desktopui.h"
#include "gui/shell/internetpage.h"
#include "gui/shell/lastdrawpage.h"
#include "gui/shell/pagescaler.h"
#include "gui/wheel/systemdialog.h"
#include "gui/widgets/commandrunner.h"
#include "gui/widgets/compacttabstyle.h"
#include "gui/widgets/controlbinder.h"
#include "gui/widgets/owntexts.h"
#include "gui/widgets/statuspanel.h"
#include "gui/widgets/workprogressbar.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

constexpr int kPanel0Width = 150;
constexpr int kPanel1Width = 50;

// The size the window opens at: the stored one, kept within reach of the designed size so a
// damaged value neither hides the window nor scales its fonts to nothing or to the absurd.
QSize openingSize(QSize stored)
{
    constexpr int kSmallest = 4;
    constexpr int kLargest = 8;
    return {std::clamp(stored.width(),
                       MainWindow::kDesignedWidth / kSmallest,
                       MainWindow::kDesignedWidth * kLargest),
            std::clamp(stored.height(),
                       MainWindow::kDesignedHeight / kSmallest,
                       MainWindow::kDesignedHeight * kLargest)};
}

// The pages scroll rather than clip when their scaled content outgrows the window.
QScrollArea* scroller(QWidget* page, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(page->objectName() + u"Scroller"_s);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    area->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    return area;
}

} // namespace

MainWindow::MainWindow(FormModel& model, DesktopUi& ui, QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_ui(ui)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Zelvanes Quintaro  für El Gordo de la Primitiva"_s);
    // A results file dropped on the window is imported.
    setAcceptDrops(true);
    m_binder = new ControlBinder(model.controls(), this);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    QFont font(u"Arial"_s);
    font.setPixelSize(13);
    m_pages->setFont(font);
    m_pages->setUsesScrollButtons(true);
    CompactTabStyle::apply(m_pages);

    m_tipPage = new TipPage(model, *m_binder, m_pages);
    m_lastDrawPage = new LastDrawPage(m_pages);
    m_calculationPage = new CalculationPage(model, *m_binder, m_pages);
    m_chartPage = new ChartPage(model, *m_binder, m_pages);
    m_databasePage = new DatabasePage(model, *m_binder, m_pages);
    m_internetPage = new InternetPage(model, m_pages);
    for (QWidget* page : {static_cast<QWidget*>(m_tipPage),
                          m_lastDrawPage,
                          static_cast<QWidget*>(m_calculationPage),
                          static_cast<QWidget*>(m_chartPage),
                          m_databasePage,
                          m_internetPage}) {
        QScrollArea* area = scroller(page, m_pages);
        m_pages->addTab(area, QString());
        m_binder->bindTab(m_pages, area, page->objectName());
    }
    // "Zahlen der letzten Ziehung" never shows its tab.
    m_pages->setTabVisible(m_pages->indexOf(tabOf(m_lastDrawPage)), false);
    m_pages->setCurrentIndex(0);
    setCentralWidget(m_pages);

    createMenu();
    createStatusBar();
    m_binder->bindTree(this);
    m_scaler = std::make_unique<PageScaler>(m_pages);

    m_ui.setParentWidget(this);
    m_ui.onActivePage = [this](Page target) { m_pages->setCurrentWidget(tabOf(page(target))); };
    m_ui.onManualEntry = [this](ManualEntryModel& entry) {
        return ManualEntryDialog::run(entry, this);
    };
    m_numberSelection = std::make_unique<NumberSelectionDialog>(model);
    m_ui.onNumberSelection = [this](NumberSelectionModel&) { return m_numberSelection->run(this); };
    m_scriptChoice = std::make_unique<ScriptChoiceDialog>(model);
    m_ui.onScriptChoice = [this](ScriptChoiceModel& dialog) {
        return m_scriptChoice->run(dialog, this);
    };

    m_wheel = std::make_unique<WheelDialogModel>(model);
    connect(m_tipPage, &TipPage::systemRequested, this, &MainWindow::openSystemDialog);

    // Before the window is first shown, so a stored height scales the content once.
    resize(openingSize(model.windowSize));
    move(366, 100);
}

MainWindow::~MainWindow()
{
    m_ui.onActivePage = nullptr;
    m_ui.onManualEntry = nullptr;
    m_ui.onNumberSelection = nullptr;
    m_ui.onScriptChoice = nullptr;
    m_ui.setParentWidget(nullptr);
}

QWidget* MainWindow::page(Page page) const
{
    switch (page) {
    case Page::Tips:
        return m_tipPage;
    case Page::LastDraw:
        return m_lastDrawPage;
    case Page::Calculation:
        return m_calculationPage;
    case Page::Chart:
        return m_chartPage;
    case Page::Database:
        return m_databasePage;
    case Page::Internet:
        return m_internetPage;
    }
    return m_tipPage;
}

QWidget* MainWindow::tabOf(QWidget* page) const
{
    for (int i = 0; i < m_pages->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(m_pages->widget(i));
        if (area && area->widget() == page)
            return area;
    }
    return nullptr;
}

double MainWindow::contentScale() const
{
    return m_scaler->scale();
}

void MainWindow::createMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(u"MainMenu1"_s);

    QAction* download = bar->addAction(QString());
    download->setObjectName(control::name(control::kDownloadMenuItem));
    download->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connectCommand(download, m_model, [](FormModel& target) { downloadAndCheck(target); });

    // The designed menu bar has no room for a further item at the designed width, so the
    // import is a command of the window, on Ctrl+I, beside the button on "Datenbank".
    auto* import = new QAction(this);
    import->setObjectName(control::name(control::kImportMenuItem));
    import->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    addAction(import);
    (new OwnTexts(this))->keep([this, name = import->objectName()] {
        m_model.controls().setText(name, notices::importDrawsCaption());
    });
    m_binder->bind(import);
    connectCommand(import, m_model, &importDraws);

    QAction* calculate = bar->addAction(QString());
    calculate->setObjectName(control::name(control::kCalculateMenuItem));
    calculate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connectCommand(calculate, m_model, command(&calculateTips));

    QMenu* languages = bar->addMenu(QString());
    languages->setObjectName(u"languageMenu"_s);
    auto* group = new QActionGroup(languages);
    group->setExclusive(true);
    for (const Language& language : divoziz::languages()) {
        QAction* item = languages->addAction(QString());
        item->setObjectName(language.menuItemName());
        item->setCheckable(true);
        group->addAction(item);
        m_languageItems.append(item);
        const int number = language.number;
        connectCommand(item, m_model, [number](FormModel& m) { chooseLanguage(m, number); });
    }
    connect(&m_model, &FormModel::languageChosen, this, &MainWindow::showLanguageChoice);
    QAction* separator = languages->addSeparator();
    separator->setVisible(false);
    QAction* exportTexts = languages->addAction(QString());
    exportTexts->setObjectName(u"exportTextsMenuItem"_s);
    exportTexts->setVisible(false);
    connectCommand(exportTexts, m_model, command(&divoziz::exportTexts));

    QAction* handOver = bar->addAction(QString());
    handOver->setObjectName(u"Abgeben1"_s);
    handOver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connectCommand(handOver, m_model, [](FormModel& model) { handOverTips(model); });

    // The designed captions fill the menu bar at the designed width, so the system dialog has
    // no item there: a shortcut of the window opens it, as does the tip page's button.
    auto* system = new QAction(this);
    (new OwnTexts(this))->keep([system] { system->setText(tr("System…")); });
    system->setObjectName(u"systemAction"_s);
    system->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addAction(system);
    connect(system, &QAction::triggered, this, &MainWindow::openSystemDialog);

    QAction* close = bar->addAction(QString());
    close->setObjectName(u"closeMenuItem"_s);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::openSystemDialog()
{
    SystemDialog dialog(m_model, *m_wheel, this);
    dialog.exec();
}

void MainWindow::showLanguageChoice()
{
    // Exactly the chosen language carries the check mark; before any choice none does.
    const Language* chosen = findLanguageByNumber(m_model.sprache);
    for (QAction* item : std::as_const(m_languageItems))
        item->setChecked(chosen && item->objectName() == chosen->menuItemName());
    // Calendars, day names and numbers in the widgets follow the chosen language; dialogs are
    // windows of their own, which a window's locale does not reach.
    setLocale(m_model.locale());
    for (QDialog* dialog : findChildren<QDialog*>())
        dialog->setLocale(m_model.locale());
    for (QWidget* dialog : {static_cast<QWidget*>(m_numberSelection.get()),
                            static_cast<QWidget*>(m_scriptChoice.get())}) {
        if (dialog)
            dialog->setLocale(m_model.locale());
    }
}

void MainWindow::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(u"StatusBar1"_s);
    bar->setSizeGripEnabled(false);
    // The window's font, on which the panels' widths are measured.
    bar->setFont(m_pages->font());
    for (int panel = 0; panel < 2; ++panel) {
        auto* label = new StatusPanelLabel(bar);
        label->setObjectName(u"StatusPanel"_s + QString::number(panel));
        m_panels[panel] = label;
    }
    m_panels[0]->setFixedWidth(kPanel0Width);
    m_panels[1]->setMinimumWidth(kPanel1Width);
    // A long text is cut at the panel's or the window's edge rather than widening the window;
    // the panel shows where it is cut and holds the whole text as its tooltip.
    m_panels[0]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_panels[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(m_panels[0]);
    bar->addWidget(m_panels[1], 1);
    // Beside the candidate line: the share of its limit the run has tried (the counts run to
    // eight digits each, so they stand in the tooltip), the dates the download has requested
    // of those it is going to ask for, and the steps of the back-test, the repetition analysis
    // and the history search, with their stop button.
    WorkStates& work = m_model.work();
    auto* runBar =
        new WorkProgressBar({&work.run}, {u"run"_s, u"%p\u00A0%"_s, 170, true, QString()}, bar);
    // The back-test's bar alone shows its progress, not the runs it drives.
    runBar->yieldTo({&work.backtest});
    bar->addPermanentWidget(runBar);
    bar->addPermanentWidget(new WorkProgressBar(
        {&work.download}, {u"download"_s, u"%v / %m"_s, 120, false, QString()}, bar));
    auto* analysisProgress =
        new WorkProgressBar({&work.backtest, &work.analysis},
                            {u"analysis"_s, u"%v / %m"_s, 170, false, insight::stopButton()},
                            bar);
    bar->addPermanentWidget(analysisProgress);
    (new OwnTexts(bar))->keep([analysisProgress] {
        analysisProgress->stopButton()->setText(insight::stopButton());
    });
    connect(&m_model.controls(), &FormControls::statusTextChanged, this, &MainWindow::showStatus);
    for (WorkState* state : {&work.run, &work.download, &work.backtest, &work.analysis})
        connect(state, &WorkState::changed, this, &MainWindow::closeWhenIdle);
    showStatus(StatusPanel::Status);
    showStatus(StatusPanel::Hint);
}

void MainWindow::showStatus(StatusPanel panel)
{
    m_panels[static_cast<int>(panel)]->setText(m_model.controls().statusText(panel));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // The automatic download once the window is visible; whatever fails there is ignored.
    QTimer::singleShot(0, this, [this] {
        try {
            downloadAtStart(m_model);
        } catch (...) {
        }
    });
}

namespace {

// The one local file a drag brings, or nothing.
std::optional<QString> draggedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile())
        return std::nullopt;
    return data->urls().front().toLocalFile();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (draggedFile(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = draggedFile(event->mimeData());
    // Not while a download, a rebuild or a run keeps the draw file busy.
    if (!path || !m_model.controls().isEnabled(control::name(control::kImportButton)))
        return;
    event->acceptProposedAction();
    runCommand(m_model, [file = *path](FormModel& model) { importDrawsFrom(model, file); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    closing();
    if (isWorking()) {
        m_closeAfterWork = true;
        if (m_model.work().download.isRunning())
            stopDownload(m_model);
        event->ignore();
        return;
    }
    saveSettings();
    QMainWindow::closeEvent(event);
}

void MainWindow::saveSettings()
{
    if (!m_settings)
        return;
    const bool normal =
        !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (normal)
        m_model.windowSize = size();
    const QString failure = divoziz::saveSettings(m_model, *m_settings, normal);
    // Not shown to the user, who is closing the program; the error output keeps a trace.
    if (!failure.isEmpty())
        qWarning().noquote() << failure;
}

bool MainWindow::closeOnRequest()
{
    // Nobody answers any more: a command that goes on after its dialog asks nothing further.
    m_ui.setInteractive(false);
    // A box may sit on a dialog: the innermost first. Each leaves its event loop as cancelled
    // once this handler has returned to it.
    for (QWidget* modal = QApplication::activeModalWidget(); modal;) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QWidget* next = QApplication::activeModalWidget();
        if (next == modal)
            break;
        modal = next;
    }
    return close();
}

bool MainWindow::isWorking() const
{
    const WorkStates& work = m_model.work();
    return work.run.isRunning() || work.download.isRunning() || work.backtest.isRunning() ||
           work.analysis.isRunning();
}

void MainWindow::closeWhenIdle()
{
    if (!m_closeAfterWork || isWorking())
        return;
    m_closeAfterWork = false;
    // Once the command of the work has returned.
    QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_scaler->scaleBy(scaleForHeight(m_model, event->size().height()));
}

void MainWindow::closing()
{
    // A run lets this window's events run, so the close may come in the middle of it.
    runCommand(m_model, &stopRunningWork);
}

} // namespace divoziz
