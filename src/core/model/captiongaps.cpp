// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/captiongaps.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

constexpr qsizetype kGapBlanks = 3;

// Text that continues the field's value rather than starting a word of its own: a hyphenated
// ending ("a [5]-match") or the ordinal ending of the German captions ("keinen [5]er").
bool gluesToValue(QStringView after)
{
    if (after.startsWith(u'-'))
        return true;
    return after == u"er" || after.startsWith(u"er ");
}

} // namespace

std::vector<std::pair<qsizetype, qsizetype>> captionGaps(const QString& caption)
{
    std::vector<std::pair<qsizetype, qsizetype>> result;
    qsizetype i = 0;
    while (i < caption.size()) {
        if (caption[i] != u' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < caption.size() && caption[end] == u' ')
            ++end;
        if (end - i >= kGapBlanks)
            result.emplace_back(i, end);
        i = end;
    }
    return result;
}

QString fillCaptionGaps(const QString& caption, const QStringList& values)
{
    QString text;
    qsizetype from = 0;
    qsizetype used = 0;
    for (const auto& [start, end] : captionGaps(caption)) {
        if (used == values.size())
            break;
        text += caption.mid(from, start - from) + u' ' + values[used++];
        if (!gluesToValue(QStringView(caption).mid(end)))
            text += u' ';
        from = end;
    }
    text += caption.mid(from);
    text = text.simplified();
    if (used < values.size()) {
        //: A caption followed by the values of its fields that have no gap in it, e.g.
        //: "mindest Anzahl von Primzahlen in jedem Tipp erzwingen: 2"
        text = QCoreApplication::translate("CaptionGaps", "%1: %2")
                   .arg(text, values.mid(used).join(u", "_s));
    }
    return text;
}

} // namespace divoziz
