// SPDX-License-Identifier: GPL-3.0-or-later
#include "generatorfixture.h"

#include <stdexcept>

#include <QFile>

#include "draws/drawfile.h"
#include "draws/drawimport.h"

using namespace Qt::StringLiterals;

namespace divoziz::test {

GeneratorFixture::GeneratorFixture(QDate today)
    : ModelFixture(today)
{}

void GeneratorFixture::statisticsOff()
{
    for (int box : {1, 2, 6, 7, 10, 11, 12, 13, 14, 19})
        controls().setChecked(box, false);
}

void GeneratorFixture::pastDrawRemovalsOff()
{
    for (int box : {4, 5, 23})
        controls().setChecked(box, false);
}

void GeneratorFixture::importRealHistory() const
{
    QFile csv(QStringLiteral(DIVOZIZ_SHARED_DATA) + u"/el_gordo_2005-02-06_to_2026-08-16.csv"_s);
    if (!csv.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the shared draw history");
    DrawImport import = DrawImport::parse(csv.readAll());
    if (!import.errors.isEmpty())
        throw std::runtime_error("the shared draw history does not parse");
    storeImportedDraws(ModelFixture::model->drawFile(), std::move(import.records));
}

QStringList GeneratorFixture::sheetLines() const
{
    QStringList lines;
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        const auto texts = ModelFixture::model->sheet().rowTexts(row);
        lines << QStringList(texts.begin(), texts.end()).join(u',');
    }
    return lines;
}

std::vector<int> poolEntries(const NumberPool& pool)
{
    std::vector<int> entries;
    for (int p = 0; p <= pool.end(); ++p)
        entries.push_back(pool.at(p));
    return entries;
}

} // namespace divoziz::test
