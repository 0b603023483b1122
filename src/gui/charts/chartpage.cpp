// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/charts/chartpage.h"

#include <QBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "core/charts/drawcharts.h"
#include "core/model/formmodel.h"
#include "gui/analysis/chartexportbuttons.h"
#include "gui/charts/chartview.h"
#include "gui/draws/datepicker.h"
#include "gui/widgets/commandrunner.h"
#include "gui/widgets/controlbinder.h"

using namespace Qt::StringLiterals;

namespace divoziz {

ChartPage::ChartPage(FormModel& model, ControlBinder& binder, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(u"TabSheet5"_s);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);
    page->setSpacing(2);

    auto* panel = new QWidget(this);
    panel->setObjectName(u"Panel6"_s);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(2);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);

    // Each button has its object name, the routine it runs as a command, and whether its hint goes
    // to the status bar.
    struct ChartButton
    {
        const char16_t* name;
        void (*routine)(FormModel&);
        bool hintInStatusBar;
    };
    // Buttons appear in the bar in this order, from left to right.
    const ChartButton buttons[] = {
        {u"SpeedButton2", &showNumberChart, true},
        {u"SpeedButton9", &showCrossSumChart, true},
        {u"SpeedButton1", &showPairChart, false},
        {u"SpeedButton3", &showTripleChart, false},
        {u"SpeedButton12", &showQuadrupleChart, false},
        {u"SpeedButton19", &showOverdueChart, false},
        {u"SpeedButton20", &openKeyChart, false},
        {u"SpeedButton21", &showOverdueKeyChart, true},
    };
    for (const ChartButton& entry : buttons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromUtf16(entry.name));
        button->setFixedHeight(24);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Only SpeedButton2 is turned into a 24 by 24 icon-only button.
        if (button->objectName() == u"SpeedButton2"_s) {
            // The picture button of the number distribution.
            button->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
            button->setIconSize(QSize(16, 16));
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setFixedWidth(24);
        }
        // command wraps the routine, and connectCommand runs it when the button is clicked.
        connectCommand(button, model, command(entry.routine));
        if (entry.hintInStatusBar)
            binder.showHintInStatusBar(button);
        bar->addWidget(button);
    }
    // The stretch keeps the buttons at the left edge.
    bar->addStretch(1);
    auto* startDate = new DatePicker(model.controls(), DatePicker::Which::Start, panel);
    panelLayout->addLayout(bar);
    auto* second = new QHBoxLayout;
    second->addWidget(startDate);
    second->addStretch(1);
    // Exports of the chart as shown: CSV of the bars, PNG at its size and at twice it.
    second->addWidget(new ChartExportButtons(
        model, [this] { return m_chart; }, panel));
    panelLayout->addLayout(second);

    // The view draws model.chart(), and its stretch of 1 gives it the page's remaining height
    // below the panel.
    m_chart = new ChartView(model.chart(), this);
    page->addWidget(panel);
    page->addWidget(m_chart, 1);
}

} // namespace divoziz
