// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/sheet/tiprowswidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "core/analysis/insighttexts.h"
#include "core/analysis/prizecategories.h"
#include "core/evaluation/sheetcheck.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/tipsheet.h"
#include "gui/sheet/popularitygauge.h"
#include "gui/sheet/tipfieldedit.h"
#include "gui/widgets/clickablelabel.h"
#include "gui/widgets/drawnicons.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The row colours: green fills a field the sheet marks, red marks a locked row label or a red hits
// display, and black is used for every other hits display.
const QColor kHitGreen(0x00, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

constexpr int kFieldWidth = 28;
constexpr int kRowHeight = 19;
constexpr int kHitsWidth = 46;
constexpr int kCrossSumWidth = 30;
constexpr int kGaugeWidth = 16;

// Touches the palette only when the role's colour differs, so the frequent refreshes from the
// sheet's signals leave an unchanged widget alone.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    if (palette.color(role) == colour)
        return;
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

// The sheet reference is taken once from the model; the constructor builds every row, wires the
// sheet's signals and then fills every widget from the sheet's current state.
TipRowsWidget::TipRowsWidget(FormModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_sheet(model.sheet())
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);

    // Rows and columns count from 1 as the sheet does; index() and `column - 1` turn them into
    // array slots, so row 1 sits in m_rows[0] and grid row 0.
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        RowWidgets& widgets = m_rows[index(row)];
        const int gridRow = row - 1;

        widgets.label = new ClickableLabel(this);
        widgets.label->setObjectName(TipSheet::rowLabelName(row));
        widgets.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(widgets.label, gridRow, 0);
        // The sheet's rowChanged then reaches showRow, which paints a locked label red.
        connect(widgets.label, &ClickableLabel::clicked, this, [this, row] {
            m_sheet.toggleLock(row);
        });

        // Each field takes the grid column of its number, except the key field, which goes to
        // column 7 behind the edit button in column 6.
        for (int column = 1; column <= TipSheet::kFields; ++column) {
            auto* edit = new TipFieldEdit(this);
            edit->setObjectName(u"Edit"_s + QString::number(TipSheet::editNumber(row, column)));
            edit->setAlignment(Qt::AlignCenter);
            edit->setFixedSize(kFieldWidth, kRowHeight);
            edit->setTextMargins(0, 0, 0, 0);
            widgets.fields[static_cast<size_t>(column - 1)] = edit;
            // textEdited fires only on typing, not on setText, so the text that showField writes
            // back does not reach the sheet again.
            connect(edit, &QLineEdit::textEdited, this, [this, row, column](const QString& text) {
                onFieldEdited(row, column, text);
            });
            connect(edit, &TipFieldEdit::left, this, [this] { leaveTipField(m_model); });
            // The key field stands after the row edit button.
            grid->addWidget(edit, gridRow, column == TipSheet::kKeyColumn ? 7 : column);
        }

        // Nothing here connects the button's click; rowEditButton() hands the button out.
        widgets.editButton = new QToolButton(this);
        widgets.editButton->setObjectName(TipSheet::rowEditButtonName(row));
        widgets.editButton->setIcon(drawnicons::ellipsis());
        widgets.editButton->setIconSize(QSize(13, 13));
        widgets.editButton->setFixedSize(kRowHeight, kRowHeight);
        grid->addWidget(widgets.editButton, gridRow, 6);

        widgets.hits = new QLabel(this);
        widgets.hits->setObjectName(TipSheet::hitsDisplayName(row));
        widgets.hits->setFixedWidth(kHitsWidth);
        widgets.hits->setAlignment(Qt::AlignCenter);
        grid->addWidget(widgets.hits, gridRow, 8);

        widgets.popularity = new PopularityGauge(this);
        widgets.popularity->setObjectName(u"popularityIndicator"_s + QString::number(row));
        widgets.popularity->setFixedSize(kGaugeWidth, kRowHeight);
        grid->addWidget(widgets.popularity, gridRow, 9);

        widgets.crossSum = new QLabel(this);
        widgets.crossSum->setObjectName(TipSheet::crossSumDisplayName(row));
        widgets.crossSum->setFixedWidth(kCrossSumWidth);
        widgets.crossSum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(widgets.crossSum, gridRow, 10);
    }
    // The empty stretching column 11 keeps the rows packed to the left when the widget is wider.
    grid->setColumnStretch(11, 1);

    connect(&m_sheet, &TipSheet::fieldChanged, this, &TipRowsWidget::showField);
    connect(&m_sheet, &TipSheet::rowChanged, this, &TipRowsWidget::showRow);
    // A changed field also changes the row's numbers, so the gauge of its row is scored again.
    connect(&m_sheet, &TipSheet::fieldChanged, this, [this](int row, int) { showPopularity(row); });
    // Every command that changes the draw file ends by moving the end date.
    connect(&m_model.controls(),
            &FormControls::datePickerChanged,
            this,
            &TipRowsWidget::reloadDrawnRows);
    // The draws are read before the first fill so the gauges start from the current history; the
    // sheet's signals report only later changes, which is why every field and row is shown once
    // here.
    reloadDrawnRows();
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        for (int column = 1; column <= TipSheet::kFields; ++column)
            showField(row, column);
        showRow(row);
    }
}

void TipRowsWidget::reloadDrawnRows()
{
    // A missing draw file and an unreadable one both leave an empty DrawnRows; all gauges are then
    // scored again against it.
    try {
        const DrawFile file = m_model.drawFile();
        m_drawnRows = DrawnRows(file.exists() ? file.read().records : std::vector<DrawRecord>{});
    } catch (const CommandError&) {
        // An unreadable draw file is reported by the command that reads it.
        m_drawnRows = DrawnRows();
    }
    for (int row = 1; row <= TipSheet::kRows; ++row)
        showPopularity(row);
}

void TipRowsWidget::showPopularity(int row)
{
    PopularityGauge* gauge = m_rows[index(row)].popularity;
    const std::optional<Popularity> popularity =
        sheetRowPopularity(m_model.sheet(), m_model.controls().endDate(), row, m_drawnRows);
    // Without a popularity the gauge gets no score and the tool tip is cleared.
    gauge->setScore(popularity ? std::optional<int>(popularity->score) : std::nullopt);
    gauge->setToolTip(popularity ? popularityTip(*popularity) : QString());
}

TipFieldEdit* TipRowsWidget::field(int row, int column) const
{
    // The column is checked by at() against the six slots.
    return m_rows[index(row)].fields.at(static_cast<size_t>(column - 1));
}

void TipRowsWidget::onFieldEdited(int row, int column, const QString& text)
{
    // The sheet validates every change; the field then shows what it kept,
    // even when the kept value did not change (typing "0" into an empty number field).
    m_sheet.setField(row, column, text);
    showField(row, column);
}

// Writing the text only when it differs keeps the cursor where it is while the typed text is
// accepted unchanged.
void TipRowsWidget::showField(int row, int column)
{
    TipFieldEdit* edit = field(row, column);
    const QString text = m_sheet.field(row, column);
    if (edit->text() != text)
        edit->setText(text);
    const bool green = m_sheet.fieldColour(row, column) == TipSheet::FieldColour::Green;
    // Falling back to this widget's own base colour clears the green once the field no longer
    // counts as a hit.
    setColour(edit, QPalette::Base, green ? kHitGreen : palette().color(QPalette::Base));
}

void TipRowsWidget::showRow(int row)
{
    const RowWidgets& widgets = m_rows[index(row)];
    setColour(widgets.label,
              QPalette::WindowText,
              m_sheet.isLocked(row) ? kRed : palette().color(QPalette::WindowText));
    widgets.hits->setText(m_sheet.hitsDisplay(row));
    setColour(widgets.hits,
              QPalette::WindowText,
              m_sheet.hitsColour(row) == TipSheet::HitsColour::Red ? kRed : kBlack);
    widgets.crossSum->setText(m_sheet.crossSumDisplay(row));
    // The prize category of the row against the draw it was last compared with.
    QString tip;
    // An empty hits display gives an empty tool tip, which also clears one left from an earlier
    // draw. Without a category result there is no tip; a result without a category gets the
    // no-category text with empty odds.
    if (!m_sheet.hitsDisplay(row).isEmpty()) {
        if (const std::optional<RowCategory> result =
                rowCategory(m_model.sheet().rowTexts(row), m_model.Zahl)) {
            tip = result->category ? insight::rowCategoryTip(categoryName(*result->category),
                                                             oddsText(*result->category))
                                   : insight::rowCategoryTip(insight::noCategory(), QString());
        }
    }
    widgets.hits->setToolTip(tip);
}

} // namespace divoziz
