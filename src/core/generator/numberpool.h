// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

namespace divoziz {

// The number pool of one run: positions 0..end(), each holding a number or 0 for an empty
// position. A number that occurs k times is k times as likely to be drawn. The pool starts
// with 501 empty positions and grows when the additions need more.
class NumberPool
{
public:
    static constexpr int kInitialSize = 501;

    NumberPool();

    // All positions empty, fill count and end 0.
    void clear();

    // Writes `number` at the fill count and advances it.
    void add(int number);
    void add(int number, int times);

    int fillCount() const { return m_fill; }
    void setFillCount(int n) { m_fill = n; }
    // The last position that belongs to the pool; -1 when compaction left nothing.
    int end() const { return m_end; }
    void setEnd(int e);

    int at(int position) const { return m_positions[static_cast<size_t>(position)]; }
    void set(int position, int number);
    // Every position, also those beyond the end; the selection dialog exchanges them.
    std::vector<int>& positions() { return m_positions; }
    const std::vector<int>& positions() const { return m_positions; }

    // Empties every entry of positions 0..end that `remove` selects.
    template <typename Predicate> void removeIf(Predicate remove)
    {
        for (int p = 0; p <= m_end; ++p) {
            int& entry = m_positions[static_cast<size_t>(p)];
            if (entry != 0 && remove(entry))
                entry = 0;
        }
    }
    // Empties the entry at the lowest position in 0..end that equals `number`, if any.
    void removeFirst(int number);
    // Fills each empty position with the entry at the end, shrinking the end, so that
    // positions 0..end are all filled; the fill count becomes the end.
    void compact();

    // How many different numbers positions 0..end hold.
    int distinctNumbers() const;

private:
    void ensureSize(int size);

    std::vector<int> m_positions;
    int m_fill = 0;
    int m_end = 0;
};

} // namespace divoziz
