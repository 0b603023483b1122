// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/generator/calculationpage.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "core/analysis/insighttexts.h"
#include "core/charts/drawcharts.h"
#include "core/generator/generationrun.h"
#include "core/generator/parameterhandlers.h"
#include "core/generator/popularity.h"
#include "core/model/formmodel.h"
#include "gui/analysis/rulecensusdialog.h"
#include "gui/generator/captionfields.h"
#include "gui/generator/optioncontrols.h"
#include "gui/widgets/commandrunner.h"
#include "gui/widgets/compacttabstyle.h"
#include "gui/widgets/controlbinder.h"
#include "gui/widgets/owntexts.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Builds the calculation settings page: a tab widget of five inner pages whose check boxes and
// spinners come from OptionControls over the model's controls, plus a rule census button beneath.
// Each inner page starts from newPage and fills a grid row by row. Chart shortcuts are stored by
// object name in m_commands and reached from picture buttons through their click lambda and from
// underlined labels through eventFilter. Once all widgets exist, the constructor binds tabs and
// tree, wires the spinner consistency handlers and status hints, and follows enabledChanged to
// enable widgets by name.
constexpr int kPictureButtonSize = 22;
constexpr int kSmallSpinnerWidth = 46;
constexpr int kLargeSpinnerWidth = 70;

// Controls whose hint goes into status panel 1 while the mouse rests on them.
constexpr const char16_t* kStatusHintControls[] = {
    u"Edit40",     u"Edit41",     u"Edit42",     u"Edit84",     u"Edit85",     u"Edit86",
    u"Edit87",     u"Edit91",     u"Edit92",     u"CheckBox1",  u"CheckBox2",  u"CheckBox3",
    u"CheckBox4",  u"CheckBox5",  u"CheckBox6",  u"CheckBox7",  u"CheckBox8",  u"CheckBox9",
    u"CheckBox10", u"CheckBox11", u"CheckBox12", u"CheckBox13", u"CheckBox14", u"CheckBox18",
    u"CheckBox23", u"CheckBox24", u"CheckBox27", u"CheckBox28",
};

// The picture of the chart buttons: a small bar chart in the chart page's colours, drawn
// large enough to stay sharp when the page is scaled up.
QIcon chartIcon()
{
    // Drawn at four times the size with the painter scaled by kScale, so coordinates stay on a
    // 16-unit grid: the bar at x 3 with height 7 runs from y 8 down to the axis at 15, filling
    // pixels 12 to 24 across in the 64-pixel picture.
    constexpr int kScale = 4;
    QPixmap picture(16 * kScale, 16 * kScale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(kScale, kScale);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.0));
    painter.drawLine(QPointF(1, 15), QPointF(15, 15));
    painter.drawLine(QPointF(1, 1), QPointF(1, 15));
    const QColor green(0x00, 0x80, 0x00);
    const QColor red(0xFF, 0x00, 0x00);
    painter.fillRect(QRectF(3, 8, 3, 7), green);
    painter.fillRect(QRectF(7, 3, 3, 12), red);
    painter.fillRect(QRectF(11, 6, 3, 9), green);
    painter.end();
    // A new pixmap is painted on each call, so once per chart button.
    return QIcon(picture);
}

// The chart shortcuts of the pages, picture buttons and underlined labels; the group charts
// switch to the chart page themselves.
struct ChartShortcut
{
    const char16_t* name;
    void (*command)(FormModel&);
};
// SpeedButton23 and Label89 lead to the same pair chart; the cast selects the showOverdueChart
// that takes a FormModel&, so its address fits the table.
const ChartShortcut kChartShortcuts[] = {
    {u"SpeedButton26", &openNumberChart},
    {u"SpeedButton22", static_cast<void (*)(FormModel&)>(&showOverdueChart)},
    {u"SpeedButton23", &openPairChart},
    {u"SpeedButton24", &openTripleChart},
    {u"SpeedButton25", &openQuadrupleChart},
    {u"Label88", &openCrossSumChart},
    {u"Label89", &openPairChart},
    {u"Label90", &openQuadrupleChart},
    {u"Label91", &openTripleChart},
    {u"Superselten", &openKeyChart},
    {u"SuperAus", &openOverdueKeyChart},
};

// Returns its argument so the fixed width can be set inline inside addWidget.
QSpinBox* sized(QSpinBox* spinner, int width)
{
    spinner->setFixedWidth(width);
    return spinner;
}

} // namespace

// m_options is created in the initialiser list, before any page method asks it for controls.
CalculationPage::CalculationPage(FormModel& model, ControlBinder& binder, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_options(new OptionControls(model.controls(), this))
{
    setObjectName(u"TabSheet6"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // The rule census button below the inner pages must not make the page scroll.
    layout->setSpacing(2);
    // m_pages must exist before the page methods run, because newPage parents each inner page to
    // it.
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl2"_s);
    CompactTabStyle::apply(m_pages);
    // Tabs start with empty titles; each page and its object name are then handed to
    // binder.bindTab.
    m_pages->addTab(statisticsPage(), QString());
    m_pages->addTab(sheetOptimisationPage(), QString());
    m_pages->addTab(mathematicsPage(), QString());
    m_pages->addTab(keyNumberPage(), QString());
    m_pages->addTab(generalPage(), QString());
    layout->addWidget(m_pages);
    // What the per-row rules let pass of every possible row, and which past draws they reject.
    auto* census = new QPushButton(this);
    (new OwnTexts(this))->keep([census] { census->setText(insight::ruleCensusButton()); });
    census->setObjectName(u"ruleCensusButton"_s);
    connect(census, &QPushButton::clicked, this, [this] {
        // The divoziz:: qualification reaches the free runCommand, since the unqualified name
        // inside the class would find the member taking a QString.
        divoziz::runCommand(m_model, [this](FormModel& m) { RuleCensusDialog::run(m, this); });
    });
    layout->addWidget(census, 0, Qt::AlignLeft);
    for (int i = 0; i < m_pages->count(); ++i)
        binder.bindTab(m_pages, m_pages->widget(i), m_pages->widget(i)->objectName());
    // Called only after every inner page and the census button exist, so all of them are already
    // children of this page.
    binder.bindTree(this);
    connectConsistencyHandlers();
    // Commands are looked up only at click time, so registering them after the widgets are built
    // is enough.
    for (const ChartShortcut& shortcut : kChartShortcuts)
        setCommand(QString::fromUtf16(shortcut.name), shortcut.command);
    for (const char16_t* name : kStatusHintControls) {
        // A listed name with no matching child is skipped without error.
        if (QWidget* widget = findChild<QWidget*>(QString::fromUtf16(name)))
            binder.showHintInStatusBar(widget);
    }
    connect(&model.controls(), &FormControls::enabledChanged, this, &CalculationPage::applyEnabled);
}

QWidget* CalculationPage::newPage(const QString& name, QGridLayout*& grid)
{
    auto* page = new QWidget(m_pages);
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    // The grid is handed back through the reference; column 0 stretches so captions take spare
    // width while spinners and buttons keep theirs, and the closing stretch keeps the grid at the
    // top.
    grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

QLabel* CalculationPage::plainLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text keeps label contents from being read as rich text; note adds word wrap, and
    // heading adds bold and a small top margin on top of that.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* CalculationPage::note(const QString& name, QWidget* parent)
{
    QLabel* label = plainLabel(name, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* CalculationPage::heading(const QString& name, QWidget* parent)
{
    QLabel* label = note(name, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setContentsMargins(0, 2, 0, 0);
    return label;
}

QLabel* CalculationPage::linkLabel(const QString& name, QWidget* parent)
{
    QLabel* label = plainLabel(name, parent);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    // Painting WindowText in the palette's Link colour makes the underlined label look like a
    // link.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    // The filter routes clicks on this label to eventFilter, which runs the command registered
    // under its object name.
    label->installEventFilter(this);
    return label;
}

QToolButton* CalculationPage::chartButton(const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(chartIcon());
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(kPictureButtonSize, kPictureButtonSize);
    button->setAutoRaise(true);
    // name is captured by value, so the click looks up the command under the button's object name.
    connect(button, &QToolButton::clicked, this, [this, name] { runCommand(name); });
    return button;
}

QWidget* CalculationPage::statisticsPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = newPage(u"statisticsPage"_s, grid);
    OptionControls& o = *m_options;
    int row = 0;
    // Row 0 is the heading across all four columns and rows 1 to 3 are the percentage rows; each
    // row++ advances only after the widget is placed.
    grid->addWidget(heading(u"statisticsHeading"_s, page), row++, 0, 1, 4);

    // Column 1 holds the percentage or the rare variant, column 3 the chart of the row.
    const struct
    {
        Check checkBox;
        Spin spinner;
        const char16_t* percentLabel;
    } percentRows[] = {{Check::PreferFrequent, Spin::FrequentPercent, u"percentLabel12"},
                       {Check::PreferRare, Spin::RarePercent, u"percentLabel14"},
                       {Check::PreferOverdue, Spin::OverduePercent, u"percentLabel13"}};
    for (const auto& r : percentRows) {
        grid->addWidget(o.checkBox(r.checkBox, page), row, 0);
        grid->addWidget(sized(o.spinner(r.spinner, page), kSmallSpinnerWidth), row, 1);
        grid->addWidget(plainLabel(QString::fromUtf16(r.percentLabel), page), row, 2);
        ++row;
    }
    // The number distribution serves both the frequent and the rare numbers.
    grid->addWidget(chartButton(u"SpeedButton26"_s, page), 1, 3, 2, 1, Qt::AlignVCenter);
    // The overdue chart stands alone in row 3, beside the overdue option.
    grid->addWidget(chartButton(u"SpeedButton22"_s, page), 3, 3);

    const struct
    {
        Check frequent;
        Check rare;
        const char16_t* chart;
    } groupRows[] = {{Check::PreferPairs, Check::RarestPairs, u"SpeedButton23"},
                     {Check::PreferTriples, Check::RarestTriples, u"SpeedButton24"},
                     {Check::PreferQuadruples, Check::RarestQuadruples, u"SpeedButton25"}};
    // The group rows follow as rows 4 to 6; the rare check box spans columns 1 and 2 and the chart
    // button takes column 3.
    for (const auto& r : groupRows) {
        grid->addWidget(o.checkBox(r.frequent, page), row, 0);
        grid->addWidget(o.checkBox(r.rare, page, false), row, 1, 1, 2);
        grid->addWidget(chartButton(QString::fromUtf16(r.chart), page), row, 3);
        ++row;
    }
    grid->addWidget(o.checkBox(Check::PreferNeighbours, page), row++, 0, 1, 4);
    // An empty row of minimum height 6 separates the options from the notes.
    grid->setRowMinimumHeight(row++, 6);
    grid->addWidget(note(u"percentNote"_s, page), row++, 0, 1, 4);
    grid->addWidget(note(u"preferredOnlyNote"_s, page), row++, 0, 1, 4);
    return page;
}

QWidget* CalculationPage::sheetOptimisationPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = newPage(u"sheetOptimisationPage"_s, grid);
    OptionControls& o = *m_options;
    int row = 0;
    // The lambda captures row by reference, so each call places a check box and its spinner on the
    // current row and advances it.
    const auto withSpinner = [&](Check checkBox, Spin spinner) {
        grid->addWidget(o.checkBox(checkBox, page), row, 0);
        grid->addWidget(sized(o.spinner(spinner, page), kSmallSpinnerWidth), row, 1);
        ++row;
    };
    grid->addWidget(heading(u"sheetHeading"_s, page), row++, 0, 1, 2);
    withSpinner(Check::MaximumOverlapRule, Spin::MaximumOverlap);
    withSpinner(Check::MinimumOverlapRule, Spin::MinimumOverlap);
    grid->addWidget(o.checkBox(Check::OverlapEveryRow, page), row++, 0, 1, 2);

    grid->addWidget(heading(u"pastDrawsHeading"_s, page), row++, 0, 1, 2);
    QCheckBox* noEarlierHit = o.checkBox(Check::NeverDrawnRule, page, false);
    // These spinners are not placed in the grid; they are passed only to the CaptionFields built
    // on the check box.
    new CaptionFields(noEarlierHit, {o.spinner(Spin::NeverDrawnHits, page)});
    grid->addWidget(noEarlierHit, row++, 0, 1, 2);
    QCheckBox* noRecentHit = o.checkBox(Check::RecentDrawsRule, page, false);
    new CaptionFields(
        noRecentHit,
        {o.spinner(Spin::RecentDrawsHits, page), o.spinner(Spin::RecentDrawsCount, page)});
    grid->addWidget(noRecentHit, row++, 0, 1, 2);
    withSpinner(Check::LastDrawRule, Spin::LastDrawMaximum);
    withSpinner(Check::SecondLastDrawRule, Spin::SecondLastDrawMaximum);
    withSpinner(Check::ThirdLastDrawRule, Spin::ThirdLastDrawMaximum);
    grid->addWidget(o.checkBox(Check::KeyCountsAsHit, page), row++, 0, 1, 2);

    grid->addWidget(heading(u"oddsHeading"_s, page), row++, 0, 1, 2);
    grid->addWidget(o.checkBox(Check::AvoidMonthNumbers, page), row++, 0, 1, 2);
    grid->addWidget(o.checkBox(Check::LowerDateNumbers, page), row++, 0, 1, 2);
    // Not a designed rule: its caption and hint are the program's own texts.
    QCheckBox* avoidPopular = o.checkBox(Check::AvoidPopular, page);
    QSpinBox* popularityMaximum = o.spinner(Spin::PopularityMaximum, page);
    (new OwnTexts(page))->keep([avoidPopular, popularityMaximum] {
        avoidPopular->setText(avoidPopularCaption());
        avoidPopular->setToolTip(avoidPopularHint());
        popularityMaximum->setToolTip(avoidPopularHint());
    });
    grid->addWidget(avoidPopular, row, 0);
    grid->addWidget(sized(popularityMaximum, kSmallSpinnerWidth), row++, 1);
    return page;
}

QWidget* CalculationPage::mathematicsPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = newPage(u"mathematicsPage"_s, grid);
    OptionControls& o = *m_options;
    int row = 0;
    grid->addWidget(heading(u"mathematicsHeading"_s, page), row++, 0, 1, 3);

    QLabel* crossSums = plainLabel(u"crossSumLabel"_s, page);
    new CaptionFields(crossSums,
                      {o.spinner(Spin::CrossSumFrom, page), o.spinner(Spin::CrossSumTo, page)});
    grid->addWidget(crossSums, row, 0);
    grid->addWidget(linkLabel(u"Label88"_s, page), row++, 1, 1, 2);

    // The first element is spelled std::pair so the braced list deduces one element type; each
    // pair places a check box and a spinner spanning columns 1 and 2.
    for (const auto& [checkBox, spinner] : {std::pair{Check::MinimumPrimes, Spin::PrimeCount},
                                            {Check::MinimumEven, Spin::EvenCount},
                                            {Check::MinimumOdd, Spin::OddCount}}) {
        grid->addWidget(o.checkBox(checkBox, page), row, 0);
        grid->addWidget(sized(o.spinner(spinner, page), kSmallSpinnerWidth), row++, 1, 1, 2);
    }
    grid->addWidget(o.checkBox(Check::ForcedPair, page), row, 0);
    grid->addWidget(linkLabel(u"Label89"_s, page), row++, 1, 1, 2);
    grid->addWidget(o.checkBox(Check::NoGroups, page), row, 0);
    // Label91 and Label90 share the NoGroups row, one per column.
    grid->addWidget(linkLabel(u"Label91"_s, page), row, 1);
    grid->addWidget(linkLabel(u"Label90"_s, page), row++, 2);
    return page;
}

QWidget* CalculationPage::keyNumberPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = newPage(u"keyNumberPage"_s, grid);
    OptionControls& o = *m_options;
    int row = 0;
    grid->addWidget(heading(u"keyNumberHeading"_s, page), row++, 0, 1, 2);

    QGroupBox* options = o.keyOptionGroup(page);
    // Relies on keyOptionGroup giving the group a grid layout; the chart buttons go into its
    // column 1 on rows 1 and 2.
    auto* optionGrid = qobject_cast<QGridLayout*>(options->layout());
    // Beside the rarest and the longest-overdue option, the chart each of them reads.
    optionGrid->addWidget(chartButton(u"Superselten"_s, options), 1, 1);
    optionGrid->addWidget(chartButton(u"SuperAus"_s, options), 2, 1);
    grid->addWidget(options, row++, 0, 1, 2);
    // A 4-pixel gap row before the recent-keys option.
    grid->setRowMinimumHeight(row++, 4);

    grid->addWidget(o.checkBox(Check::AvoidRecentKeys, page), row, 0);
    grid->addWidget(sized(o.spinner(Spin::RecentKeyCount, page), kSmallSpinnerWidth), row++, 1);
    return page;
}

QWidget* CalculationPage::generalPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = newPage(u"generalPage"_s, grid);
    OptionControls& o = *m_options;
    int row = 0;
    grid->addWidget(heading(u"generalHeading"_s, page), row++, 0);
    grid->addWidget(o.checkBox(Check::PreferredOnly, page), row++, 0);
    grid->addWidget(o.checkBox(Check::ShowSelectionList, page), row++, 0);
    grid->setRowMinimumHeight(row++, 6);

    // The run-limit caption, spinner and unit label share one row through a nested horizontal
    // layout placed in grid column 0.
    auto* runLimit = new QHBoxLayout;
    runLimit->setSpacing(6);
    runLimit->addWidget(plainLabel(u"runLimitLabel"_s, page));
    runLimit->addWidget(sized(o.spinner(Spin::RunLimitThousands, page), kLargeSpinnerWidth));
    runLimit->addWidget(plainLabel(u"thousandLabel"_s, page));
    runLimit->addStretch(1);
    grid->addLayout(runLimit, row++, 0);
    grid->setRowMinimumHeight(row++, 6);
    grid->addWidget(note(u"runLimitAdvice"_s, page), row++, 0);
    return page;
}

void CalculationPage::connectConsistencyHandlers()
{
    // The arrows of the even/odd and the overlap spinners keep their pairs consistent.
    connect(m_options, &OptionControls::spinnerPressed, this, [this](Spin number) {
        // Press and release differ: both handle EvenCount and OddCount, but only a press handles
        // MaximumOverlap and only a release handles MinimumOverlap.
        if (number == Spin::EvenCount)
            limitEvenCount(m_model.controls());
        else if (number == Spin::OddCount)
            limitOddCount(m_model.controls());
        else if (number == Spin::MaximumOverlap)
            boundOverlapsByMaximum(m_model.controls());
    });
    connect(m_options, &OptionControls::spinnerReleased, this, [this](Spin number) {
        if (number == Spin::EvenCount)
            limitEvenCount(m_model.controls());
        else if (number == Spin::OddCount)
            limitOddCount(m_model.controls());
        else if (number == Spin::MinimumOverlap)
            boundMaximumOverlapByMinimum(m_model.controls());
    });
    // The run limit follows every change the user makes to "Max. Berechnungsläufe".
    connect(m_options->spinnerWidget(Spin::RunLimitThousands),
            &QSpinBox::valueChanged,
            this,
            [this] { followRunLimit(m_model); });
}

void CalculationPage::applyEnabled(const QString& name)
{
    // findChild returns the first descendant with that name; an unknown name changes nothing, and
    // the state is always read back from the model.
    if (QWidget* widget = findChild<QWidget*>(name))
        widget->setEnabled(m_model.controls().isEnabled(name));
}

void CalculationPage::setCommand(const QString& name, std::function<void(FormModel&)> command)
{
    // Keyed by object name, the name under which picture buttons and link labels look up their
    // commands.
    m_commands.insert(name, std::move(command));
}

void CalculationPage::runCommand(const QString& name)
{
    // An unknown name gives an empty std::function, which tests false, so nothing runs.
    if (const auto command = m_commands.value(name))
        divoziz::runCommand(m_model, command);
}

bool CalculationPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release inside the label's rectangle counts, so pressing and then
    // dragging off the label cancels; the type check comes before the static_cast to QMouseEvent.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (label && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint()))
            runCommand(label->objectName());
    }
    // Returning the base result lets the label still receive the release.
    return QWidget::eventFilter(watched, event);
}

} // namespace divoziz
