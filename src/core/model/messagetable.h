// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace divoziz {

// The 65 messages of the message table by meaning, in table order; the value is the line.
// Lines 0, 1, 14, 31, 47, 48 and 49 are used by no command; they hold their places.
enum class MessageId
{
    Unused0 = 0,
    Unused1,
    Disclaimer,
    RebuildQuestion,
    RebuildQuestionEnd,
    RebuildTitle,
    NumberChartCaption,
    DrawCount,
    CrossSum,
    KeyChartCaption,
    SearchThresholdTitle,
    SearchThresholdPrompt,
    SearchFound,
    SearchFoundEnd,
    DrawFound,
    PairsFound,
    TriplesFound,
    ReadDrawsFirst,
    CrossSumChartCaption,
    QuadruplesFound,
    Stop,
    PairStep,
    TripleStep,
    QuadrupleStep,
    NumberStep,
    OverdueStep,
    NeighbourStep,
    RowPhaseBegins,
    Tip,
    LimitReached,
    TipsComputed,
    Unused31,
    PrintoutTitle,
    Stars,
    OverdueChartCaption,
    LuckyNumberTitle,
    LuckyNumberPrompt,
    LuckyNumber,
    LuckyNumberSet,
    TipChartCaption,
    BacktestQuestion,
    BacktestQuestionEnd,
    BacktestTitle,
    BacktestReportTitle,
    WithoutStars,
    Rows,
    SeedInputError,
    Unused47,
    Unused48,
    Unused49,
    SelectionCaption,
    RowEditCaption,
    RandomPick,
    StopPick,
    OverdueKeyChartCaption,
    RepetitionQuestion,
    RepetitionQuestionEnd,
    RepetitionTitle,
    RepetitionThresholdTitle,
    RepetitionThresholdPrompt,
    RepetitionFound,
    RepetitionContinue,
    RepetitionFoundTitle,
    RepetitionEarlierReport,
    RepetitionNextReport,
};

// The indexed user-visible texts; a language file replaces the whole list.
class MessageTable
{
public:
    static constexpr int kSize = 65;

    MessageTable();

    // An index beyond the end (or below 0) reads as an empty text.
    QString text(int index) const;
    QString text(MessageId id) const { return text(static_cast<int>(id)); }
    int count() const { return static_cast<int>(m_lines.size()); }

    void setLines(const QStringList& lines) { m_lines = lines; }
    const QStringList& lines() const { return m_lines; }

    static QStringList germanLines();

private:
    QStringList m_lines;
};

} // namespace divoziz
