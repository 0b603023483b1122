// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/sheet/tippage.h"

#include <algorithm>

#include <QBoxLayout>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include "core/analysis/chartexport.h"
#include "core/analysis/datahealth.h"
#include "core/analysis/historysearch.h"
#include "core/analysis/insighttexts.h"
#include "core/analysis/prizecategories.h"
#include "core/charts/drawcharts.h"
#include "core/charts/tipchart.h"
#include "core/draws/drawdownload.h"
#include "core/draws/drawview.h"
#include "core/generator/generationrun.h"
#include "core/generator/luckynumber.h"
#include "core/generator/numberselection.h"
#include "core/model/controltable.h"
#include "core/model/drawrecord.h"
#include "core/model/formmodel.h"
#include "core/model/manualentrymodel.h"
#include "core/model/serviceaddresses.h"
#include "core/model/shellopen.h"
#include "core/model/uiport.h"
#include "core/online/cart.h"
#include "core/online/clickscript.h"
#include "core/online/handover.h"
#include "core/platform/commanderror.h"
#include "core/sheet/playedsheets.h"
#include "core/sheet/tipfiles.h"
#include "core/sheet/tipprintout.h"
#include "core/shell/drawupdate.h"
#include "gui/analysis/playedsheetsdialog.h"
#include "gui/sheet/sidebanner.h"
#include "gui/sheet/tiprowswidget.h"
#include "gui/widgets/clickablelabel.h"
#include "gui/widgets/commandrunner.h"
#include "gui/widgets/controlbinder.h"
#include "gui/widgets/drawnicons.h"
#include "gui/widgets/owntexts.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Every button on the page shares this height, and the second button row's spacing is computed
// from it.
constexpr int kButtonHeight = 24;
// A picture button with the arrow of its menu.
constexpr int kMenuButtonWidth = kButtonHeight + 12;

// This makes a fixed square picture button with a 16-pixel standard icon taken from the parent's
// style.
QToolButton* iconButton(const QString& name, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(kButtonHeight, kButtonHeight);
    return button;
}

// Text buttons keep the shared height but take their width from their text.
QPushButton* textButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedHeight(kButtonHeight);
    return button;
}

// The widest draw text the header can show: two-digit numbers and key, the widest weekday
// name, the widest of the text's shapes.
int widestDrawText(const QFontMetrics& metrics, const QLocale& locale)
{
    // Numbers 1..5 are set to the number maximum, and value 7 to the key maximum, so each is at
    // its widest.
    DrawRecord record;
    for (int i = 1; i <= 5; ++i)
        record.setValue(i, ManualEntryModel::kNumberMaximum);
    record.setValue(7, ManualEntryModel::kKeyMaximum);
    int widest = 0;
    // Seven consecutive days give every weekday name once. Each of the four formats is measured
    // for each day, and the widest advance is kept.
    for (int day = 0; day < 7; ++day) {
        record.date = dayCountFromDate(QDate(2026, 8, 10).addDays(day));
        for (const DrawTextFormat format : {DrawTextFormat::FoundFirst,
                                            DrawTextFormat::Found,
                                            DrawTextFormat::LastDraw,
                                            DrawTextFormat::PreviousNext})
            widest = std::max(widest, metrics.horizontalAdvance(drawText(record, format, locale)));
    }
    return widest;
}

} // namespace

TipPage::TipPage(FormModel& model, ControlBinder& binder, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_binder(binder)
    , m_ownTexts(new OwnTexts(this))
{
    // The header sits on top. Between the two banners are the rows, the buttons and a stretch. The
    // bottom panel is last.
    setObjectName(u"TabSheet1"_s);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(3);
    page->addWidget(createHeader());

    m_rows = new TipRowsWidget(model, this);
    auto* centre = new QVBoxLayout;
    centre->setSpacing(3);
    centre->addWidget(m_rows);
    centre->addWidget(createButtons());
    centre->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    middle->addWidget(createBanner(u"leftBanner"_s));
    middle->addLayout(centre, 1);
    middle->addWidget(createBanner(u"rightBanner"_s));
    // Stretch factor 1 gives the middle all the extra height, while the header and bottom panel
    // keep their hinted heights.
    page->addLayout(middle, 1);
    page->addWidget(createBottomPanel());

    // Rows are numbered 1..12. The row number is captured by value, so each edit button runs
    // TippEdit for its own row.
    for (int row = 1; row <= 12; ++row) {
        m_binder.showHintInStatusBar(m_rows->rowLabel(row));
        QToolButton* edit = m_rows->rowEditButton(row);
        m_binder.showHintInStatusBar(edit);
        connectCommand(edit, m_model, [row](FormModel& m) { TippEdit(m, row); });
    }
    // Every command that changes the shown draw or the draw file ends by moving the end date.
    connect(
        &m_model.controls(), &FormControls::datePickerChanged, this, &TipPage::refreshStaleNote);
    // The note's words and the prize tooltips follow the chosen language.
    m_ownTexts->keep([this] { refreshStaleNote(); });
}

void TipPage::refreshStaleNote()
{
    // On a CommandError the list stays empty, and the note is worked out from no draws.
    std::vector<DrawRecord> stored;
    try {
        stored = m_model.storedDraws();
    } catch (const CommandError&) {
        // An unreadable draw file is reported by the command that reads it.
    }
    // The label's text, tooltip and visibility all follow this one result. An empty age clears
    // both texts and hides the note.
    const std::optional<qint64> age = staleHistoryAge(stored, m_model.today());
    m_staleNote->setText(age ? insight::staleHistoryShort(*age) : QString());
    m_staleNote->setToolTip(age ? staleHistoryNote(stored, m_model.today()) : QString());
    m_staleNote->setVisible(age.has_value());
}

QWidget* TipPage::createBanner(const QString& name)
{
    // Both banners open the service's home page when clicked; only their object names differ.
    auto* banner = new SideBanner(this);
    banner->setObjectName(name);
    connect(banner, &SideBanner::clicked, this, [this] {
        openAddress(m_model.ui(), m_model.services().homePage);
    });
    m_binder.showHintInStatusBar(banner);
    return banner;
}

QWidget* TipPage::createHeader()
{
    auto* header = new QWidget(this);
    header->setObjectName(u"headerPanel"_s);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    QToolButton* previous = iconButton(u"previousDrawButton"_s, QStyle::SP_ArrowLeft, header);
    connectCommand(previous, m_model, [](FormModel& m) { previousDraw(m); });
    QToolButton* next = iconButton(u"nextDrawButton"_s, QStyle::SP_ArrowRight, header);
    connectCommand(next, m_model, [](FormModel& m) { nextDraw(m); });

    auto* drawText = new QLabel(header);
    drawText->setObjectName(control::name(control::kHeaderDrawText));
    drawText->setTextFormat(Qt::PlainText);
    // As wide as the widest draw, so the buttons and the cross sum beside it stay in place.
    drawText->setFixedWidth(widestDrawText(drawText->fontMetrics(), m_model.locale()) + 4);
    auto* crossSum = new QLabel(header);
    crossSum->setObjectName(control::name(control::kCrossSumText));
    crossSum->setTextFormat(Qt::PlainText);
    QToolButton* download =
        iconButton(control::name(control::kHeaderDownloadButton), QStyle::SP_ArrowDown, header);
    connectCommand(download, m_model, [](FormModel& target) { downloadAndCheck(target); });

    layout->addWidget(previous);
    layout->addWidget(drawText);
    layout->addWidget(next);
    layout->addSpacing(8);
    layout->addWidget(crossSum);
    layout->addStretch(1);
    layout->addSpacing(8);
    layout->addWidget(download);

    m_binder.bind(drawText);
    for (QWidget* hinted : {static_cast<QWidget*>(previous),
                            static_cast<QWidget*>(next),
                            static_cast<QWidget*>(download)})
        m_binder.showHintInStatusBar(hinted);
    return header;
}

QWidget* TipPage::createButtons()
{
    auto* buttons = new QWidget(this);
    auto* layout = new QVBoxLayout(buttons);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(3);

    auto* first = new QHBoxLayout;
    first->setSpacing(3);
    QToolButton* clear = iconButton(u"SpeedButton11"_s, QStyle::SP_TrashIcon, buttons);
    // Clearing works on the sheet directly, with no command function of its own.
    connectCommand(clear, m_model, [](FormModel& model) { model.sheet().clearAll(); });
    QToolButton* save = iconButton(u"saveTipsButton"_s, QStyle::SP_DialogSaveButton, buttons);
    QToolButton* load =
        iconButton(control::name(control::kLoadTipsButton), QStyle::SP_DialogOpenButton, buttons);
    connectCommand(save, m_model, &saveTipSheet);
    connectCommand(load, m_model, &loadTipSheet);
    // A sheet played on paper or elsewhere joins "Meine Scheine" by hand. A picture button with
    // its menu (the menu bar has no room left at the designed width) keeps the row within the
    // page's width.
    auto* markPlayed = new QToolButton(buttons);
    markPlayed->setObjectName(u"markPlayedButton"_s);
    markPlayed->setIcon(drawnicons::playedSlip());
    markPlayed->setIconSize(QSize(16, 16));
    markPlayed->setFixedSize(kMenuButtonWidth, kButtonHeight);
    // With MenuButtonPopup, a click on the picture marks the sheet played. The arrow opens the
    // menu, whose first item does the same.
    markPlayed->setPopupMode(QToolButton::MenuButtonPopup);
    connectCommand(markPlayed, m_model, &markSheetPlayed);
    auto* playedMenu = new QMenu(markPlayed);
    playedMenu->setObjectName(u"playedMenu"_s);
    QAction* markPlayedItem = playedMenu->addAction(QString());
    markPlayedItem->setObjectName(u"markPlayedMenuItem"_s);
    connectCommand(markPlayedItem, m_model, &markSheetPlayed);
    QAction* showPlayedItem = playedMenu->addAction(QString());
    // Texts set through keep follow the chosen language, so the button and actions are created
    // without text here.
    m_ownTexts->keep([markPlayed, markPlayedItem, showPlayedItem] {
        markPlayed->setToolTip(tr("Als gespielt merken"));
        markPlayedItem->setText(tr("Als gespielt merken"));
        showPlayedItem->setText(tr("Meine Scheine..."));
    });
    showPlayedItem->setObjectName(u"playedSheetsMenuItem"_s);
    connectCommand(showPlayedItem, m_model, [this](FormModel& model) {
        PlayedSheetsDialog::run(model, this);
    });
    markPlayed->setMenu(playedMenu);
    QPushButton* search = textButton(control::name(control::kSearchButton), buttons);
    connectCommand(search, m_model, [this](FormModel& model) {
        // The list is emptied before each search and filled hit by hit through the callback. The
        // search CSV therefore always holds only the latest search's hits.
        m_lastSearch.clear();
        searchHistory(model, [this](const HistorySearchHit& hit) { m_lastSearch.push_back(hit); });
    });
    QPushButton* print = textButton(u"BitBtn7"_s, buttons);
    connectCommand(print, m_model, &printTips);
    first->addWidget(clear);
    first->addWidget(save);
    first->addWidget(load);
    first->addWidget(markPlayed);
    first->addWidget(search);
    first->addWidget(print);
    first->addStretch(1);

    auto* second = new QHBoxLayout;
    second->setSpacing(3);
    QPushButton* distribution = textButton(u"Button6"_s, buttons);
    connectCommand(distribution, m_model, &showTipChart);
    QPushButton* handOver = textButton(u"OnlineTipp"_s, buttons);
    connectCommand(handOver, m_model, [](FormModel& model) { handOverTips(model); });
    // "System…" as a picture below the first row's pictures, so the text buttons of both rows
    // keep the page's width in every language.
    QToolButton* system = iconButton(u"systemButton"_s, QStyle::SP_FileDialogListView, buttons);
    m_ownTexts->keep([system] { system->setToolTip(tr("System…")); });
    // The page runs no command here; it only emits systemRequested for whoever connects to it.
    connect(system, &QToolButton::clicked, this, &TipPage::systemRequested);
    second->addWidget(system);
    // Below the text buttons of the first row.
    second->addSpacing(2 * kButtonHeight + kMenuButtonWidth + 6);
    second->addWidget(distribution);
    second->addWidget(handOver);
    // The evaluation against the shown draw and the last search's reports as CSV, behind one
    // small button so the row keeps the page's width in every language.
    auto* csv = new QToolButton(buttons);
    csv->setObjectName(u"csvExportButton"_s);
    m_ownTexts->keep([csv] { csv->setText(insight::exportCsvButton()); });
    csv->setFixedHeight(kButtonHeight);
    // With InstantPopup, a click anywhere on the button opens the menu, because the button has no
    // action of its own.
    csv->setPopupMode(QToolButton::InstantPopup);
    auto* csvMenu = new QMenu(csv);
    QAction* evaluationCsvAction = csvMenu->addAction(QString());
    m_ownTexts->keep(
        [evaluationCsvAction] { evaluationCsvAction->setText(insight::evaluationCsvButton()); });
    evaluationCsvAction->setObjectName(u"evaluationCsvAction"_s);
    connectCommand(evaluationCsvAction, m_model, [](FormModel& model) {
        // The evaluation of the sheet against model.Zahl is saved as Auswertung.csv, starting from
        // model.Home.
        saveCsvExport(model.ui(),
                      model.Home,
                      u"Auswertung.csv"_s,
                      csvText(evaluationCsv(model.sheet(), model.Zahl)));
    });
    QAction* searchCsvAction = csvMenu->addAction(QString());
    m_ownTexts->keep([searchCsvAction] { searchCsvAction->setText(insight::searchCsvButton()); });
    searchCsvAction->setObjectName(u"searchCsvAction"_s);
    connectCommand(searchCsvAction, m_model, [this](FormModel& model) {
        // This exports whatever the last search left in m_lastSearch; before any search, that list
        // is empty.
        saveCsvExport(model.ui(), model.Home, u"Suche.csv"_s, csvText(searchCsv(m_lastSearch)));
    });
    csv->setMenu(csvMenu);
    second->addWidget(csv);
    second->addStretch(1);

    layout->addLayout(first);
    layout->addLayout(second);

    // markPlayed and system take their tooltips from the texts kept above instead of the status
    // bar hints.
    for (QWidget* hinted :
         std::initializer_list<QWidget*>{clear, save, load, search, print, distribution, handOver})
        m_binder.showHintInStatusBar(hinted);
    return buttons;
}

QWidget* TipPage::createBottomPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(u"bottomPanel"_s);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* tipCount = new QSpinBox(panel);
    tipCount->setObjectName(u"UpDown8"_s);
    // The spin box's inner line edit, when found, gets its own designer name.
    if (auto* edit = tipCount->findChild<QLineEdit*>())
        edit->setObjectName(u"Edit80"_s);
    // The range and starting position come from the model's RowCount spinner.
    const Spinner& spinner = m_model.controls().spinner(Spin::RowCount);
    tipCount->setRange(spinner.minimum, spinner.maximum);
    tipCount->setValue(spinner.position);
    tipCount->setFixedSize(44, kButtonHeight);
    // The link runs both ways: each value goes into the model, and the model's spinnerChanged for
    // RowCount sets it back. QSpinBox emits valueChanged only on a real change, so an equal value
    // written back ends the loop.
    connect(tipCount, &QSpinBox::valueChanged, this, [this](int value) {
        m_model.controls().setPosition(Spin::RowCount, value);
    });
    connect(&m_model.controls(),
            &FormControls::spinnerChanged,
            tipCount,
            [this, tipCount](Spin number) {
                if (number == Spin::RowCount)
                    tipCount->setValue(m_model.controls().position(Spin::RowCount));
            });

    QPushButton* calculate = textButton(control::name(control::kCalculateButton), panel);
    // A second click while the run is in progress asks it to stop.
    connectCommand(calculate, m_model, command(&calculateTips));
    auto* lucky = new QToolButton(panel);
    lucky->setObjectName(u"SpeedButton13"_s);
    lucky->setIcon(drawnicons::die());
    lucky->setIconSize(QSize(18, 18));
    lucky->setFixedSize(kButtonHeight, kButtonHeight);
    connectCommand(lucky, m_model, &chooseLuckyNumber);
    QPushButton* cart = textButton(u"Warenkorb"_s, panel);
    connectCommand(cart, m_model, &openCart);

    layout->addWidget(tipCount);
    layout->addWidget(calculate);
    layout->addWidget(lucky);
    layout->addWidget(cart);
    // A short note beside the buttons (the full one as its tip), so the page keeps its size.
    m_staleNote = new QLabel(panel);
    m_staleNote->setObjectName(u"staleHistoryNote"_s);
    // Bold and red over the page's font, so it scales with the page like every other label
    // (a style sheet would fix its size).
    QFont bold;
    bold.setBold(true);
    m_staleNote->setFont(bold);
    QPalette red;
    red.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    m_staleNote->setPalette(red);
    // The note stays hidden until refreshStaleNote finds an age.
    m_staleNote->hide();
    layout->addWidget(m_staleNote);
    // The trailing stretch keeps the buttons and the note at the left.
    layout->addStretch(1);

    for (QWidget* hinted : std::initializer_list<QWidget*>{calculate, lucky, cart})
        m_binder.showHintInStatusBar(hinted);
    return panel;
}

} // namespace divoziz
