// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/platform/keyvalues.h"

namespace divoziz {

// The values of one section "[path]" of a registry export file, in the order of the file; a
// line `"Name"=-` removes the value, and names removed last are listed apart.
struct RegistrySection
{
    QString path; // as written between the brackets, e.g. "HKEY_CURRENT_USER\SOFTWARE\..."
    KeyValues values;
    QStringList removedNames;
};

// What a registry export file holds: its sections, and whether it is one at all (it starts with
// the header line "Windows Registry Editor Version 5.00" or "REGEDIT4").
struct RegistryFileContent
{
    bool isRegistryFile = false;
    std::vector<RegistrySection> sections;
};

// A file above this size is not read at all: the store's files hold a few kilobytes.
inline constexpr qsizetype kMaxRegistryFileBytes = 16 * 1024 * 1024;

// Parses a registry export file, UTF-8 or UTF-16 by its byte-order mark. A malformed line is
// skipped, and so is a value beyond the size caps of KeyValues or a section "[-path]"; values
// outside any section are ignored. A text without the header line is still read for its
// sections, but is not a registry file.
RegistryFileContent parseRegistryFile(const QByteArray& data);
// Reads and parses the file at `path`; one above kMaxRegistryFileBytes has no content. Throws
// CommandError when the file cannot be opened or read, or is no regular file.
RegistryFileContent readRegistryFile(const QString& path);

// The `"Name"=…` line of one value as the lines of the file: one, unless a long hex value
// continues over lines ending in `\`. The empty name is written `@`; integers as `dword:`,
// texts quoted with `\\` and `\"` (or, when they hold a line break, NUL or broken UTF-16, as
// `hex(1):` UTF-16 LE with its end mark, so they come back unchanged), bytes as `hex:`.
QStringList formatRegistryValue(const QString& name, const RegistryValue& value);
// A whole file: header, then each section with its values, UTF-8 with CR LF line ends.
QByteArray formatRegistryFile(const std::vector<RegistrySection>& sections);

} // namespace divoziz
