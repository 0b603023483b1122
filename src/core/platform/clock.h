// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include <QDate>

namespace divoziz {

// Today's date and a fast-moving counter for reseeding; injected so tests and the CLI can fix them.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // Low 32 bits of a high-resolution counter.
    virtual quint32 ticks() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDate today() const override { return QDate::currentDate(); }
    quint32 ticks() const override
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<quint32>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    }
};

class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDate today, quint32 ticks = 0)
        : m_today(today)
        , m_ticks(ticks)
    {}
    QDate today() const override { return m_today; }
    quint32 ticks() const override { return m_ticks; }
    void setToday(QDate today) { m_today = today; }
    void setTicks(quint32 ticks) { m_ticks = ticks; }

private:
    QDate m_today;
    quint32 m_ticks;
};

} // namespace divoziz
