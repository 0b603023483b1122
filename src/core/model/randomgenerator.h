// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace divoziz {

class Clock;

// The one program-wide 32-bit linear congruential generator; every random choice takes its
// values from here in a fixed order, so a seed reproduces a whole run.
class RandomGenerator
{
public:
    static constexpr quint32 kMultiplier = 134775813u;

    // A value 0 .. n - 1; n must be positive.
    quint32 nextBelow(quint32 n)
    {
        m_seed = m_seed * kMultiplier + 1u;
        return static_cast<quint32>((static_cast<quint64>(m_seed) * n) >> 32);
    }
    int nextBelow(int n) { return static_cast<int>(nextBelow(static_cast<quint32>(n))); }

    quint32 seed() const { return m_seed; }
    // The seed takes the 32-bit pattern of a signed value.
    void setSeed(qint32 value) { m_seed = static_cast<quint32>(value); }
    qint32 signedSeed() const { return static_cast<qint32>(m_seed); }
    void reseedFromClock(const Clock& clock);

private:
    quint32 m_seed = 0;
};

} // namespace divoziz
