// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/generator/numberpool.h"
#include "testsupport.h"

namespace divoziz::test {

// A model for generator tests: the options the tests switch on and off, and the real history.
struct GeneratorFixture : ModelFixture
{
    explicit GeneratorFixture(QDate today = QDate(2024, 6, 1));

    FormModel& model() { return *ModelFixture::model; }
    FormControls& controls() { return ModelFixture::model->controls(); }
    TipSheet& sheet() { return ModelFixture::model->sheet(); }

    // Unchecks every statistics option of the pool (pairs, triples, quadruples, frequent,
    // rare, overdue, neighbours).
    void statisticsOff();
    // Unchecks the removal of the three past draws from the pool.
    void pastDrawRemovalsOff();
    // Stores the shared real draw history (1,114 draws, 2005-02-06 .. 2026-08-16).
    void importRealHistory() const;
    // The six field texts of every row, joined by ",".
    QStringList sheetLines() const;
};

// Positions 0..end of a pool.
std::vector<int> poolEntries(const NumberPool& pool);

} // namespace divoziz::test
