// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace divoziz {

class ChartData;
class UiPort;

// CSV text: one line per row, fields joined by ",", a field with a comma, quote or line break
// quoted; lines end with CR LF.
QByteArray csvText(const QList<QStringList>& rows);

// The chart's bars as CSV: a header "x,y,colour", then one line per bar in bar order, colour
// "green" or "red".
QByteArray chartCsv(const ChartData& chart);

// The chart as a PNG picture of `width` x `height` points drawn `scale` times as large: the bars
// in their colours over the value axis, with the axis range and the first and last x written
// beside the axes. Without bars the picture holds the empty axes.
QByteArray chartPng(const ChartData& chart, int width, int height, int scale = 1);

// Asks for a file name through the UI port, proposing `defaultName` in the program folder
// `home`, and writes `bytes` there; cancelling writes nothing. Returns whether a file was
// written.
bool saveExport(UiPort& ui,
                const QString& home,
                const QString& defaultName,
                const QString& suffix,
                const QString& filter,
                const QByteArray& bytes);
bool saveCsvExport(UiPort& ui,
                   const QString& home,
                   const QString& defaultName,
                   const QByteArray& bytes);

// The chart size the command-line program draws at.
inline constexpr int kChartPictureWidth = 640;
inline constexpr int kChartPictureHeight = 400;

} // namespace divoziz
