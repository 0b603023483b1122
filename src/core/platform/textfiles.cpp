// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/textfiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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

bool isRegularFile(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QByteArray readRegularFile(const QString& path, qint64 maxBytes)
{
    // Opened without waiting, then looked at through the same descriptor: a pipe put there
    // after a look at the name could still hang the reader.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw CommandError(u"Cannot open \""_s + path + u"\": "_s +
                           QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw CommandError(
            QCoreApplication::translate("textfiles", "\"%1\" ist keine gewöhnliche Datei")
                .arg(path));
    }
    const auto tooLarge = [&](qint64 size) {
        return CommandError(
            QCoreApplication::translate("textfiles",
                                        "\"%1\" ist %2 Bytes groß, höchstens %3 werden gelesen")
                .arg(path)
                .arg(size)
                .arg(maxBytes));
    };
    if (info.st_size > maxBytes) {
        ::close(fd);
        throw tooLarge(info.st_size);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw CommandError(u"Cannot open \""_s + path + u"\": "_s + file.errorString());
    }
    // No more than the cap, also when the file grows meanwhile; the buffer is sized for
    // what the file holds, not for the cap.
    QByteArray data = file.read(std::min<qint64>(info.st_size, maxBytes) + 1);
    if (data.size() > info.st_size && data.size() <= maxBytes)
        data += file.read(maxBytes + 1 - data.size());
    if (file.error() != QFileDevice::NoError)
        throw CommandError(u"Cannot read \""_s + path + u"\": "_s + file.errorString());
    if (data.size() > maxBytes)
        throw tooLarge(data.size());
    return data;
}

QByteArray crlfText(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

QString writeTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    // A link stays a link: the file it names gets the new contents (created when missing).
    const QString target = info.symLinkTarget();
    return target.isEmpty() ? path : target;
}

bool syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QString target = writeTarget(path);
    const QFileInfo info(target);
    if (info.isDir())
        throw CommandError(u"Cannot write \""_s + path + u"\": it is a folder"_s);
    if (info.exists() && !info.isFile()) {
        // A device or pipe is written in place; replacing it would put a plain file there.
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            throw CommandError(u"Cannot open \""_s + path + u"\": "_s + out.errorString());
        if (out.write(bytes) != bytes.size() || !out.flush())
            throw CommandError(u"Cannot write \""_s + path + u"\": "_s + out.errorString());
        return;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw CommandError(u"Cannot create \""_s + path + u"\": "_s + out.errorString());
    // Every step is checked: a full disk shows first when the buffer is flushed, and a failed
    // step leaves the previous file as it was.
    if (out.write(bytes) != bytes.size() || !out.flush() || out.error() != QFileDevice::NoError) {
        const QString reason = out.errorString();
        out.cancelWriting();
        throw CommandError(u"Cannot write \""_s + path + u"\": "_s + reason);
    }
    if (!out.commit())
        throw CommandError(u"Cannot write \""_s + path + u"\": "_s + out.errorString());
    // The new name is only durable once the folder that holds it is on disk too.
    if (!syncFolderOf(target))
        throw CommandError(u"Cannot write \""_s + path + u"\": the folder could not be synced"_s);
}

} // namespace divoziz
