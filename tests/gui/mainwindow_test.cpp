// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <functional>
#include <limits>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include "cli/drawservice.h"
#include "core/analysis/randomness.h"
#include "core/analysis/rulecensus.h"
#include "core/draws/drawdownload.h"
#include "core/draws/drawview.h"
#include "core/model/chartdata.h"
#include "core/model/controltable.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/serviceaddresses.h"
#include "core/model/uiport.h"
#include "core/online/cart.h"
#include "core/platform/storekey.h"
#include "core/platform/valuestore.h"
#include "core/sheet/playedsheets.h"
#include "core/shell/startup.h"
#include "gui/analysis/chartexportbuttons.h"
#include "gui/analysis/playedsheetsdialog.h"
#include "gui/analysis/randomnessdialog.h"
#include "gui/analysis/rulecensusdialog.h"
#include "gui/charts/chartpage.h"
#include "gui/charts/chartview.h"
#include "gui/draws/manualentrydialog.h"
#include "gui/online/scriptchoicedialog.h"
#include "gui/sheet/popularitygauge.h"
#include "gui/sheet/tipfieldedit.h"
#include "gui/shell/desktopui.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/terminationrequest.h"
#include "gui/widgets/statuspanel.h"
#include "scriptedhttpserver.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Qt Test cases that build a FormModel over a temporary home folder holding three draws, create
// the form at the designed height, show a MainWindow and then click, type and send events to its
// named widgets, checking both what the widgets show and what the model behind them holds. init
// builds a fresh folder, FixedClock, RecordingUi, model and window before every test and cleanup
// tears them down window first, so no test sees another's state. RecordingUi takes the place of
// the desktop, so openings, sounds, questions, messages and file choices are recorded instead of
// shown, while EventHookUi lets a test act inside a long command's event loop. SettingsRun builds
// a window bound to a settings folder for the save-and-restore tests, and a few tests start a
// DrawService in this process so downloads run for real over local HTTP.
const QColor kRed(0xFF, 0x00, 0x00);
// Expected colours: kRed is the text colour of a locked row label and of a red hit display, and
// the selected colour of chart bars; kHitGreen is the Base colour a tip field gets when its number
// was drawn.
const QColor kHitGreen(0x00, 0xFF, 0x00);

// The desktop UI port, remembering what would have been opened or played.
class RecordingUi : public DesktopUi
{
public:
    // Records the target and answers with shellOpens, so a test can make every opening fail
    // without a desktop.
    bool openWithShell(const QString& target) override
    {
        opened.append(target);
        return shellOpens;
    }
    // Keeps the path instead of playing, so a test can check which sound an evaluation chose.
    void playSound(const QString& file) override { sounds.append(file); }
    // Each question is kept as one "caption: text" string and always answered yes, so any action
    // that asks first goes ahead.
    bool askYesNo(const QString& caption, const QString& text) override
    {
        questions.append(caption + u": "_s + text);
        return true;
    }
    void showMessage(const QString& text) override { messages.append(text); }
    // Remembers the delay asked for and runs the action after `laterMs` instead, so a test
    // does not wait the real delay.
    void runLater(int delayMs, std::function<void()> action) override
    {
        // The delay asked for is kept, so the cart test can compare it with the delay the cart
        // code uses.
        laterDelays.append(delayMs);
        // The base implementation schedules the action with laterMs in place of delayMs; the
        // action is moved on, so it runs only there.
        DesktopUi::runLater(laterMs, std::move(action));
    }
    // Answers file dialogs from openAnswers in order, consuming one per call; with none left the
    // dialog counts as cancelled and nullopt is returned.
    std::optional<QString> openFileName(const FileDialogRequest&) override
    {
        if (openAnswers.isEmpty())
            return std::nullopt;
        return openAnswers.takeFirst();
    }

    // Program and arguments become one string, arguments joined by '|', so a test compares a whole
    // command line at once; reports every start as successful.
    bool startProcess(const QString& program, const QStringList& arguments) override
    {
        started.append(program + u' ' + arguments.join(u'|'));
        return true;
    }

    QStringList opened;
    QStringList sounds;
    QStringList questions;
    QStringList messages;
    // Queue of file names for openFileName; filled by the test before the click that opens the
    // dialog.
    QStringList openAnswers;
    // Cleared by a test to make every shell opening report failure.
    bool shellOpens = true;
    QStringList started;
    QList<int> laterDelays;
    // Delay in milliseconds that replaces every runLater delay; the cart test checks that at least
    // nine tenths of it really passed.
    int laterMs = 100;
};

// The desktop UI port with a hook where a long command lets events run.
class EventHookUi : public DesktopUi
{
public:
    // The hook runs before the base processEvents, so it sees the program at the moment the long
    // command yields, and may itself raise a signal that the following event round delivers.
    void processEvents() override
    {
        // An empty hook is skipped, so the port behaves as the plain DesktopUi until a test sets
        // one.
        if (onProcessEvents)
            onProcessEvents();
        DesktopUi::processEvents();
    }

    // Captures the test's locals by reference, so the test clears it before those locals go out of
    // scope.
    std::function<void()> onProcessEvents;
};

// The number labels under the plot area of a chart view, as drawn, from left to right.
QList<QGraphicsTextItem*> numberAxisLabels(QChartView* view)
{
    // Digits, dots and the ellipsis character: whole numbers pass, and so do labels cut short with
    // an ellipsis, which the caller then catches when toInt fails on them.
    static const QRegularExpression kLabel(u"^[0-9.\u2026]+$"_s);
    // The plot area is in chart coordinates; mapped to scene coordinates it can be compared with
    // the labels' scene bounding rects.
    const QRectF plot = view->chart()->mapRectToScene(view->chart()->plotArea());
    QList<QGraphicsTextItem*> labels;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        // Only visible text items count; hidden labels the axis keeps for spacing would otherwise
        // be measured as drawn.
        if (!text || !text->isVisible() || !kLabel.match(text->toPlainText()).hasMatch())
            continue;
        // Labels centred below the plot belong to the horizontal axis; those of the value axis sit
        // beside the plot, within its height.
        if (text->sceneBoundingRect().center().y() > plot.bottom())
            labels.append(text);
    }
    // items() comes in stacking order, not screen order, so the labels are sorted by their left
    // edge to read them left to right.
    std::sort(labels.begin(), labels.end(), [](QGraphicsTextItem* a, QGraphicsTextItem* b) {
        return a->sceneBoundingRect().left() < b->sceneBoundingRect().left();
    });
    return labels;
}

bool isPrime(int n)
{
    // Trial division up to the square root; for 9 the loop tries 2 and 3 and returns false at 3.
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    // 0 and 1 are not prime; 53 also gives false, so the expected red bars leave bar 53 green.
    return n > 1 && n != 53;
}

// One run of the desktop program on the settings of `config`: the create step reads them, and
// closing the window saves them.
struct SettingsRun
{
    // key is opened from the settings folder before model is built, as members are initialised in
    // declaration order and createForm needs the key.
    SettingsRun(const QString& home, const QString& config, const Clock& clock, DesktopUi& ui)
        : key(ValueStore(config).openKey(ValueStore::kProgramKey))
        , model(home, clock, ui)
    {
        // The C locale fixes the draw texts the tests compare, such as the day name in the header.
        model.setLocale(QLocale::c());
        // A counting download keeps the automatic download at first show off the network.
        model.setDownload(std::make_unique<test::CountingDownload>());
        // The create step reads the stored settings from key; it runs before the window is built,
        // which lays itself out on the form.
        createForm(model, MainWindow::kDesignedHeight, &key);
        window = std::make_unique<MainWindow>(model, ui);
        // From here a close of the window writes its settings into key.
        window->keepSettingsIn(&key);
        window->show();
        // Draws the start chart once the window is shown, as the program does at start.
        showStartPicture(model);
    }
    // Unlike the test class's find this one gives no warning; a missing widget shows as a crash or
    // failed compare at the caller.
    template <typename T = QWidget> T* find(const QString& name) const
    {
        return window->findChild<T*>(name);
    }

    // First in declaration order, so it is built first and destroyed last; the window, which
    // writes into it on close, goes before it.
    StoreKey key;
    FormModel model;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Drives the real main window on the offscreen platform, over a small draw file.
class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after every test function and every data row, so each
    // row starts on a fresh window.
    void init();
    void cleanup();

    // Each _data function gives the rows its test of the same name fetches with QFETCH; the test
    // runs once per row.
    void typingValidatesTheField_data();
    void typingValidatesTheField();
    void rowLabelClickLocksAndUnlocks();
    void clearAllKeepsTheLockedRow();
    void leavingAFieldEvaluatesAgainstTheShownDraw();
    void previousAndNextMoveTheHeader();
    void chartShowsTheChartData();
    void chartButtonsDrawTheirChart();
    void chartNumbersReadableAtTheDesignedSize_data();
    void chartNumbersReadableAtTheDesignedSize();
    void designerNamesResolveToTheirKind();
    void hintsGoToStatusPanelOne();
    void heightScalesTheContentAndWidthDoesNot();
    void everyPageReachableBelowTheDesignedSize_data();
    void everyPageReachableBelowTheDesignedSize();
    void manualEntryDialogStoresTheDraw();
    void calculateButtonFillsTheRows();
    void linksOpenTheirAddress();
    void downloadRunsOnceAtFirstShow();
    void downloadButtonsShowStopAndProgress();
    void stopButtonAndClosingEndTheDownload();
    void rebuildAsksFirst();
    void unreachableServiceIsSaidWholeOnceAtStart();
    void importByTheButtonTheShortcutAndADrop();
    void staleHistoryShowsANote();
    void ruleCensusDialogListsTheActiveRules();
    void analysisProgressHasAStop();
    void oneBarForTheBackTestAndItsRuns();
    void aCutPanelHoldsItsWholeText();
    void chartPictureAtTwiceItsSize();
    void aFileNothingCanOpenIsNamed();
    void shellOpensPathsAsFiles();
    void saveDialogsReplaceWithoutAsking();
    void drawTextKeepsTheHeaderInPlace();
    void indicatorsAndArrowsScaleWithThePage();
    void incompleteRecordNoticeFitsItsPanel();
    void settingsSurviveCloseAndStart();
    void terminationRequestClosesAndSaves_data();
    void terminationRequestClosesAndSaves();
    void damagedStoredSizeOpensWithinReach();
    void handOverGoesThroughTheScriptDialog();
    void cartOpensTheSecondBlockLaterWhileTheWindowLives();
    void playedSheetsAreMarkedListedAndWon();
    void randomnessDialogShowsTheReport();
    void avoidPopularRuleIsBoundOffAsDesigned();

private:
    // Replaces the model's download with a real one against a local DrawService serving the given
    // draws.
    void serveAndDownloadForReal(const std::vector<DrawRecord>& draws);
    template <typename T = QWidget> T* find(const QString& name) const
    {
        // Missing widgets are named in the log before the null pointer reaches a QVERIFY or a
        // crash.
        T* widget = m_window->findChild<T*>(name);
        if (!widget)
            qWarning() << "no widget" << name;
        return widget;
    }
    // QVERIFY inside a helper returns only from the helper; the failure is still recorded for the
    // test.
    void type(const QString& name, const QString& text)
    {
        QLineEdit* edit = find<QLineEdit>(name);
        QVERIFY(edit);
        // Real key clicks, so each character goes through the field's validator as typed input
        // would.
        QTest::keyClicks(edit, text);
    }
    QString statusPanel(int panel) const
    {
        // Panels are named StatusPanel0, StatusPanel1 and so on; panel 1 holds the hints.
        return find<QLabel>(u"StatusPanel"_s + QString::number(panel))->text();
    }

    // Three draws a week apart with cross sums 1+2+3+4+5 = 15, 6+7+8+9+10 = 40 and 3+9+17+30+41 =
    // 100, and key numbers 1, 2 and 4; m_third is the newest and is shown at start.
    const DrawRecord m_first = test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1);
    const DrawRecord m_second = test::record(QDate(2024, 1, 14), {6, 7, 8, 9, 10}, 2);
    const DrawRecord m_third = test::record(QDate(2024, 1, 21), {3, 9, 17, 30, 41}, 4);

    // Held by unique_ptr so init can build them anew and cleanup can destroy them in a chosen
    // order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<RecordingUi> m_ui;
    std::unique_ptr<FormModel> m_model;
    std::unique_ptr<MainWindow> m_window;
    // Not owned: it points into the download handed to m_model, valid until the model is reset or
    // given another download.
    test::CountingDownload* m_firstShowDownload = nullptr;
    // Only the download tests start a service; cleanup resets it after the window.
    std::unique_ptr<DrawService> m_service;
};

void MainWindowTest::init()
{
    // The program starts in German and makes it the default locale (figures in the prize
    // tooltips and the rule census); the window under test has no translations of its own.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The folder and everything in it go away when m_dir is reset in cleanup.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The trailing separator is needed because the home path is used as a prefix, as in Home +
    // "yippee.wav".
    test::writeDrawFile(m_dir->path() + u'/', {m_first, m_second, m_third});
    // Today is nine days after the newest draw, which the stale-history note and the real
    // downloads rely on.
    m_clock = std::make_unique<FixedClock>(QDate(2024, 1, 30));
    m_ui = std::make_unique<RecordingUi>();
    // Switched back on only by tests that drive a modal dialog themselves.
    m_ui->setInteractive(false);
    m_model = std::make_unique<FormModel>(m_dir->path(), *m_clock, *m_ui);
    // Only the model speaks C; figures formatted with the default locale still come out German.
    m_model->setLocale(QLocale::c());
    auto counting = std::make_unique<test::CountingDownload>();
    // The raw pointer is taken before the move, since after it only the model holds the download.
    m_firstShowDownload = counting.get();
    m_model->setDownload(std::move(counting));
    // The form is created before the window, which is built on it.
    createForm(*m_model, MainWindow::kDesignedHeight);
    m_window = std::make_unique<MainWindow>(*m_model, *m_ui);
    // The start picture is drawn before the window shows, so the chart tests find it at once.
    showStartPicture(*m_model);
    m_window->show();
    // Waiting for exposure lets the first-show handling run before the test body starts.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MainWindowTest::cleanup()
{
    // The window goes first as it was built on the model and the UI port; the rest follow roughly
    // in reverse order of init, so nothing is destroyed while something built on it still lives.
    m_window.reset();
    m_service.reset();
    m_model.reset();
    m_ui.reset();
    m_clock.reset();
    m_dir.reset();
}

void MainWindowTest::typingValidatesTheField_data()
{
    // Rows: the tip field by object name, the keys typed, and the text the field and the sheet
    // must hold afterwards; an empty result means the input was refused.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Number fields take 1 to 54, with leading zeros dropped, and refuse 0 and 55; the key fields,
    // such as Edit6 and Edit12, take 0 to 9 and refuse 10.
    QTest::newRow("leading zeros") << u"Edit1"_s << u"007"_s << u"7"_s;
    QTest::newRow("zero number") << u"Edit1"_s << u"0"_s << QString();
    QTest::newRow("zero key") << u"Edit6"_s << u"0"_s << u"0"_s;
    QTest::newRow("55 number") << u"Edit2"_s << u"55"_s << QString();
    QTest::newRow("54 number") << u"Edit2"_s << u"54"_s << u"54"_s;
    QTest::newRow("10 key") << u"Edit12"_s << u"10"_s << QString();
    QTest::newRow("9 key") << u"Edit12"_s << u"9"_s << u"9"_s;
    QTest::newRow("letters in row 7") << u"Edit43"_s << u"abc"_s << QString();
    // Edit79 is the last key field; "07" becomes "7" as in a number field.
    QTest::newRow("last key field") << u"Edit79"_s << u"07"_s << u"7"_s;
}

void MainWindowTest::typingValidatesTheField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    type(field, typed);
    QCOMPARE(find<QLineEdit>(field)->text(), shown);
    // mid(4) drops the "Edit" prefix, so "Edit43" gives 43; fieldOfEdit maps that number to a row
    // and column of the sheet.
    const auto position = TipSheet::fieldOfEdit(field.mid(4).toInt());
    QVERIFY(position);
    // The sheet must hold exactly what the field shows, refused input included, so the model never
    // keeps text the view dropped.
    QCOMPARE(m_model->sheet().field(position->first, position->second), shown);
}

void MainWindowTest::rowLabelClickLocksAndUnlocks()
{
    QLabel* row1 = find<QLabel>(u"Label28"_s);
    QLabel* row10 = find<QLabel>(u"Label61"_s);
    QVERIFY(row1 && row10);
    // The normal colour is read from the label and checked to differ from red, so the later
    // compares prove a change.
    const QColor normal = row1->palette().color(QPalette::WindowText);
    QVERIFY(normal != kRed);

    QTest::mouseClick(row1, Qt::LeftButton);
    // A click on the row label toggles the lock in the model and colours the label red.
    QVERIFY(m_model->sheet().isLocked(1));
    QCOMPARE(row1->palette().color(QPalette::WindowText), kRed);

    QTest::mouseClick(row10, Qt::LeftButton);
    QVERIFY(m_model->sheet().isLocked(10));
    // Locking row 10 leaves its neighbour row 9 unlocked: each label toggles only its own row.
    QVERIFY(!m_model->sheet().isLocked(9));

    // A second click unlocks and restores the label's original colour; row 10 stays locked and
    // red.
    QTest::mouseClick(row1, Qt::LeftButton);
    QVERIFY(!m_model->sheet().isLocked(1));
    QCOMPARE(row1->palette().color(QPalette::WindowText), normal);
    QCOMPARE(row10->palette().color(QPalette::WindowText), kRed);
}

void MainWindowTest::clearAllKeepsTheLockedRow()
{
    const QStringList row1 = {u"5"_s, u"12"_s, u"23"_s, u"34"_s, u"45"_s, u"6"_s};
    const QStringList row2 = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"7"_s};
    // Edit1 to Edit6 are row 1 and Edit7 to Edit12 row 2, the sixth of each being the key.
    for (int column = 1; column <= 6; ++column) {
        type(u"Edit"_s + QString::number(column), row1[column - 1]);
        type(u"Edit"_s + QString::number(column + 6), row2[column - 1]);
    }
    // Sets row 2's hits display through the model, to check that clearing keeps it too.
    m_model->sheet().setHitsDisplay(2, u"1"_s, TipSheet::HitsColour::Black);
    // Label30 is row 2's label; the click locks that row.
    QTest::mouseClick(find(u"Label30"_s), Qt::LeftButton);

    // SpeedButton11 clears all tips; its hint reads "Löschen aller Tipps".
    QTest::mouseClick(find(u"SpeedButton11"_s), Qt::LeftButton);

    for (int column = 1; column <= 6; ++column) {
        QCOMPARE(find<QLineEdit>(u"Edit"_s + QString::number(column))->text(), QString());
        QCOMPARE(find<QLineEdit>(u"Edit"_s + QString::number(column + 6))->text(),
                 row2[column - 1]);
    }
    // Label23, row 2's hits display, keeps the value set above because the row was locked.
    QCOMPARE(find<QLabel>(u"Label23"_s)->text(), u"1"_s);
    QCOMPARE(find<QLabel>(u"Label30"_s)->palette().color(QPalette::WindowText), kRed);
}

void MainWindowTest::leavingAFieldEvaluatesAgainstTheShownDraw()
{
    const QStringList typed = {u"9"_s, u"3"_s, u"41"_s, u"17"_s, u"22"_s, u"4"_s};
    for (int column = 1; column <= 6; ++column)
        type(u"Edit"_s + QString::number(column), typed[column - 1]);
    // Typing alone does not evaluate the row.
    QCOMPARE(find<QLabel>(u"Label22"_s)->text(), QString());

    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    // Leaving the key field, the last of row 1, evaluates the row against the draw in the header.
    QApplication::sendEvent(find(u"Edit6"_s), &leave);

    // The numbers come back sorted ascending; the key stays in the sixth field.
    const QStringList sorted = {u"3"_s, u"9"_s, u"17"_s, u"22"_s, u"41"_s, u"4"_s};
    // Against the newest draw 3 9 17 30 41 with key 4: 3, 9, 17 and 41 were drawn, 22 was not, and
    // the key 4 matches, so only the fourth sorted field stays uncoloured.
    const bool green[] = {true, true, true, false, true, true};
    for (int column = 1; column <= 6; ++column) {
        QLineEdit* edit = find<QLineEdit>(u"Edit"_s + QString::number(column));
        QCOMPARE(edit->text(), sorted[column - 1]);
        QCOMPARE(edit->palette().color(QPalette::Base) == kHitGreen, green[column - 1]);
    }
    QLabel* hits = find<QLabel>(u"Label22"_s);
    // Four numbers plus the key give "4 + R", shown in red.
    QCOMPARE(hits->text(), u"4 + R"_s);
    QCOMPARE(hits->palette().color(QPalette::WindowText), kRed);
    // Label36 is row 1's cross sum: 3+9+17+22+41 = 92.
    QCOMPARE(find<QLabel>(u"Label36"_s)->text(), u"92"_s);
    // The odds use German digit grouping, from the default locale set in init, not the model's C
    // locale.
    QCOMPARE(hits->toolTip(), u"Gewinnklasse: 4 + Nº Clave (Chance 1 : 129.082)"_s);
    QVERIFY(!m_ui->sounds.isEmpty());
    // A hit plays the sound file from the home folder.
    QCOMPARE(m_ui->sounds.constLast(), m_model->Home + u"yippee.wav"_s);

    // A new draw in the header is a new comparison: no hit is left green.
    QTest::mouseClick(find(u"previousDrawButton"_s), Qt::LeftButton);
    // The previous draw is 6 7 8 9 10 with key 2, so of the row only 9 hits and the display shows
    // "1".
    QCOMPARE(find<QLabel>(u"Label22"_s)->text(), u"1"_s);
    QVERIFY(find<QLineEdit>(u"Edit1"_s)->palette().color(QPalette::Base) != kHitGreen);
}

void MainWindowTest::previousAndNextMoveTheHeader()
{
    const QLocale c = QLocale::c();
    QLabel* header = find<QLabel>(u"Label35"_s);
    // At start the header shows the newest draw in the LastDraw format, with its cross sum 100 in
    // Label13.
    QCOMPARE(header->text(), drawText(m_third, DrawTextFormat::LastDraw, c));
    QCOMPARE(find<QLabel>(u"Label13"_s)->text(), m_model->message(MessageId::CrossSum) + u"100"_s);

    QTest::mouseClick(find(u"previousDrawButton"_s), Qt::LeftButton);
    // After a move the header switches to the PreviousNext format; Label29 repeats it and the
    // end-date picker follows the shown draw.
    QCOMPARE(header->text(), drawText(m_second, DrawTextFormat::PreviousNext, c));
    QCOMPARE(find<QLabel>(u"Label29"_s)->text(), header->text());
    QCOMPARE(find<QLabel>(u"Label13"_s)->text(), m_model->message(MessageId::CrossSum) + u"40"_s);
    QCOMPARE(find<QDateEdit>(u"DateTimePicker1"_s)->date(), QDate(2024, 1, 14));

    QTest::mouseClick(find(u"previousDrawButton"_s), Qt::LeftButton);
    // From the second draw one click reaches the first and the next does nothing, as there is no
    // older draw.
    QTest::mouseClick(find(u"previousDrawButton"_s), Qt::LeftButton);
    QCOMPARE(header->text(), drawText(m_first, DrawTextFormat::PreviousNext, c));

    QTest::mouseClick(find(u"nextDrawButton"_s), Qt::LeftButton);
    QTest::mouseClick(find(u"nextDrawButton"_s), Qt::LeftButton);
    // Three clicks forward from the first: second, third, and a third click that stays on the
    // newest draw, still in the PreviousNext format.
    QTest::mouseClick(find(u"nextDrawButton"_s), Qt::LeftButton);
    QCOMPARE(header->text(), drawText(m_third, DrawTextFormat::PreviousNext, c));
    QCOMPARE(find<QDateEdit>(u"DateTimePicker1"_s)->date(), QDate(2024, 1, 21));
}

void MainWindowTest::chartShowsTheChartData()
{
    // A chart of its own: the window's chart has had its value marks switched off at start.
    ChartData data;
    // The view draws what data holds; data.show below replaces the content, and the view updates
    // from it.
    ChartView view(data);
    view.resize(500, 300);
    BarChart numbers;
    // Heights 100 + (x*7) % 23, so bar 4 is 100 + 28 % 23 = 105; primes are red.
    for (int x = 1; x <= 54; ++x)
        numbers.append(
            x, 100 + (x * 7) % 23, isPrime(x) ? ChartData::Colour::Red : ChartData::Colour::Green);
    // The value axis is fixed from the bars' heights rather than chosen automatically.
    numbers.setFixedAxisFromBars();
    numbers.caption = u"Zahlenverteilung     Ziehungen : 54"_s;
    data.show(numbers);

    QChart* chart = view.chart();
    QCOMPARE(chart->series().size(), 1);
    auto* series = qobject_cast<QBarSeries*>(chart->series().constFirst());
    QVERIFY(series);
    QCOMPARE(series->barSets().size(), 1);
    QBarSet* bars = series->barSets().constFirst();
    QCOMPARE(bars->count(), 54);
    // Green bars are drawn in dark green 0x008000, not kHitGreen; red bars are the selected bars
    // of the same set.
    QCOMPARE(bars->color(), QColor(0x00, 0x80, 0x00));
    QCOMPARE(bars->selectedColor(), kRed);
    for (int p = 0; p < 54; ++p) {
        // Bar p stands for number p + 1: index 0 is number 1.
        QCOMPARE(bars->at(p), qreal(data.y(p)));
        QCOMPARE(bars->isBarSelected(p), isPrime(p + 1));
    }
    QVERIFY(!chart->legend()->isVisible());
    // The caption goes to the horizontal axis title, not the chart title, and no legend is shown.
    QCOMPARE(chart->title(), QString());
    const QList<QAbstractAxis*> numberAxes = chart->axes(Qt::Horizontal);
    QCOMPARE(numberAxes.size(), 1);
    // Runs of blanks stay as they are.
    QCOMPARE(numberAxes.constFirst()->titleText(),
             u"Zahlenverteilung\u00A0\u00A0\u00A0\u00A0\u00A0Ziehungen\u00A0:\u00A054"_s);
    const QList<QAbstractAxis*> valueAxes = chart->axes(Qt::Vertical);
    QCOMPARE(valueAxes.size(), 1);
    // The value axis spans exactly the data's axis minimum and maximum.
    QCOMPARE(valueAxes.constFirst()->property("min").toInt(), data.axisMinimum());
    QCOMPARE(valueAxes.constFirst()->property("max").toInt(), data.axisMaximum());
    // Value marks are on until switched off, so bar labels are visible here.
    QVERIFY(series->isLabelsVisible());

    BarChart keys;
    for (int x = 0; x <= 9; ++x)
        keys.append(x, x, ChartData::Colour::Green);
    // The keys chart uses an automatic axis, which ends at the highest bar, 9.
    keys.setAutomaticAxis();
    // Switched off before show, so the new chart is drawn without bar labels.
    data.switchValueMarksOff();
    data.show(keys);
    // The series and bar set taken above still serve: show replaces the bars inside them rather
    // than making new ones.
    QCOMPARE(bars->count(), 10);
    for (int p = 0; p < 10; ++p)
        QVERIFY(!bars->isBarSelected(p));
    QVERIFY(!series->isLabelsVisible());
    QCOMPARE(valueAxes.constFirst()->property("max").toInt(), 9);
}

void MainWindowTest::chartButtonsDrawTheirChart()
{
    auto* view = find<QChartView>(u"Chart1"_s);
    QVERIFY(view);
    // Every chart the buttons draw is shown through this same bar set, so the pointer stays valid
    // across them.
    QBarSet* bars =
        qobject_cast<QBarSeries*>(view->chart()->series().constFirst())->barSets().constFirst();
    auto* pages = find<QTabWidget>(u"PageControl1"_s);

    // The start picture: the number distribution over the three draws, primes in red.
    QCOMPARE(bars->count(), 54);
    // Red bars are the selected ones, which isPrime predicts for each number.
    for (int p = 0; p < 54; ++p)
        QCOMPARE(bars->isBarSelected(p), isPrime(p + 1));
    QCOMPARE(bars->at(2), 2.0); // 3 was drawn twice
    QCOMPARE(pages->currentIndex(), 0);

    // "Paare suchen" on the database page: 53 green bars, and the chart page comes up.
    pages->setCurrentWidget(m_window->tabOf(m_window->page(Page::Database)));
    QTest::mouseClick(find(u"Button2"_s), Qt::LeftButton);
    // The pairs chart has 53 bars, all green.
    QCOMPARE(bars->count(), 53);
    for (int p = 0; p < 53; ++p)
        QVERIFY(!bars->isBarSelected(p));
    QCOMPARE(bars->at(0), 1.0); // 1 2 in the first draw
    // Drawing a chart from another page brings the chart page to the front.
    QCOMPARE(pages->currentWidget(), m_window->tabOf(m_window->page(Page::Chart)));

    // "Nº Clave" on the chart page: ten key-number bars.
    QTest::mouseClick(find(u"SpeedButton20"_s), Qt::LeftButton);
    QCOMPARE(bars->count(), 10);
    // The caption reaches the axis with each blank made a no-break space, so runs of blanks keep
    // their width.
    QCOMPARE(view->chart()->axes(Qt::Horizontal).constFirst()->titleText(),
             m_model->message(MessageId::KeyChartCaption).replace(u' ', QChar(0x00A0)));

    // "Verteilung der Tipps" counts the sheet.
    pages->setCurrentIndex(0);
    type(u"Edit1"_s, u"54"_s);
    QTest::mouseClick(find(u"Button6"_s), Qt::LeftButton);
    QCOMPARE(bars->count(), 54);
    // Index 53 is number 54, typed once above.
    QCOMPARE(bars->at(53), 1.0);
    QCOMPARE(pages->currentWidget(), m_window->tabOf(m_window->page(Page::Chart)));
}

void MainWindowTest::chartNumbersReadableAtTheDesignedSize_data()
{
    // Rows: first and last bar number of a chart, and whether its value marks stay on; only the
    // number distribution has them off, as the start picture has.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("valueMarks");
    QTest::newRow("numbers") << 1 << 54 << false;
    QTest::newRow("pairs") << 1 << 53 << true;
    QTest::newRow("triples") << 1 << 52 << true;
    QTest::newRow("quadruples") << 1 << 51 << true;
    QTest::newRow("cross sums") << 38 << 236 << true;
    QTest::newRow("tips") << 1 << 54 << true;
    QTest::newRow("keys") << 0 << 9 << true;
}

void MainWindowTest::chartNumbersReadableAtTheDesignedSize()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, valueMarks);
    auto* pages = find<QTabWidget>(u"PageControl1"_s);
    // The chart page must be current so the view is laid out at its real size before labels are
    // measured.
    pages->setCurrentWidget(m_window->tabOf(m_window->page(Page::Chart)));
    auto* view = find<QChartView>(u"Chart1"_s);
    QVERIFY(view);
    ChartData& data = m_model->chart();
    BarChart pairs;
    for (int x = first; x <= last; ++x)
        pairs.append(x, 90 + (x * 37) % 61, ChartData::Colour::Green);
    pairs.setAutomaticAxis();
    pairs.caption = u"Paare gefunden :  3"_s;
    if (!valueMarks)
        data.switchValueMarksOff();
    data.show(pairs);

    // Every label drawn is a whole number of the chart, none cut to an ellipsis; they stand
    // apart, in order, at one round step that leaves no bar far from a label.
    QList<QGraphicsTextItem*> labels;
    // Retried because labels are laid out after the chart is shown; at least five are needed to
    // judge a step.
    QTRY_VERIFY((labels = numberAxisLabels(view)).size() >= 5);
    QList<int> numbers;
    for (QGraphicsTextItem* label : std::as_const(labels)) {
        bool whole = false;
        // A label cut to an ellipsis fails toInt, and the message prints it.
        numbers.append(label->toPlainText().toInt(&whole));
        QVERIFY2(whole, qPrintable(label->toPlainText()));
    }
    QVERIFY(numbers.first() >= first && numbers.last() <= last);
    // The step is taken from the first two labels and every later pair must keep it; at most 20
    // keeps each bar near a label.
    const int step = numbers[1] - numbers[0];
    QVERIFY2(step >= 1 && step <= 20, qPrintable(QString::number(step)));
    for (qsizetype i = 1; i < labels.size(); ++i) {
        QCOMPARE(numbers[i] - numbers[i - 1], step);
        // Neighbouring labels must not overlap on screen.
        QVERIFY(!labels[i - 1]->sceneBoundingRect().intersects(labels[i]->sceneBoundingRect()));
    }
}

void MainWindowTest::designerNamesResolveToTheirKind()
{
    QCOMPARE(m_window->windowTitle(), u"Zelvanes Quintaro  für El Gordo de la Primitiva"_s);
    // The spinner limits and positions compared below come from the model's controls.
    const FormControls& controls = m_model->controls();
    // The families of the settings store: every member on the pages built so far is of the
    // right kind; these must be there.
    QList<int> checkBoxesShown;
    // CheckBox1 to CheckBox31, except 17, must exist on the pages built at start.
    for (int n = 1; n <= 31; ++n) {
        if (n != 17)
            checkBoxesShown.append(n);
    }
    QList<int> spinnersShown;
    for (int n = 1; n <= 19; ++n)
        spinnersShown.append(n);
    for (int n = 1; n <= 31; ++n) {
        const auto widgets = m_window->findChildren<QWidget*>(u"CheckBox"_s + QString::number(n));
        // At most one widget per name, so a lookup by name finds the one the settings store means.
        QVERIFY2(widgets.size() <= 1, qPrintable(QString::number(n)));
        if (checkBoxesShown.contains(n))
            QCOMPARE(widgets.size(), 1);
        if (!widgets.isEmpty()) {
            // Each check box shown also resolves through findControl, the lookup by designer name.
            QVERIFY(findControl(QString(u"CheckBox"_s + QString::number(n))));
            QVERIFY(qobject_cast<QCheckBox*>(widgets.constFirst()));
        }
    }
    for (int n = 1; n <= 19; ++n) {
        const auto widgets = m_window->findChildren<QWidget*>(u"UpDown"_s + QString::number(n));
        QVERIFY(widgets.size() <= 1);
        if (spinnersShown.contains(n))
            QCOMPARE(widgets.size(), 1);
        if (!widgets.isEmpty()) {
            auto* spinner = qobject_cast<QSpinBox*>(widgets.constFirst());
            QVERIFY(spinner);
            // Range and value of each spinner must equal the model's spec and position, so view
            // and model agree from the start.
            QCOMPARE(spinner->minimum(), controls.spinner(static_cast<Spin>(n)).minimum);
            QCOMPARE(spinner->maximum(), controls.spinner(static_cast<Spin>(n)).maximum);
            QCOMPARE(spinner->value(), controls.position(static_cast<Spin>(n)));
        }
    }
    // The edits of the calculation spinners sit inside their spinner.
    const QList<int> spinnerEdits = {
        37, 38, 39, 40, 41, 42, 55, 80, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 105};
    int tipFields = 0;
    for (int n = 1; n <= 105; ++n) {
        const auto widgets = m_window->findChildren<QWidget*>(u"Edit"_s + QString::number(n));
        // Numbers that fieldOfEdit maps to a sheet position are tip fields; all others are spinner
        // edits, the two fee edits, or must not exist.
        if (TipSheet::fieldOfEdit(n)) {
            QCOMPARE(widgets.size(), 1);
            QVERIFY(qobject_cast<TipFieldEdit*>(widgets.constFirst()));
            ++tipFields;
        } else if (spinnerEdits.contains(n)) {
            QCOMPARE(widgets.size(), 1);
            QVERIFY(qobject_cast<QLineEdit*>(widgets.constFirst()));
            QVERIFY(qobject_cast<QSpinBox*>(widgets.constFirst()->parentWidget()));
        } else if (n != 81 && n != 82) { // the hidden fee edits come with the cart
            QVERIFY2(widgets.isEmpty(), qPrintable(QString::number(n)));
        }
    }
    // 72 tip fields: 12 rows of six.
    QCOMPARE(tipFields, 72);
    QVERIFY(find<QLineEdit>(u"Edit80"_s));
    // Edit80 is the text part of UpDown8.
    QVERIFY(find<QSpinBox>(u"UpDown8"_s)->isAncestorOf(find(u"Edit80"_s)));

    // Each of the twelve rows has a label, a hits display, a cross-sum display and an edit button
    // under the names TipSheet gives.
    for (int row = 1; row <= 12; ++row) {
        QVERIFY(find<QLabel>(TipSheet::rowLabelName(row)));
        QVERIFY(find<QLabel>(TipSheet::hitsDisplayName(row)));
        QVERIFY(find<QLabel>(TipSheet::crossSumDisplayName(row)));
        QVERIFY(find<QAbstractButton>(TipSheet::rowEditButtonName(row)));
    }
    // Row labels are not numbered in row order: Label62 is row 9 and Label61 row 10.
    QCOMPARE(find<QLabel>(u"Label62"_s)->text(), u"9. Tipp"_s);
    QCOMPARE(find<QLabel>(u"Label61"_s)->text(), u"10. Tipp"_s);
    for (const char16_t* name :
         {u"BitBtn4",       u"BitBtn7",       u"BitBtn9",       u"BitBtn19",      u"Button2",
          u"Button3",       u"Button4",       u"Button5",       u"Button6",       u"Button8",
          u"SpeedButton1",  u"SpeedButton2",  u"SpeedButton3",  u"SpeedButton4",  u"SpeedButton9",
          u"SpeedButton11", u"SpeedButton12", u"SpeedButton13", u"SpeedButton19", u"SpeedButton20",
          u"SpeedButton21", u"OnlineTipp",    u"Warenkorb"}) {
        QVERIFY2(find<QAbstractButton>(QString::fromUtf16(name)),
                 qPrintable(QString::fromUtf16(name)));
    }
    QCOMPARE(find<QAbstractButton>(u"BitBtn4"_s)->text(), u"Tipps berechnen"_s);
    QCOMPARE(find<QAbstractButton>(u"Warenkorb"_s)->text(), u"Cart"_s);
    // Both date pickers refuse any date before the same first date.
    QCOMPARE(find<QDateEdit>(u"DateTimePicker1"_s)->minimumDate(), QDate(2005, 2, 6));
    QCOMPARE(find<QDateEdit>(u"DateTimePicker2"_s)->minimumDate(), QDate(2005, 2, 6));
    QVERIFY(find<QChartView>(u"Chart1"_s));
    QVERIFY(find<QStatusBar>(u"StatusBar1"_s));
    // Panel 0 is fixed at 150 pixels wide.
    QCOMPARE(find(u"StatusPanel0"_s)->width(), 150);
    QVERIFY(m_window->findChild<QAction*>(u"Berechnen1"_s));
    QCOMPARE(m_window->findChild<QAction*>(u"Berechnen1"_s)->shortcut(), QKeySequence(u"Ctrl+R"_s));
    QCOMPARE(m_window->findChild<QAction*>(u"Abgeben1"_s)->shortcut(), QKeySequence(u"Ctrl+G"_s));

    auto* pages = find<QTabWidget>(u"PageControl1"_s);
    QStringList tabs;
    // Hidden tabs are written in parentheses, so one compare checks both titles and visibility;
    // the second tab is hidden.
    for (int i = 0; i < pages->count(); ++i)
        tabs.append(pages->isTabVisible(i) ? pages->tabText(i) : u'(' + pages->tabText(i) + u')');
    QCOMPARE(tabs,
             (QStringList{u"Tipp-Übersicht"_s,
                          u"(Zahlen der letzten Ziehung)"_s,
                          u"Berechnung"_s,
                          u"Diagramm"_s,
                          u"Datenbank"_s,
                          u"Internet-Optionen"_s}));
    QCOMPARE(pages->currentIndex(), 0);
    // The export button exists but is not shown at start.
    QVERIFY(!find(u"exportButton"_s)->isVisibleTo(m_window.get()));
}

void MainWindowTest::hintsGoToStatusPanelOne()
{
    // An Enter event sent directly stands in for the mouse coming to rest on the widget.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(find(u"SpeedButton11"_s), &enter);
    QCOMPARE(statusPanel(1), u"Löschen aller Tipps"_s);
    // The hint goes to the model's Hint panel text, which the window shows in panel 1.
    QCOMPARE(m_model->controls().statusText(StatusPanel::Hint), u"Löschen aller Tipps"_s);

    QApplication::sendEvent(find(u"headerDownloadButton"_s), &enter);
    QCOMPARE(statusPanel(1), u"aktualieren der Datenbank über Internet"_s);
    QWidget* handOver = find(u"OnlineTipp"_s);
    // OnlineTipp is enabled at start; an enabled widget receives the Enter event.
    QVERIFY(handOver->isEnabled());
    QApplication::sendEvent(handOver, &enter);
    QCOMPARE(statusPanel(1), u"Hier können Sie den Tipp Online abgeben"_s);

    QApplication::sendEvent(find(u"Label64"_s), &enter);
    QCOMPARE(statusPanel(1), u"Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"_s);

    // The end-date picker has a hint but is not of the hint groups.
    QApplication::sendEvent(find(u"DateTimePicker1"_s), &enter);
    // The picker's hint is its tooltip only; the panel keeps the previous hint.
    QCOMPARE(statusPanel(1), u"Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"_s);
    QCOMPARE(find(u"DateTimePicker1"_s)->toolTip(), m_model->controls().hint(u"DateTimePicker1"_s));

    // "Cart" has no hint: resting on it clears the panel.
    QApplication::sendEvent(find(u"Warenkorb"_s), &enter);
    QCOMPARE(statusPanel(1), QString());
}

void MainWindowTest::heightScalesTheContentAndWidthDoesNot()
{
    QLineEdit* edit = find<QLineEdit>(u"Edit1"_s);
    const int width = edit->width();
    const int pixels = edit->font().pixelSize();
    // At the designed height the tip fields use a 13-pixel font.
    QCOMPARE(pixels, 13);

    // Doubling the height doubles widths and font sizes; retried because layout follows the resize
    // event.
    m_window->resize(MainWindow::kDesignedWidth, 2 * MainWindow::kDesignedHeight);
    QTRY_COMPARE(edit->width(), 2 * width);
    QCOMPARE(edit->font().pixelSize(), 2 * pixels);
    QCOMPARE(find<QLabel>(u"Label28"_s)->font().pixelSize(), 2 * pixels);

    // Doubling the width as well changes nothing more: the scale follows the height alone.
    m_window->resize(2 * MainWindow::kDesignedWidth, 2 * MainWindow::kDesignedHeight);
    QTRY_COMPARE(m_window->width(), 2 * MainWindow::kDesignedWidth);
    QCOMPARE(edit->width(), 2 * width);
    QCOMPARE(edit->font().pixelSize(), 2 * pixels);

    // Back at the designed size everything returns to its first width and font.
    m_window->resize(MainWindow::kDesignedWidth, MainWindow::kDesignedHeight);
    QTRY_COMPARE(edit->width(), width);
    QCOMPARE(edit->font().pixelSize(), pixels);
}

void MainWindowTest::everyPageReachableBelowTheDesignedSize_data()
{
    // Sizes narrower, lower or both than the designed one, down to 240 by 160.
    QTest::addColumn<QSize>("size");
    QTest::newRow("narrower") << QSize(400, MainWindow::kDesignedHeight);
    QTest::newRow("smaller") << QSize(400, 300);
    QTest::newRow("lower") << QSize(MainWindow::kDesignedWidth, 250);
    QTest::newRow("tiny") << QSize(240, 160);
}

void MainWindowTest::everyPageReachableBelowTheDesignedSize()
{
    QFETCH(QSize, size);
    m_window->resize(size);
    // Retried until the window manager has applied the size.
    QTRY_COMPARE(m_window->size(), size);
    auto* pages = find<QTabWidget>(u"PageControl1"_s);
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabVisible(i))
            continue;
        pages->setCurrentIndex(i);
        // Each tab is a scroll area holding the page, so what the window cannot show is reached by
        // scrolling.
        auto* area = qobject_cast<QScrollArea*>(pages->widget(i));
        QVERIFY(area && area->widget());
        QWidget* page = area->widget();
        const QString name = page->objectName();
        // Laid out at no less than it needs; what the window cannot show, the scroll bars reach.
        const auto laidOut = [page] {
            const QSize need = page->minimumSizeHint();
            return page->width() >= need.width() && page->height() >= need.height();
        };
        // The page must be laid out at least at its minimum size hint, so its layout never
        // squeezes children below their needs.
        QTRY_VERIFY2(laidOut(), qPrintable(name));
        for (QWidget* child : page->findChildren<QWidget*>()) {
            // Hidden children and separate windows such as popups are not part of the page's area.
            if (!child->isVisibleTo(page) || child->isWindow())
                continue;
            // The child's top-left corner mapped into page coordinates, with its size, is the box
            // it covers on the page.
            const QRect box(child->mapTo(page, QPoint(0, 0)), child->size());
            QVERIFY2(page->rect().contains(box),
                     qPrintable(name + u' ' + child->objectName() + u' ' +
                                QString::number(box.bottom()) + u'>' +
                                QString::number(page->height())));
        }
        // Each scroll bar must reach exactly the part of the page beyond the viewport; a page
        // smaller than the viewport gives zero, hence std::max.
        QTRY_COMPARE(area->verticalScrollBar()->maximum(),
                     std::max(0, page->height() - area->viewport()->height()));
        QTRY_COMPARE(area->horizontalScrollBar()->maximum(),
                     std::max(0, page->width() - area->viewport()->width()));
    }
}

void MainWindowTest::manualEntryDialogStoresTheDraw()
{
    // Interaction on, so the button opens the dialog modally.
    m_ui->setInteractive(true);
    bool seen = false;
    QStringList buttons;
    // The click blocks in the dialog's own event loop; a zero timer fires inside that loop, while
    // the dialog is the active modal widget.
    QTimer::singleShot(0, this, [&seen, &buttons] {
        auto* dialog = qobject_cast<ManualEntryDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // seen is set only if the dialog with the expected title came up.
        seen = dialog->windowTitle() == u"Zahlen der Ziehung eingeben"_s;
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
            buttons.append(button->text());
        dialog->datePicker()->setDate(QDate(2024, 1, 28));
        // The five numbers are entered unsorted to check that the stored draw is sorted.
        const int numbers[] = {40, 12, 7, 33, 1};
        for (int i = 1; i <= 5; ++i)
            dialog->spinner(i)->setValue(numbers[i - 1]);
        // Spinner 7 takes the key number, stored as the draw's key below.
        dialog->spinner(7)->setValue(5);
        dialog->accept();
    });
    QTest::mouseClick(find(u"manualEntryButton"_s), Qt::LeftButton);
    QVERIFY(seen);
    // The buttons speak the dialog's language, not the toolkit's defaults.
    buttons.sort();
    QCOMPARE(buttons, QStringList({u"Abbrechen"_s, u"OK"_s}));

    const std::vector<DrawRecord> stored = m_model->drawFile().read().records;
    // The three draws of init plus the one entered.
    QCOMPARE(stored.size(), size_t(4));
    const DrawRecord& added = stored.back();
    QCOMPARE(added.qdate(), QDate(2024, 1, 28));
    const int sorted[] = {1, 7, 12, 33, 40};
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(added.number(i), sorted[i - 1]);
    QCOMPARE(added.key(), 5);
    // The view shows again the draw the dialog started from.
    QCOMPARE(find<QDateEdit>(u"DateTimePicker1"_s)->date(), QDate(2024, 1, 21));
}

void MainWindowTest::calculateButtonFillsTheRows()
{
    // A fixed seed makes the computed rows the same on every run.
    m_model->random().setSeed(1234);
    type(u"Edit31"_s, u"44"_s); // row 6 is beyond the five rows to compute
    // Row 2, Edit7 to Edit12, is filled and then locked by a click on its label Label30.
    const QStringList locked = {u"5"_s, u"16"_s, u"27"_s, u"38"_s, u"49"_s, u"6"_s};
    for (int column = 1; column <= 6; ++column)
        type(u"Edit"_s + QString::number(6 + column), locked[column - 1]);
    QTest::mouseClick(find(u"Label30"_s), Qt::LeftButton);
    auto* calculate = find<QAbstractButton>(u"BitBtn4"_s);
    QTest::mouseClick(calculate, Qt::LeftButton);

    // After the run the button shows its idle text again.
    QCOMPARE(calculate->text(), u"Tipps berechnen"_s);
    QVERIFY(m_model->sortieren);
    // The locked row keeps its numbers.
    for (int column = 1; column <= 5; ++column)
        QCOMPARE(find<QLineEdit>(u"Edit"_s + QString::number(6 + column))->text(),
                 locked[column - 1]);
    // Rows 1, 3, 4 and 5 are computed; row 2 is locked and keeps its numbers.
    for (int row : {1, 3, 4, 5}) {
        QList<int> numbers;
        for (int column = 1; column <= 5; ++column) {
            const QString text =
                find<QLineEdit>(u"Edit"_s + QString::number(TipSheet::editNumber(row, column)))
                    ->text();
            QVERIFY2(!text.isEmpty(), qPrintable(u"row %1"_s.arg(row)));
            numbers.append(text.toInt());
        }
        // Each computed row holds five numbers in ascending order and shows its cross sum.
        QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
        QVERIFY(!find<QLabel>(TipSheet::crossSumDisplayName(row))->text().isEmpty());
    }
    // Row 6 was cleared and not computed.
    QCOMPARE(find<QLineEdit>(u"Edit31"_s)->text(), QString());
}

void MainWindowTest::linksOpenTheirAddress()
{
    QTest::mouseClick(find(u"updateLink"_s), Qt::LeftButton);
    QTest::mouseClick(find(u"resultsLink"_s), Qt::LeftButton);
    QTest::mouseClick(find(u"leftBanner"_s), Qt::LeftButton);
    // Each link opens its own address from ServiceAddresses, in the order clicked.
    QCOMPARE(m_ui->opened,
             (QStringList{QString::fromUtf16(ServiceAddresses::kProductPage),
                          QString::fromUtf16(ServiceAddresses::kResultsPage),
                          QString::fromUtf16(ServiceAddresses::kHomePage)}));
}

void MainWindowTest::downloadRunsOnceAtFirstShow()
{
    // Retried because the first download is posted after the first show.
    QTRY_COMPARE(m_firstShowDownload->runs, 1);
    m_window->hide();
    m_window->show();
    // The download is posted with a zero timer: one round of events would run a second one.
    QCoreApplication::processEvents();
    // Still one run after the events posted by the second show.
    QCOMPARE(m_firstShowDownload->runs, 1);
}

// The real download against the draw service in this process: the last stored draw is
// 21 January 2024 and today the 30th, so the 27th and the 28th are asked for.
void MainWindowTest::serveAndDownloadForReal(const std::vector<DrawRecord>& draws)
{
    // The service reads its own draw file in a folder apart from the program's home.
    const QString home = m_dir->path() + u"/service/"_s;
    QVERIFY(QDir().mkpath(home));
    test::writeDrawFile(home, draws);
    // The service is given only the path of its draw file; the other options stay empty.
    m_service = std::make_unique<DrawService>(
        DrawService::Options{DrawFile(home).path(), QString(), QString(), QString()});
    m_model->services().serviceBase =
        u"http://127.0.0.1:%1"_s.arg(m_service->start(QHostAddress::LocalHost, 0));
    m_model->setDownload(std::make_unique<ServiceDrawDownload>());
}

void MainWindowTest::downloadButtonsShowStopAndProgress()
{
    const DrawRecord sunday = test::record(QDate(2024, 1, 28), {4, 15, 26, 37, 48}, 9);
    serveAndDownloadForReal({sunday});
    auto* download = find<QPushButton>(u"downloadButton"_s);
    auto* header = find<QToolButton>(u"headerDownloadButton"_s);
    auto* stop = find(u"stopDownloadButton"_s);
    auto* progressBox = find(u"downloadProgress"_s);
    auto* progress = find<QProgressBar>(u"downloadProgressBar"_s);
    QAction* menuItem = m_window->findChild<QAction*>(u"downloadMenuItem"_s);
    // Before a download the page button, header button and menu item are all enabled and the stop
    // button is hidden.
    QVERIFY(download->isEnabled() && header->isEnabled() && menuItem->isEnabled());
    QCOMPARE(menuItem->shortcut(), QKeySequence(u"Ctrl+A"_s));
    QVERIFY(stop->isHidden());

    int seen = 0;
    const WorkState& state = m_model->work().download;
    // Runs on each change of the download's state; the checks are made once, after the first of
    // its requests is done, and seen counts that they ran.
    connect(&state, &WorkState::changed, this, [&] {
        if (!state.isWorking() || state.done() != 1)
            return;
        ++seen;
        QVERIFY(!stop->isHidden());
        // While the download works every way to start another is disabled, and the progress box
        // shows one step done of the total.
        QVERIFY(!download->isEnabled() && !header->isEnabled() && !menuItem->isEnabled());
        QVERIFY(!progressBox->isHidden());
        QCOMPARE(progress->value(), 1);
        QCOMPARE(progress->maximum(), state.total());
    });
    // The click returns only when the download has ended, so the checks below see its end state.
    header->click();

    QCOMPARE(seen, 1);
    // Two requests, one for each day the existing comment above the helper names.
    QCOMPARE(m_service->requests().size(), 2u);
    QCOMPARE(m_model->drawFile().read().records.back(), sunday);
    // The header shows the downloaded draw as the newest, in the C locale.
    QCOMPARE(find<QLabel>(u"Label35"_s)->text(), u"Sun 28.01.24    4  15  26  37  48   R: 9"_s);
    QVERIFY(stop->isHidden());
    QVERIFY(progressBox->isHidden());
    QVERIFY(download->isEnabled() && header->isEnabled() && menuItem->isEnabled());

    // Up to date now: the menu item and the page's button ask for nothing more.
    m_service->clearRequests();
    menuItem->trigger();
    download->click();
    QVERIFY(m_service->requests().empty());
}

void MainWindowTest::stopButtonAndClosingEndTheDownload()
{
    // The service has no draws, so each asked-for day comes back empty.
    serveAndDownloadForReal({});
    // Moving today two months on leaves many days to ask for, so the stop has a download to
    // interrupt.
    m_clock->setToday(QDate(2024, 3, 30));
    auto* stop = find<QToolButton>(u"stopDownloadButton"_s);
    bool closeWhileRunning = false;
    const WorkState& state = m_model->work().download;
    connect(&state, &WorkState::changed, this, [&] {
        // Once per download, after its first request; the stop itself is a change too.
        if (!state.isWorking() || state.done() != 1 || state.isStopRequested())
            return;
        if (closeWhileRunning) {
            m_window->close();
            // The window waits for the download to end.
            QVERIFY(m_window->isVisible());
        } else {
            stop->click();
        }
    });
    find<QPushButton>(u"downloadButton"_s)->click();
    // Stopped after the first request: only one reached the service, and the window stays open.
    QCOMPARE(m_service->requests().size(), 1u);
    QVERIFY(stop->isHidden());
    QVERIFY(m_window->isVisible());

    // Without this, closing the last window would quit the test application.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    closeWhileRunning = true;
    m_service->clearRequests();
    find<QPushButton>(u"downloadButton"_s)->click();
    // The close also ends the download after its first request; the window hides once the download
    // has ended.
    QCOMPARE(m_service->requests().size(), 1u);
    QTRY_VERIFY(!m_window->isVisible());
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void MainWindowTest::rebuildAsksFirst()
{
    const DrawRecord draw = test::record(QDate(2024, 1, 28), {4, 15, 26, 37, 48}, 9);
    serveAndDownloadForReal({draw});
    // The end date is moved before the served draw.
    m_model->controls().setEndDate(QDate(2024, 1, 27));
    find<QPushButton>(u"rebuildDatabaseButton"_s)->click();
    // The rebuild asks once; the recording port answers yes, so it goes ahead.
    QCOMPARE(m_ui->questions.size(), 1);
    QVERIFY(m_ui->questions.front().startsWith(u"Ziehungsdaten löschen?: Wollen Sie wirklich"_s));
    // Afterwards the draw file holds only the served draw: the three of init are gone.
    QCOMPARE(m_model->drawFile().read().records, std::vector<DrawRecord>{draw});
}

// The download when the window first shows tells an unreachable service in panel 0 and, as the
// first time in this run, whole in a message; the one the user starts names it in a message too.
void MainWindowTest::unreachableServiceIsSaidWholeOnceAtStart()
{
    // A model and window of its own, so the real download is in place before the first show.
    RecordingUi ui;
    ui.setInteractive(false);
    FormModel model(m_dir->path(), *m_clock, ui);
    model.setLocale(QLocale::c());
    model.setDownload(std::make_unique<ServiceDrawDownload>());
    // closedPort gives a port nothing listens on, so every request fails.
    model.services().serviceBase = u"http://127.0.0.1:%1"_s.arg(test::closedPort());
    createForm(model, MainWindow::kDesignedHeight);
    MainWindow window(model, ui);
    showStartPicture(model);
    int ended = 0;
    const WorkState& download = model.work().download;
    // Counts changes of the download state while it is not running, that is its ends.
    connect(&download, &WorkState::changed, this, [&] { ended += download.isRunning() ? 0 : 1; });
    window.show();
    // The first show starts the download; retried until it has ended once.
    QTRY_COMPARE(ended, 1);
    auto* panel0 = window.findChild<QLabel*>(u"StatusPanel0"_s);
    QCOMPARE(panel0->text(), u"Dienst nicht erreichbar: 127.0.0.1"_s);
    // One message at start, naming the service.
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(ui.messages.front().startsWith(u"Der Dienst 127.0.0.1 ist nicht erreichbar ("_s));
    // The newest stored draw stays shown.
    QCOMPARE(window.findChild<QLabel*>(u"Label35"_s)->text(),
             u"Sun 21.01.24    3  9  17  30  41   R: 4"_s);

    window.findChild<QPushButton*>(u"downloadButton"_s)->click();
    // The download the user starts has ended by the time the click returns, and it gives a second
    // message.
    QCOMPARE(ended, 2);
    QCOMPARE(ui.messages.size(), 2);
    QVERIFY(ui.messages.back().startsWith(u"Der Dienst 127.0.0.1 ist nicht erreichbar ("_s));
}

// "Ziehungen importieren…" on "Datenbank", by Ctrl+I, and a file dropped on the window.
void MainWindowTest::importByTheButtonTheShortcutAndADrop()
{
    auto* button = find<QPushButton>(u"importDrawsButton"_s);
    QAction* menuItem = m_window->findChild<QAction*>(u"importDrawsMenuItem"_s);
    QVERIFY(button && menuItem);
    QCOMPARE(button->text(), u"Ziehungen importieren…"_s);
    QCOMPARE(menuItem->text(), u"Ziehungen importieren…"_s);
    QCOMPARE(menuItem->shortcut(), QKeySequence(u"Ctrl+I"_s));
    // Writes a one-line draw history file into the home folder and returns its path.
    const auto history = [this](const QString& name, const QByteArray& line) {
        return test::writeFile(m_dir->path() + u'/' + name, line);
    };
    const QStringList files = {
        history(u"a.csv"_s, "2024-01-28,4,15,26,37,48,9\n"),
        history(u"b.csv"_s, "2024-02-04,5,16,27,38,49,0\n"),
        history(u"c.csv"_s, "2024-02-11,6,17,28,39,50,1\n"),
    };
    // The button's dialog answers with the first file and the menu item's with the second.
    m_ui->openAnswers = {files[0], files[1]};
    button->click();
    menuItem->trigger();
    // One message per import; the second names its file and one new draw.
    QCOMPARE(m_ui->messages.size(), 2);
    QVERIFY2(m_ui->messages[1].startsWith(u"Aus \""_s + files[1] +
                                          u"\" übernommen – neue Ziehungen: 1,"_s),
             qPrintable(m_ui->messages[1]));

    // Dropped: as the dialog's file.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(files[2])});
    const QPoint at = m_window->rect().center();
    // The drag-enter must be accepted for the drop to be welcome; both events are sent straight to
    // the window.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.get(), &drop);
    QCOMPARE(m_ui->messages.size(), 3);
    // Three draws of init and one from each of the three files.
    QCOMPARE(m_model->drawFile().read().records.size(), 6u);
    // As after a download the newest draw is shown, though it lies after today.
    QCOMPARE(find<QLabel>(u"Label35"_s)->text(), u"Sun 11.02.24    6  17  28  39  50   R: 1"_s);

    // Two files at once are no import.
    data.setUrls({QUrl::fromLocalFile(files[0]), QUrl::fromLocalFile(files[1])});
    QDragEnterEvent two(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Events start out accepted, so it is cleared first; the check then shows the window's own
    // decision to refuse two files.
    two.ignore();
    QCoreApplication::sendEvent(m_window.get(), &two);
    QVERIFY(!two.isAccepted());
}

void MainWindowTest::staleHistoryShowsANote()
{
    // Today is 30 January; the newest draw of 21 January is nine days old.
    auto* note = find<QLabel>(u"staleHistoryNote"_s);
    QVERIFY(note);
    QVERIFY(note->isVisible());
    // The text counts days from the newest stored draw to today.
    QCOMPARE(note->text(), u"Ziehungen 9 Tage alt!"_s);
    // The tooltip names the newest draw's date in ISO form.
    QVERIFY(note->toolTip().contains(u"2024-01-21"_s));
    // Bold, in the size of the page around it as the page scales.
    m_window->resize(MainWindow::kDesignedWidth * 2, MainWindow::kDesignedHeight * 2);
    QVERIFY(note->font().bold());
    // The page font has grown beyond the designed 13 pixels, and the note follows it.
    QVERIFY(note->parentWidget()->font().pixelSize() > 13);
    QCOMPARE(note->font().pixelSize(), note->parentWidget()->font().pixelSize());

    // A draw of 28 January brings the history up to date.
    test::writeDrawFile(
        m_dir->path() + u'/',
        {m_first, m_second, m_third, test::record(QDate(2024, 1, 28), {11, 12, 13, 14, 15}, 5)});
    m_model->controls().setEndDate(QDate(2024, 1, 28));
    // With the newer draw in the file and the end date moved to it, the note hides.
    QVERIFY(!note->isVisible());
}

void MainWindowTest::ruleCensusDialogListsTheActiveRules()
{
    // The census is worked out directly from the model, so the dialog can be checked against it.
    const RuleCensus census = ruleCensus(m_model->controls(), m_model->storedDraws());
    RuleCensusDialog dialog(census, m_window.get());
    QTableWidget* table = dialog.table();
    // One row per active rule plus a closing row for all rules together.
    QCOMPARE(table->rowCount(), static_cast<int>(census.rules.size()) + 1);
    // The rules by their captions with their settings in place, whole in the tip.
    QCOMPARE(census.rules.front().name, u"CheckBox18"_s);
    QCOMPARE(table->item(0, 0)->text(), u"keine Dreier, Vierer... Gruppen"_s);
    QCOMPARE(table->item(0, 0)->toolTip(), u"keine Dreier, Vierer... Gruppen"_s);
    QCOMPARE(table->item(1, 0)->text(), u"Quersummen von 50 bis 200 im Tipp zulassen"_s);
    QCOMPARE(table->item(table->rowCount() - 1, 0)->text(), u"alle Regeln zusammen"_s);
    // The total of draws passing all rules is formatted with the German default locale.
    QCOMPARE(table->item(table->rowCount() - 1, 1)->text(),
             QLocale(QLocale::German, QLocale::Germany).toString(census.allPassing));
    QVERIFY(find(u"ruleCensusButton"_s));
}

void MainWindowTest::analysisProgressHasAStop()
{
    QWidget* progress = find(u"analysisProgress"_s);
    QVERIFY(progress);
    // Hidden while no analysis works.
    QVERIFY(!progress->isVisible());
    // The back-test and the other analyses share the bar; the stop goes to the one that works.
    for (WorkState* state : {&m_model->work().backtest, &m_model->work().analysis}) {
        // Each state in turn starts, reports 3 of 10 and shows the shared bar with that value.
        state->start();
        state->setProgress(3, 10);
        QVERIFY(progress->isVisible());
        QCOMPARE(find<QProgressBar>(u"analysisProgressBar"_s)->value(), 3);
        QTest::mouseClick(find(u"analysisStopButton"_s), Qt::LeftButton);
        // The stop button reaches the state that is working at the time.
        QVERIFY(state->isStopRequested());
        state->finish();
        // Finishing hides the bar again.
        QVERIFY(!progress->isVisible());
    }
}

// A notice longer than its panel: cut visibly at the panel's width, whole in its tooltip.
void MainWindowTest::aCutPanelHoldsItsWholeText()
{
    const QString notice = notices::text2NotSaved();
    // The same long notice goes to the status panel and to the hint panel in turn.
    for (const StatusPanel which : {StatusPanel::Status, StatusPanel::Hint}) {
        m_model->controls().setStatusText(which, notice);
        auto* panel =
            find<StatusPanelLabel>(u"StatusPanel"_s + QString::number(static_cast<int>(which)));
        if (which == StatusPanel::Hint)
            panel->setFixedWidth(120); // as a narrow window leaves it
        QCOMPARE(panel->text(), notice);
        QCOMPARE(panel->toolTip(), notice);
        const QString shown = panel->shownText();
        // The shown text is the start of the notice with its last character replaced by an
        // ellipsis.
        QVERIFY2(shown.endsWith(u'…') && notice.startsWith(shown.chopped(1)), qPrintable(shown));
        // The cut text fits within the panel's contents, measured in the panel's font.
        QVERIFY(panel->fontMetrics().horizontalAdvance(shown) <= panel->contentsRect().width());
        if (which == StatusPanel::Hint) {
            // The fixed width is lifted again so the hint panel's layout is as before.
            panel->setMinimumWidth(0);
            panel->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
    m_model->controls().setStatusText(StatusPanel::Status, u"kurz"_s);
    auto* panel0 = find<StatusPanelLabel>(u"StatusPanel0"_s);
    // A short text is shown whole, and its tooltip is that same text.
    QCOMPARE(panel0->shownText(), u"kurz"_s);
    QCOMPARE(panel0->toolTip(), u"kurz"_s);
}

// The back-test drives runs; its own bar shows how far it has come, the runs' bar stays away.
void MainWindowTest::oneBarForTheBackTestAndItsRuns()
{
    WorkStates& work = m_model->work();
    work.backtest.start();
    work.backtest.setProgress(1, 10);
    work.run.start();
    work.run.setProgress(5, 100);
    // While the back-test drives a run, only the back-test's bar shows.
    QVERIFY(find(u"analysisProgress"_s)->isVisible());
    QVERIFY(!find(u"runProgress"_s)->isVisible());
    work.run.finish();
    work.backtest.finish();
    // A run of its own shows its bar again.
    work.run.start();
    work.run.setProgress(5, 100);
    // A run started on its own shows the run bar, and its finish hides it.
    QVERIFY(find(u"runProgress"_s)->isVisible());
    work.run.finish();
    QVERIFY(!find(u"runProgress"_s)->isVisible());
}

void MainWindowTest::chartPictureAtTwiceItsSize()
{
    // The chart page is made current so the view has its laid-out size.
    m_window->pageControl()->setCurrentWidget(m_window->tabOf(m_window->chartPage()));
    QWidget* view = m_window->chartPage()->chart();
    const QString path = m_dir->path() + u"/chart.png"_s;
    ChartExportButtons::savePicture(view, 2, path);
    const QImage image(path);
    // A picture saved at factor 2 is twice the view's size in each direction.
    QCOMPARE(image.size(), view->size() * 2);
    QVERIFY(find(u"chartPngDoubleButton"_s));
}

void MainWindowTest::aFileNothingCanOpenIsNamed()
{
    m_ui->shellOpens = false;
    // The printout is written to the home folder and then handed to the shell.
    QTest::mouseClick(find(u"BitBtn7"_s), Qt::LeftButton); // "Tipp ausdrucken"
    const QString printout = m_model->Home + u"Tipp.txt"_s;
    QCOMPARE(m_ui->opened, QStringList{printout});
    // The failed opening gives one message naming the file, which exists all the same.
    QCOMPARE(m_ui->messages, QStringList{notices::fileNotOpened(printout)});
    QVERIFY(QFile::exists(printout));

    QTest::mouseClick(find(u"updateLink"_s), Qt::LeftButton);
    QCOMPARE(m_ui->messages.size(), 2);
    // A link that cannot be opened is also named in a message, by its address.
    QVERIFY(m_ui->messages.last().contains(m_ui->opened.last()));
}

// Records what the desktop would be asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // Called by name through QDesktopServices, so it must stay a slot.
    void open(const QUrl& url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

void MainWindowTest::shellOpensPathsAsFiles()
{
    UrlRecorder recorder;
    // With handlers for file and https, QDesktopServices hands every such URL to the recorder
    // instead of the desktop.
    QDesktopServices::setUrlHandler(u"file"_s, &recorder, "open");
    QDesktopServices::setUrlHandler(u"https"_s, &recorder, "open");
    // The guards unregister the handlers and restore the working folder however the test ends.
    const auto handlers = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler(u"file"_s);
        QDesktopServices::unsetUrlHandler(u"https"_s);
    });
    const QString folder = QDir::currentPath();
    const auto back = qScopeGuard([folder] { QDir::setCurrent(folder); });
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(QDir().mkpath(u"h1"_s));
    QFile printout(u"h1/Tipp.txt"_s);
    QVERIFY(printout.open(QIODevice::WriteOnly));
    printout.close();

    // The real port, not the recording one, so its own path-to-URL handling is what gets checked.
    DesktopUi ui;
    // A relative path of the working folder is a file, not a host called "h1".
    QVERIFY(ui.openWithShell(u"h1/Tipp.txt"_s));
    QVERIFY(ui.openWithShell(m_dir->path() + u"/Test.rtf"_s)); // written or not: a file
    QVERIFY(ui.openWithShell(QString::fromUtf16(ServiceAddresses::kHomePage)));
    QCOMPARE(recorder.urls.size(), 3);
    // The relative path is resolved against the working folder, set to the temporary folder above.
    QCOMPARE(recorder.urls[0],
             QUrl::fromLocalFile(QDir(m_dir->path()).absoluteFilePath(u"h1/Tipp.txt"_s)));
    QCOMPARE(recorder.urls[1], QUrl::fromLocalFile(m_dir->path() + u"/Test.rtf"_s));
    // A web address stays a web address.
    QCOMPARE(recorder.urls[2], QUrl(QString::fromUtf16(ServiceAddresses::kHomePage)));
}

void MainWindowTest::saveDialogsReplaceWithoutAsking()
{
    DesktopUi ui(m_window.get());
    bool asked = true;
    bool seen = false;
    // Runs inside the file dialog's event loop, reads whether the dialog would confirm
    // overwriting, and cancels it.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        asked = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    const std::optional<QString> chosen =
        ui.saveFileName({m_model->Home + u"Zahlen.txt"_s, u"txt"_s, u"Text|*.txt"_s});
    QVERIFY(seen);
    // A cancelled dialog gives nullopt.
    QVERIFY(!chosen);
    // DontConfirmOverwrite was set, so the dialog would have replaced a file without asking.
    QVERIFY(!asked);
}

void MainWindowTest::drawTextKeepsTheHeaderInPlace()
{
    QWidget* next = find(u"nextDrawButton"_s);
    QWidget* crossSum = find(u"Label13"_s);
    QLabel* text = find<QLabel>(u"Label35"_s);
    // Positions taken with the newest draw shown; every later draw text must leave them where they
    // are.
    const int nextAt = next->x();
    const int crossSumAt = crossSum->x();
    // Cross sums of 100, 40 and 15, in every shape of the draw text.
    for (const char16_t* button :
         {u"previousDrawButton", u"previousDrawButton", u"nextDrawButton", u"nextDrawButton"}) {
        QTest::mouseClick(find(QString::fromUtf16(button)), Qt::LeftButton);
        QCOMPARE(next->x(), nextAt);
        QCOMPARE(crossSum->x(), crossSumAt);
        // Each draw text fits within the label, so none is cut.
        QVERIFY(text->fontMetrics().horizontalAdvance(text->text()) <=
                text->contentsRect().width());
    }
}

void MainWindowTest::indicatorsAndArrowsScaleWithThePage()
{
    // The calculation page holds the check box and spinner measured.
    m_window->pageControl()->setCurrentWidget(m_window->tabOf(m_window->page(Page::Calculation)));
    auto* box = find<QCheckBox>(u"CheckBox22"_s);
    auto* spinner = find<QSpinBox>(u"UpDown4"_s);
    QVERIFY(box && spinner);
    // The style's indicator rect for the box's current font and state; it must grow with the page.
    const auto indicator = [box] {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).size();
    };
    const auto upArrow = [spinner] {
        QStyleOptionSpinBox option;
        option.initFrom(spinner);
        // All sub-controls, with arrows and a frame, so the style lays out the up arrow as drawn.
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        option.frame = true;
        return spinner->style()
            ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spinner)
            .size();
    };
    const QSize designedIndicator = indicator();
    const QSize designedArrow = upArrow();
    QVERIFY(!designedIndicator.isEmpty() && !designedArrow.isEmpty());

    m_window->resize(MainWindow::kDesignedWidth, 2 * MainWindow::kDesignedHeight);
    // Double height gives double font size, 26 pixels, and the indicator doubles exactly.
    QTRY_COMPARE(box->font().pixelSize(), 26);
    QCOMPARE(indicator(), 2 * designedIndicator);
    QCOMPARE(upArrow().width(), 2 * designedArrow.width());
    // The arrow's width doubles; its height may differ by up to 2 pixels from double.
    QVERIFY(qAbs(upArrow().height() - 2 * designedArrow.height()) <= 2);

    m_window->resize(MainWindow::kDesignedWidth, MainWindow::kDesignedHeight);
    QTRY_COMPARE(box->font().pixelSize(), 13);
    QCOMPARE(indicator(), designedIndicator);
    // At the designed size both return to exactly their first sizes.
    QCOMPARE(upArrow(), designedArrow);
}

void MainWindowTest::incompleteRecordNoticeFitsItsPanel()
{
    // A draw file whose last record was cut short.
    QFile file(m_model->drawFile().path());
    QVERIFY(file.open(QIODevice::Append));
    // Three bytes appended leave a record shorter than a whole one at the file's end.
    QCOMPARE(file.write("\x01\x02\x03", 3), qint64(3));
    file.close();
    // Moving to the previous draw reads the file again and meets the short record.
    QTest::mouseClick(find(u"previousDrawButton"_s), Qt::LeftButton);

    auto* panel = find<QLabel>(u"StatusPanel0"_s);
    // The short record is ignored, and panel 0 says so.
    QCOMPARE(panel->text(), notices::incompleteRecordIgnored());
    // Whole in the panel, measured with the panel's own font.
    QVERIFY2(panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width(),
             qPrintable(QString::number(panel->fontMetrics().horizontalAdvance(panel->text()))));
}

void MainWindowTest::settingsSurviveCloseAndStart()
{
    QTemporaryDir config;
    // The settings file the store writes under the settings folder.
    const QString settingsFile = config.path() + u"/Zelvane/DiVoziz.reg"_s;
    const QStringList row1 = {u"3"_s, u"9"_s, u"17"_s, u"22"_s, u"41"_s, u"4"_s};
    const QStringList row2 = {u"5"_s, u"12"_s, u"23"_s, u"34"_s, u"45"_s, u"6"_s};
    // The first run's window is closed while the test goes on.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    {
        SettingsRun first(m_dir->path(), config.path(), *m_clock, *m_ui);
        for (int column = 1; column <= 6; ++column) {
            // Rows 1 and 2 are typed into the first run's window.
            QTest::keyClicks(first.find<QLineEdit>(u"Edit"_s + QString::number(column)),
                             row1[column - 1]);
            QTest::keyClicks(first.find<QLineEdit>(u"Edit"_s + QString::number(column + 6)),
                             row2[column - 1]);
        }
        // The key number counts as a hit: from the next start the never-drawn rule reaches 7.
        first.find<QCheckBox>(u"CheckBox31"_s)->click();
        // Before the key counts as a hit, UpDown6 reaches 5.
        QCOMPARE(first.find<QSpinBox>(u"UpDown6"_s)->maximum(), 5);
        first.find<QCheckBox>(u"CheckBox3"_s)->click();
        first.find<QSpinBox>(u"UpDown8"_s)->setValue(9);
        first.find<QDateEdit>(u"DateTimePicker2"_s)->setDate(QDate(2010, 3, 7));
        // A width of 700 with double height, to check that size and scale come back.
        first.window->resize(700, 2 * MainWindow::kDesignedHeight);
        QTRY_COMPARE(first.find(u"Edit1"_s)->font().pixelSize(), 26);
        QVERIFY2(!QFile::exists(settingsFile), "nothing is saved before the close");
        // The close is what writes the settings file.
        QVERIFY(first.window->close());
        QVERIFY(QFile::exists(settingsFile));
    }
    {
        SettingsRun second(m_dir->path(), config.path(), *m_clock, *m_ui);
        for (int column = 1; column <= 6; ++column) {
            QCOMPARE(second.find<QLineEdit>(u"Edit"_s + QString::number(column))->text(),
                     row1[column - 1]);
            QCOMPARE(second.find<QLineEdit>(u"Edit"_s + QString::number(column + 6))->text(),
                     row2[column - 1]);
        }
        // Row 3 was empty and stays so.
        QCOMPARE(second.find<QLineEdit>(u"Edit13"_s)->text(), QString());
        // The stored sheet was checked against the draw shown at start.
        QCOMPARE(second.find<QLabel>(u"Label22"_s)->text(), u"4 + R"_s);
        QVERIFY(second.find<QCheckBox>(u"CheckBox31"_s)->isChecked());
        QVERIFY(!second.find<QCheckBox>(u"CheckBox3"_s)->isChecked());
        // The check box's effect on UpDown6 applies in the second run.
        QCOMPARE(second.find<QSpinBox>(u"UpDown6"_s)->maximum(), 7);
        QCOMPARE(second.find<QSpinBox>(u"UpDown8"_s)->value(), 9);
        QCOMPARE(second.find<QDateEdit>(u"DateTimePicker2"_s)->date(), QDate(2010, 3, 7));
        // The stored size, and its height scales the content once the window is laid out.
        QCOMPARE(second.window->size(), QSize(700, 2 * MainWindow::kDesignedHeight));
        QTRY_COMPARE(second.find(u"Edit1"_s)->font().pixelSize(), 26);
        // The scale follows the restored height: twice the designed height gives 2.0.
        QCOMPARE(second.window->contentScale(), 2.0);

        // Closed maximised: the rows are saved, the size of the last normal close stays.
        QTest::keyClicks(second.find<QLineEdit>(u"Edit13"_s), u"8"_s);
        second.find<QSpinBox>(u"UpDown6"_s)->setValue(7);
        // Maximised, the window size differs from the normal one.
        second.window->showMaximized();
        QTRY_VERIFY(second.window->size() != QSize(700, 2 * MainWindow::kDesignedHeight));
        QVERIFY(second.window->close());
    }
    const StoreKey stored = ValueStore(config.path()).openKey(ValueStore::kProgramKey);
    // The second close saved Edit13 and UpDown6 but kept width and height of the last normal
    // close, 700 and double height.
    QCOMPARE(stored.text(u"Edit13").value_or(QString()), u"8"_s);
    QCOMPARE(stored.integer(u"UpDown6").value_or(0), 7);
    QCOMPARE(stored.integer(u"height").value_or(0), 2 * MainWindow::kDesignedHeight);
    QCOMPARE(stored.integer(u"width").value_or(0), 700);
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void MainWindowTest::terminationRequestClosesAndSaves_data()
{
    // Rows: what is going on when the request comes, none, an open message box, a message box
    // during a download, or a run.
    QTest::addColumn<QString>("during");
    QTest::newRow("window alone") << QString();
    QTest::newRow("message box open") << u"box"_s;
    QTest::newRow("service's message box during the download") << u"download"_s;
    QTest::newRow("run") << u"run"_s;
}

void MainWindowTest::terminationRequestClosesAndSaves()
{
    QFETCH(QString, during);
    QTemporaryDir config;
    const QString settingsFile = config.path() + u"/Zelvane/DiVoziz.reg"_s;
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Real boxes, as the desktop shows them.
    EventHookUi ui;
    SettingsRun run(m_dir->path(), config.path(), *m_clock, ui);
    // The automatic download of the first show has run.
    QTest::qWait(0);
    std::unique_ptr<DrawService> talking;
    if (during == u"download"_s) {
        // A service with only its last option set, to which the download talks; the row name calls
        // its answer a message box.
        talking = std::make_unique<DrawService>(
            DrawService::Options{QString(), QString(), QString(), u"Pause"_s});
        run.model.services().serviceBase =
            u"http://127.0.0.1:%1"_s.arg(talking->start(QHostAddress::LocalHost, 0));
        run.model.setDownload(std::make_unique<ServiceDrawDownload>());
    }
    TerminationRequest termination;
    // TerminationRequest emits requested when the process gets SIGTERM; the window then closes as
    // asked.
    connect(&termination, &TerminationRequest::requested, run.window.get(), [&run] {
        run.window->closeOnRequest();
    });
    QTest::keyClicks(run.find<QLineEdit>(u"Edit1"_s), u"33"_s);
    // Row 1 holds 33 and is locked, which the close must save.
    run.model.sheet().setLocked(1, true);

    // The request comes while the box waits for an answer.
    bool boxSeen = false;
    QTimer watch;
    watch.setInterval(20);
    bool boxLeftOpen = false;
    // Polls for a modal message box; on first sight it raises SIGTERM and waits 3 seconds, so a
    // box seen again means the request did not close it.
    connect(&watch, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (boxSeen) {
            // Still open long after the request: closed here, so the test fails, not hangs.
            boxLeftOpen = true;
            box->reject();
            return;
        }
        boxSeen = true;
        watch.setInterval(3000);
        QCOMPARE(std::raise(SIGTERM), 0);
    });
    // Or while the run lets events run: the window waits for its end before it saves, so the
    // options the run relaxed are saved as they were.
    bool savedWhileRunning = false;
    bool raised = false;
    // On the first event round of a running run, SIGTERM is raised and one round of events is let
    // through; the settings file must not exist yet, as the window waits for the run to end.
    ui.onProcessEvents = [&] {
        if (!run.model.work().run.isRunning() || raised)
            return;
        raised = true;
        QCOMPARE(std::raise(SIGTERM), 0);
        ui.DesktopUi::processEvents();
        savedWhileRunning = QFile::exists(settingsFile);
    };
    if (during.isEmpty()) {
        // Without anything open the signal is raised at once.
        QCOMPARE(std::raise(SIGTERM), 0);
    } else if (during == u"box"_s) {
        watch.start();
        // With a real port the message box blocks here until it is closed.
        ui.showMessage(u"Mitteilung: Pause"_s);
    } else if (during == u"download"_s) {
        watch.start();
        run.find<QPushButton>(u"downloadButton"_s)->click();
    } else {
        FormControls& controls = run.model.controls();
        // Three spinner positions set before the run starts; the existing comment says the run
        // relaxes options, which must be saved as set.
        controls.setPosition(Spin::RunLimitThousands, 30000);
        controls.setPosition(Spin::CrossSumFrom, 250);
        controls.setPosition(Spin::CrossSumTo, 30);
        run.find<QPushButton>(u"BitBtn4"_s)->click();
    }
    // The hook and timer capture locals by reference and are cleared before the checks.
    ui.onProcessEvents = nullptr;
    watch.stop();
    QVERIFY(!boxLeftOpen);
    QTRY_VERIFY(!run.window->isVisible());
    // A box was met only in the box and download rows, and the signal from the hook only in the
    // run row.
    QCOMPARE(boxSeen, during == u"box"_s || during == u"download"_s);
    QCOMPARE(raised, during == u"run"_s);
    QVERIFY(!savedWhileRunning);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!run.model.work().run.isRunning());
    // Edit1's 33 reached the settings folder in every row.
    QCOMPARE(ValueStore(config.path())
                 .openKey(ValueStore::kProgramKey)
                 .text(u"Edit1")
                 .value_or(QString()),
             u"33"_s);
    if (talking)
        QCOMPARE(talking->requests().size(), 1u);
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void MainWindowTest::damagedStoredSizeOpensWithinReach()
{
    QTemporaryDir config;
    {
        StoreKey key = ValueStore(config.path()).openKey(ValueStore::kProgramKey);
        // An impossible height and a negative width are stored before the start.
        key.setInteger(u"height"_s, std::numeric_limits<qint32>::max());
        key.setInteger(u"width"_s, -5);
        key.save();
    }
    SettingsRun run(m_dir->path(), config.path(), *m_clock, *m_ui);
    // Width is raised to a quarter of the designed width and height cut to eight times the
    // designed height.
    QCOMPARE(run.window->size(),
             QSize(MainWindow::kDesignedWidth / 4, MainWindow::kDesignedHeight * 8));
    // The content scale follows the height ratio, here 8.
    QTRY_COMPARE(run.window->contentScale(), 8.0);
}

void MainWindowTest::handOverGoesThroughTheScriptDialog()
{
    // A value store of its own and an in-memory secret store, so secrets never reach files.
    ValueStore store(m_dir->path() + u"/config"_s);
    test::MemorySecretStore secrets;
    m_model->setValueStore(&store);
    m_model->secrets().setStore(&secrets);
    // A closed port keeps any service request from succeeding.
    m_model->services().serviceBase = u"http://127.0.0.1:%1"_s.arg(test::closedPort());
    const QString home = m_dir->path() + u'/';
    QDir(home).mkpath(u"runner"_s);
    // The runner program the hand-over starts, in the folder the store names.
    test::writeFile(home + u"runner/Trelvix.exe"_s, "#!/bin/sh\n");
    {
        StoreKey key = store.openKey(ValueStore::kRunnerKey);
        key.setText(u"Path"_s, home + u"runner"_s);
        // A stored DIVozizText2 value, which the dialog must show and the hand-over must move out
        // of the store.
        key.setText(u"DIVozizText2"_s, u"alt"_s);
        key.save();
    }
    QDir(home).mkpath(u"Script"_s);
    test::writeFile(home + u"Script/A.zps"_s, "[Z1_1]");
    // Two scripts in the Script folder; B is shown as chosen when the dialog opens.
    test::writeFile(home + u"Script/B.zps"_s, "[Z1_1];[Z6_1]");
    type(u"Edit1"_s, u"17"_s);

    m_ui->setInteractive(true);
    ScriptChoiceDialog& dialog = m_window->scriptChoiceDialog();
    QStringList listed;
    QString shownScript;
    QLineEdit::EchoMode text2Mode = QLineEdit::Normal;
    QString shownText2;
    // Runs inside the dialog's event loop: reads the script list, the echo mode and value of
    // LabeledEdit5, enters new values and confirms with BitBtn2.
    QTimer::singleShot(0, this, [&] {
        if (QApplication::activeModalWidget() != &dialog)
            return;
        QComboBox* scripts = dialog.findChild<QComboBox*>(u"LabeledEdit1"_s);
        for (int i = 0; i < scripts->count(); ++i)
            listed.append(scripts->itemText(i));
        shownScript = scripts->currentText();
        auto* text2 = dialog.findChild<QLineEdit*>(u"LabeledEdit5"_s);
        text2Mode = text2->echoMode();
        shownText2 = text2->text();
        text2->setText(u"neu"_s);
        QTest::keyClicks(dialog.findChild<QLineEdit*>(u"LabeledEdit4"_s), u"a b"_s);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"BitBtn2"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find(u"OnlineTipp"_s), Qt::LeftButton);

    QCOMPARE(dialog.objectName(), u"ZPSForm"_s);
    QCOMPARE(dialog.windowTitle(), u"Script für Zahlenübergabe auswählen!"_s);
    QCOMPARE(listed, (QStringList{home + u"Script/A.zps"_s, home + u"Script/B.zps"_s}));
    QCOMPARE(shownScript, home + u"Script/B.zps"_s);
    QCOMPARE(text2Mode, QLineEdit::Password);
    QCOMPARE(shownText2, u"alt"_s);
    const QString handOverScript = home + u"Tipps/20240130.zps"_s;
    // The hand-over script is named by today's date in Tipps and holds the sheet's row for the
    // script's field, "17;".
    QCOMPARE(test::readBytes(handOverScript), QByteArray("17;"));
    QCOMPARE(
        m_ui->started,
        QStringList{home + u"runner/Trelvix.exe START|"_s + handOverScript + u"|0|a|b|0|neu"_s});
    const StoreKey key = store.openKey(ValueStore::kRunnerKey);
    QCOMPARE(key.text(u"DIVozizZahl1"_s), std::optional<QString>(u"0"_s));
    // DIVozizText2 is gone from the store after the hand-over.
    QCOMPARE(key.find(u"DIVozizText2"_s), nullptr);
    // The new secret "neu" appears in no file under the home folder.
    QVERIFY(test::filesContaining(m_dir->path(), u"neu"_s).isEmpty());

    // Cancel stores nothing and starts nothing.
    QTimer::singleShot(0, this, [&dialog] {
        if (QApplication::activeModalWidget() == &dialog)
            QTest::mouseClick(dialog.findChild<QPushButton*>(u"BitBtn3"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find(u"OnlineTipp"_s), Qt::LeftButton);
    QCOMPARE(m_ui->started.size(), 1);
}

void MainWindowTest::cartOpensTheSecondBlockLaterWhileTheWindowLives()
{
    const QString home = m_dir->path() + u"/service/"_s;
    QVERIFY(QDir().mkpath(home));
    test::writeDrawFile(home, {m_first});
    // The third option is the address the second block goes to.
    m_service = std::make_unique<DrawService>(DrawService::Options{
        DrawFile(home).path(), QString(), u"https://portal.example/k?"_s, QString()});
    m_model->services().serviceBase =
        u"http://127.0.0.1:%1"_s.arg(m_service->start(QHostAddress::LocalHost, 0));
    type(u"Edit1"_s, u"5"_s);
    // Row 1 gets 5 and row 7 gets 9 in its first column.
    type(u"Edit"_s + QString::number(TipSheet::editNumber(7, 1)), u"9"_s);

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(find(u"Warenkorb"_s), Qt::LeftButton);
    // The click has returned with block 1 open; block 2 follows while events run.
    QCOMPARE(m_ui->opened.size(), 1);
    // Block 1 is opened before the click returns and ends with its block count.
    QVERIFY(m_ui->opened[0].endsWith(u"&Tipps=1"_s));
    QCOMPARE(statusPanel(1), u"Überprüfen Sie den Tipp im Warenkorb!!!"_s);
    // One deferred action, asked for with the cart's second-block delay.
    QCOMPARE(m_ui->laterDelays, QList<int>{cart::kSecondBlockDelayMs});
    QTRY_COMPARE_WITH_TIMEOUT(m_ui->opened.size(), 2, 10000);
    // At least nine tenths of laterMs passed, so block 2 was really deferred.
    QVERIFY(clock.elapsed() >= m_ui->laterMs * 9 / 10);
    // Block 2 carries row 7's tip, 9 and five empty places.
    QVERIFY(m_ui->opened[1].startsWith(u"https://portal.example/k?kasten1=9,,,,,&"_s));
}

// The tip page marks the sheet as played, its rows show their popularity, and "Meine Scheine"
// lists the sheet with its win once its draw is stored, taking the amount the user enters.
void MainWindowTest::playedSheetsAreMarkedListedAndWon()
{
    const QStringList row = {u"3"_s, u"9"_s, u"17"_s, u"22"_s, u"50"_s, u"7"_s};
    for (int column = 1; column <= 6; ++column)
        type(u"Edit"_s + QString::number(column), row[column - 1]);
    // 3, 9 and 17 are three of the lucky numbers.
    auto* gauge = find<PopularityGauge>(u"popularityIndicator1"_s);
    QVERIFY(gauge);
    // Row 1 scores 12; row 2 is empty and has no score.
    QCOMPARE(gauge->score(), 12);
    QVERIFY(gauge->toolTip().startsWith(u"Beliebtheit: 12 von 100\n"_s));
    QVERIFY(gauge->toolTip().contains(u"ändert die Chance auf einen Gewinn nicht"_s));
    QCOMPARE(find<PopularityGauge>(u"popularityIndicator2"_s)->score(), std::nullopt);

    // Played for the draw of 21 January, which is stored: three numbers, the sixth category.
    m_model->controls().setEndDate(QDate(2024, 1, 14));
    QTest::mouseClick(find(u"markPlayedButton"_s), Qt::LeftButton);
    const QString path = playedSheetsPath(*m_model);
    // Marking writes one sheet to the played-sheets file.
    QCOMPARE(readPlayedSheets(path).sheets.size(), size_t(1));
    QVERIFY(statusPanel(1).contains(u"gemerkt"_s));

    PlayedSheetsDialog dialog(*m_model, m_window.get());
    QTableWidget* table = dialog.table();
    QCOMPARE(table->rowCount(), 1);
    // Against the newest draw 3, 9 and 17 hit, 22 and 50 do not, and key 7 differs from 4: three
    // hits.
    QCOMPARE(table->item(0, 3)->text(), u"Kategorie 6 (3)"_s);
    QCOMPARE(dialog.yearFilter()->count(), 2);
    // The dialog is reached from the tip page's button menu and from "Datenbank".
    QVERIFY(find<QAction>(u"playedSheetsMenuItem"_s));
    QVERIFY(find(u"playedSheetsButton"_s));
    QVERIFY(dialog.totals()->text().contains(u"Kategorie 6 (3): 1×"_s));
    // The German comma decimal "12,50" is stored as 1250 cents.
    table->item(0, 4)->setText(u"12,50"_s);
    QTRY_VERIFY(readPlayedSheets(path).sheets.at(0).wonCents == 1250);
    // The totals update, with a figure formatted in the default German locale.
    QTRY_VERIFY(dialog.totals()->text().contains(QLocale().toString(11.0, 'f', 2)));

    // A year without sheets shows none.
    dialog.yearFilter()->addItem(u"2023"_s, 2023);
    dialog.yearFilter()->setCurrentIndex(dialog.yearFilter()->count() - 1);
    // Filtering to a year with no sheets empties the table.
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(find(u"randomnessButton"_s));
}

// "Zufallsprüfung" over the real history: a row per test with the figures of the report in the
// chosen language, the sentences and the closing line; a window of three draws says which tests
// it is too short for and makes the others.
void MainWindowTest::randomnessDialogShowsTheReport()
{
    test::writeDrawFile(m_dir->path() + u'/', test::realHistory());
    // The chart start at the minimum date takes in the whole history up to the end date.
    m_model->controls().setChartStartDate(FormControls::kMinimumDate);
    m_model->controls().setEndDate(QDate(2026, 8, 17));
    const RandomnessReport report = randomnessReport(m_model->controls(), m_model->storedDraws());
    QCOMPARE(report.draws, qint64(1114));
    RandomnessDialog dialog(*m_model, report, m_window.get());
    QTableWidget* table = dialog.table();
    // One row per test, in the order of report.tests.
    QCOMPARE(table->rowCount(), 4);
    const QStringList titles = {u"Zahlen"_s, u"Nº Clave"_s, u"Pausen"_s, u"Paare"_s};
    for (int row = 0; row < 4; ++row) {
        const RandomnessTest& test = report.tests[static_cast<size_t>(row)];
        QVERIFY(test.computed);
        QCOMPARE(table->item(row, 0)->text(), titles[row]);
        // Figures use the default locale, with three decimals for the statistic and four for the p
        // value.
        QCOMPARE(table->item(row, 1)->text(), QLocale().toString(test.statistic, 'f', 3));
        QCOMPARE(table->item(row, 2)->text(), QLocale().toString(test.degreesOfFreedom));
        QCOMPARE(table->item(row, 3)->text(), QLocale().toString(test.pValue, 'f', 4));
        QVERIFY(dialog.sentences()->text().contains(test.sentence()));
    }
    QVERIFY(dialog.sentences()->text().startsWith(u"Ausgewertet: "_s));
    QVERIFY(dialog.sentences()->text().endsWith(report.closing()));
    QVERIFY(dialog.findChild<QPushButton*>(u"randomnessCsvButton"_s)->isEnabled());

    m_model->controls().setChartStartDate(QDate(2026, 7, 1));
    const RandomnessReport few = randomnessReport(m_model->controls(), m_model->storedDraws());
    // The later start leaves seven draws.
    QCOMPARE(few.draws, qint64(7));
    RandomnessDialog shortWindow(*m_model, few, m_window.get());
    QCOMPARE(shortWindow.table()->item(0, 1)->text(), u"-"_s);
    // Tests the window is too short for show a dash, here the first and the fourth.
    QCOMPARE(shortWindow.table()->item(3, 3)->text(), u"-"_s);
    QVERIFY(shortWindow.sentences()->text().contains(
        u"Paare: Für diesen Test liegen zu wenige Ziehungen im Zeitraum."_s));

    m_model->controls().setChartStartDate(QDate(2030, 1, 1));
    m_model->controls().setEndDate(QDate(2030, 2, 1));
    RandomnessDialog empty(
        *m_model, randomnessReport(m_model->controls(), m_model->storedDraws()), m_window.get());
    // With no draw in the window the table hides, a single sentence says so, and CSV export is
    // disabled.
    QVERIFY(empty.table()->isHidden());
    QCOMPARE(empty.sentences()->text(), u"Im gewählten Zeitraum liegt keine Ziehung."_s);
    QVERIFY(!empty.findChild<QPushButton*>(u"randomnessCsvButton"_s)->isEnabled());
}

// "beliebte Reihen meiden" on "Berechnung" starts off with its highest score 40, and both
// controls reach the model the run reads.
void MainWindowTest::avoidPopularRuleIsBoundOffAsDesigned()
{
    // Widgets are found by the designer names the control specs give.
    auto* box = find<QCheckBox>(controlSpec(Check::AvoidPopular).designerName());
    auto* spin = find<QSpinBox>(controlSpec(Spin::PopularityMaximum).designerName());
    QVERIFY(box && spin);
    QVERIFY(!box->isChecked());
    QCOMPARE(spin->value(), 40);
    QVERIFY(box->text().startsWith(u"beliebte Reihen meiden"_s));
    QVERIFY(box->toolTip().contains(u"ändert die Chance auf einen Gewinn nicht"_s));
    box->setChecked(true);
    spin->setValue(25);
    // Both changes reach the model's controls at once.
    QVERIFY(m_model->controls().isChecked(Check::AvoidPopular));
    QCOMPARE(m_model->controls().position(Spin::PopularityMaximum), 25);
}

} // namespace divoziz

// Creates the application, runs every private slot of the class, and returns the failure count;
// the moc include is needed because Q_OBJECT classes are declared in this file.
QTEST_MAIN(divoziz::MainWindowTest)
#include "mainwindow_test.moc"
