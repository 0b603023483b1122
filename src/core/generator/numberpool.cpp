// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/numberpool.h"

#include <algorithm>
#include <set>

namespace divoziz {

NumberPool::NumberPool()
    : m_positions(kInitialSize, 0)
{}

void NumberPool::clear()
{
    // assign also shrinks a grown vector back to kInitialSize positions, every one empty (0).
    m_positions.assign(kInitialSize, 0);
    m_fill = 0;
    m_end = 0;
}

void NumberPool::ensureSize(int size)
{
    // Only ever grows the vector, never shrinks it; new positions start empty (0).
    if (size > static_cast<int>(m_positions.size()))
        m_positions.resize(static_cast<size_t>(size), 0);
}

void NumberPool::add(int number)
{
    // add writes at the fill count and leaves the end as it is, so a caller that adds must set the
    // end itself.
    ensureSize(m_fill + 1);
    m_positions[static_cast<size_t>(m_fill)] = number;
    ++m_fill;
}

void NumberPool::add(int number, int times)
{
    for (int i = 0; i < times; ++i)
        add(number);
}

void NumberPool::setEnd(int e)
{
    // Growing to e + 1 lets the loops over 0..end index position e itself.
    ensureSize(e + 1);
    m_end = e;
}

void NumberPool::set(int position, int number)
{
    ensureSize(position + 1);
    m_positions[static_cast<size_t>(position)] = number;
}

void NumberPool::removeFirst(int number)
{
    // Position 0 is searched too; a number that is not in 0..end leaves the pool unchanged.
    for (int p = 0; p <= m_end; ++p) {
        int& entry = m_positions[static_cast<size_t>(p)];
        if (entry == number) {
            entry = 0;
            return;
        }
    }
}

void NumberPool::compact()
{
    int p = 0;
    // Order is not kept. With 0..3 holding 5,0,7,0, the zero at 1 takes the 0 from 3, then the 7
    // from 2. The result is 5,7 with end 1 and fill count 1; an all-empty pool ends at -1.
    while (p <= m_end) {
        if (m_positions[static_cast<size_t>(p)] == 0) {
            m_positions[static_cast<size_t>(p)] = m_positions[static_cast<size_t>(m_end)];
            --m_end;
        } else {
            ++p;
        }
    }
    m_fill = m_end;
}

int NumberPool::distinctNumbers() const
{
    std::set<int> seen;
    for (int p = 0; p <= m_end; ++p) {
        const int entry = m_positions[static_cast<size_t>(p)];
        // Empty positions (0) are not counted as a number.
        if (entry != 0)
            seen.insert(entry);
    }
    return static_cast<int>(seen.size());
}

} // namespace divoziz
