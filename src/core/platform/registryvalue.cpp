// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/registryvalue.h"

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace divoziz {

QString registryTypeName(RegistryType type)
{
    switch (type) {
    case RegistryType::Integer:
        return u"integer"_s;
    case RegistryType::Text:
        return u"text"_s;
    case RegistryType::Binary:
        return u"binary"_s;
    case RegistryType::Other:
        break;
    }
    return u"other"_s;
}

// The message names the value and both types, e.g. a name "Mode" with Text and Integer gives:
// Value "Mode" is text, not integer. Only the name and the actual type are kept as fields.
ValueTypeError::ValueTypeError(const QString& name, RegistryType actual, RegistryType wanted)
    : CommandError(u"Value \""_s + name + u"\" is "_s + registryTypeName(actual) + u", not "_s +
                   registryTypeName(wanted))
    , m_name(name)
    , m_actual(actual)
{}

// Sets only the number: a default-made value is already of type Integer with kind 4.
RegistryValue RegistryValue::integer(qint32 value)
{
    RegistryValue v;
    v.m_integer = value;
    return v;
}

RegistryValue RegistryValue::text(QString value)
{
    RegistryValue v;
    v.m_type = RegistryType::Text;
    v.m_kind = kTextKind;
    v.m_text = std::move(value);
    return v;
}

RegistryValue RegistryValue::binary(QByteArray value)
{
    RegistryValue v;
    v.m_type = RegistryType::Binary;
    v.m_kind = kBinaryKind;
    v.m_bytes = std::move(value);
    return v;
}

RegistryValue RegistryValue::other(int kind, QByteArray bytes)
{
    // An Other must never share a kind with the three read types. In registryfile.cpp, parseData
    // passes only kinds from 0 to INT_MAX and hexValue sends 1, 3 and 4 elsewhere, so a parsed
    // file does not reach this throw.
    if (kind < 0 || kind == kTextKind || kind == kBinaryKind || kind == kIntegerKind)
        throw std::invalid_argument("RegistryValue::other: kind of a read type or negative");
    RegistryValue v;
    v.m_type = RegistryType::Other;
    v.m_kind = kind;
    v.m_bytes = std::move(bytes);
    return v;
}

int RegistryValue::kind() const
{
    return m_kind;
}

qint32 RegistryValue::toInteger() const
{
    // The name is left empty because a value does not know the name it is stored under.
    if (m_type != RegistryType::Integer)
        throw ValueTypeError(QString(), m_type, RegistryType::Integer);
    return m_integer;
}

const QString& RegistryValue::toText() const
{
    if (m_type != RegistryType::Text)
        throw ValueTypeError(QString(), m_type, RegistryType::Text);
    return m_text;
}

const QByteArray& RegistryValue::toBinary() const
{
    if (m_type != RegistryType::Binary)
        throw ValueTypeError(QString(), m_type, RegistryType::Binary);
    return m_bytes;
}

} // namespace divoziz
