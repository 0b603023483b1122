// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/secretstore.h"

namespace divoziz {

// The key of an item in this run's memory, e.g. "A" and "b" give "A\b".
QString SecretKeeper::itemName(const QString& keyPath, const QString& name)
{
    return keyPath + u'\\' + name;
}

std::optional<QString> SecretKeeper::read(const QString& keyPath, const QString& name)
{
    // A copy kept for this run wins over the store, as it was written when the store could not
    // keep it.
    const auto kept = m_thisRun.constFind(itemName(keyPath, name));
    if (kept != m_thisRun.cend())
        return *kept;
    if (!m_store)
        return std::nullopt;
    const SecretRead answer = m_store->read(keyPath, name);
    // NotFound and Unavailable both give nothing, and the store's errorText is dropped.
    if (answer.status != SecretRead::Status::Found)
        return std::nullopt;
    return answer.value;
}

bool SecretKeeper::write(const QString& keyPath, const QString& name, const QString& value)
{
    const QString item = itemName(keyPath, name);
    QString errorText;
    // On success any run-only copy is dropped so later reads go to the store. Without a store, or
    // on failure, the value stays in memory, even an empty one.
    if (m_store && m_store->write(keyPath, name, value, errorText)) {
        m_thisRun.remove(item);
        return true;
    }
    m_thisRun.insert(item, value);
    return false;
}

} // namespace divoziz
