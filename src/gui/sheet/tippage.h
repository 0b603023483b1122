// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QWidget>

#include "core/analysis/historysearch.h"

class QLabel;

namespace divoziz {

class ControlBinder;
class FormModel;
class TipRowsWidget;

// The page "Tipp-Übersicht" (`TabSheet1`): the header with the shown draw, the twelve tip
// rows between the two side banners, the sheet's buttons and the bottom panel with the
// calculation controls.
class TipPage : public QWidget
{
    Q_OBJECT

public:
    TipPage(FormModel& model, ControlBinder& binder, QWidget* parent = nullptr);

    TipRowsWidget* rows() const { return m_rows; }
    // The note shown while the draw history is more than eight days old.
    QLabel* staleNote() const { return m_staleNote; }
    void refreshStaleNote();

Q_SIGNALS:
    // The button "System…" was clicked: the window opens the system dialog.
    void systemRequested();

private:
    QWidget* createBanner(const QString& name);
    QWidget* createHeader();
    QWidget* createButtons();
    QWidget* createBottomPanel();

    FormModel& m_model;
    ControlBinder& m_binder;
    TipRowsWidget* m_rows = nullptr;
    QLabel* m_staleNote = nullptr;
    // The rows the last history search reported, for its CSV export.
    std::vector<HistorySearchHit> m_lastSearch;
};

} // namespace divoziz
