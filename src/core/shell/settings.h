// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace divoziz {

class FormModel;
class KeyValues;
class StoreKey;
class ValueStore;

// Reads the stored settings into the model, in the load order of the create step: the rules,
// the tip rows (through their fields' validation), the window size, the language, the held
// values, the fees, the link page switch, the service addresses, the proxy, the chart start
// date, the stake of a system's row and last the controls of their own group
// (ControlSpec::ownGroup), which are also written last; on the way it sets `sortieren`. A value
// that is absent keeps its control's designed value; a value of an unexpected type abandons the
// rest of its group and loading goes on with the next group.
void loadSettings(FormModel& model, const KeyValues& key);

// Writes the settings into `key` in the order of the close handler. "height" and "width" are
// written only for a window in its normal state (not maximised or minimised), so the key
// keeps the size of the last normal close.
void writeSettings(const FormModel& model, KeyValues& key, bool normalWindow);

// The close handler's save: writeSettings, then the key's save into its file. Returns the
// failure, empty when the settings were saved; a failed save leaves the previous file whole.
QString saveSettings(const FormModel& model, StoreKey& key, bool normalWindow);

// What an import of a registry export file did.
struct SettingsImport
{
    struct Key
    {
        QString keyPath;
        qsizetype set = 0;
        qsizetype removed = 0;
    };
    std::vector<Key> keys;       // the store's keys the file has sections for, in file order
    QStringList ignoredSections; // sections of keys the store does not keep
};

// Merges the values of a registry export file (UTF-8 or UTF-16, sections of any of the store's
// keys) into the store, the keys saved together as the close handler saves one. Throws
// CommandError when the file cannot be read or is no registry export file, or a key cannot be
// saved; nothing is written then.
SettingsImport importSettings(const ValueStore& store, const QString& path);

} // namespace divoziz
