// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <iterator>

#include <QString>

namespace divoziz {

// The print font as stored: colour, size in points, face name and style bits.
struct PrintFont
{
    static constexpr qint32 kWindowTextColour = -0x7FFFFFF8; // the system colour "window text"
    static constexpr quint8 kBold = 1;
    static constexpr quint8 kItalic = 2;
    static constexpr quint8 kUnderline = 4;
    static constexpr quint8 kStrikeOut = 8;

    static constexpr auto kDesignedName = u"MS Sans Serif";

    qint32 colour = kWindowTextColour;
    qint32 size = 8;
    QString name = QString::fromUtf16(kDesignedName);
    quint8 style = 0;

    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

// One slip-position value "Edit<number>F8" with its designed text.
struct SlipPosition
{
    int number;
    const char16_t* designed;
};

// The slip positions in ascending number.
inline constexpr SlipPosition kSlipPositions[] = {
    {1, u"14"},   {2, u"14"},   {3, u"3"},    {4, u"0"},           {5, u"258"},
    {6, u"162"},  {7, u"258"},  {8, u"204"},  {9, u"258"},         {10, u"285"},
    {11, u"325"}, {12, u"258"}, {13, u"216"}, {14, u"schein.jpg"}, {15, u"545"},
    {17, u"216"}, {19, u"449"}, {21, u""},    {23, u""},
};
inline constexpr size_t kSlipPositionCount = std::size(kSlipPositions);

// The stored values no command uses: the slip layout, the print offsets and the print font.
// The settings read them at start and write them back at close as they were read; a value
// that was not stored keeps its designed value here and is written as such.
struct HeldSettings
{
    static constexpr int kDesignedTippTop = 39;
    static constexpr int kDesignedTippLeft = 47;

    HeldSettings()
    {
        for (size_t i = 0; i < kSlipPositionCount; ++i)
            slipPositions[i] = QString::fromUtf16(kSlipPositions[i].designed);
    }

    int neuerSchein = 0;
    int Land = 1;
    int TippTop = kDesignedTippTop;
    int TippLeft = kDesignedTippLeft;
    // The texts of kSlipPositions, in its order.
    std::array<QString, kSlipPositionCount> slipPositions;
    int radioF8 = 0;
    PrintFont printFont;

    friend bool operator==(const HeldSettings&, const HeldSettings&) = default;
};

} // namespace divoziz
