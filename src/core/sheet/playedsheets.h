// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace divoziz {

class FormModel;
class TipSheet;

// The sheets the user has played, kept in "Gespielt.jsonl" in the program folder: one JSON
// object a line, only ever appended to (under a lock, synced), so a damaged line costs that line
// and never the others. A line is a played sheet, the mark that its win was announced, or the
// amount the user says it won; the last amount of a sheet counts.

// How a sheet came to be recorded.
enum class PlayedVia
{
    HandOver,
    Cart,
    Printout,
    Marked, // "Als gespielt merken"
};

// One played row: its row on the sheet (1..12), its five numbers and its key number, if any.
struct PlayedRow
{
    int row = 0;
    std::array<int, 5> numbers{};
    std::optional<int> key;

    // "n1,n2,n3,n4,n5,key" as the tip files write a row (the key empty when there is none).
    QString encoding() const;
    friend bool operator==(const PlayedRow&, const PlayedRow&) = default;
};

struct PlayedSheet
{
    QString id;
    QDate recorded;
    QDate drawDate; // the draw it is played for
    PlayedVia via = PlayedVia::Marked;
    qint64 stakeCents = 0;
    std::vector<PlayedRow> rows;
    bool announced = false;
    std::optional<qint64> wonCents; // entered by the user
};

struct PlayedJournal
{
    std::vector<PlayedSheet> sheets; // in the order they were recorded
    QStringList notes;               // the lines skipped, and why
};

inline constexpr auto kPlayedSheetsFile = u"Gespielt.jsonl";

QString playedSheetsPath(const FormModel& model);

// Reads the journal: a missing file is an empty one. Throws CommandError when the file exists
// but cannot be read.
PlayedJournal readPlayedSheets(const QString& path);
PlayedJournal parsePlayedSheets(const QByteArray& data);

// The rows of the sheet that can be played: five different numbers 1..54 and a key 0..9 or none.
std::vector<PlayedRow> playableRows(const TipSheet& sheet);

enum class RecordOutcome
{
    Recorded,
    AlreadyRecorded, // the same rows for the same draw are recorded already
    NothingToRecord, // no row of the sheet can be played
};

struct RecordResult
{
    RecordOutcome outcome = RecordOutcome::NothingToRecord;
    PlayedSheet sheet;
};

// Records the playable rows of the sheet for the draw of `drawDate` (by default the date the
// hand-over tip file is named by), with the stake rows x stake per row. Throws CommandError when
// the journal cannot be written.
RecordResult
recordPlayedSheet(FormModel& model, PlayedVia via, std::optional<QDate> drawDate = std::nullopt);
// The recording of a hand-over, a cart or a printout: the command has played the sheet whatever
// the journal does, so a journal that cannot be written is shown as an error and the command goes
// on.
void recordPlayedSheetAlongside(FormModel& model, PlayedVia via);
// "Als gespielt merken": records the sheet and says in status panel 1 what happened.
void markSheetPlayed(FormModel& model);

// Appends the marks that the wins of these sheets have been announced.
void markWinsAnnounced(const QString& path, const QStringList& ids);
// Appends the amount a sheet won as the user entered it; nothing clears it.
void setAmountWon(const QString& path, const QString& id, std::optional<qint64> cents);

} // namespace divoziz
