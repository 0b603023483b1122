// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/keyvalues.h"

#include <utility>

namespace divoziz {

bool KeyValues::isValidName(QStringView name)
{
    // Length counts UTF-16 code units and is checked before the scan for valid UTF-16.
    if (name.size() > kMaxNameLength || name.contains(u'\r') || name.contains(u'\n'))
        return false;
    return name.isValidUtf16();
}

bool KeyValues::isValidValue(const RegistryValue& value)
{
    // A text is measured in characters, every other type in bytes of its data.
    return value.type() == RegistryType::Text ? value.toText().size() <= kMaxValueSize
                                              : value.bytes().size() <= kMaxValueSize;
}

const RegistryValue* KeyValues::find(QStringView name) const
{
    // The same folding as in set, so "Foo" and "FOO" find the same entry.
    const auto it = m_index.constFind(name.toString().toCaseFolded());
    // Points into m_values, so a later set that adds a name, or any remove, can leave it dangling.
    return it == m_index.constEnd() ? nullptr : &m_values[static_cast<size_t>(*it)].value;
}

const RegistryValue* KeyValues::typed(QStringView name, RegistryType wanted) const
{
    const RegistryValue* value = find(name);
    // An absent value gives null, and a present one of another type throws. The typed getters rely
    // on that split.
    if (value != nullptr && value->type() != wanted)
        throw ValueTypeError(name.toString(), value->type(), wanted);
    return value;
}

std::optional<qint32> KeyValues::integer(QStringView name) const
{
    const RegistryValue* value = typed(name, RegistryType::Integer);
    return value ? std::optional<qint32>(value->toInteger()) : std::nullopt;
}

std::optional<bool> KeyValues::boolean(QStringView name) const
{
    const std::optional<qint32> value = integer(name);
    // Only an Integer value can be read as a bool; any other type throws through integer().
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

std::optional<QString> KeyValues::text(QStringView name) const
{
    const RegistryValue* value = typed(name, RegistryType::Text);
    return value ? std::optional<QString>(value->toText()) : std::nullopt;
}

std::optional<QByteArray> KeyValues::binary(QStringView name) const
{
    const RegistryValue* value = typed(name, RegistryType::Binary);
    return value ? std::optional<QByteArray>(value->toBinary()) : std::nullopt;
}

void KeyValues::set(const QString& name, RegistryValue value)
{
    // Both checks come before any change, so a throw leaves the store as it was.
    if (!isValidName(name))
        throw std::invalid_argument("KeyValues::set: a name that cannot be stored");
    if (!isValidValue(value))
        throw std::invalid_argument("KeyValues::set: a value larger than the store keeps");
    const QString folded = name.toCaseFolded();
    const auto it = m_index.constFind(folded);
    if (it != m_index.constEnd()) {
        // An existing entry keeps its position and its stored spelling; only the value is
        // replaced.
        m_values[static_cast<size_t>(*it)].value = std::move(value);
        return;
    }
    // count() before push_back is the position the new entry is about to take.
    m_index.insert(folded, count());
    m_values.push_back({name, std::move(value)});
}

void KeyValues::setInteger(const QString& name, qint32 value)
{
    set(name, RegistryValue::integer(value));
}

void KeyValues::setBoolean(const QString& name, bool value)
{
    set(name, RegistryValue::integer(value ? 1 : 0));
}

void KeyValues::setText(const QString& name, QString value)
{
    set(name, RegistryValue::text(std::move(value)));
}

void KeyValues::setBinary(const QString& name, QByteArray value)
{
    set(name, RegistryValue::binary(std::move(value)));
}

bool KeyValues::remove(QStringView name)
{
    const auto it = m_index.constFind(name.toString().toCaseFolded());
    if (it == m_index.constEnd())
        return false;
    const qsizetype position = *it;
    m_index.erase(it);
    // Erasing shifts every later entry down by one. For example, removing B from [A, B, C] moves C
    // from 2 to 1, and reindexFrom rewrites C's index.
    m_values.erase(m_values.begin() + position);
    reindexFrom(position);
    return true;
}

void KeyValues::reindexFrom(qsizetype first)
{
    // Folds each name again, so a remove costs time in proportion to the entries after it.
    for (qsizetype i = first; i < count(); ++i)
        m_index[m_values[static_cast<size_t>(i)].name.toCaseFolded()] = i;
}

} // namespace divoziz
