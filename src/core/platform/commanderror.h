// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include <QString>

namespace divoziz {

// A failure that ends a command: a file that cannot be read or written, a text that is not a
// number, a request that fails. The text is shown to the user as it stands.
class CommandError : public std::runtime_error
{
public:
    explicit CommandError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace divoziz
