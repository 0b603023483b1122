// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "core/platform/registryfile.h"

namespace divoziz {

// Test failures show values as the lines of the file.
inline void PrintTo(const RegistryValue& value, std::ostream* out)
{
    *out << formatRegistryValue(QString(), value).join(u' ').toStdString();
}

inline void PrintTo(const NamedValue& value, std::ostream* out)
{
    *out << formatRegistryValue(value.name, value.value).join(u' ').toStdString();
}

} // namespace divoziz
