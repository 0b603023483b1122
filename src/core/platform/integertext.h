// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

namespace divoziz {

// Parses a whole decimal number (optional sign) that fits a signed 32-bit integer; anything
// else, blanks included, is not a number.
std::optional<int> parseInteger(const QString& text);

// The same conversion where a number is required: a text that is not one ends the command
// with a CommandError naming the text.
int toInteger(const QString& text);

} // namespace divoziz
