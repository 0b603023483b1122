// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QHash>
#include <QString>

namespace divoziz {

// What a secret store answered for one item.
struct SecretRead
{
    enum class Status
    {
        Found,
        NotFound,
        // No store could be reached or it refused: no session bus, a locked keyring.
        Unavailable,
    };
    Status status = Status::Unavailable;
    QString value;
    QString errorText;
};

// The desktop's store of secrets. An item is named after the store key and the value name it
// stands in for, so a secret stays beside the settings it belongs to.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    virtual SecretRead read(const QString& keyPath, const QString& name) = 0;
    // Keeps the secret; an empty text removes the item. Returns false, with the reason in
    // `errorText`, when the store cannot keep it.
    virtual bool write(const QString& keyPath,
                       const QString& name,
                       const QString& value,
                       QString& errorText) = 0;
};

// The program's access to secrets: the desktop's store when there is one, and for a secret the
// store could not keep, this run's memory. A secret never goes to a file.
class SecretKeeper
{
public:
    // Not owned; null means there is no store and every secret lives for this run only.
    void setStore(SecretStore* store) { m_store = store; }
    SecretStore* store() const { return m_store; }

    // The secret kept for this run, else the store's; nothing when neither has one or the
    // store cannot be reached (the caller may then know an older place of it).
    std::optional<QString> read(const QString& keyPath, const QString& name);
    // Returns whether the store keeps the secret; when not, it is kept for this run only.
    bool write(const QString& keyPath, const QString& name, const QString& value);

private:
    static QString itemName(const QString& keyPath, const QString& name);

    SecretStore* m_store = nullptr;
    QHash<QString, QString> m_thisRun;
};

} // namespace divoziz
