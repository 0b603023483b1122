// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/playedsheets.h"

#include <algorithm>
#include <map>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUuid>

#include "core/model/formmodel.h"
#include "core/model/stake.h"
#include "core/model/tipsheet.h"
#include "core/model/uiport.h"
#include "core/platform/commanderror.h"
#include "core/platform/integertext.h"
#include "core/platform/lockedappend.h"
#include "core/platform/textfiles.h"
#include "core/sheet/tipfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The same format is used for writing and reading, so dates round-trip. Any other text, including
// an empty one, reads back as an invalid QDate.
constexpr auto kIsoDate = u"yyyy-MM-dd";

// Maps each PlayedVia to the name written in the journal's "via" field, and viaName and viaOf
// search it in both directions. An enumerator without a line here is written as an empty name and
// read back as an invalid sheet.
const struct
{
    PlayedVia via;
    const char16_t* name;
} kVias[] = {
    {PlayedVia::HandOver, u"handover"},
    {PlayedVia::Cart, u"cart"},
    {PlayedVia::Printout, u"print"},
    {PlayedVia::Marked, u"mark"},
};

QString viaName(PlayedVia via)
{
    for (const auto& entry : kVias) {
        if (entry.via == via)
            return QString::fromUtf16(entry.name);
    }
    return {};
}

// The name must match exactly and in case; "Cart" is not "cart".
std::optional<PlayedVia> viaOf(const QString& name)
{
    for (const auto& entry : kVias) {
        if (name == QStringView(entry.name))
            return entry.via;
    }
    return std::nullopt;
}

// `text` is marked with QT_TRANSLATE_NOOP where it is written, so lupdate finds it.
QString translated(const char* text)
{
    return QCoreApplication::translate("PlayedSheets", text);
}

// A missing or non-string value becomes an empty text, and so an invalid date.
QDate isoDate(const QJsonValue& value)
{
    return QDate::fromString(value.toString(), QString::fromUtf16(kIsoDate));
}

// A row as the tip files write it; nothing unless it holds five different numbers 1..54 and a
// key 0..9 or none.
std::optional<PlayedRow> rowOf(int row, const std::array<QString, 6>& fields)
{
    PlayedRow played;
    played.row = row;
    // Bit n is set for each number taken, and 54 fits in 64 bits. With fields "3", "17" and "3",
    // the second 3 finds bit 3 set and the row is rejected.
    quint64 seen = 0;
    for (size_t i = 0; i < 5; ++i) {
        const std::optional<int> n = parseInteger(fields[i]);
        if (!n || *n < 1 || *n > 54 || ((seen >> *n) & 1u) != 0)
            return std::nullopt;
        seen |= quint64{1} << *n;
        played.numbers[i] = *n;
    }
    // An empty sixth field means no key, while "0" is key 0.
    if (!fields[5].isEmpty()) {
        const std::optional<int> key = parseInteger(fields[5]);
        if (!key || *key < 0 || *key > 9)
            return std::nullopt;
        played.key = *key;
    }
    return played;
}

std::optional<PlayedRow> parseRow(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    // A missing or non-integer "row" gives 0, which fails the range check.
    const int row = object.value(u"row"_s).toInt(0);
    if (row < 1 || row > TipSheet::kRows)
        return std::nullopt;
    // "3,17,22,40,54," splits into six items with the last one empty, which is a row without a
    // key. "3,17,22,40,54" gives only five items and is rejected.
    const QStringList items = object.value(u"tip"_s).toString().split(u',');
    if (items.size() != 6)
        return std::nullopt;
    std::array<QString, 6> fields;
    std::copy(items.begin(), items.end(), fields.begin());
    return rowOf(row, fields);
}

// A sheet line, or the reason it is none.
std::optional<PlayedSheet> parseSheet(const QJsonObject& object, QString& problem)
{
    // The recorded date is not checked, but id, draw date, via and a non-negative stake are. A
    // single bad row rejects the whole sheet rather than dropping that row. The announced flag and
    // the won amount stay at their defaults here; only later lines set them.
    PlayedSheet sheet;
    sheet.id = object.value(u"id"_s).toString();
    sheet.recorded = isoDate(object.value(u"recorded"_s));
    sheet.drawDate = isoDate(object.value(u"date"_s));
    const std::optional<PlayedVia> via = viaOf(object.value(u"via"_s).toString());
    const std::optional<qint64> stake = parseCents(object.value(u"stake"_s).toString());
    if (sheet.id.isEmpty() || !sheet.drawDate.isValid() || !via || !stake || *stake < 0) {
        problem =
            translated(QT_TRANSLATE_NOOP("PlayedSheets", "Angaben fehlen oder sind ungültig"));
        return std::nullopt;
    }
    sheet.via = *via;
    sheet.stakeCents = *stake;
    const QJsonArray rows = object.value(u"rows"_s).toArray();
    for (const QJsonValue& value : rows) {
        const std::optional<PlayedRow> row = parseRow(value);
        if (!row) {
            problem = translated(QT_TRANSLATE_NOOP("PlayedSheets", "eine Reihe ist ungültig"));
            return std::nullopt;
        }
        sheet.rows.push_back(*row);
    }
    if (sheet.rows.empty()) {
        problem = translated(QT_TRANSLATE_NOOP("PlayedSheets", "keine Reihe"));
        return std::nullopt;
    }
    return sheet;
}

QByteArray jsonLine(const QJsonObject& object)
{
    // Compact JSON contains no line breaks, since newlines in strings are escaped, so each object
    // takes exactly the one line the reader splits on.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QJsonObject sheetObject(const PlayedSheet& sheet)
{
    QJsonArray rows;
    for (const PlayedRow& row : sheet.rows)
        rows.append(QJsonObject{{u"row"_s, row.row}, {u"tip"_s, row.encoding()}});
    return QJsonObject{
        {u"kind"_s, u"sheet"_s},
        {u"id"_s, sheet.id},
        {u"recorded"_s, sheet.recorded.toString(QString::fromUtf16(kIsoDate))},
        {u"date"_s, sheet.drawDate.toString(QString::fromUtf16(kIsoDate))},
        {u"via"_s, viaName(sheet.via)},
        {u"stake"_s, centsText(sheet.stakeCents)},
        {u"rows"_s, rows},
    };
}

} // namespace

// Without a key the text ends in a comma, "3,17,22,40,54,", keeping the six fields parseRow
// requires.
QString PlayedRow::encoding() const
{
    QStringList items;
    for (int n : numbers)
        items << QString::number(n);
    items << (key ? QString::number(*key) : QString());
    return items.join(u',');
}

QString playedSheetsPath(const FormModel& model)
{
    // The file name is appended to model.Home as is, with no separator added.
    return model.Home + QString::fromUtf16(kPlayedSheetsFile);
}

PlayedJournal readPlayedSheets(const QString& path)
{
    // A missing file gives an empty journal without notes; reading is left to readFileBytes only
    // when the file exists.
    if (!QFileInfo::exists(path))
        return {};
    return parsePlayedSheets(readFileBytes(path));
}

PlayedJournal parsePlayedSheets(const QByteArray& data)
{
    PlayedJournal journal;
    // Maps a sheet's id to its index in journal.sheets. The indices stay valid because sheets are
    // only ever pushed to the back.
    std::map<QString, size_t> byId;
    const auto skip = [&journal](qsizetype line, const QString& why) {
        journal.notes << translated(
                             QT_TRANSLATE_NOOP("PlayedSheets", "%1, Zeile %2 übersprungen: %3"))
                             .arg(QString::fromUtf16(kPlayedSheetsFile))
                             .arg(line)
                             .arg(why);
    };
    const QList<QByteArray> lines = data.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming drops the CR of a CRLF ending and surrounding spaces. Blank lines are passed
        // over without a note but still count, so a note's line number is the line in the file.
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype number = i + 1;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            skip(number, translated(QT_TRANSLATE_NOOP("PlayedSheets", "kein gültiger Eintrag")));
            continue;
        }
        const QJsonObject object = document.object();
        const QString kind = object.value(u"kind"_s).toString();
        if (kind == u"sheet"_s) {
            QString problem;
            std::optional<PlayedSheet> sheet = parseSheet(object, problem);
            if (!sheet) {
                skip(number, problem);
            } else if (byId.count(sheet->id) != 0) {
                skip(number,
                     translated(QT_TRANSLATE_NOOP(
                         "PlayedSheets", "der Schein steht schon in einer früheren Zeile")));
            } else {
                byId[sheet->id] = journal.sheets.size();
                journal.sheets.push_back(std::move(*sheet));
            }
            continue;
        }
        if (kind != u"announced"_s && kind != u"won"_s) {
            skip(number,
                 translated(QT_TRANSLATE_NOOP("PlayedSheets", "unbekannte Art von Eintrag")));
            continue;
        }
        // An "announced" or "won" line applies only to a sheet accepted on an earlier line. One
        // that comes before its sheet, or refers to a skipped sheet, is noted and dropped.
        const auto found = byId.find(object.value(u"id"_s).toString());
        if (found == byId.end()) {
            skip(number, translated(QT_TRANSLATE_NOOP("PlayedSheets", "gehört zu keinem Schein")));
            continue;
        }
        PlayedSheet& sheet = journal.sheets[found->second];
        if (kind == u"announced"_s) {
            sheet.announced = true;
            continue;
        }
        // Later amounts overwrite earlier ones, and an empty amount clears it. An invalid amount
        // is noted and leaves the previous amount in place; for example, "12,50" followed by "abc"
        // keeps 12,50.
        const QString amount = object.value(u"amount"_s).toString();
        if (amount.isEmpty()) {
            sheet.wonCents.reset();
        } else if (const std::optional<qint64> cents = parseCents(amount); cents && *cents >= 0) {
            sheet.wonCents = *cents;
        } else {
            skip(number, translated(QT_TRANSLATE_NOOP("PlayedSheets", "der Betrag ist ungültig")));
        }
    }
    return journal;
}

std::vector<PlayedRow> playableRows(const TipSheet& sheet)
{
    std::vector<PlayedRow> rows;
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        // Rows that are empty or incomplete are left out, so a sheet with rows 2 and 5 filled
        // gives two rows that keep their positions 2 and 5.
        if (const std::optional<PlayedRow> played = rowOf(row, sheet.rowTexts(row)))
            rows.push_back(*played);
    }
    return rows;
}

RecordResult recordPlayedSheet(FormModel& model, PlayedVia via, std::optional<QDate> drawDate)
{
    RecordResult result;
    PlayedSheet& sheet = result.sheet;
    sheet.rows = playableRows(model.sheet());
    // With no playable row, nothing is written and the result keeps its default outcome,
    // NothingToRecord, with an empty sheet.
    if (sheet.rows.empty())
        return result;
    sheet.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    sheet.recorded = model.today();
    sheet.drawDate = drawDate.value_or(handOverDrawDate(model));
    sheet.via = via;
    // For example, 3 rows at 150 cents per row give a stake of 450.
    sheet.stakeCents =
        static_cast<qint64>(sheet.rows.size()) * stakePerRowCents(model.valueStore());

    // The check for the same sheet runs under the lock, so two programs recording it at once
    // record it once.
    const bool appended = appendLinesLocked(
        playedSheetsPath(model), jsonLine(sheetObject(sheet)), [&sheet](const QByteArray& current) {
            // The journal is read as it stands under the lock. A sheet counts as the same only
            // when it has the same draw date and equal rows in the same order, with positions and
            // keys compared. Id, via and stake are not compared.
            for (const PlayedSheet& earlier : parsePlayedSheets(current).sheets) {
                if (earlier.drawDate == sheet.drawDate && earlier.rows == sheet.rows)
                    return false;
            }
            return true;
        });
    result.outcome = appended ? RecordOutcome::Recorded : RecordOutcome::AlreadyRecorded;
    return result;
}

void recordPlayedSheetAlongside(FormModel& model, PlayedVia via)
{
    // Only CommandError is caught, so any other exception still reaches the caller.
    try {
        recordPlayedSheet(model, via);
    } catch (const CommandError& error) {
        model.ui().showError(error.message());
    }
}

void markSheetPlayed(FormModel& model)
{
    const RecordResult result = recordPlayedSheet(model, PlayedVia::Marked);
    // The draw date is shown in the user's short locale format.
    const QString date = QLocale().toString(result.sheet.drawDate, QLocale::ShortFormat);
    const int rows = static_cast<int>(result.sheet.rows.size());
    QString text;
    switch (result.outcome) {
    case RecordOutcome::Recorded:
        // %n picks the plural form from the row count.
        text =
            QCoreApplication::translate("PlayedSheets",
                                        "Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.",
                                        nullptr,
                                        rows)
                .arg(date, moneyText(result.sheet.stakeCents));
        break;
    case RecordOutcome::AlreadyRecorded:
        text = translated(
                   QT_TRANSLATE_NOOP("PlayedSheets",
                                     "Diese Reihen sind für den %1 schon als gespielt gemerkt."))
                   .arg(date);
        break;
    case RecordOutcome::NothingToRecord:
        text =
            translated(QT_TRANSLATE_NOOP("PlayedSheets", "Keine vollständige Reihe zum Merken."));
        break;
    }
    model.controls().setStatusText(StatusPanel::Hint, text);
}

void markWinsAnnounced(const QString& path, const QStringList& ids)
{
    // All marks go into one append, so one lock covers every id. An empty list writes nothing at
    // all.
    QByteArray lines;
    for (const QString& id : ids)
        lines += jsonLine(QJsonObject{{u"kind"_s, u"announced"_s}, {u"id"_s, id}});
    if (!lines.isEmpty())
        appendLinesLocked(path, lines);
}

void setAmountWon(const QString& path, const QString& id, std::optional<qint64> cents)
{
    // No amount is written as an empty text, which parsePlayedSheets reads as clearing the sheet's
    // won amount.
    appendLinesLocked(path,
                      jsonLine(QJsonObject{{u"kind"_s, u"won"_s},
                                           {u"id"_s, id},
                                           {u"amount"_s, cents ? centsText(*cents) : QString()}}));
}

} // namespace divoziz
