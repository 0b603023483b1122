// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "core/generator/generationrun.h"
#include "core/generator/numberselection.h"
#include "core/model/chartdata.h"
#include "core/model/drawfile.h"
#include "core/model/drawrecord.h"
#include "core/model/formmodel.h"
#include "core/model/numberselectionmodel.h"
#include "core/platform/clock.h"
#include "core/shell/startup.h"
#include "core/wheel/wheeldialogmodel.h"
#include "core/wheel/wheeltexts.h"
#include "gui/generator/calculationpage.h"
#include "gui/generator/captionfields.h"
#include "gui/generator/generatorpictures.h"
#include "gui/generator/numberselectiondialog.h"
#include "gui/generator/optioncontrols.h"
#include "gui/shell/desktopui.h"
#include "gui/shell/mainwindow.h"
#include "gui/wheel/systemdialog.h"
#include "gui/widgets/controlbinder.h"
#include "gui/widgets/workprogressbar.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The desktop UI port with the file dialogs answered from a queue and the errors recorded.
class RecordingUi : public DesktopUi
{
public:
    // Records the proposed path, then answers from `paths`; an empty queue returns no name, as a
    // cancelled dialog does.
    std::optional<QString> saveFileName(const FileDialogRequest& request) override
    {
        requests.append(request.initialPath);
        return takePath();
    }
    std::optional<QString> openFileName(const FileDialogRequest& request) override
    {
        requests.append(request.initialPath);
        return takePath();
    }
    // Runs the test's hook before the real event processing. Long runs call processEvents, so the
    // hook is where a test acts while a run is going.
    void processEvents() override
    {
        if (onProcessEvents)
            onProcessEvents();
        DesktopUi::processEvents();
    }
    void showError(const QString& text) override { errors.append(text); }
    // Records caption and text joined by '|' and always answers yes.
    bool askYesNo(const QString& caption, const QString& text) override
    {
        questions.append(caption + u'|' + text);
        return true;
    }
    // Records the caption and answers from `answers`; when that queue is empty it takes the
    // preset.
    QString inputBox(const QString& caption, const QString&, const QString& preset) override
    {
        inputs.append(caption);
        return answers.isEmpty() ? preset : answers.takeFirst();
    }
    // Only records the target and reports success; nothing is opened.
    bool openWithShell(const QString& target) override
    {
        opened.append(target);
        return true;
    }
    void showMessage(const QString& text) override { messages.append(text); }
    // Silent, so tests make no sound.
    void playSound(const QString&) override {}

    // Called on each processEvents; tests clear it with nullptr when they are done with it.
    std::function<void()> onProcessEvents;
    // Queued answers for inputBox, taken from the front.
    QStringList answers;
    QStringList inputs;
    QStringList questions;
    QStringList opened;
    // Queued file names for the save and open dialogs, taken from the front.
    QStringList paths;
    // The initial path offered by each file dialog, in order.
    QStringList requests;
    QStringList errors;
    QStringList messages;

private:
    // Takes the front of `paths`, or returns nothing when the queue is empty.
    std::optional<QString> takePath()
    {
        if (paths.isEmpty())
            return std::nullopt;
        return paths.takeFirst();
    }
};

// One draw for the draw file: its day, five numbers and a key number.
struct Draw
{
    QDate date;
    std::array<int, 5> numbers;
    int key;
};

// Replaces the draw file in `home`, since WriteOnly truncates it, with one fixed-size record per
// draw in the given order.
void writeDraws(const QString& home, std::initializer_list<Draw> draws)
{
    QFile file(DrawFile(home).path());
    // Without the file no test that uses it means anything, so this ends the whole run.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the draw file");
    for (const Draw& d : draws) {
        DrawRecord record;
        record.date = dayCountFromDate(d.date);
        // The five numbers go to values 1 to 5 and the key goes to value 7; value 6 is left as the
        // record has it.
        for (int i = 0; i < 5; ++i)
            record.setValue(i + 1, static_cast<quint8>(d.numbers[static_cast<size_t>(i)]));
        record.setValue(7, static_cast<quint8>(d.key));
        const auto bytes = record.encode();
        // Writes exactly kSize bytes per record, so the records sit back to back.
        file.write(bytes.data(), DrawRecord::kSize);
    }
}

// A click on the up or down arrow of a spinner, as the mouse does it.
void clickArrow(QSpinBox* spinner, bool up)
{
    // The arrows sit at the spinner's right edge. The upper quarter of the height hits the up
    // arrow and the lower quarter hits the down arrow.
    const QPoint at(spinner->width() - 4, up ? spinner->height() / 4 : spinner->height() * 3 / 4);
    // Press and release are sent one after the other, so the code that reacts to each of them
    // runs, as it does for a real click.
    QTest::mousePress(spinner, Qt::LeftButton, {}, at);
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, at);
}

// Numbers of the checked boxes as text, in ascending order, which the tests compare against tip
// rows.
QStringList checkedBoxes(const NumberSelectionDialog& dialog)
{
    QStringList numbers;
    for (int number = 1; number <= NumberSelectionModel::kBoxes; ++number) {
        if (dialog.box(number)->isChecked())
            numbers.append(QString::number(number));
    }
    return numbers;
}

} // namespace

// Drives the calculation page and the number selection dialog on the offscreen platform.
class GeneratorViewsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test slot: a fresh home folder, model, page and dialog, so no test sees the
    // state of another.
    void init();
    void cleanup();

    // Calculation page.
    void optionControlsMirrorTheModel();
    void userEditsReachTheModel();
    void gapFieldsSitInTheirGaps();
    void restingOnAnOptionShowsItsHint();
    void controlsFollowTheEnabledState();
    void chartShortcutsRunTheirCommand();
    void chartShortcutsDrawTheirCharts();
    void spinnerPressAndReleaseAreReported();
    void consistencyHandlersKeepThePairsInLimits();
    // Number selection dialog.
    void leftClickTogglesAndCountsUp();
    void rightClickCountsDownAndUnchecksAtZero();
    void statusBarRightPressSwitchesToMinus();
    void buttonsEndTheDialogWithTheirResult_data();
    void buttonsEndTheDialogWithTheirResult();
    void weightListSavedAndLoaded();
    void animatedPickEndsWithFiveDifferentBoxes();
    void listAnsweredByCalculateUsesTheEditedWeights_data();
    void listAnsweredByCalculateUsesTheEditedWeights();
    void progressBarFollowsTheRun();
    void picturesAreWritten();
    // In the main window.
    void calculateButtonStartsAndASecondClickStops();
    void menuCommandStartsAndStopsTheRunToo();
    void rowEditButtonEditsItsRow();
    void luckyNumberSetsTheSeed();
    void analysisButtonsAskRunAndOpenTheirReport();
    void waitCursorEndsWithEachRun();
    void closingTheWindowStopsTheRun();
    void closingTheWindowEndsTheBacktest();
    void progressTextFitsTheStatusBar();
    // The system dialog.
    void systemDialogBuildsAndApplies();
    void systemDialogShowsRowsAndStops();
    void systemDialogOpensFromMenuAndTipPage();

private:
    // Three draws that share no number with the tips the run tests expect.
    void writeRunDraws() const;
    // Runs `act` once the number selection dialog is on screen.
    void whenDialogShown(std::function<void()> act);
    // The main window over the run draws, shown.
    MainWindow& openMainWindow();
    // No cross sum can pass and the run limit is far: a run goes on until something stops it.
    void makeRunsEndless();

    // Temporary folder that serves as the model's home; it is removed in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Fixed day, so a proposed file name made from the date is the same in every run.
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<RecordingUi> m_ui;
    std::unique_ptr<FormModel> m_model;
    std::unique_ptr<ControlBinder> m_binder;
    std::unique_ptr<CalculationPage> m_page;
    // The dialog that the number-selection hook in init shows.
    std::unique_ptr<NumberSelectionDialog> m_dialog;
    // Only openMainWindow creates the window; other tests leave it empty.
    std::unique_ptr<MainWindow> m_window;

    // Searches only the children of the calculation page. It warns and returns null when the name
    // is missing, so a failed check reports the name.
    template <typename T = QWidget> T* find(const QString& name) const
    {
        T* widget = m_page->findChild<T*>(name);
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }
};

void GeneratorViewsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_clock = std::make_unique<FixedClock>(QDate(2024, 1, 31));
    m_ui = std::make_unique<RecordingUi>();
    // The model needs the home path, the clock and the UI port. They are built first and destroyed
    // after the model.
    m_model = std::make_unique<FormModel>(m_dir->path(), *m_clock, *m_ui);
    // Sets the model's `sortieren` flag; openMainWindow sets it again after createForm.
    m_model->sortieren = true;
    // The binder and the page share the model's controls, so a change on either side shows on the
    // other.
    m_binder = std::make_unique<ControlBinder>(m_model->controls());
    m_page = std::make_unique<CalculationPage>(*m_model, *m_binder);
    // A fixed size, so the layout and geometry checks give the same result in each run.
    m_page->resize(532, 372);
    m_page->show();
    m_dialog = std::make_unique<NumberSelectionDialog>(*m_model);
    // Routes every number-selection request to this dialog and returns its result; this hook
    // belongs to the DesktopUi base, not to RecordingUi.
    m_ui->onNumberSelection = [this](NumberSelectionModel&) { return m_dialog->run(); };
}

void GeneratorViewsTest::cleanup()
{
    // The window goes first, because it refers to the model and the UI port.
    m_window.reset();
    // The hook captures `this` and calls into the dialog, so it is cleared before the dialog is
    // destroyed.
    m_ui->onNumberSelection = nullptr;
    m_dialog.reset();
    m_page.reset();
    m_binder.reset();
    m_model.reset();
    m_ui.reset();
    m_clock.reset();
    m_dir.reset();
}

void GeneratorViewsTest::optionControlsMirrorTheModel()
{
    const FormControls& controls = m_model->controls();
    // Every spinner of the pages with its edit, as range and position of the model.
    const int spinners[][2] = {{1, 37},
                               {2, 38},
                               {3, 39},
                               {4, 40},
                               {5, 41},
                               {6, 42},
                               {7, 55},
                               {9, 88},
                               {10, 83},
                               {11, 84},
                               {12, 85},
                               {13, 86},
                               {14, 87},
                               {15, 89},
                               {16, 90},
                               {17, 91},
                               {18, 92},
                               {19, 105}};
    // Each pair is a spinner number and the number of its edit field; the spinner number also
    // casts to the Spin value of the model.
    for (const auto& [number, edit] : spinners) {
        const QString name = u"UpDown"_s + QString::number(number);
        auto* spinner = find<QSpinBox>(name);
        QVERIFY2(spinner, qPrintable(name));
        // Range and position must match the model before any user action.
        QCOMPARE(spinner->minimum(), controls.spinner(static_cast<Spin>(number)).minimum);
        QCOMPARE(spinner->maximum(), controls.spinner(static_cast<Spin>(number)).maximum);
        QCOMPARE(spinner->value(), controls.position(static_cast<Spin>(number)));
        auto* line = find<QLineEdit>(u"Edit"_s + QString::number(edit));
        // The edit is a child of its spinner, so the spinner shows and hides its text along with
        // it.
        QVERIFY2(line && spinner->isAncestorOf(line), qPrintable(name));
    }
    // A few positions and ranges as the form defines them.
    QCOMPARE(find<QSpinBox>(u"UpDown7"_s)->maximum(), 30000);
    QCOMPARE(find<QSpinBox>(u"UpDown7"_s)->value(), 50);
    QCOMPARE(find<QSpinBox>(u"UpDown18"_s)->minimum(), 4);
    QCOMPARE(find<QSpinBox>(u"UpDown18"_s)->maximum(), 128);
    QCOMPARE(find<QSpinBox>(u"UpDown1"_s)->value(), 50);
    QCOMPARE(find<QSpinBox>(u"UpDown2"_s)->value(), 200);

    // Each box number also casts to the Check value that the model keeps.
    for (int number = 1; number <= 31; ++number) {
        if (number == 17 || number == 21)
            continue; // no CheckBox17; CheckBox21 lives on "Internet-Optionen"
        const QString name = u"CheckBox"_s + QString::number(number);
        auto* box = find<QCheckBox>(name);
        QVERIFY2(box, qPrintable(name));
        QCOMPARE(box->isChecked(), controls.isChecked(static_cast<Check>(number)));
        QVERIFY2(!box->text().isEmpty(), qPrintable(name));
    }
    QVERIFY(find<QCheckBox>(u"CheckBox3"_s)->isChecked());
    QVERIFY(!find<QCheckBox>(u"CheckBox20"_s)->isChecked());
    QCOMPARE(find<QCheckBox>(u"CheckBox28"_s)->text(),
             u"Tipp darf keinen              er aus den letzten              Ziehungen sein"_s);
    QCOMPARE(find<QCheckBox>(u"CheckBox29"_s)->text(),
             u"vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) "_s);

    auto* group = find<QGroupBox>(u"RadioGroup1"_s);
    QVERIFY(group);
    QCOMPARE(group->title(), u"Nº Clave Option"_s);
    const auto items = group->findChildren<QRadioButton*>();
    QCOMPARE(items.size(), 3);
    // The index of the checked item is the model's key option; setting option 0 below checks
    // items[0].
    QVERIFY(items[2]->isChecked());
    QCOMPARE(items[1]->text(), u"die am seltensten gezogen Nº Clave verwenden"_s);

    QTabWidget* pages = m_page->pages();
    QCOMPARE(pages->objectName(), u"PageControl2"_s);
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i)
        tabs.append(pages->tabText(i));
    QCOMPARE(tabs,
             QStringList({u"Statistisch"_s,
                          u"Schein Optimierung"_s,
                          u"Mathematisch"_s,
                          u"Nº Clave"_s,
                          u"Allgemein"_s}));
    QCOMPARE(find<QLabel>(u"runLimitAdvice"_s)->text(),
             u"Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren "
             u"Einstellungen nicht alle Reihen berechnet werden konnten. "_s);

    // The model changes, as a run relaxing its rules or a consistency handler does.
    FormControls& model = m_model->controls();
    // These changes come from the model side, with no user action; each widget must follow.
    model.setPosition(Spin::LastDrawMaximum, 2);
    model.setChecked(Check::ForcedPair, true);
    model.setMaximum(Spin::EvenCount, 3);
    model.setKeyOption(0);
    // Spin value 4 is shown by UpDown4, just as Check ForcedPair is shown by CheckBox8.
    QCOMPARE(find<QSpinBox>(u"UpDown4"_s)->value(), 2);
    QVERIFY(find<QCheckBox>(u"CheckBox8"_s)->isChecked());
    QCOMPARE(find<QSpinBox>(u"UpDown15"_s)->maximum(), 3);
    QVERIFY(items[0]->isChecked());
}

void GeneratorViewsTest::userEditsReachTheModel()
{
    const FormControls& controls = m_model->controls();
    auto* box = find<QCheckBox>(u"CheckBox20"_s);
    // Five pixels from the left hits the check indicator.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(controls.isChecked(Check::ShowSelectionList));
    // A click on the wrapped text toggles the box as well.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 10, box->height() / 2));
    QVERIFY(!controls.isChecked(Check::ShowSelectionList));

    // Opens the page that holds the field, so it is visible and takes keys.
    m_page->pages()->setCurrentIndex(4);
    auto* runLimit = find<QLineEdit>(u"Edit55"_s);
    runLimit->selectAll();
    // selectAll first, so the typed "120" replaces the old text instead of being added to it.
    QTest::keyClicks(runLimit, u"120"_s);
    QCOMPARE(controls.position(Spin::RunLimitThousands), 120);
    // The run limit is kept in thousands: 120 gives 120000 runs.
    QCOMPARE(m_model->LaufMax, 120000);

    m_page->pages()->setCurrentIndex(1);
    auto* spinner = find<QSpinBox>(u"UpDown17"_s);
    // One step moves the position from 3 to 4.
    spinner->stepUp();
    QCOMPARE(controls.position(Spin::RecentDrawsHits), 4);

    m_page->pages()->setCurrentIndex(3);
    // The second radio item sets key option 1.
    QTest::mouseClick(find<QRadioButton>(u"RadioGroup1Item1"_s), Qt::LeftButton);
    QCOMPARE(controls.keyOption(), 1);
}

void GeneratorViewsTest::gapFieldsSitInTheirGaps()
{
    // A caption widget, the spinners that must sit in its blank gaps in order, and the page that
    // shows them.
    struct Case
    {
        const char16_t* caption;
        std::vector<const char16_t*> fields;
        int page;
    };
    const Case cases[] = {
        {u"CheckBox9", {u"UpDown6"}, 1},
        {u"CheckBox28", {u"UpDown17", u"UpDown18"}, 1},
        {u"crossSumLabel", {u"UpDown1", u"UpDown2"}, 2},
    };
    for (const Case& c : cases) {
        m_page->pages()->setCurrentIndex(c.page);
        // Lets the page lay out and paint, which is when the fields are put into their gaps.
        QCoreApplication::processEvents();
        auto* caption = find(QString::fromUtf16(c.caption));
        QVERIFY(caption);
        const QString text = caption->property("text").toString();
        // Each gap is a pair of character offsets, start and end, into the caption text.
        const auto gaps = CaptionFields::gaps(text);
        QCOMPARE(gaps.size(), c.fields.size());
        const QFontMetrics metrics = caption->fontMetrics();
        // Where the text starts: after the indicator of a check box, at the left of a label.
        int textLeft = 0;
        // A check box starts its text after the indicator; the style gives that left edge.
        if (auto* box = qobject_cast<QCheckBox*>(caption)) {
            QStyleOptionButton option;
            option.initFrom(box);
            textLeft =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
        }
        // Every field must end left of the caption's right edge.
        const int textEnd = caption->width();
        // Starts at -1, so a field at x = 0 still counts as right of the one before.
        int previousRight = -1;
        for (size_t i = 0; i < c.fields.size(); ++i) {
            auto* field = find(QString::fromUtf16(c.fields[i]));
            QVERIFY(field && field->parentWidget() == caption && field->isVisible());
            const QRect r = field->geometry();
            // Width of the blank run that the field stands in for.
            const int gapWidth =
                metrics.horizontalAdvance(text.mid(gaps[i].first, gaps[i].second - gaps[i].first));
            // The field fills its gap, right of the previous one, inside the caption.
            QVERIFY2(r.width() >= gapWidth - 4 && r.width() <= gapWidth, qPrintable(text));
            // Where the gap starts: the text start plus the width of the text before the gap.
            const int gapLeft = textLeft + metrics.horizontalAdvance(text.left(gaps[i].first));
            // Two pixels of slack for rounding between the font metrics and the layout.
            QVERIFY2(qAbs(r.left() - gapLeft) <= 2, qPrintable(text));
            QVERIFY(r.left() > previousRight);
            QVERIFY(r.right() < textEnd);
            QVERIFY(r.top() >= 0 && r.bottom() < caption->height());
            previousRight = r.right();
        }
    }
    // Another language moves the gaps; the fields follow at the next paint.
    auto* label = find<QLabel>(u"crossSumLabel"_s);
    // Moves the gaps: "to" now comes later than in the German text.
    label->setText(u"Cross sums from      to      allowed"_s);
    // repaint paints at once, so the fields are placed again before the check.
    label->repaint();
    // x of the end of "to"; the second field must start to the right of it.
    const int toAt = label->fontMetrics().horizontalAdvance(u"Cross sums from      to"_s);
    QVERIFY(find(u"UpDown2"_s)->geometry().left() > toAt);
}

void GeneratorViewsTest::restingOnAnOptionShowsItsHint()
{
    FormControls& controls = m_model->controls();
    // Sets a known text, so both a replaced hint and one left unchanged can be seen.
    controls.setStatusText(StatusPanel::Hint, u"vorher"_s);
    // The pointer entering a widget is sent directly as an Enter event.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(find(u"Edit85"_s), &enter);
    QCOMPARE(controls.statusText(StatusPanel::Hint),
             u"Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen"_s);
    // A check box of the hint group without a hint clears the panel.
    QCoreApplication::sendEvent(find(u"CheckBox2"_s), &enter);
    // A box in the hint groups that has no hint text empties the panel.
    QCOMPARE(controls.statusText(StatusPanel::Hint), QString());
    // Not in the hint groups: the panel stays.
    controls.setStatusText(StatusPanel::Hint, u"vorher"_s);
    // A box outside the hint groups leaves the panel as it was.
    QCoreApplication::sendEvent(find(u"CheckBox20"_s), &enter);
    QCOMPARE(controls.statusText(StatusPanel::Hint), u"vorher"_s);
}

void GeneratorViewsTest::controlsFollowTheEnabledState()
{
    FormControls& controls = m_model->controls();
    // The enabled state is set by object name on the model; the bound widget follows.
    controls.setEnabled(u"CheckBox20"_s, false);
    controls.setEnabled(u"UpDown7"_s, false);
    QVERIFY(!find(u"CheckBox20"_s)->isEnabled());
    QVERIFY(!find(u"UpDown7"_s)->isEnabled());
    controls.setEnabled(u"CheckBox20"_s, true);
    QVERIFY(find(u"CheckBox20"_s)->isEnabled());
}

void GeneratorViewsTest::chartShortcutsRunTheirCommand()
{
    QStringList ran;
    const QStringList names = {u"SpeedButton22"_s,
                               u"SpeedButton23"_s,
                               u"SpeedButton24"_s,
                               u"SpeedButton25"_s,
                               u"SpeedButton26"_s,
                               u"Superselten"_s,
                               u"SuperAus"_s,
                               u"Label88"_s,
                               u"Label89"_s,
                               u"Label90"_s,
                               u"Label91"_s};
    // Each command only records its own name, which is captured by value for the later clicks.
    for (const QString& name : names)
        m_page->setCommand(name, [&ran, name](FormModel&) { ran.append(name); });
    // A shortcut can be clicked only on the page that shows it, so every page is walked in turn.
    for (int page = 0; page < m_page->pages()->count(); ++page) {
        m_page->pages()->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (const QString& name : names) {
            QWidget* widget = find(name);
            QVERIFY2(widget, qPrintable(name));
            if (widget->isVisible())
                QTest::mouseClick(widget, Qt::LeftButton);
        }
    }
    // Sorted comparison ignores the click order but still catches a shortcut that is run twice or
    // never.
    QStringList sorted = ran;
    sorted.sort();
    QStringList expected = names;
    expected.sort();
    QCOMPARE(sorted, expected);
    // Label88 is drawn underlined, as a clickable link.
    QVERIFY(find<QLabel>(u"Label88"_s)->font().underline());

    // A failing chart reports its error instead of ending the program.
    m_page->setCommand(u"Label89"_s, [](FormModel&) { throw CommandError(u"kaputt"_s); });
    // Label89 is visible on page 2.
    m_page->pages()->setCurrentIndex(2);
    QTest::mouseClick(find(u"Label89"_s), Qt::LeftButton);
    // The error text reaches showError, and the test goes on.
    QCOMPARE(m_ui->errors, QStringList({u"kaputt"_s}));
}

void GeneratorViewsTest::chartShortcutsDrawTheirCharts()
{
    // Three draws; their cross sums 15, 40 and 150 give the cross-sum chart 136 bars.
    writeDraws(m_model->Home,
               {{QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 3},
                {QDate(2024, 1, 14), {2, 4, 6, 8, 20}, 7},
                {QDate(2024, 1, 21), {10, 20, 30, 40, 50}, 0}});
    // The charts read the draws up to this end date.
    m_model->controls().setEndDate(QDate(2024, 1, 31));
    QList<Page> shown;
    // Records each page the UI is asked to bring forward.
    m_ui->onActivePage = [&shown](Page page) { shown.append(page); };

    // Shortcut name, page that shows it, and the bars its chart must hold for the three draws.
    const struct
    {
        const char16_t* name;
        int page;
        int bars;
    } cases[] = {
        {u"SpeedButton26", 0, 54},
        {u"SpeedButton22", 0, 54},
        {u"SpeedButton23", 0, 53},
        {u"SpeedButton24", 0, 52},
        {u"SpeedButton25", 0, 54},
        {u"Label88", 2, 136},
        {u"Label89", 2, 53},
        {u"Label91", 2, 52},
        {u"Label90", 2, 54},
        {u"Superselten", 3, 10},
        {u"SuperAus", 3, 10},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        m_page->pages()->setCurrentIndex(c.page);
        // Cleared first, so the count is only this click's chart.
        m_model->chart().clear();
        shown.clear();
        QTest::mouseClick(find(name), Qt::LeftButton);
        // On failure the recorded errors are shown, one per line.
        QVERIFY2(m_ui->errors.isEmpty(), qPrintable(m_ui->errors.join(u'\n')));
        QCOMPARE(m_model->chart().count(), c.bars);
        // Each chart also brings the chart page forward.
        QVERIFY2(shown.contains(Page::Chart), qPrintable(name));
    }
}

void GeneratorViewsTest::spinnerPressAndReleaseAreReported()
{
    // The spies count the page's press and release signals, one per mouse action.
    QSignalSpy pressed(&m_page->options(), &OptionControls::spinnerPressed);
    QSignalSpy released(&m_page->options(), &OptionControls::spinnerReleased);
    m_page->pages()->setCurrentIndex(2);
    auto* spinner = find<QSpinBox>(u"UpDown15"_s);
    // The up arrow at the right edge of the spinner.
    const QPoint up(spinner->width() - 4, 4);
    // Separate press and release, so each signal fires once.
    QTest::mousePress(spinner, Qt::LeftButton, {}, up);
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, up);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(released.size(), 1);
    // The press reports the spinner's number, 15.
    QCOMPARE(pressed.at(0).at(0).toInt(), 15);
    // One click on the up arrow moves EvenCount to 3.
    QCOMPARE(m_model->controls().position(Spin::EvenCount), 3);
}

void GeneratorViewsTest::consistencyHandlersKeepThePairsInLimits()
{
    FormControls& controls = m_model->controls();
    m_page->pages()->setCurrentIndex(2);
    auto* even = find<QSpinBox>(u"UpDown15"_s);
    auto* odd = find<QSpinBox>(u"UpDown16"_s);

    // Four odd numbers leave room for two even ones: the up arrow stops at 2.
    controls.setPosition(Spin::OddCount, 4);
    // The arrow stops at 2; 4 odd plus 2 even makes 6.
    clickArrow(even, true);
    QCOMPARE(controls.position(Spin::EvenCount), 2);
    // The consistency handler also narrows the widget's range, not only the position.
    QCOMPARE(even->maximum(), 2);
    controls.setPosition(Spin::OddCount, 1);
    // With one odd number there is room again, so one step up gives 3.
    clickArrow(even, true);
    QCOMPARE(controls.position(Spin::EvenCount), 3);
    // Four clicks try to pass 3; the handler stops the odd count there.
    for (int click = 0; click < 4; ++click)
        clickArrow(odd, true);
    QCOMPARE(controls.position(Spin::OddCount), 3);
    QCOMPARE(odd->maximum(), 3);
    // The two counts together never go above 6.
    QCOMPARE(controls.position(Spin::EvenCount) + controls.position(Spin::OddCount), 6);

    // Overlaps: the minimum (UpDown9) never passes the maximum (UpDown3).
    m_page->pages()->setCurrentIndex(1);
    // UpDown3 shows MaximumOverlap and UpDown9 shows MinimumOverlap.
    auto* maximum = find<QSpinBox>(u"UpDown3"_s);
    auto* minimum = find<QSpinBox>(u"UpDown9"_s);
    QCOMPARE(controls.position(Spin::MaximumOverlap), 2);
    QCOMPARE(controls.position(Spin::MinimumOverlap), 1);
    // MaximumOverlap from 2 down to 1; its lower bound follows the minimum, 1.
    clickArrow(maximum, false);
    QCOMPARE(controls.position(Spin::MaximumOverlap), 1);
    QCOMPARE(maximum->minimum(), 1);
    // The range of the minimum spinner still reflects the maximum at the earlier press.
    QCOMPARE(controls.spinner(Spin::MinimumOverlap).maximum, 2);
    // The minimum may still reach the maximum the other spinner had at its last press; its
    // release then lifts the maximum's lower bound with it.
    clickArrow(minimum, true);
    clickArrow(minimum, true);
    // The first click reaches 2 and the second stays there; the release then lifts the maximum to
    // 2.
    QCOMPARE(controls.position(Spin::MinimumOverlap), 2);
    QCOMPARE(controls.position(Spin::MaximumOverlap), 2);
    QCOMPARE(maximum->minimum(), 2);
    QCOMPARE(maximum->value(), 2);
}

void GeneratorViewsTest::leftClickTogglesAndCountsUp()
{
    NumberSelectionModel& selection = m_model->numberSelection();
    // Unchecked with weight 2, so the click must both check it and count up.
    selection.setChecked(17, false);
    selection.setWeight(17, u"2"_s);
    m_dialog->show();
    QCheckBox* box = m_dialog->box(17);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked() && selection.isChecked(17));
    // A left click on an unchecked box counts its weight up by one, from 2 to 3.
    QCOMPARE(selection.weight(17), u"3"_s);
    // The tooltip always shows the current weight.
    QCOMPARE(box->toolTip(), u"3"_s);
    QCOMPARE(m_dialog->findChild<QLabel*>(u"StatusPanel0"_s)->text(),
             u"Die Zahl 17 geht mit der Gewichtung 3 in die Berechnung ein"_s);
    // A second click unchecks the box and keeps the weight.
    QTest::mouseClick(box, Qt::LeftButton);
    // The weight stays 3 while the box is unchecked.
    QVERIFY(!box->isChecked() && !selection.isChecked(17));
    QCOMPARE(box->toolTip(), u"3"_s);
}

void GeneratorViewsTest::rightClickCountsDownAndUnchecksAtZero()
{
    NumberSelectionModel& selection = m_model->numberSelection();
    selection.setChecked(7, true);
    selection.setWeight(7, u"2"_s);
    m_dialog->show();
    QCheckBox* box = m_dialog->box(7);
    // A right click counts the weight down, from 2 to 1; at 1 the box stays checked.
    QTest::mouseClick(box, Qt::RightButton);
    QVERIFY(box->isChecked());
    QCOMPARE(box->toolTip(), u"1"_s);
    QTest::mouseClick(box, Qt::RightButton);
    // At weight 0 the box unchecks itself.
    QVERIFY(!box->isChecked() && !selection.isChecked(7));
    QCOMPARE(selection.weight(7), u"0"_s);
    QCOMPARE(m_dialog->findChild<QLabel*>(u"StatusPanel0"_s)->text(),
             u"Die Zahl 7 geht mit der Gewichtung 0 in die Berechnung ein"_s);
    // A right click on an unchecked box changes nothing; a left click checks it with weight 1.
    QTest::mouseClick(box, Qt::RightButton);
    // The weight stays 0 on an unchecked box.
    QCOMPARE(selection.weight(7), u"0"_s);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    // A left click on weight 0 checks the box with weight 1.
    QCOMPARE(selection.weight(7), u"1"_s);
}

void GeneratorViewsTest::statusBarRightPressSwitchesToMinus()
{
    NumberSelectionModel& selection = m_model->numberSelection();
    m_dialog->show();
    auto* status = m_dialog->findChild<QLabel*>(u"StatusPanel0"_s);
    // A right press on the first status panel sets the model's Minus flag; a left press clears it.
    QTest::mousePress(status, Qt::RightButton);
    QVERIFY(selection.Minus);
    QTest::mousePress(status, Qt::LeftButton);
    QVERIFY(!selection.Minus);
}

// Each row names the button to click, or empty for the Escape key, and the result that run() must
// return.
void GeneratorViewsTest::buttonsEndTheDialogWithTheirResult_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << u"BitBtn1"_s << static_cast<int>(SelectionResult::Ok);
    QTest::newRow("Abbrechen") << u"BitBtn2"_s << static_cast<int>(SelectionResult::Abort);
    QTest::newRow("Rechnen") << u"BitBtn3"_s << static_cast<int>(SelectionResult::Retry);
    QTest::newRow("Escape") << QString() << static_cast<int>(SelectionResult::Abort);
}

void GeneratorViewsTest::buttonsEndTheDialogWithTheirResult()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    // run() blocks in the dialog's own event loop, so the click is queued to run inside that loop.
    QTimer::singleShot(0, m_dialog.get(), [this, button] {
        // Rejects the dialog when the block ends, even after a failed check, so run() returns and
        // the test cannot hang.
        const auto closer = qScopeGuard([this] { m_dialog->reject(); });
        if (button.isEmpty())
            QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(m_dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    // The result comes back as the SelectionResult of the clicked button; Escape counts as Abort.
    QCOMPARE(static_cast<int>(m_dialog->run()), result);
    QVERIFY(!m_dialog->isVisible());
    // The clicked button does not change the calculate caption.
    QCOMPARE(m_dialog->findChild<QPushButton*>(u"BitBtn3"_s)->text(), u"&Rechnen"_s);
}

void GeneratorViewsTest::weightListSavedAndLoaded()
{
    NumberSelectionModel& selection = m_model->numberSelection();
    // Boxes 1 to 3 are checked, box 2 with an empty weight, and every other box has weight 4.
    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box) {
        selection.setChecked(box, box <= 3);
        selection.setWeight(box, box == 2 ? QString() : u"4"_s);
    }
    const QString path = QDir(m_dir->path()).filePath(u"liste.qwl"_s);
    // Answers the save dialog that SpeedButton1 opens.
    m_ui->paths = {path};
    m_dialog->show();
    QTest::mouseClick(m_dialog->findChild<QToolButton*>(u"SpeedButton1"_s), Qt::LeftButton);
    // Proposed in the program folder, not in the working folder of the process.
    QCOMPARE(m_ui->requests, QStringList({m_model->Home + u"20240131.qwl"_s}));
    // The file holds one CRLF line per box: 4, 1, 4 for the checked boxes, where box 2's empty
    // weight is written as 1, and 51 empty lines for the unchecked boxes, 54 lines in all.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray expected = "4\r\n1\r\n4\r\n" + QByteArray("\r\n").repeated(51);
    QCOMPARE(file.readAll(), expected);
    file.close();

    for (int box = 1; box <= NumberSelectionModel::kBoxes; ++box)
        selection.setChecked(box, true);
    m_ui->paths = {path};
    // SpeedButton2 loads the file over a selection that has every box checked.
    QTest::mouseClick(m_dialog->findChild<QToolButton*>(u"SpeedButton2"_s), Qt::LeftButton);
    QStringList checked = checkedBoxes(*m_dialog);
    // Exactly the boxes that were checked when the file was saved come back checked.
    QCOMPARE(checked, QStringList({u"1"_s, u"2"_s, u"3"_s}));
    QCOMPARE(m_dialog->box(2)->toolTip(), u"1"_s);
    // An empty line loads as weight 1, so box 40's earlier weight of 4 does not come back.
    QCOMPARE(m_dialog->box(40)->toolTip(), u"1"_s);

    // A file that cannot be read ends the load with its error; a cancelled dialog does nothing.
    m_ui->paths = {QDir(m_dir->path()).filePath(u"fehlt.qwl"_s)};
    // The missing file gives one error, and the load stops.
    QTest::mouseClick(m_dialog->findChild<QToolButton*>(u"SpeedButton2"_s), Qt::LeftButton);
    QCOMPARE(m_ui->errors.size(), 1);
    // No path is queued, so the open dialog counts as cancelled and the boxes stay as they were.
    QTest::mouseClick(m_dialog->findChild<QToolButton*>(u"SpeedButton2"_s), Qt::LeftButton);
    QCOMPARE(checkedBoxes(*m_dialog), checked);
}

void GeneratorViewsTest::animatedPickEndsWithFiveDifferentBoxes()
{
    TipSheet& sheet = m_model->sheet();
    // Row 3 holds 7, 14, 21, 28, 35 with key 4, so the picks have to replace the numbers while the
    // key stays.
    for (int column = 1; column <= 5; ++column)
        sheet.setField(3, column, QString::number(column * 7));
    sheet.setField(3, 6, u"4"_s);
    QStringList picked;
    bool randomPickShown = false;
    bool calculateHidden = false;
    // Runs inside the modal dialog that TippEdit opens below.
    QTimer::singleShot(0, m_dialog.get(), [&] {
        // A failed check must not leave the modal dialog open.
        const auto closer = qScopeGuard([this] { m_dialog->reject(); });
        // The random-pick button, shown only when a tip row is being edited.
        auto* pick = m_dialog->findChild<QPushButton*>(u"BitBtn4"_s);
        randomPickShown = pick->isVisible();
        calculateHidden = !m_dialog->findChild<QPushButton*>(u"BitBtn3"_s)->isVisible();
        QTest::mouseClick(pick, Qt::LeftButton);
        QSignalSpy ticks(m_dialog->timer(), &QTimer::timeout);
        // Five clicks fix the picks one after another, the last one stops the timer.
        for (int click = 0; click < 5; ++click) {
            // At least one tick of the animation between two clicks.
            ticks.clear();
            // Waits for a tick of the animation timer, for up to five seconds.
            QVERIFY(ticks.wait());
            QVERIFY(m_dialog->timer()->isActive());
            // While the pick runs, the caption ends in " Stopp".
            QVERIFY(pick->text().endsWith(u" Stopp"_s));
            QTest::mouseClick(pick, Qt::LeftButton);
        }
        QVERIFY(!m_dialog->timer()->isActive());
        QCOMPARE(pick->text(), u"Zufall"_s);
        picked = checkedBoxes(*m_dialog);
        // No tick already queued changes the result any more.
        ticks.clear();
        // Lets any tick that was already queued fire; none may arrive, and the picks stay.
        QCoreApplication::processEvents();
        QCOMPARE(ticks.size(), 0);
        QCOMPARE(checkedBoxes(*m_dialog), picked);
        QTest::mouseClick(m_dialog->findChild<QPushButton*>(u"BitBtn1"_s), Qt::LeftButton);
    });
    // Opens the dialog for row 3 and blocks until the queued block closes it with OK.
    TippEdit(*m_model, 3);
    QVERIFY(randomPickShown);
    QVERIFY(calculateHidden);
    QCOMPARE(picked.size(), 5);
    // Five picks, all different.
    QCOMPARE(QSet<QString>(picked.begin(), picked.end()).size(), 5);
    for (const QString& number : picked)
        QVERIFY(m_model->numberSelection().colour(number.toInt()) ==
                NumberSelectionModel::BoxColour::InfoBackground); // reset after the edit
    // The row holds the picks in ascending order; the key stays.
    QStringList row;
    // checkedBoxes gives ascending numbers, so matching them also shows the row is sorted.
    for (int column = 1; column <= 5; ++column)
        row.append(sheet.field(3, column));
    QCOMPARE(row, picked);
    QCOMPARE(sheet.field(3, 6), u"4"_s);
    // Hidden again once the edit is over.
    QVERIFY(!m_dialog->findChild<QPushButton*>(u"BitBtn4"_s)->isVisibleTo(m_dialog.get()));
}

void GeneratorViewsTest::writeRunDraws() const
{
    // Three draws whose numbers the run tests' tips must avoid.
    writeDraws(m_model->Home,
               {{QDate(2024, 1, 7), {1, 2, 4, 6, 8}, 3},
                {QDate(2024, 1, 14), {10, 11, 14, 16, 18}, 5},
                {QDate(2024, 1, 21), {20, 21, 22, 27, 29}, 7}});
    m_model->controls().setEndDate(QDate(2024, 1, 31));
    // Sets the calculate caption, so a test can see it restored after a run.
    m_model->controls().setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
}

void GeneratorViewsTest::whenDialogShown(std::function<void()> act)
{
    // Queued on the event loop; until the dialog is visible it queues itself again, one turn later
    // each time, instead of recursing on the stack.
    QTimer::singleShot(0, m_dialog.get(), [this, act] {
        if (!m_dialog->isVisible()) {
            whenDialogShown(act);
            return;
        }
        // Rejects the dialog after `act`, even after a failed check, so the run that opened it can
        // go on.
        const auto closer = qScopeGuard([this] { m_dialog->reject(); });
        act();
    });
}

void GeneratorViewsTest::listAnsweredByCalculateUsesTheEditedWeights_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("row1");
    // Two numbers cannot make a tip: the run ends without rows instead of drawing forever.
    QTest::newRow("two numbers") << QList<int>{5, 9} << u",,,,,"_s;
    // Exactly five allowed numbers can make only one tip, and it becomes row 1.
    QTest::newRow("five numbers") << QList<int>{3, 12, 25, 33, 47} << u"3,12,25,33,47,"_s;
}

void GeneratorViewsTest::listAnsweredByCalculateUsesTheEditedWeights()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QString, row1);
    writeRunDraws();
    FormControls& controls = m_model->controls();
    // The run shows the selection list before it computes anything.
    controls.setChecked(Check::ShowSelectionList, true);
    // A limit of 1000 runs, so an impossible pool still ends.
    controls.setPosition(Spin::RunLimitThousands, 1);
    bool shown = false;
    int pooled = 0;
    whenDialogShown([&] {
        shown = true;
        for (int number = 1; number <= NumberSelectionModel::kBoxes; ++number) {
            QCheckBox* box = m_dialog->box(number);
            // Counts the pool the dialog opened with, before any clicks.
            pooled += box->isChecked() ? 1 : 0;
            // Clicks only the boxes whose state differs from the data row, so exactly `numbers`
            // ends up checked.
            if (box->isChecked() != numbers.contains(number))
                QTest::mouseClick(box, Qt::LeftButton);
        }
        QCOMPARE(checkedBoxes(*m_dialog).size(), numbers.size());
        // "Rechnen" ends the dialog and starts the run with the edited boxes.
        QTest::mouseClick(m_dialog->findChild<QPushButton*>(u"BitBtn3"_s), Qt::LeftButton);
    });
    calculateTips(*m_model, std::chrono::nanoseconds(0));
    QVERIFY(shown);
    QVERIFY(pooled > 40); // the dialog showed the statistics pool first
    TipSheet& sheet = m_model->sheet();
    QStringList first;
    for (int column = 1; column <= 5; ++column)
        first.append(sheet.field(1, column));
    // A trailing comma is added so that the empty case reads ",,,,,": five empty fields joined
    // give four commas, plus one.
    QCOMPARE(first.join(u',') + u',', row1);
    // No row can share more than two numbers with row 1, so the others stay empty.
    for (int row = 2; row <= 12; ++row)
        QCOMPARE(sheet.field(row, 1), QString());
    // The run ended at its limit, and the hint says so.
    QCOMPARE(controls.statusText(StatusPanel::Hint), m_model->message(MessageId::LimitReached));
    // The caption set by writeRunDraws is back.
    QCOMPARE(controls.text(u"BitBtn4"_s), u"Tipps berechnen"_s);
}

void GeneratorViewsTest::progressBarFollowsTheRun()
{
    writeRunDraws();
    FormControls& controls = m_model->controls();
    // No cross sum can pass: the run tries all of its 1000 candidates.
    controls.setPosition(Spin::RunLimitThousands, 1);
    // From 250 to 30 is an empty span, since its start is above its end.
    controls.setPosition(Spin::CrossSumFrom, 250);
    controls.setPosition(Spin::CrossSumTo, 30);
    // The bar watches the run's work state and shows it as a percentage.
    WorkProgressBar bar({&m_model->work().run}, {u"run"_s, u"%p %"_s, 170, true, QString()});
    QVERIFY(bar.isHidden());
    QList<int> values;
    bool alwaysShown = true;
    // Samples the bar once per event round of the run.
    m_ui->onProcessEvents = [&] {
        alwaysShown = alwaysShown && !bar.isHidden() && bar.bar()->maximum() == 1000;
        values.append(bar.bar()->value());
    };
    calculateTips(*m_model, std::chrono::nanoseconds(0));
    QVERIFY(alwaysShown);
    // 1000 rounds, one per candidate, with the values 0 to 999 and never falling.
    QCOMPARE(values.size(), 1000);
    QCOMPARE(values.first(), 0);
    QCOMPARE(values.last(), 999);
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    // The bar hides once the run has ended.
    QVERIFY(bar.isHidden());
    QCOMPARE(controls.statusText(StatusPanel::Hint), m_model->message(MessageId::LimitReached));
}

void GeneratorViewsTest::picturesAreWritten()
{
    QTemporaryDir folder;
    const QStringList dialogs = renderNumberSelection(*m_model, *m_dialog, folder.path());
    // Three pictures of the dialog, each at least 300 pixels wide and readable as an image.
    QCOMPARE(dialogs.size(), 3);
    for (const QString& file : dialogs) {
        QImage image(file);
        QVERIFY2(!image.isNull() && image.width() > 300, qPrintable(file));
    }
    // The dialog's model is ready for the generator again.
    QVERIFY(m_model->numberSelection().isCalculateVisible());
    // Drawing the pictures must not leave the calculate button hidden or the timer running.
    QVERIFY(!m_model->numberSelection().isTimerRunning());
}

MainWindow& GeneratorViewsTest::openMainWindow()
{
    writeRunDraws();
    // Lays out the form at the window's designed height before the window is built.
    createForm(*m_model, MainWindow::kDesignedHeight);
    // Set again after createForm, as init sets it.
    m_model->sortieren = true;
    m_window = std::make_unique<MainWindow>(*m_model, *m_ui);
    // The start picture is shown before the window, as at program start.
    showStartPicture(*m_model);
    m_window->show();
    return *m_window;
}

void GeneratorViewsTest::makeRunsEndless()
{
    FormControls& controls = m_model->controls();
    // 30000 thousand gives a limit of 30000000 runs, the progress maximum the tests check.
    controls.setPosition(Spin::RunLimitThousands, 30000);
    controls.setPosition(Spin::CrossSumFrom, 250);
    controls.setPosition(Spin::CrossSumTo, 30);
}

void GeneratorViewsTest::calculateButtonStartsAndASecondClickStops()
{
    MainWindow& window = openMainWindow();
    FormControls& controls = m_model->controls();
    makeRunsEndless();
    auto* calculate = window.findChild<QPushButton*>(u"BitBtn4"_s);
    auto* progress = window.findChild<WorkProgressBar*>(u"runProgress"_s);
    auto* loadTips = window.findChild<QWidget*>(u"loadTipsButton"_s);
    auto* remove = window.findChild<QWidget*>(u"deleteDrawButton"_s);
    auto* backtest = window.findChild<QWidget*>(u"BitBtn9"_s);
    QVERIFY(calculate && progress && loadTips && remove && backtest);
    QCOMPARE(calculate->text(), u"Tipps berechnen"_s);

    int eventsRun = 0;
    int eventsAfterStop = 0;
    QString runningCaption;
    bool progressShown = false;
    bool commandsDisabled = false;
    bool stayedRunning = false;
    // The first event round checks the running state and clicks stop; every later round is only
    // counted.
    m_ui->onProcessEvents = [&] {
        if (++eventsRun > 1) {
            ++eventsAfterStop;
            return;
        }
        runningCaption = calculate->text();
        // The bar's maximum is the run limit, 30000000.
        progressShown = !progress->isHidden() && progress->bar()->maximum() == 30000000;
        commandsDisabled = !loadTips->isEnabled() && !remove->isEnabled() && !backtest->isEnabled();
        // The window answers: another page, an option changed, then the stop click.
        window.pageControl()->setCurrentWidget(window.tabOf(window.page(Page::Calculation)));
        // Page 2 shows CheckBox22.
        window.calculationPage()->pages()->setCurrentIndex(2);
        // An option that is toggled during the run must take effect: CheckBox22 checks
        // MinimumPrimes.
        QTest::mouseClick(window.findChild<QCheckBox*>(u"CheckBox22"_s), Qt::LeftButton);
        // The page change and the option click do not end the run.
        stayedRunning = m_model->work().run.isWorking();
        // A second click on the same button stops the run.
        QTest::mouseClick(calculate, Qt::LeftButton);
    };
    QTest::mouseClick(calculate, Qt::LeftButton);

    // The stop took effect before the next event round.
    QCOMPARE(eventsRun, 1);
    QCOMPARE(eventsAfterStop, 0);
    QCOMPARE(runningCaption, u"Stoppen"_s);
    QVERIFY(progressShown);
    QVERIFY(commandsDisabled);
    QVERIFY(stayedRunning);
    QVERIFY(controls.isChecked(Check::MinimumPrimes));
    QCOMPARE(calculate->text(), u"Tipps berechnen"_s);
    QVERIFY(progress->isHidden());
    QVERIFY(loadTips->isEnabled() && remove->isEnabled() && backtest->isEnabled());
    QVERIFY(!m_model->work().run.isRunning());
    // A stopped run reports its tips as computed, both in the hint and in the second status panel.
    QCOMPARE(controls.statusText(StatusPanel::Hint), m_model->message(MessageId::TipsComputed));
    QCOMPARE(window.findChild<QLabel*>(u"StatusPanel1"_s)->text(),
             m_model->message(MessageId::TipsComputed));
    // No cross sum passed, so no row got a tip.
    for (int row = 1; row <= 12; ++row)
        QCOMPARE(m_model->sheet().field(row, 1), QString());
}

void GeneratorViewsTest::menuCommandStartsAndStopsTheRunToo()
{
    MainWindow& window = openMainWindow();
    FormControls& controls = m_model->controls();
    makeRunsEndless();
    auto* menu = window.findChild<QAction*>(u"Berechnen1"_s);
    QVERIFY(menu);
    // The menu command has Ctrl+R as its shortcut.
    QCOMPARE(menu->shortcut(), QKeySequence(u"Ctrl+R"_s));
    int eventsRun = 0;
    m_ui->onProcessEvents = [&] {
        // Triggering the menu again during the run stops it, just as the button does.
        if (++eventsRun == 1)
            menu->trigger();
    };
    menu->trigger();
    QCOMPARE(eventsRun, 1);
    QCOMPARE(window.findChild<QPushButton*>(u"BitBtn4"_s)->text(), u"Tipps berechnen"_s);
    QCOMPARE(controls.statusText(StatusPanel::Hint), m_model->message(MessageId::TipsComputed));
}

void GeneratorViewsTest::rowEditButtonEditsItsRow()
{
    MainWindow& window = openMainWindow();
    TipSheet& sheet = m_model->sheet();
    const QStringList row7 = {u"4"_s, u"9"_s, u"30"_s, u"41"_s, u"52"_s};
    // Row 7 holds five numbers and key 3.
    for (int column = 1; column <= 5; ++column)
        sheet.setField(7, column, row7[column - 1]);
    sheet.setField(7, 6, u"3"_s);
    NumberSelectionDialog& dialog = window.numberSelectionDialog();
    QString caption;
    QStringList marked;
    // Runs inside the dialog that the row's edit button opens.
    QTimer::singleShot(0, &dialog, [&] {
        const auto closer = qScopeGuard([&dialog] { dialog.reject(); });
        caption = dialog.windowTitle();
        for (int number = 1; number <= NumberSelectionModel::kBoxes; ++number) {
            // The row's own numbers are shown checked and yellow.
            if (dialog.box(number)->isChecked() && m_model->numberSelection().colour(number) ==
                                                       NumberSelectionModel::BoxColour::Yellow)
                marked.append(QString::number(number));
        }
        // 30 is taken out and 2 is put in, then OK.
        QTest::mouseClick(dialog.box(30), Qt::LeftButton); // out
        QTest::mouseClick(dialog.box(2), Qt::LeftButton);  // in
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"BitBtn1"_s), Qt::LeftButton);
    });
    // The edit button of row 7 opens the dialog for that row.
    QTest::mouseClick(window.findChild<QWidget*>(u"Tipp7Edit"_s), Qt::LeftButton);
    QCOMPARE(caption, u"7.Tipp bearbeiten"_s);
    QCOMPARE(marked, row7);
    QStringList fields;
    for (int column = 1; column <= 6; ++column)
        fields.append(sheet.field(7, column));
    // The row comes back sorted with 2 in it and 30 gone, and the key stays 3.
    QCOMPARE(fields, QStringList({u"2"_s, u"4"_s, u"9"_s, u"41"_s, u"52"_s, u"3"_s}));
    QCOMPARE(window.findChild<QLineEdit*>(u"Edit43"_s)->text(), u"2"_s);
    // The caption goes back to the general selection caption.
    QCOMPARE(dialog.windowTitle(), m_model->message(MessageId::SelectionCaption));
}

void GeneratorViewsTest::luckyNumberSetsTheSeed()
{
    MainWindow& window = openMainWindow();
    // The input box answers 1234.
    m_ui->answers = {u"1234"_s};
    QTest::mouseClick(window.findChild<QWidget*>(u"SpeedButton13"_s), Qt::LeftButton);
    QCOMPARE(m_ui->inputs, QStringList({m_model->message(MessageId::LuckyNumberTitle)}));
    // The answer becomes the random generator's seed.
    QCOMPARE(m_model->random().seed(), 1234u);
    QCOMPARE(window.findChild<QLabel*>(u"StatusPanel1"_s)->text(), u"Glückszahl 1234 gesetzt"_s);
}

void GeneratorViewsTest::analysisButtonsAskRunAndOpenTheirReport()
{
    MainWindow& window = openMainWindow();
    m_model->controls().setPosition(Spin::RunLimitThousands, 1);
    // The backtest covers the draws up to this end date.
    m_model->controls().setEndDate(QDate(2024, 1, 14));
    const QString report = QDir(m_model->Home).filePath(u"Test.rtf"_s);
    // The backtest asks for a lucky number and gets 99.
    m_ui->answers = {u"99"_s};
    QTest::mouseClick(window.findChild<QWidget*>(u"BitBtn9"_s), Qt::LeftButton);
    // One yes/no question; RecordingUi answers yes.
    QCOMPARE(m_ui->questions.size(), 1);
    QVERIFY(m_ui->questions[0].startsWith(m_model->message(MessageId::BacktestTitle) + u'|' +
                                          m_model->message(MessageId::BacktestQuestion)));
    QCOMPARE(m_ui->inputs, QStringList({m_model->message(MessageId::LuckyNumberTitle)}));
    // The report is opened through the shell after it has been written.
    QCOMPARE(m_ui->opened, QStringList({report}));
    QVERIFY(QFile::exists(report));

    m_model->controls().setEndDate(QDate(2024, 1, 7));
    m_ui->answers = {u"6"_s};
    // BitBtn19 runs the repetition analysis, with 6 as its threshold.
    QTest::mouseClick(window.findChild<QWidget*>(u"BitBtn19"_s), Qt::LeftButton);
    QCOMPARE(m_ui->questions.size(), 2);
    QVERIFY(m_ui->questions[1].startsWith(m_model->message(MessageId::RepetitionTitle) + u'|' +
                                          m_model->message(MessageId::RepetitionQuestion)));
    QCOMPARE(m_ui->inputs.last(), m_model->message(MessageId::RepetitionThresholdTitle));
    // It writes to the same report path and opens it again.
    QCOMPARE(m_ui->opened, QStringList({report, report}));
    QVERIFY(m_ui->errors.isEmpty());
}

void GeneratorViewsTest::waitCursorEndsWithEachRun()
{
    MainWindow& window = openMainWindow();
    FormControls& controls = m_model->controls();
    // Each run goes on, with the key chart of the longest overdue drawn among its candidates,
    // until its third event round presses stop.
    makeRunsEndless();
    // Key option 2 is the third radio item on "Nº Clave".
    controls.setKeyOption(2);
    auto* calculate = window.findChild<QPushButton*>(u"BitBtn4"_s);
    int eventsRun = 0;
    int eventsThisRun = 0;
    bool waitCursorThroughout = true;
    m_ui->onProcessEvents = [&] {
        // eventsRun counts over both runs; eventsThisRun is reset before each run.
        ++eventsRun;
        const QCursor* cursor = QApplication::overrideCursor();
        waitCursorThroughout = waitCursorThroughout && cursor && cursor->shape() == Qt::WaitCursor;
        // Calling calculateTips while a run is going stops it.
        if (++eventsThisRun == 3)
            calculateTips(*m_model);
    };
    for (int run = 1; run <= 2; ++run) {
        eventsThisRun = 0;
        QTest::mouseClick(calculate, Qt::LeftButton);
        QCOMPARE(calculate->text(), u"Tipps berechnen"_s);
        // The pointer is the normal one again: no override cursor is left.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
    // Two runs of three event rounds each.
    QCOMPARE(eventsRun, 6);
    QVERIFY(waitCursorThroughout);

    // The selection list is answered with the normal pointer; the run's cursor comes back.
    controls.setChecked(Check::ShowSelectionList, true);
    // Five thousand runs with the list answered: the run ends by itself.
    controls.setPosition(Spin::RunLimitThousands, 5);
    // No stop from the hook: this run has to finish on its own.
    m_ui->onProcessEvents = nullptr;
    bool listShown = false;
    bool normalPointerAtTheList = false;
    // The main window's own selection dialog answers, as soon as it is shown.
    std::function<void()> answerTheList = [&] {
        // Until the modal selection dialog is active, it tries again one turn later.
        auto* list = qobject_cast<NumberSelectionDialog*>(QApplication::activeModalWidget());
        if (!list) {
            QTimer::singleShot(0, &window, answerTheList);
            return;
        }
        listShown = true;
        normalPointerAtTheList = QApplication::overrideCursor() == nullptr;
        // OK lets the run go on with the pool as shown.
        QTest::mouseClick(list->findChild<QPushButton*>(u"BitBtn1"_s), Qt::LeftButton);
    };
    QTimer::singleShot(0, &window, answerTheList);
    QTest::mouseClick(calculate, Qt::LeftButton);
    QVERIFY(listShown);
    QVERIFY(normalPointerAtTheList);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void GeneratorViewsTest::closingTheWindowStopsTheRun()
{
    MainWindow& window = openMainWindow();
    makeRunsEndless();
    auto* calculate = window.findChild<QPushButton*>(u"BitBtn4"_s);
    int eventsRun = 0;
    bool closedAtOnce = true;
    m_ui->onProcessEvents = [&] {
        if (++eventsRun == 1) {
            // close() returns false while the run is going; the window closes later.
            closedAtOnce = window.close();
            return;
        }
        // A run still going behind the closed window: stop it, so the test ends.
        calculateTips(*m_model);
    };
    QTest::mouseClick(calculate, Qt::LeftButton);
    // The close waits for the run it stopped to end before it saves and closes.
    QVERIFY(!closedAtOnce);
    // The close stopped the run in the first round, so no second round came.
    QCOMPARE(eventsRun, 1);
    // Polls until the deferred close has happened.
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(calculate->text(), u"Tipps berechnen"_s);
    QVERIFY(!m_model->work().run.isRunning());
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // Behind the closed window no run starts.
    calculateTips(*m_model);
    // No event round ran, so no run started.
    QCOMPARE(eventsRun, 1);
    QCOMPARE(calculate->text(), u"Tipps berechnen"_s);
}

void GeneratorViewsTest::closingTheWindowEndsTheBacktest()
{
    MainWindow& window = openMainWindow();
    FormControls& controls = m_model->controls();
    makeRunsEndless();
    // The backtest starts at this end date.
    controls.setEndDate(QDate(2024, 1, 7));
    const QString report = QDir(m_model->Home).filePath(u"Test.rtf"_s);
    m_ui->answers = {u"99"_s};
    int eventsRun = 0;
    m_ui->onProcessEvents = [&] {
        if (++eventsRun == 1) {
            // Closing during the first week's run stops the backtest as a whole.
            window.close();
            return;
        }
        calculateTips(*m_model);
    };
    QTest::mouseClick(window.findChild<QWidget*>(u"BitBtn9"_s), Qt::LeftButton);
    // The first week's run stopped, no later week ran, and no report was written or opened.
    QCOMPARE(eventsRun, 1);
    // The report was neither written nor opened.
    QVERIFY(!QFile::exists(report));
    QVERIFY(m_ui->opened.isEmpty());
    QVERIFY(m_ui->errors.isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void GeneratorViewsTest::progressTextFitsTheStatusBar()
{
    MainWindow& window = openMainWindow();
    auto* progress = window.findChild<QProgressBar*>(u"runProgressBar"_s);
    QVERIFY(progress);
    // As far as a long run gets: millions of candidates, eight digits each.
    WorkState& run = m_model->work().run;
    // Starts the run's work state directly, with no real run behind it.
    run.start();
    // 2748153 of 3000000 is 91.6 percent; the bar shows 91.
    run.setProgress(2748153, 3000000);
    QTRY_VERIFY(progress->isVisible());
    // A no-break space joins the number to the percent sign, so the text never wraps.
    QCOMPARE(progress->text(), u"91\u00A0%"_s);
    // The tooltip gives the exact counts.
    QCOMPARE(progress->toolTip(), u"2748153 / 3000000"_s);
    // One line, whole, inside the bar as the status bar lays it out.
    const QFontMetrics metrics = progress->fontMetrics();
    // Waits until the status bar has given the bar a width.
    QTRY_VERIFY(progress->width() > 0);
    // The text plus 8 pixels of margin must fit into the bar.
    QVERIFY2(metrics.horizontalAdvance(progress->text()) + 8 <= progress->width(),
             qPrintable(QString::number(progress->width())));
    QVERIFY(metrics.height() <= progress->height());
    run.finish();
    // Finishing the run hides the bar at once.
    QVERIFY(!progress->isVisible());
}

void GeneratorViewsTest::systemDialogBuildsAndApplies()
{
    writeRunDraws();
    WheelDialogModel wheel(*m_model);
    // A small search effort keeps the build quick.
    wheel.setEffort(0.02);
    SystemDialog dialog(*m_model, wheel);
    dialog.show();
    TipSheet& sheet = m_model->sheet();
    sheet.setField(2, 1, u"54"_s);
    // A locked row that applying the system must leave alone.
    sheet.setLocked(2, true);

    auto* numbers = dialog.findChild<QLineEdit*>(u"systemNumbers"_s);
    // Typed as keys, so the field's own handlers run; this gives the eight numbers 4, 8, 15, 16,
    // 17, 18, 23, 42.
    QTest::keyClicks(numbers, u"4,8,15-18,23,42"_s);
    dialog.findChild<QComboBox*>(u"systemGuarantee"_s)->setCurrentIndex(5); // 3 if 4
    // The second mode gives every row the same key, the one set below.
    dialog.findChild<QComboBox*>(u"systemKeyMode"_s)->setCurrentIndex(1);   // fixed
    dialog.findChild<QSpinBox*>(u"systemFixedKey"_s)->setValue(5);
    auto* apply = dialog.findChild<QPushButton*>(u"systemApplyButton"_s);
    // There is nothing to apply until a system has been built.
    QVERIFY(!apply->isEnabled());
    // The build runs to its end before the click returns.
    QTest::mouseClick(dialog.findChild<QPushButton*>(u"systemBuildButton"_s), Qt::LeftButton);

    const WheelSystem& system = wheel.system();
    QCOMPARE(system.numbers, (QList<int>{4, 8, 15, 16, 17, 18, 23, 42}));
    QCOMPARE(system.guarantee, (WheelGuarantee{3, 4}));
    QVERIFY(system.proof.proven);
    const QStringList shown = dialog.findChild<QPlainTextEdit*>(u"systemRows"_s)
                                  ->toPlainText()
                                  .split(u'\n', Qt::SkipEmptyParts);
    // The dialog shows one line per row of the system.
    QCOMPARE(shown.size(), static_cast<qsizetype>(system.rows.size()));
    // Each line ends with its key after a bar; the key is fixed at 5.
    QVERIFY(shown[0].endsWith(u"| 5"_s));
    QVERIFY(
        dialog.findChild<QLabel*>(u"systemSummary"_s)->text().contains(wheeltext::proof(system)));
    auto* coverage = dialog.findChild<QTableWidget*>(u"systemCoverage"_s);
    QCOMPARE(coverage->rowCount(), 3); // 3, 4 and 5 drawn among the numbers
    // Row 1 is four drawn, where the guarantee makes three hits certain.
    QCOMPARE(coverage->item(1, 0)->text(), wheeltext::percent(1.0)); // four drawn: 3 hits sure

    QVERIFY(apply->isEnabled());
    // Applying fills the sheet and writes the system to files.
    QTest::mouseClick(apply, Qt::LeftButton);
    QVERIFY(m_ui->errors.isEmpty());
    QStringList row1;
    for (const int number : system.rows[0])
        row1.append(QString::number(number));
    row1.append(u"5"_s);
    const auto texts = sheet.rowTexts(1);
    // Row 1 of the sheet holds the first system row followed by the key.
    QCOMPARE(QStringList(texts.begin(), texts.end()), row1);
    QCOMPARE(sheet.field(2, 1), u"54"_s);
    // The file name holds the eight numbers and the 3-4 guarantee, and this is part 1.
    const QString part1 = m_model->Home + u"Tipps/System_8_3-4_1.qtp"_s;
    QVERIFY(QFile::exists(part1));
    QFile file(part1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first line matches the sheet row, with commas between the fields and CRLF at the end.
    QCOMPARE(file.readLine(), (row1.join(u',') + u"\r\n"_s).toUtf8());
}

void GeneratorViewsTest::systemDialogShowsRowsAndStops()
{
    // The key number follows the rule on "Nº Clave", which reads the last draws.
    writeRunDraws();
    // Default effort, so the search is still going when the first rows appear.
    WheelDialogModel wheel(*m_model);
    SystemDialog dialog(*m_model, wheel);
    dialog.show();
    dialog.findChild<QLineEdit*>(u"systemNumbers"_s)->setText(u"1-16"_s);
    // Sixteen numbers with three if three drawn, so the search takes a while.
    dialog.findChild<QComboBox*>(u"systemGuarantee"_s)->setCurrentIndex(4); // 3 if 3
    auto* build = dialog.findChild<QPushButton*>(u"systemBuildButton"_s);
    auto* rows = dialog.findChild<QPlainTextEdit*>(u"systemRows"_s);
    QString shownWhileRunning;
    bool inputsLocked = false;
    // The window stays alive during the search: once rows show, the button stops it.
    m_ui->onProcessEvents = [&] {
        // Latches true as soon as the numbers field is seen disabled during the search.
        inputsLocked =
            inputsLocked || !dialog.findChild<QLineEdit*>(u"systemNumbers"_s)->isEnabled();
        // Only the first time rows appear: the caption reads "Stopp", and a click stops the
        // search.
        if (shownWhileRunning.isEmpty() && !rows->toPlainText().isEmpty()) {
            shownWhileRunning = rows->toPlainText();
            QCOMPARE(build->text(), u"Stopp"_s);
            QTest::mouseClick(build, Qt::LeftButton);
        }
    };
    // Returns once the search has ended.
    QTest::mouseClick(build, Qt::LeftButton);
    m_ui->onProcessEvents = nullptr;
    QVERIFY(inputsLocked);
    QVERIFY(!shownWhileRunning.isEmpty());
    QVERIFY(!wheel.isRunning());
    QCOMPARE(build->text(), u"Berechnen"_s);
    QCOMPARE(dialog.findChild<QLabel*>(u"systemStatus"_s)->text(), wheeltext::stopped());
    // A stopped search keeps its best system so far, and that system is proven.
    QVERIFY(wheel.system().proof.proven);
    QVERIFY(wheel.system().stopped);
    // The stopped system can still be applied.
    QVERIFY(dialog.findChild<QPushButton*>(u"systemApplyButton"_s)->isEnabled());

    // Closing during a search stops it, and the dialog closes when it has ended.
    m_ui->onProcessEvents = [&] { dialog.reject(); };
    // The hook rejects the dialog on its first round, so closing stops the search and the dialog
    // closes after it ends.
    QTest::mouseClick(build, Qt::LeftButton);
    m_ui->onProcessEvents = nullptr;
    QVERIFY(!wheel.isRunning());
    QVERIFY(!dialog.isVisible());
}

void GeneratorViewsTest::systemDialogOpensFromMenuAndTipPage()
{
    MainWindow& window = openMainWindow();
    QStringList opened;
    const auto closeWhenShown = [&opened] {
        // Queued, so it runs inside the modal loop of the dialog that opens next; it records that
        // dialog's title and closes it.
        QTimer::singleShot(0, [&opened] {
            auto* dialog = qobject_cast<SystemDialog*>(QApplication::activeModalWidget());
            opened.append(dialog ? dialog->windowTitle() : QString());
            if (dialog)
                dialog->reject();
        });
    };
    closeWhenShown();
    // The menu action opens the system dialog.
    window.findChild<QAction*>(u"systemAction"_s)->trigger();
    closeWhenShown();
    // The tool button on the tip page opens it too.
    QTest::mouseClick(window.findChild<QToolButton*>(u"systemButton"_s), Qt::LeftButton);
    QCOMPARE(opened, (QStringList{u"System"_s, u"System"_s}));
}

} // namespace divoziz

// Builds the application object and runs every slot of the test class; the moc include supplies
// the Q_OBJECT code for the class defined in this file.
QTEST_MAIN(divoziz::GeneratorViewsTest)
#include "generatorviews_test.moc"
