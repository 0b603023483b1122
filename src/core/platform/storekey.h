// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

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
    // unreadable or damaged file gives a key without the values that could not be read; a
    // folder, pipe or device in the file's place is not read at all, which a line on the error
    // output tells.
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
    // cannot be locked or written, or is no regular file; the previous file then stays complete
    // and the key keeps its unsaved changes.
    void save();
    // Saves several keys as one: every file is locked and its new contents written aside before
    // any of them is replaced, and a file replaced before a later one failed gets its previous
    // contents back, so either every key is saved or none.
    static void saveTogether(const std::vector<StoreKey*>& keys);

private:
    // The file's sections as they are now, with this key's changes merged in.
    std::vector<RegistrySection> sectionsWithChanges() const;
    void takeSaved(const std::vector<RegistrySection>& sections);

    QString m_keyPath;
    QString m_filePath;
    KeyValues m_saved; // the values as last read from or written to the file
};

} // namespace divoziz
