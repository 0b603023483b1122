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
#include "core/model/readdraws.h"
#include "core/model/uiport.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

void finishMove(FormModel& model)
{
    // A date below the picker's minimum is refused and the refusal ignored.
    model.controls().setDateTimePicker1(model.Datum1);
    model.controls().setText(control::name(control::kHeaderDrawText),
                             model.controls().text(control::name(control::kDrawText)));
    Komplettcheck(model);
}

} // namespace

void makeShownDraw(FormModel& model, const DrawRecord& record, DrawTextFormat format)
{
    model.Datum1 = record.qdate();
    for (int i = 1; i <= 8; ++i)
        model.Zahl[static_cast<size_t>(i)] = record.value(i);
    model.controls().setText(control::name(control::kDrawText),
                             drawText(record, format, model.locale()));
    int sum = 0;
    for (int i = 1; i <= 5; ++i)
        sum += model.Zahl[static_cast<size_t>(i)];
    model.controls().setText(control::name(control::kCrossSumText),
                             model.message(8) + QString::number(sum));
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

void showDrawOfDate(FormModel& model)
{
    FormControls& controls = model.controls();
    const DrawFile file = model.drawFile();
    if (!file.exists()) {
        model.ui().showMessage(model.message(17));
        file.createWithSeed();
        controls.setDateTimePicker1(DrawRecord::seed().qdate());
        model.download().run(model);
        controls.setDateTimePicker1(model.today());
        return;
    }

    const double target = dayCountFromDate(controls.dateTimePicker1());
    // A read error stops the search at the records read before it and says "Fehler"; the draw
    // found so far is shown and the sheet checked against it all the same.
    bool failed = false;
    const std::vector<DrawRecord> records = readDrawsUpToError(model, failed);
    if (failed)
        model.ui().showMessage(notices::readError());
    model.Position = 1;
    size_t next = 0;
    const DrawRecord* last = nullptr;
    if (next < records.size()) {
        last = &records[next++];
        if (last->date >= target)
            makeShownDraw(model, *last, DrawTextFormat::FoundFirst);
    }
    while (next < records.size() && last->date < target) {
        last = &records[next++];
        ++model.Position;
        if (last->date >= target)
            makeShownDraw(model, *last, DrawTextFormat::Found);
    }
    --model.Position;
    if (next == records.size() && last != nullptr && last->date > 0)
        makeShownDraw(model, *last, DrawTextFormat::LastDraw);
    finishMove(model);
}

namespace {

// Reads up to record number `position` + 1 and shows the last record read.
void stepTo(FormModel& model, int position)
{
    const std::vector<DrawRecord> records = readDraws(model);
    if (records.empty()) {
        // Nothing to step to: the view stays as it is.
        Komplettcheck(model);
        return;
    }
    const size_t index = std::min(static_cast<size_t>(position), records.size() - 1);
    model.Position = static_cast<int>(index);
    makeShownDraw(model, records[index], DrawTextFormat::PreviousNext);
    finishMove(model);
}

} // namespace

void previousDraw(FormModel& model)
{
    model.Position = std::max(model.Position - 1, 0);
    const int position = model.Position;
    stepTo(model, position);
    // Previous keeps the decremented position even when the file is shorter.
    model.Position = position;
}

void nextDraw(FormModel& model)
{
    stepTo(model, model.Position + 1);
}

void manualEntry(FormModel& model)
{
    const DrawFile file = model.drawFile();
    const std::vector<DrawRecord> records = readDraws(model);
    const double pickerDate = dayCountFromDate(model.controls().dateTimePicker1());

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
    model.aktDatum = start.qdate();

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

    model.controls().setDateTimePicker1(model.aktDatum);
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
    writeFileAtomically(*target, exportText(readDraws(model)));
}

} // namespace divoziz
