// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <vector>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "core/draws/drawimport.h"
#include "core/model/drawfile.h"
#include "core/model/drawrecord.h"
#include "core/model/formmodel.h"
#include "core/model/randomgenerator.h"
#include "core/model/scriptedui.h"
#include "core/platform/clock.h"

namespace divoziz::bench {

// A synthetic history of `count` draws from the first draw date, `spacingDays` apart.
inline std::vector<DrawRecord> syntheticDraws(int count, double spacingDays = 7.0)
{
    RandomGenerator random;
    random.setSeed(42);
    std::vector<DrawRecord> records;
    for (int i = 0; i < count; ++i) {
        DrawRecord r;
        r.date = 38389.0 + spacingDays * i;
        for (int k = 1; k <= 5; ++k)
            r.setValue(k, static_cast<quint8>(random.nextBelow(54u) + 1));
        r.setValue(7, static_cast<quint8>(random.nextBelow(10u)));
        records.push_back(r);
    }
    return records;
}

// Copies the shipped language files into "land" below `home`.
inline void copyLanguageFiles(const QString& home)
{
    const QDir shipped(QStringLiteral(DIVOZIZ_LANGUAGE_FOLDER));
    QDir(home).mkpath(QStringLiteral("land"));
    for (const QString& file : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(file), home + QStringLiteral("/land/") + file);
}

// A program folder holding the real history of 1,114 draws (2005-02-06 .. 2026-08-16).
struct RealHistory
{
    RealHistory()
        : clock(QDate(2026, 8, 20))
        , model(dir.path(), clock, ui)
    {
        QFile csv(QStringLiteral(DIVOZIZ_REAL_HISTORY));
        if (!csv.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the real draw history");
        DrawImport import = DrawImport::parse(csv.readAll());
        draws = storeImportedDraws(model.drawFile(), std::move(import.records));
        model.sortieren = true;
        model.controls().setDateTimePicker1(clock.today());
        model.controls().setText(QStringLiteral("BitBtn4"), QStringLiteral("Tipps berechnen"));
        model.LaufMax = model.controls().position(Spin::RunLimitThousands) * 1000;
    }

    QTemporaryDir dir;
    FixedClock clock;
    ScriptedUi ui;
    FormModel model;
    int draws = 0;
};

} // namespace divoziz::bench
