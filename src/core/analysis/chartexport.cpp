// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/chartexport.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/model/chartdata.h"
#include "core/model/uiport.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// A quote inside a quoted field is doubled, so a"b becomes "a""b"; every line, the last one too,
// is UTF-8 and ends in CR LF.
QByteArray csvText(const QList<QStringList>& rows)
{
    QByteArray out;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& field : row) {
            if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n') ||
                field.contains(u'\r')) {
                QString quoted = field;
                quoted.replace(u"\""_s, u"\"\""_s);
                fields << u'"' + quoted + u'"';
            } else {
                fields << field;
            }
        }
        out += fields.join(u',').toUtf8() + "\r\n";
    }
    return out;
}

bool saveExport(UiPort& ui,
                const QString& home,
                const QString& defaultName,
                const QString& suffix,
                const QString& filter,
                const QByteArray& bytes)
{
    // A nullopt from saveFileName means the dialog was cancelled; nothing is written and false is
    // returned.
    const std::optional<QString> target = ui.saveFileName({home + defaultName, suffix, filter});
    if (!target)
        return false;
    writeFileAtomically(*target, bytes);
    return true;
}

bool saveCsvExport(UiPort& ui,
                   const QString& home,
                   const QString& defaultName,
                   const QByteArray& bytes)
{
    return saveExport(ui, home, defaultName, u"csv"_s, u"CSV|*.csv"_s, bytes);
}

QByteArray chartCsv(const ChartData& chart)
{
    // Header first; any colour other than Red is written as green.
    QList<QStringList> rows{{u"x"_s, u"y"_s, u"colour"_s}};
    for (const ChartData::Bar& bar : chart.bars()) {
        rows << QStringList{QString::number(bar.x),
                            QString::number(bar.y),
                            bar.colour == ChartData::Colour::Red ? u"red"_s : u"green"_s};
    }
    return csvText(rows);
}

namespace {

using Rgb = std::array<quint8, 3>;
constexpr Rgb kWhite = {0xFF, 0xFF, 0xFF};
constexpr Rgb kBlack = {0x00, 0x00, 0x00};
constexpr Rgb kGreen = {0x00, 0x80, 0x00};
constexpr Rgb kRed = {0xFF, 0x00, 0x00};

// Digits and the minus sign, three columns by five rows, one bit per pixel.
constexpr std::array<quint16, 11> kGlyphs = {
    0b111101101101111, // 0
    0b010110010010111, // 1
    0b111001111100111, // 2
    0b111001111001111, // 3
    0b101101111001001, // 4
    0b111100111001111, // 5
    0b111100111101111, // 6
    0b111001001001001, // 7
    0b111101111101111, // 8
    0b111101111001111, // 9
    0b000000111000000, // -
};

// Holds RGB pixels row by row, starting white; fill and number draw into it, and scanlines hands
// the rows to the PNG encoder.
class Raster
{
public:
    Raster(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height), kWhite)
    {}

    // Fills the half-open rectangle [x0,x1) x [y0,y1) clipped to the raster, so parts outside are
    // dropped and an empty range draws nothing.
    void fill(int x0, int y0, int x1, int y1, const Rgb& colour)
    {
        for (int y = std::max(y0, 0); y < std::min(y1, m_height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, m_width); ++x)
                m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) +
                         static_cast<size_t>(x)] = colour;
        }
    }

    // Writes a number with the small font, `dot` pixels per font pixel, right-aligned at `right`
    // when `alignRight`, else starting at `x`.
    void number(int x, int y, int value, int dot, bool alignRight)
    {
        const QString text = QString::number(value);
        // Each character takes 4 font columns, three lit and one gap; right-aligned text starts at
        // x minus its width, e.g. "12" at dot 2 starts 16 pixels left of x.
        const int advance = 4 * dot;
        int left = alignRight ? x - static_cast<int>(text.size()) * advance : x;
        for (QChar c : text) {
            // QString::number of an int holds only digits and '-', so glyph is 0..10.
            const size_t glyph = c == u'-' ? 10 : static_cast<size_t>(c.unicode() - u'0');
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 3; ++col) {
                    // A glyph's 15 bits are read from the highest one, row by row: row 0 col 0 is
                    // bit 14 and row 4 col 2 is bit 0.
                    if ((kGlyphs[glyph] >> (14 - (row * 3 + col))) & 1u)
                        fill(left + col * dot,
                             y + row * dot,
                             left + (col + 1) * dot,
                             y + (row + 1) * dot,
                             kBlack);
                }
            }
            left += advance;
        }
    }

    // Each scanline is a filter byte followed by red, green and blue per pixel, the layout PNG
    // expects for 8-bit RGB.
    QByteArray scanlines() const
    {
        QByteArray data;
        data.reserve(m_height * (1 + 3 * m_width));
        for (int y = 0; y < m_height; ++y) {
            data += '\0'; // no filter
            for (int x = 0; x < m_width; ++x) {
                const Rgb& p = m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) +
                                        static_cast<size_t>(x)];
                data += static_cast<char>(p[0]);
                data += static_cast<char>(p[1]);
                data += static_cast<char>(p[2]);
            }
        }
        return data;
    }

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

// The CRC-32 that PNG chunks carry; its table is built once, on first use.
quint32 crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starts and ends by inverting all bits, as the standard CRC-32 does.
    quint32 c = 0xFFFFFFFFu;
    for (char b : bytes)
        c = table[(c ^ static_cast<quint8>(b)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendBigEndian(QByteArray& out, quint32 value)
{
    out += static_cast<char>((value >> 24) & 0xFFu);
    out += static_cast<char>((value >> 16) & 0xFFu);
    out += static_cast<char>((value >> 8) & 0xFFu);
    out += static_cast<char>(value & 0xFFu);
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    // A chunk is its data length, the four-byte type, the data, then the CRC over type and data;
    // the length counts neither type nor CRC.
    appendBigEndian(out, static_cast<quint32>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    appendBigEndian(out, crc32(typed));
}

QByteArray encodePng(const Raster& raster)
{
    // The eight-byte PNG signature.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, static_cast<quint32>(raster.width()));
    appendBigEndian(header, static_cast<quint32>(raster.height()));
    header +=
        QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    appendChunk(png, "IHDR", header);
    // qCompress writes the zlib stream after a four-byte length of its own.
    appendChunk(png, "IDAT", qCompress(raster.scanlines(), 9).mid(4));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace

QByteArray chartPng(const ChartData& chart, int width, int height, int scale)
{
    // Sizes are raised to at least 80x60 points and scale 1, leaving room for the margins below.
    scale = std::max(scale, 1);
    width = std::max(width, 80);
    height = std::max(height, 60);
    Raster raster(width * scale, height * scale);
    const int dot = scale;
    // Plot area: 40 points on the left for the axis labels, 10 on the right and top, 20 below for
    // the x labels, all times scale.
    const int left = 40 * scale;
    const int right = raster.width() - 10 * scale;
    const int top = 10 * scale;
    const int bottom = raster.height() - 20 * scale;

    int low = chart.axisMinimum();
    int high = chart.axisMaximum();
    // A flat or inverted range is widened to one unit, so the share below never divides by zero.
    if (high <= low)
        high = low + 1;
    // The axes are one dot thick: a vertical line just left of the plot and a horizontal one along
    // its bottom.
    raster.fill(left - dot, top, left, bottom + dot, kBlack);
    raster.fill(left - dot, bottom, right, bottom + dot, kBlack);
    // The range ends are written right-aligned 4 dots left of the axis; the low value is raised by
    // its 5-dot height so it ends at the bottom.
    raster.number(left - 4 * dot, top, high, dot, true);
    raster.number(left - 4 * dot, bottom - 5 * dot, low, dot, true);

    const std::vector<ChartData::Bar>& bars = chart.bars();
    if (bars.empty())
        return encodePng(raster);
    // Each bar gets an equal slot, e.g. a 640-point picture at scale 1 leaves 590 points, 59 for
    // each of 10 bars.
    const double slot = static_cast<double>(right - left) / static_cast<double>(bars.size());
    // The gap is a fifth of the slot, at least 1, and only when the slot is at least 4 dots wide;
    // a slot of 59 gives 11, split 5 before the bar and 6 after it.
    const int gap = slot >= 4 * scale ? std::max(1, static_cast<int>(slot / 5)) : 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        const ChartData::Bar& bar = bars[i];
        // The share places y between low and high, clamped so values outside the axis range draw
        // at the floor or at full height.
        const double share = std::clamp(static_cast<double>(bar.y - low) / (high - low), 0.0, 1.0);
        const int x0 = left + static_cast<int>(slot * static_cast<double>(i)) + gap / 2;
        const int x1 = left + static_cast<int>(slot * static_cast<double>(i + 1)) - (gap + 1) / 2;
        const int y0 = bottom - static_cast<int>(share * (bottom - top));
        // x1 is kept at least x0+1 so every bar is at least one pixel wide; a share of 0 puts y0
        // on the bottom and draws nothing.
        raster.fill(x0,
                    y0,
                    std::max(x1, x0 + 1),
                    bottom,
                    bar.colour == ChartData::Colour::Red ? kRed : kGreen);
    }
    // The first bar's x goes under the left end and the last bar's x right-aligned at the right
    // end, 4 dots below the axis.
    raster.number(left, bottom + 4 * dot, bars.front().x, dot, false);
    raster.number(right, bottom + 4 * dot, bars.back().x, dot, true);
    return encodePng(raster);
}

} // namespace divoziz
