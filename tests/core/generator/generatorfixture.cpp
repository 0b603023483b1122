// SPDX-License-Identifier: GPL-3.0-or-later
#include "generatorfixture.h"

#include <stdexcept>

#include <QFile>

#include "core/draws/drawimport.h"
#include "core/model/drawfile.h"

using namespace Qt::StringLiterals;

namespace divoziz::test {

GeneratorFixture::GeneratorFixture(QDate today)
    : ModelFixture(today)
{}

void GeneratorFixture::statisticsOff()
{
    // Turns off ten statistics boxes through the model's own controls, so later pool builds ignore
    // pair, triple, quadruple, frequency, rarity, overdue and neighbour weighting.
    for (Check box : {Check::PreferPairs,
                      Check::PreferFrequent,
                      Check::PreferTriples,
                      Check::PreferQuadruples,
                      Check::PreferOverdue,
                      Check::RarestPairs,
                      Check::RarestTriples,
                      Check::RarestQuadruples,
                      Check::PreferRare,
                      Check::PreferNeighbours})
        controls().setChecked(box, false);
}

void GeneratorFixture::pastDrawRemovalsOff()
{
    // Keeps the numbers of the last three draws in the pool.
    for (Check box : {Check::LastDrawRule, Check::SecondLastDrawRule, Check::ThirdLastDrawRule})
        controls().setChecked(box, false);
}

void GeneratorFixture::importRealHistory() const
{
    // Writes the real history as a draw file into the fixture's home directory.
    test::writeDrawFile(ModelFixture::home(), test::realHistory());
}

QStringList GeneratorFixture::sheetLines() const
{
    QStringList lines;
    // Sheet rows are numbered from 1 to kRows inclusive.
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        const auto texts = ModelFixture::model->sheet().rowTexts(row);
        // Each row becomes one comma-joined string, giving one list entry per row.
        lines << QStringList(texts.begin(), texts.end()).join(u',');
    }
    return lines;
}

std::vector<int> poolEntries(const NumberPool& pool)
{
    std::vector<int> entries;
    // The bound is inclusive and starts at position 0, so a pool with end 9 yields ten entries.
    for (int p = 0; p <= pool.end(); ++p)
        entries.push_back(pool.at(p));
    return entries;
}

} // namespace divoziz::test
