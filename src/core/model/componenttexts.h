// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include <QHash>
#include <QObject>
#include <QString>

#include "core/model/designedtexts.h"

namespace divoziz {

// Captions, hints and font character sets of a dialog's components by designer name, at their
// designed values at first; the language files replace them and the dialog's view follows.
class ComponentTexts : public QObject
{
    Q_OBJECT

public:
    explicit ComponentTexts(std::span<const DesignedText> designed, QObject* parent = nullptr);

    QString text(const QString& name) const { return m_texts.value(name); }
    void setText(const QString& name, const QString& text);
    QString hint(const QString& name) const { return m_hints.value(name); }
    void setHint(const QString& name, const QString& hint);
    // Kept as set; fonts have no character sets, so it changes nothing visible.
    int charset(const QString& name) const { return m_charsets.value(name, kDesignedCharset); }
    void setCharset(const QString& name, int charset) { m_charsets.insert(name, charset); }

Q_SIGNALS:
    void textChanged(const QString& name);
    void hintChanged(const QString& name);

private:
    QHash<QString, QString> m_texts;
    QHash<QString, QString> m_hints;
    QHash<QString, int> m_charsets;
};

} // namespace divoziz
