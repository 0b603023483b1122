// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QDir>
#include <QFile>
#include <QString>

#include "core/model/drawrecord.h"
#include "core/model/randomgenerator.h"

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

} // namespace divoziz::bench
