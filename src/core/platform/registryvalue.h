// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "core/platform/commanderror.h"

namespace divoziz {

// The types a stored value keeps: a 32-bit integer (bools too), a text, bytes; and any other
// kind a file may carry, kept as its bytes so that it survives a save untouched.
enum class RegistryType
{
    Integer,
    Text,
    Binary,
    Other,
};

// A value was read as another type than the one it has: a guarded group of reads catches it and
// ends there; one that no group catches ends the command like any other command error.
class ValueTypeError : public CommandError
{
public:
    ValueTypeError(const QString& name, RegistryType actual, RegistryType wanted);
    const QString& name() const { return m_name; }
    RegistryType actual() const { return m_actual; }

private:
    QString m_name;
    RegistryType m_actual;
};

// One typed value of a key.
class RegistryValue
{
public:
    // The kind numbers of the file syntax, as in `hex(4):`.
    static constexpr int kTextKind = 1;
    static constexpr int kBinaryKind = 3;
    static constexpr int kIntegerKind = 4;

    static RegistryValue integer(qint32 value);
    static RegistryValue text(QString value);
    static RegistryValue binary(QByteArray value);
    // A value of a kind the store does not read (none of 1, 3 and 4), kept as its bytes.
    static RegistryValue other(int kind, QByteArray bytes);

    RegistryType type() const { return m_type; }
    // The kind number: 4 for integers, 1 for texts, 3 for binary, the own number of others.
    int kind() const;
    // The content; each throws ValueTypeError (without a name) for a value of another type.
    qint32 toInteger() const;
    const QString& toText() const;
    const QByteArray& toBinary() const;
    // The bytes of a Binary or Other value, empty for the others.
    const QByteArray& bytes() const { return m_bytes; }

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;

private:
    RegistryValue() = default;

    RegistryType m_type = RegistryType::Integer;
    int m_kind = kIntegerKind;
    qint32 m_integer = 0;
    QString m_text;
    QByteArray m_bytes;
};

// A value with its name, as a key lists it.
struct NamedValue
{
    QString name;
    RegistryValue value;

    friend bool operator==(const NamedValue&, const NamedValue&) = default;
};

// The name of a type in messages and listings: "integer", "text", "binary", "other".
QString registryTypeName(RegistryType type);

} // namespace divoziz
