// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/valuestore.h"

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Pairs a key path with its file name; both are views of string literals, so the table below can
// be constexpr and its entries stay valid for the whole run.
struct KeyFile
{
    QStringView keyPath;
    QStringView fileName; // below the configuration folder
};

// The keys the store keeps and their files.
constexpr KeyFile kKeyFiles[] = {
    {ValueStore::kProgramKey, u"Zelvane/DiVoziz.reg"},
    {ValueStore::kRunnerKey, u"Zelvane/Ormask.reg"},
};

// Compares the whole key path without regard to case, so "\software\zelvane\divoziz" finds the
// first entry. The pointer returned points into the static table, and null means the store does
// not keep the key.
const KeyFile* keyFile(QStringView keyPath)
{
    for (const KeyFile& entry : kKeyFiles) {
        if (entry.keyPath.compare(keyPath, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

constexpr QStringView kUserRoot = u"HKEY_CURRENT_USER";

} // namespace

ValueStore::ValueStore(QString configFolder)
    : m_configFolder(std::move(configFolder))
{}

std::optional<QString> ValueStore::filePath(QStringView keyPath) const
{
    const KeyFile* entry = keyFile(keyPath);
    if (entry == nullptr)
        return std::nullopt;
    return m_configFolder + u'/' + entry->fileName.toString();
}

StoreKey ValueStore::openKey(QStringView keyPath) const
{
    const KeyFile* entry = keyFile(keyPath);
    if (entry == nullptr)
        throw std::invalid_argument("ValueStore::openKey: a key the store does not keep");
    // The key gets the table's spelling of the path rather than the caller's, so keyPath() always
    // carries the same case whatever case was asked for.
    return StoreKey(entry->keyPath.toString(), m_configFolder + u'/' + entry->fileName.toString());
}

std::optional<QString> ValueStore::keyOfSection(QStringView sectionPath)
{
    if (!sectionPath.startsWith(kUserRoot, Qt::CaseInsensitive))
        return std::nullopt;
    // The rest after the root must match a key path entirely.
    // "HKEY_CURRENT_USER\SOFTWARE\Zelvane\DiVoziz" leaves "\SOFTWARE\Zelvane\DiVoziz" and matches,
    // while a section naming a subkey below it matches nothing.
    const KeyFile* entry = keyFile(sectionPath.sliced(kUserRoot.size()));
    if (entry == nullptr)
        return std::nullopt;
    return entry->keyPath.toString();
}

} // namespace divoziz
