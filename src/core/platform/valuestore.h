// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QStringView>

#include "core/platform/storekey.h"

namespace divoziz {

// The per-user value store: each registry key of the program kept in a registry export file of
// its own below a configuration folder.
class ValueStore
{
public:
    static constexpr QStringView kProgramKey = u"\\SOFTWARE\\Zelvane\\DiVoziz";
    static constexpr QStringView kRunnerKey = u"\\SOFTWARE\\Zelvane\\Ormask\\Settings";

    explicit ValueStore(QString configFolder);
    const QString& configFolder() const { return m_configFolder; }

    // The file of a key below the configuration folder; nothing for a key the store does not keep.
    std::optional<QString> filePath(QStringView keyPath) const;
    // Opens a key: a key whose file does not exist yet opens empty, and its first save creates
    // the file. Throws std::invalid_argument for a key the store does not keep.
    StoreKey openKey(QStringView keyPath) const;
    // The key a file section names ("HKEY_CURRENT_USER\SOFTWARE\Zelvane\DiVoziz" names
    // "\SOFTWARE\Zelvane\DiVoziz"), or nothing when the store does not keep that key.
    static std::optional<QString> keyOfSection(QStringView sectionPath);

private:
    QString m_configFolder;
};

} // namespace divoziz
