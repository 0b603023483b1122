// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include <QFile>
#include <QTemporaryDir>

#include "core/draws/drawimport.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/scriptedui.h"
#include "core/platform/clock.h"

namespace divoziz::bench {

// A program folder holding the real history of 1,114 draws (2005-02-06 .. 2026-08-16).
struct RealHistory
{
    // Builds a FormModel over a temporary program folder with the history stored and a fixed date
    // of 2026-08-20. It throws std::runtime_error when the history file cannot be opened.
    RealHistory()
        : clock(QDate(2026, 8, 20))
        , model(dir.path(), clock, ui)
    {
        QFile csv(QStringLiteral(DIVOZIZ_REAL_HISTORY));
        if (!csv.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the real draw history");
        DrawImport import = DrawImport::parse(csv.readAll());
        // The imported records are moved into the model's draw file, and draws keeps what the
        // store reports as stored.
        draws = storeImportedDraws(model.drawFile(), std::move(import.records)).stored();
        model.sortieren = true;
        model.controls().setEndDate(clock.today());
        model.controls().setText(QStringLiteral("BitBtn4"), QStringLiteral("Tipps berechnen"));
        // The spin position counts thousands, so a position of 5 gives a LaufMax of 5000.
        model.LaufMax = model.controls().position(Spin::RunLimitThousands) * 1000;
    }

    // Declaration order is construction order, so dir and clock exist before model takes
    // dir.path() and clock; keep model below them.
    QTemporaryDir dir;
    FixedClock clock;
    ScriptedUi ui;
    FormModel model;
    int draws = 0;
};

} // namespace divoziz::bench
