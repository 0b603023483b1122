// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws/drawview.h"

#include <algorithm>
#include <cmath>

#include "core/draws/drawdownload.h"
#include "core/evaluation/sheetcheck.h"
#include "core/model/controltable.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/manualentrymodel.h"
#include "core/model/notices.h"
#include "core/model/uiport.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

SheetCheck finishMove(FormModel& model)
{
    // A date below the picker's minimum is refused and the refusal ignored.
    model.controls().setEndDate(model.Datum1);
    model.controls().setText(control::name(control::kHeaderDrawText),
                             model.controls().text(control::name(control::kDrawText)));
    return Komplettcheck(model);
}

// Shows record `position` in the previous/next format, or, without records, leaves the view as
// it is and checks the sheet.
SheetCheck stepTo(FormModel& model, const std::vector<DrawRecord>& records, int position)
{
    if (records.empty())
        return Komplettcheck(model);
    const size_t index = std::min(static_cast<size_t>(position), records.size() - 1);
    model.Position = static_cast<int>(index);
    makeShownDraw(model, records[index], DrawTextFormat::PreviousNext);
    return finishMove(model);
}

} // namespace

void makeShownDraw(FormModel& model, const DrawRecord& record, DrawTextFormat format)
{
    model.Datum1 = record.qdate();
    model.Zahl = record.values();
    model.controls().setText(control::name(control::kDrawText),
                             drawText(record, format, model.locale()));
    int sum = 0;
    for (int i = 1; i <= 5; ++i)
        sum += record.number(i);
    model.controls().setText(control::name(control::kCrossSumText),
                             model.message(MessageId::CrossSum) + QString::number(sum));
}

QString drawText(const DrawRecord& record, DrawTextFormat format, const QLocale& locale)
{
    const QDate date = record.qdate();
    QString text = locale.toString(date, u"ddd dd.MM.yy"_s);
    text += format == DrawTextFormat::FoundFirst ? u"   "_s : u"  "_s;
    for (int i = 1; i <= 5; ++i)
        text += u"  "_s + QString::number(record.number(i));
    const bool found = format == DrawTextFormat::FoundFirst || format == DrawTextFormat::Found;
    text += found ? u" R:"_s : u"   R: "_s;
    text += QString::number(record.key());
    return text;
}

std::optional<DrawLookup> findDrawOfDate(const std::vector<DrawRecord>& records, double target)
{
    if (records.empty())
        return std::nullopt;
    const auto found = std::find_if(
        records.begin(), records.end(), [target](const DrawRecord& r) { return r.date >= target; });
    DrawLookup lookup;
    lookup.position =
        found != records.end() ? static_cast<size_t>(found - records.begin()) : records.size() - 1;
    // Reaching the last record shows it in the last-draw format, also when it is the one found;
    // a last record without a date is not shown.
    if (lookup.position == records.size() - 1 && records.back().date > 0)
        lookup.shown = DrawTextFormat::LastDraw;
    else if (found != records.end())
        lookup.shown = lookup.position == 0 ? DrawTextFormat::FoundFirst : DrawTextFormat::Found;
    return lookup;
}

SheetCheck showDrawOfDate(FormModel& model)
{
    FormControls& controls = model.controls();
    const DrawFile file = model.drawFile();
    if (!file.exists()) {
        model.ui().showMessage(model.message(MessageId::ReadDrawsFirst));
        file.createWithSeed();
        controls.setEndDate(DrawRecord::seed().qdate());
        model.download().run(model);
        controls.setEndDate(model.today());
        // The download ended with the sheet check against the draw it left shown.
        if (!model.sortieren) {
            SheetCheck skipped;
            skipped.draw = model.Zahl;
            return skipped;
        }
        return checkSheet(model.sheet(), model.Zahl);
    }
    // A read error stops the search at the records read before it and says "Fehler"; the draw
    // found so far is shown and the sheet checked against it all the same.
    bool failed = false;
    const std::vector<DrawRecord> records = model.readDrawsUpToError(failed);
    if (failed)
        model.ui().showMessage(notices::readError());
    return showDrawOfDate(model, records);
}

SheetCheck showDrawOfDate(FormModel& model, const std::vector<DrawRecord>& records)
{
    const double target = dayCountFromDate(model.controls().endDate());
    const std::optional<DrawLookup> lookup = findDrawOfDate(records, target);
    model.Position = lookup ? static_cast<int>(lookup->position) : 0;
    if (lookup && lookup->shown)
        makeShownDraw(model, records[lookup->position], *lookup->shown);
    return finishMove(model);
}

namespace {

// Steps back from the position already decremented; previous keeps that position even when
// the file is shorter.
SheetCheck stepBack(FormModel& model, const std::vector<DrawRecord>& records)
{
    const int position = model.Position;
    const SheetCheck check = stepTo(model, records, position);
    model.Position = position;
    return check;
}

} // namespace

SheetCheck previousDraw(FormModel& model)
{
    model.Position = std::max(model.Position - 1, 0);
    return stepBack(model, model.readDraws());
}

SheetCheck previousDraw(FormModel& model, const std::vector<DrawRecord>& records)
{
    model.Position = std::max(model.Position - 1, 0);
    return stepBack(model, records);
}

SheetCheck nextDraw(FormModel& model)
{
    return stepTo(model, model.readDraws(), model.Position + 1);
}

void manualEntry(FormModel& model)
{
    const DrawFile file = model.drawFile();
    const std::vector<DrawRecord> records = model.readDraws();
    const double pickerDate = dayCountFromDate(model.controls().endDate());

    DrawRecord start;
    if (records.empty()) {
        // An empty file has no draw to start from: offer the picker's date.
        start.date = pickerDate;
    } else {
        auto it = std::find_if(records.begin(), records.end(), [&](const DrawRecord& r) {
            return r.date == pickerDate;
        });
        start = it != records.end() ? *it : records.back();
    }
    // The view comes back to the start record's date, not to the new record's.
    const QDate aktDatum = start.qdate();

    ManualEntryModel dialog;
    dialog.setDate(start.qdate());
    for (int i = 1; i <= 8; ++i)
        dialog.setValue(i, start.value(i));

    if (model.ui().manualEntry(dialog)) {
        if (!FormControls::isStorableDate(dialog.date()))
            throw CommandError(notices::dateOutsideRange());
        DrawRecord entered;
        entered.date = dayCountFromDate(dialog.date());
        for (int i = 1; i <= 8; ++i)
            entered.setValue(i, static_cast<quint8>(dialog.value(i)));
        std::sort(entered.bytes.begin(), entered.bytes.begin() + 5);
        if (records.empty() || entered.date > records.back().date)
            file.append(entered);
        else
            file.orderedRewrite(entered);
    }

    model.controls().setEndDate(aktDatum);
    showDrawOfDate(model);
}

void deleteShownDraw(FormModel& model)
{
    model.ui().setBusy(true);
    try {
        model.drawFile().deleteRewrite(dayCountFromDate(model.Datum1));
    } catch (...) {
        model.ui().setBusy(false);
        throw;
    }
    model.ui().setBusy(false);
    showDrawOfDate(model);
}

QByteArray exportText(const std::vector<DrawRecord>& records)
{
    QByteArray out;
    for (const DrawRecord& record : records) {
        const QDate date = record.qdate();
        QByteArray line = date.isValid() ? date.toString(u"yyyyMMdd"_s).toLatin1() : "00000000";
        for (int i : {1, 2, 3, 4, 5, 7, 8})
            line += ',' + QByteArray::number(record.value(i));
        out += line + "\r\n";
    }
    return out;
}

void exportDraws(FormModel& model)
{
    const std::optional<QString> target =
        model.ui().saveFileName({model.Home + u"Zahlen.txt"_s, u"txt"_s, u"Textdatei|*.txt"_s});
    if (!target)
        return;
    writeFileAtomically(*target, exportText(model.readDraws()));
}

} // namespace divoziz
