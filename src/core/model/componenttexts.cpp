// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/componenttexts.h"

namespace divoziz {

// Each designed entry seeds both hashes under its name, and a name repeated in `designed` keeps
// its last entry. The charset hash starts empty, so charset() falls back to kDesignedCharset.
ComponentTexts::ComponentTexts(std::span<const DesignedText> designed, QObject* parent)
    : QObject(parent)
{
    for (const DesignedText& entry : designed) {
        const QString name = QString::fromUtf16(entry.name);
        m_texts.insert(name, QString::fromUtf16(entry.caption));
        m_hints.insert(name, QString::fromUtf16(entry.hint));
    }
}

// The signal is skipped when the name already holds the same text, so views redraw only on a real
// change. An unknown name is added and signalled.
void ComponentTexts::setText(const QString& name, const QString& text)
{
    const auto it = m_texts.constFind(name);
    if (it != m_texts.constEnd() && *it == text)
        return;
    m_texts.insert(name, text);
    Q_EMIT textChanged(name);
}

// This follows the same rule as setText, but for hints and hintChanged.
void ComponentTexts::setHint(const QString& name, const QString& hint)
{
    const auto it = m_hints.constFind(name);
    if (it != m_hints.constEnd() && *it == hint)
        return;
    m_hints.insert(name, hint);
    Q_EMIT hintChanged(name);
}

} // namespace divoziz
