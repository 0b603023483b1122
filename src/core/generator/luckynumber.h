// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

namespace divoziz {

class FormModel;

// A lucky number as typed: a whole number that fits 32 bits, signed (-2147483648..) or
// unsigned (..4294967295); both name the same seed bits. Anything else is no seed.
struct Seed
{
    quint32 bits = 0;
    QString text; // the number as the status line shows it
};
std::optional<Seed> parseSeed(const QString& text);

// The lucky-number command: asks for a seed (offering a random suggestion) and sets it;
// text that is not a 32-bit whole number reseeds from the clock instead.
void chooseLuckyNumber(FormModel& model);

} // namespace divoziz
