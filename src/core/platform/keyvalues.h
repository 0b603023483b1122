// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QHash>
#include <QStringView>

#include "core/platform/registryvalue.h"

namespace divoziz {

// The typed values of one key in their order; names match without regard to case.
class KeyValues
{
public:
    // A value's data is at most 1 MiB (a text at most 1 Mi characters) and a name at most 16 Ki
    // characters: settings are a few bytes each, so anything larger can only be damage, and
    // refusing it keeps a damaged file from filling memory.
    static constexpr qsizetype kMaxValueSize = 1024 * 1024;
    static constexpr qsizetype kMaxNameLength = 16 * 1024;

    // A name can be stored when it fits one line of the file: no line break, valid UTF-16, and
    // within the length cap. The empty name is the key's default value.
    static bool isValidName(QStringView name);
    // A value can be stored when its data is within the size cap.
    static bool isValidValue(const RegistryValue& value);

    bool isEmpty() const { return m_values.empty(); }
    qsizetype count() const { return static_cast<qsizetype>(m_values.size()); }
    // The values in their order: as read from the file, then new ones in the order they were set.
    // A temporary key hands them over, so a loop over a function's result never dangles.
    const std::vector<NamedValue>& list() const& { return m_values; }
    std::vector<NamedValue> list() && { return std::move(m_values); }

    bool contains(QStringView name) const { return find(name) != nullptr; }
    // The value of that name, or null when the key has none.
    const RegistryValue* find(QStringView name) const;

    // Typed reads: nothing when the value is absent, ValueTypeError when it has another type.
    std::optional<qint32> integer(QStringView name) const;
    // An integer value read as a bool: any value other than 0 is true.
    std::optional<bool> boolean(QStringView name) const;
    std::optional<QString> text(QStringView name) const;
    std::optional<QByteArray> binary(QStringView name) const;

    // Sets a value: an existing one keeps its place and the spelling of its name, a new one goes
    // to the end. Throws std::invalid_argument for a name or value the store cannot keep.
    void set(const QString& name, RegistryValue value);
    void setInteger(const QString& name, qint32 value);
    // Writes a bool as the integer 1 or 0.
    void setBoolean(const QString& name, bool value);
    void setText(const QString& name, QString value);
    void setBinary(const QString& name, QByteArray value);
    // Removes a value; false when there was none.
    bool remove(QStringView name);

    friend bool operator==(const KeyValues& a, const KeyValues& b)
    {
        return a.m_values == b.m_values;
    }

private:
    const RegistryValue* typed(QStringView name, RegistryType wanted) const;
    void reindexFrom(qsizetype first);

    std::vector<NamedValue> m_values;
    QHash<QString, qsizetype> m_index; // case-folded name -> position in m_values
};

} // namespace divoziz
