// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/platform/keyvalues.h"
#include "core/platform/registryfile.h"

namespace divoziz {

// One key of the value store, read from its file when opened: its values can be read and changed
// in memory, and save() writes the changes into the file as it stands at that moment.
class StoreKey : public KeyValues
{
public:
    // Reads the values of `keyPath` ("\SOFTWARE\...") from its sections in `filePath`. A missing,
    // unreadable or damaged file gives a key without the values that could not be read.
    StoreKey(QString keyPath, QString filePath);

    const QString& keyPath() const { return m_keyPath; }
    const QString& filePath() const { return m_filePath; }
    // The section of this key in the file: "HKEY_CURRENT_USER" and the key path.
    QString sectionPath() const;

    // Sets the values of a parsed section and removes those it removes; other values stay.
    void merge(const RegistrySection& section);

    // Whether a value was set to something new, added or removed since the key was opened or
    // last saved.
    bool hasChanges() const;
    // Writes these changes into the file, under a lock file and after reading the file again, so
    // values and sections written meanwhile by another program survive; afterwards the key holds
    // the file's values. A key without changes writes nothing. Throws CommandError when the file
    // cannot be locked or written; the previous file then stays complete and the key keeps its
    // unsaved changes.
    void save();

private:
    QString m_keyPath;
    QString m_filePath;
    KeyValues m_saved; // the values as last read from or written to the file
};

} // namespace divoziz
