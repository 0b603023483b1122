// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/analysisprogressbar.h"

#include <algorithm>
#include <climits>

#include <QBoxLayout>
#include <QProgressBar>
#include <QToolButton>

#include "core/analysis/insighttexts.h"
#include "core/model/formmodel.h"

using namespace Qt::StringLiterals;

namespace divoziz {

AnalysisProgressBar::AnalysisProgressBar(FormModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(u"analysisProgress"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"analysisProgressBar"_s);
    m_bar->setFormat(u"%v / %m"_s);
    m_bar->setTextVisible(true);
    m_bar->setMaximumWidth(170);
    m_stop = new QToolButton(this);
    m_stop->setObjectName(u"analysisStopButton"_s);
    m_stop->setText(insight::stopButton());
    layout->addWidget(m_bar);
    layout->addWidget(m_stop);
    // Starts hidden; showProgress shows it only while the model reports running work.
    hide();
    // The button only sets the model's flag; the running work ends only when it reads
    // workStopRequested.
    connect(m_stop, &QToolButton::clicked, this, [this] { m_model.workStopRequested = true; });
    connect(&model, &FormModel::workProgressed, this, &AnalysisProgressBar::showProgress);
}

void AnalysisProgressBar::showProgress(qint64 done, qint64 total, bool running)
{
    if (!running) {
        hide();
        return;
    }
    // QProgressBar takes int ranges, so the 64-bit counts are clamped: the maximum is at least 1,
    // never below done and at most INT_MAX. For example, done 5 and total 0 give the range 0..5
    // with the bar full.
    const qint64 maximum = std::clamp<qint64>(std::max(total, done), 1, INT_MAX);
    m_bar->setRange(0, static_cast<int>(maximum));
    m_bar->setValue(static_cast<int>(std::min(done, maximum)));
    show();
}

void disableWhileBusy(FormModel& model, QWidget* widget)
{
    // Each signal's running flag sets the enabled state directly, so the most recent signal of
    // either kind decides it.
    QObject::connect(&model, &FormModel::runProgressed, widget, [widget](qint32, qint32, bool on) {
        widget->setEnabled(!on);
    });
    QObject::connect(&model, &FormModel::workProgressed, widget, [widget](qint64, qint64, bool on) {
        widget->setEnabled(!on);
    });
}

} // namespace divoziz
