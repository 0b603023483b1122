// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include <QString>
#include <QStringView>

namespace divoziz {

// The check boxes of the calculation rules by meaning; the value is the designer number
// (`CheckBox<n>`). There is no CheckBox17.
enum class Check
{
    PreferPairs = 1,
    PreferFrequent = 2,
    MaximumOverlapRule = 3,
    LastDrawRule = 4,
    SecondLastDrawRule = 5,
    PreferTriples = 6,
    PreferQuadruples = 7,
    ForcedPair = 8,
    NeverDrawnRule = 9,
    PreferOverdue = 10,
    RarestPairs = 11,
    RarestTriples = 12,
    RarestQuadruples = 13,
    PreferRare = 14,
    PreferredOnly = 15,
    AvoidRecentKeys = 16,
    NoGroups = 18,
    PreferNeighbours = 19,
    ShowSelectionList = 20,
    LinkPage = 21,
    MinimumPrimes = 22,
    ThirdLastDrawRule = 23,
    MinimumOverlapRule = 24,
    MinimumEven = 25,
    MinimumOdd = 26,
    OverlapEveryRow = 27,
    RecentDrawsRule = 28,
    AvoidMonthNumbers = 29,
    LowerDateNumbers = 30,
    KeyCountsAsHit = 31,
    AvoidPopular = 32,
};

// The spinners by meaning; the value is the designer number (`UpDown<n>`).
enum class Spin
{
    CrossSumFrom = 1,
    CrossSumTo = 2,
    MaximumOverlap = 3,
    LastDrawMaximum = 4,
    SecondLastDrawMaximum = 5,
    NeverDrawnHits = 6,
    RunLimitThousands = 7,
    RowCount = 8,
    MinimumOverlap = 9,
    PrimeCount = 10,
    ThirdLastDrawMaximum = 11,
    FrequentPercent = 12,
    OverduePercent = 13,
    RarePercent = 14,
    EvenCount = 15,
    OddCount = 16,
    RecentDrawsHits = 17,
    RecentDrawsCount = 18,
    RecentKeyCount = 19,
    PopularityMaximum = 20,
};

enum class ControlKind
{
    CheckBox,
    Spinner,
    RadioGroup,
};

// One option control: its designer name, its kind, the value it has as designed, its range
// (0..1 for a check box), the name of its stored settings value and, for a spinner, the edit
// beside it. Everything that addresses an option control by name or number reads this table.
// A control of its own group came after the window's design: its values are loaded and saved
// after all the others, so neither the order of the saved values nor the load of any other
// value depends on them.
struct ControlSpec
{
    ControlKind kind;
    int number;
    const char16_t* name;
    int designed;
    int minimum;
    int maximum;
    const char16_t* valueName;
    const char16_t* edit = u"";
    bool ownGroup = false;

    QString designerName() const { return QString::fromUtf16(name); }
    QString settingsName() const { return QString::fromUtf16(valueName); }
    QString editName() const { return QString::fromUtf16(edit); }
};

// Every option control: the check boxes in ascending number, then the spinners, then the key
// number's radio group.
std::span<const ControlSpec> controlTable();
const ControlSpec& controlSpec(Check box);
const ControlSpec& controlSpec(Spin spinner);
// `RadioGroup1`, the key number option.
const ControlSpec& keyOptionSpec();
// The entry of a designer name ("CheckBox22", "UpDown10", "RadioGroup1"), or null.
const ControlSpec* findControl(QStringView designerName);

// Designer names of the controls outside the table that commands write or read.
namespace control {

inline constexpr auto kEndDatePicker = u"DateTimePicker1";    // on "Datenbank"
inline constexpr auto kChartStartPicker = u"DateTimePicker2"; // on "Diagramm"
inline constexpr auto kDrawText = u"Label29";                 // the shown draw on "Datenbank"
inline constexpr auto kHeaderDrawText = u"Label35";           // its copy in the tip page header
inline constexpr auto kCrossSumText = u"Label13";             // "Quersumme: " and the cross sum
inline constexpr auto kCalculateButton = u"BitBtn4";
inline constexpr auto kProxyHost = u"ProxyHostEdit";
inline constexpr auto kProxyPort = u"ProxyPortEdit";
// Hidden edits that only the settings read and write: the two fees and the maker's address.
inline constexpr auto kTwoDrawFee = u"Edit81";
inline constexpr auto kOneDrawFee = u"Edit82";
inline constexpr auto kAddressEdit = u"URLEdit";
// The links on "Internet-Optionen": the product page and the results page.
inline constexpr auto kUpdateLink = u"updateLink";
inline constexpr auto kResultsLink = u"resultsLink";
inline constexpr auto kDownloadButton = u"downloadButton";
inline constexpr auto kHeaderDownloadButton = u"headerDownloadButton";
inline constexpr auto kDownloadMenuItem = u"downloadMenuItem";
inline constexpr auto kRebuildButton = u"rebuildDatabaseButton";
inline constexpr auto kImportButton = u"importDrawsButton";
inline constexpr auto kImportMenuItem = u"importDrawsMenuItem";
inline constexpr auto kStopDownloadButton = u"stopDownloadButton";
inline constexpr auto kLastDrawDownloadButton = u"lastDrawDownloadButton";
inline constexpr auto kManualEntryButton = u"manualEntryButton";
inline constexpr auto kDeleteDrawButton = u"deleteDrawButton";
inline constexpr auto kLoadTipsButton = u"loadTipsButton";
inline constexpr auto kCalculateMenuItem = u"Berechnen1";
inline constexpr auto kSearchButton = u"SpeedButton4"; // "Tipps in DB suchen"
inline constexpr auto kBacktestButton = u"BitBtn9";
inline constexpr auto kRepetitionButton = u"BitBtn19";

// The commands that change the draw file or the sheet from outside a run; a run disables them
// while it works, so it can keep the draws it read at its start. The two analyses run the
// generator themselves.
inline constexpr const char16_t* kLockedDuringRun[] = {
    kDownloadButton,
    kHeaderDownloadButton,
    kDownloadMenuItem,
    kRebuildButton,
    kImportButton,
    kImportMenuItem,
    kManualEntryButton,
    kDeleteDrawButton,
    kLoadTipsButton,
    kBacktestButton,
    kRepetitionButton,
};

inline QString name(const char16_t* designerName)
{
    return QString::fromUtf16(designerName);
}

} // namespace control
} // namespace divoziz
