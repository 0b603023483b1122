// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/textfiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/platform/commanderror.h"

using namespace Qt::StringLiterals;

namespace divoziz {

QString decodeText(const QByteArray& data)
{
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(data);
    if (bom) {
        QStringDecoder decoder(*bom);
        QString text = decoder.decode(data);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(data);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252");
    return windows1252.isValid() ? windows1252.decode(data) : QString::fromLatin1(data);
}

QStringList textLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError(u"Cannot open \""_s + path + u"\": "_s + file.errorString());
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CommandError(u"Cannot read \""_s + path + u"\": "_s + file.errorString());
    return data;
}

QByteArray crlfText(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw CommandError(u"Cannot create \""_s + path + u"\": "_s + out.errorString());
    if (out.write(bytes) != bytes.size() || !out.commit())
        throw CommandError(u"Cannot write \""_s + path + u"\": "_s + out.errorString());
}

} // namespace divoziz
