// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/drawrecord.h"

#include <cmath>
#include <cstring>

#include <QtEndian>

namespace divoziz {

namespace {
// Stored dates count whole days from this day, so kDayZero itself is 0 and 31 December 1899 is 1.
const QDate kDayZero(1899, 12, 30);
}

double dayCountFromDate(QDate date)
{
    return static_cast<double>(kDayZero.daysTo(date));
}

QDate dateFromDayCount(double dayCount)
{
    // Keep the conversion inside a range QDate and an int day offset can hold.
    if (!std::isfinite(dayCount) || dayCount < -600000.0 || dayCount > 3000000.0)
        return {};
    // std::floor takes a fractional count to the day it falls in: 1.75 gives 31 December 1899 and
    // -0.5 gives 29 December 1899.
    return kDayZero.addDays(static_cast<qint64>(std::floor(dayCount)));
}

// Fixed 16-byte layout: bytes 0..7 hold the double's bit pattern in little-endian order, and bytes
// 8..15 hold the eight values unchanged.
std::array<char, DrawRecord::kSize> DrawRecord::encode() const
{
    std::array<char, kSize> out{};
    quint64 bits = 0;
    std::memcpy(&bits, &date, sizeof bits);
    qToLittleEndian(bits, out.data());
    std::memcpy(out.data() + 8, bytes.data(), bytes.size());
    return out;
}

// Reverses encode and reads exactly kSize bytes, so data must hold at least that many;
// decode(encode().data()) gives back an equal record.
DrawRecord DrawRecord::decode(const char* data)
{
    DrawRecord record;
    const quint64 bits = qFromLittleEndian<quint64>(data);
    std::memcpy(&record.date, &bits, sizeof bits);
    std::memcpy(record.bytes.data(), data + 8, record.bytes.size());
    return record;
}

DrawRecord DrawRecord::seed()
{
    DrawRecord record;
    record.date = 38389.0;
    record.bytes = {34, 42, 47, 48, 51, 0, 5, 0};
    return record;
}

} // namespace divoziz
