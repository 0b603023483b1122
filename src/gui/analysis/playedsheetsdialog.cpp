// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/playedsheetsdialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include "core/analysis/chartexport.h"
#include "core/analysis/playedcheck.h"
#include "core/model/formmodel.h"
#include "core/model/stake.h"
#include "core/model/uiport.h"
#include "core/platform/commanderror.h"
#include "core/sheet/playedsheets.h"
#include "gui/widgets/commandrunner.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Column indices of the table. fill uses them to place items, and onItemChanged uses WonColumn to
// recognise the one editable column. ColumnCount equals the number of columns only while it stays
// last.
enum Column
{
    DateColumn,
    RowsColumn,
    StakeColumn,
    BestColumn,
    WonColumn,
    ColumnCount,
};

// kSortRole holds the number SortedItem compares by. kIdRole holds the sheet id on the date and
// won items, and onItemChanged reads it back to know which sheet an edited amount belongs to.
constexpr int kSortRole = Qt::UserRole + 1;
constexpr int kIdRole = Qt::UserRole + 2;

// An item that sorts by its number in kSortRole rather than by its text.
class SortedItem : public QTableWidgetItem
{
public:
    SortedItem(const QString& text, double key)
        : QTableWidgetItem(text)
    {
        setData(kSortRole, key);
        // Every item starts read-only; fill adds Qt::ItemIsEditable to the won column alone.
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    bool operator<(const QTableWidgetItem& other) const override
    {
        // Only the kSortRole numbers are compared, so dates order by Julian day and money by
        // cents, not by their localized text: "9,00 €" sorts before "10,00 €" although its text
        // sorts after.
        return data(kSortRole).toDouble() < other.data(kSortRole).toDouble();
    }
};

SortedItem* numberItem(const QString& text, double key)
{
    auto* item = new SortedItem(text, key);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// "Kategorie 6 (3)": the number of the win message and the category's name.
QString PlayedSheetsDialog::categoryText(PrizeCategory category)
{
    // %1 takes categoryNumber and %2 categoryName.
    return tr("Kategorie %1 (%2)").arg(categoryNumber(category)).arg(categoryName(category));
}

PlayedSheetsDialog::PlayedSheetsDialog(FormModel& model, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
{
    setObjectName(u"playedSheetsDialog"_s);
    setWindowTitle(tr("Meine Scheine"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Jahr:"), this));
    m_years = new QComboBox(this);
    m_years->setObjectName(u"playedYearFilter"_s);
    top->addWidget(m_years);
    top->addStretch(1);
    top->addWidget(new QLabel(tr("Einsatz pro Reihe:"), this));
    m_stake = new QDoubleSpinBox(this);
    m_stake->setObjectName(u"playedStakeSpinner"_s);
    m_stake->setRange(0.01, 1000.0);
    m_stake->setDecimals(2);
    m_stake->setSingleStep(0.5);
    m_stake->setSuffix(u" €"_s);
    // The stored stake is in cents and is shown in euros: 250 cents shows as 2.50 €.
    m_stake->setValue(static_cast<double>(stakePerRowCents(model.valueStore())) / 100.0);
    top->addWidget(m_stake);
    layout->addLayout(top);
    // The euro value is rounded to whole cents (2.5 gives 250). A command runs only when this
    // differs from the stored stake, so leaving the spinner unchanged stores nothing.
    connect(m_stake, &QDoubleSpinBox::editingFinished, this, [this] {
        const qint64 cents = qRound64(m_stake->value() * 100.0);
        if (cents != stakePerRowCents(m_model.valueStore()))
            runCommand(m_model, [cents](FormModel& m) { setStakePerRow(m.valueStore(), cents); });
    });

    // The table starts with no rows; fill sets the row count each time.
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(u"playedTable"_s);
    m_table->setHorizontalHeaderLabels({tr("Ziehung"),
                                        tr("Reihen"),
                                        tr("Einsatz"),
                                        tr("Beste Gewinnklasse"),
                                        tr("Gewinn (selbst eingetragen)")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);
    // itemChanged also fires for every item fill inserts; onItemChanged skips those through
    // m_filling.
    connect(m_table, &QTableWidget::itemChanged, this, &PlayedSheetsDialog::onItemChanged);

    m_totals = new QLabel(this);
    m_totals->setObjectName(u"playedTotals"_s);
    m_totals->setTextFormat(Qt::PlainText);
    m_totals->setWordWrap(true);
    layout->addWidget(m_totals);
    m_notes = new QLabel(this);
    m_notes->setObjectName(u"playedNotes"_s);
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setWordWrap(true);
    m_notes->setStyleSheet(u"color: #c00000;"_s);
    layout->addWidget(m_notes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* check = buttons->addButton(tr("Jetzt prüfen"), QDialogButtonBox::ActionRole);
    check->setObjectName(u"playedCheckButton"_s);
    // announcePlayedWins runs inside the command, then refresh rebuilds the dialog so newly found
    // results show.
    connectCommand(check, m_model, [this](FormModel& m) {
        announcePlayedWins(m);
        refresh();
    });
    QPushButton* csv = buttons->addButton(tr("CSV exportieren..."), QDialogButtonBox::ActionRole);
    csv->setObjectName(u"playedCsvButton"_s);
    // The year is read when the button is clicked, so the file holds the same sheets the filter
    // shows.
    connectCommand(csv, m_model, [this](FormModel& m) {
        saveCsvExport(
            m.ui(), m.Home, u"Gespielt.csv"_s, csvText(playedCsv(playedOverview(m, chosenYear()))));
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // This first entry carries no data, which makes chosenYear return no year. fill keeps this
    // entry and rebuilds only the entries after it.
    m_years->addItem(tr("Alle Jahre"));
    // fill blocks the combo's signals while it rebuilds the entries, so this connection does not
    // fire from inside fill.
    connect(m_years, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    refresh();
    resize(640, 420);
}

std::optional<int> PlayedSheetsDialog::chosenYear() const
{
    const QVariant year = m_years->currentData();
    // Year entries carry their year as data. The all-years entry has none, so its variant is
    // invalid and no year is returned.
    return year.isValid() ? std::optional<int>(year.toInt()) : std::nullopt;
}

void PlayedSheetsDialog::refresh()
{
    // The overview is built for the currently chosen year inside runCommand, and fill is then
    // called with it.
    runCommand(m_model, [this](FormModel& m) { fill(playedOverview(m, chosenYear())); });
}

void PlayedSheetsDialog::fill(const PlayedOverview& overview)
{
    // The flag stays set until fill ends, so onItemChanged ignores every setItem below.
    m_filling = true;
    // The years offered follow the journal; the chosen one stays chosen.
    const std::optional<int> chosen = chosenYear();
    // Blocked so that removing and adding entries does not emit currentIndexChanged and call
    // refresh, and with it fill, again.
    m_years->blockSignals(true);
    while (m_years->count() > 1)
        m_years->removeItem(1);
    // The years are added back to front. The entry equal to the year chosen before is made current
    // again.
    for (auto it = overview.years.crbegin(); it != overview.years.crend(); ++it) {
        m_years->addItem(QString::number(*it), *it);
        if (chosen && *it == *chosen)
            m_years->setCurrentIndex(m_years->count() - 1);
    }
    m_years->blockSignals(false);

    const QLocale locale;
    // Sorting is off while rows are filled; otherwise each setItem could re-sort rows in the
    // middle of the loop. Turning it back on re-sorts by the current sort column.
    m_table->setSortingEnabled(false);
    m_table->setRowCount(static_cast<int>(overview.sheets.size()));
    int row = 0;
    for (const CheckedSheet& checked : overview.sheets) {
        const PlayedSheet& sheet = checked.sheet;
        // Sorted by Julian day. The date item also carries the sheet id.
        auto* date = new SortedItem(locale.toString(sheet.drawDate, QLocale::ShortFormat),
                                    static_cast<double>(sheet.drawDate.toJulianDay()));
        date->setData(kIdRole, sheet.id);
        // The tooltip lists each played row with its number and encoding, one per line.
        QStringList tips;
        for (const PlayedRow& played : sheet.rows)
            tips << tr("Reihe %1: %2").arg(played.row).arg(played.encoding());
        date->setToolTip(tips.join(u'\n'));
        m_table->setItem(row, DateColumn, date);
        m_table->setItem(row,
                         RowsColumn,
                         numberItem(locale.toString(static_cast<qlonglong>(sheet.rows.size())),
                                    static_cast<double>(sheet.rows.size())));
        m_table->setItem(
            row,
            StakeColumn,
            numberItem(moneyText(sheet.stakeCents), static_cast<double>(sheet.stakeCents)));
        QString best = tr("noch nicht gezogen");
        // These are the sort keys of the best column: the category number, 10 for a drawn sheet
        // without a win, and 20 for a sheet not yet drawn. Categories numbered below 10 therefore
        // sort before no win, which sorts before not drawn.
        double bestKey = 20;
        if (checked.draw) {
            best = checked.best ? categoryText(*checked.best) : tr("kein Gewinn");
            bestKey = checked.best ? categoryNumber(*checked.best) : 10;
        }
        m_table->setItem(row, BestColumn, new SortedItem(best, bestKey));
        // With no amount entered, the text is empty and the key is -1, so such sheets sort before
        // an entered 0.
        auto* won = numberItem(sheet.wonCents ? moneyText(*sheet.wonCents) : QString(),
                               sheet.wonCents ? static_cast<double>(*sheet.wonCents) : -1.0);
        // Only the won cell becomes editable.
        won->setFlags(won->flags() | Qt::ItemIsEditable);
        won->setData(kIdRole, sheet.id);
        m_table->setItem(row, WonColumn, won);
        ++row;
    }
    m_table->setSortingEnabled(true);
    m_table->resizeColumnsToContents();

    const PlayedTotals& totals = overview.totals;
    QStringList wins;
    // Only categories with at least one win are listed, in kPrizeCategories order, e.g. "Kategorie
    // 6 (3): 2×".
    for (size_t i = 0; i < kPrizeCategories.size(); ++i) {
        if (totals.wins[i] > 0)
            wins << tr("%1: %2×").arg(categoryText(kPrizeCategories[i])).arg(totals.wins[i]);
    }
    QStringList lines;
    lines << tr("Scheine: %1, davon geprüft: %2").arg(totals.sheets).arg(totals.checked);
    lines << tr("Einsatz: %1 · Gewonnen: %2 · Bilanz: %3")
                 .arg(moneyText(totals.spentCents),
                      moneyText(totals.wonCents),
                      moneyText(totals.balanceCents()));
    lines << tr("Gewinne je Klasse: %1").arg(wins.isEmpty() ? tr("keine") : wins.join(u", "_s));
    m_totals->setText(lines.join(u'\n'));
    // Notes are shown in red, and the label is hidden when there are none.
    m_notes->setText(overview.notes.join(u'\n'));
    m_notes->setVisible(!overview.notes.isEmpty());
    m_filling = false;
}

void PlayedSheetsDialog::onItemChanged(QTableWidgetItem* item)
{
    // Changes made by fill, and changes in any other column, are ignored.
    if (m_filling || item->column() != WonColumn)
        return;
    const QString id = item->data(kIdRole).toString();
    // The euro sign and blanks are stripped. Empty text leaves cents unset, which clears the
    // entered amount.
    const QString text = item->text().remove(u'€').trimmed();
    std::optional<qint64> cents;
    if (!text.isEmpty()) {
        // As the table shows amounts ("1.234,50"), else as they are stored ("1234.50").
        bool number = false;
        // The text is first read in the locale's format: in a German locale "1.234,50" gives
        // 1234.5, which becomes 123450 cents. If that fails, parseCents reads the stored form.
        const double euros = QLocale().toDouble(text, &number);
        cents = number ? std::optional<qint64>(qRound64(euros * 100.0)) : parseCents(text);
        // For unreadable or negative amounts an error is shown, and refresh brings back the stored
        // value in the cell.
        if (!cents || *cents < 0) {
            m_model.ui().showError(tr("Kein Betrag: %1").arg(item->text()));
            refresh();
            return;
        }
    }
    // The amount is stored, or cleared when cents is unset, in the played sheets file under the
    // sheet's id.
    runCommand(m_model, [&](FormModel& m) { setAmountWon(playedSheetsPath(m), id, cents); });
    // Later, so the table is not rebuilt inside its own change signal.
    QMetaObject::invokeMethod(this, &PlayedSheetsDialog::refresh, Qt::QueuedConnection);
}

// Builds the dialog on the stack and shows it modally until it is closed.
void PlayedSheetsDialog::run(FormModel& model, QWidget* parent)
{
    PlayedSheetsDialog dialog(model, parent);
    dialog.exec();
}

} // namespace divoziz
