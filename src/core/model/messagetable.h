// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace divoziz {

// The indexed user-visible texts; a language file replaces the whole list.
class MessageTable
{
public:
    static constexpr int kSize = 65;

    MessageTable();

    // An index beyond the end (or below 0) reads as an empty text.
    QString text(int index) const;
    int count() const { return static_cast<int>(m_lines.size()); }

    void setLines(const QStringList& lines) { m_lines = lines; }
    const QStringList& lines() const { return m_lines; }

    static QStringList germanLines();

private:
    QStringList m_lines;
};

} // namespace divoziz
