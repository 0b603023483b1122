// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QWidget>

namespace divoziz {

class FormModel;

// The chart page's export buttons: the bars as CSV, the chart as PNG at its size on screen and
// at twice that size.
class ChartExportButtons : public QWidget
{
    Q_OBJECT

public:
    ChartExportButtons(FormModel& model, std::function<QWidget*()> chartView, QWidget* parent);

    // Draws the chart view `scale` times as large and writes it as PNG.
    static void savePicture(QWidget* view, int scale, const QString& path);

private:
    void exportPicture(int scale);

    FormModel& m_model;
    std::function<QWidget*()> m_chartView;
};

} // namespace divoziz
