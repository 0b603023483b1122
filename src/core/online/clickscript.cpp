// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/online/clickscript.h"

#include <optional>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include "core/model/notices.h"
#include "core/model/tipsheet.h"
#include "core/platform/commanderror.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Each of these is replaced by "NEIN" in every filled script, after the row fields and the tip
// file name.
constexpr const char16_t* kNoPlaceholders[] = {
    u"[MI]", u"[SA]", u"[MISA]", u"[SPIEL77]", u"[SUPER6]"};

} // namespace

namespace clickscript {

ScriptText readScript(const QString& path)
{
    const QFileInfo info(path);
    // A missing path and a folder both end here.
    if (!info.isFile())
        throw CommandError(notices::scriptNotAFile(path));
    // Checked before opening so a huge file is refused without reading it; the read below repeats
    // the check for a file that changed in between.
    if (info.size() > clickscript::kMaximumScriptBytes)
        throw CommandError(
            notices::scriptTooLarge(path, info.size(), clickscript::kMaximumScriptBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError(u"Cannot open \""_s + path + u"\": "_s + file.errorString());
    // A file that grew after the size check is still read only up to the limit.
    const QByteArray data = file.read(clickscript::kMaximumScriptBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw CommandError(u"Cannot read \""_s + path + u"\": "_s + file.errorString());
    // One byte beyond the limit was read, so a file that grew shows up here as too large.
    if (data.size() > clickscript::kMaximumScriptBytes)
        throw CommandError(
            notices::scriptTooLarge(path, data.size(), clickscript::kMaximumScriptBytes));

    ScriptText script;
    // A detected encoding is taken to come with a byte-order mark, so encodeLike writes one back.
    script.encoding = QStringConverter::encodingForData(data);
    script.byteOrderMark = script.encoding.has_value();
    // Without a mark, bytes that decode as UTF-8 without error are recorded as UTF-8 without a
    // mark; otherwise the encoding stays empty, which encodeLike treats as Windows-1252.
    if (!script.encoding) {
        QStringDecoder utf8(QStringConverter::Utf8);
        script.text = utf8.decode(data);
        if (!utf8.hasError())
            script.encoding = QStringConverter::Utf8;
    }
    if (!clickscript::isScriptText(data))
        throw CommandError(notices::scriptNotText(path));
    script.text = decodeText(data);
    return script;
}

QByteArray encodeLike(const ScriptText& original, const QString& text, const QString& path)
{
    // A UTF-8 script with a mark is written back with one, and a script without a mark stays
    // without one.
    if (original.encoding) {
        QStringEncoder encoder(*original.encoding,
                               original.byteOrderMark ? QStringConverter::Flag::WriteBom
                                                      : QStringConverter::Flag::Default);
        return encoder.encode(text);
    }
    QStringEncoder encoder("windows-1252");
    QStringDecoder decoder("windows-1252");
    // When this Qt build cannot convert the code page by name, Latin-1 is used in both directions
    // instead.
    if (!encoder.isValid() || !decoder.isValid()) {
        encoder = QStringEncoder(QStringConverter::Latin1);
        decoder = QStringDecoder(QStringConverter::Latin1);
    }
    const QByteArray bytes = encoder.encode(text);
    // A character the code page lacks would come out as a substitute; the runner must never
    // get a number or a path that differs from the sheet's.
    if (encoder.hasError() || decoder.decode(bytes) != text)
        throw CommandError(notices::scriptNotEncodable(path));
    return bytes;
}

QString fill(QString script, const TipSheet& sheet, const QString& tipFile)
{
    // Rows outer, columns inner; the placeholder names the column first, so column 3 of row 2 is
    // "[Z3_2]".
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        for (int column = 1; column <= TipSheet::kFields; ++column)
            script.replace(u"[Z%1_%2]"_s.arg(column).arg(row), sheet.field(row, column));
    }
    script.replace(u"[MELDUNGFERTIG]"_s, QString::fromUtf16(kReadyText));
    script.replace(u"[TIPPDATEI]"_s, tipFile);
    for (const char16_t* placeholder : kNoPlaceholders)
        script.replace(QString::fromUtf16(placeholder), u"NEIN"_s);
    return script;
}

QString handOverScriptPath(const QString& home, QDate today)
{
    // `home` is joined without a separator, so it must end in "/"; every hand-over on the same day
    // gets the same path.
    return home + u"Tipps/"_s + today.toString(u"yyyyMMdd"_s) + u".zps"_s;
}

QStringList runnerArguments(const QString& handOverScript, const ScriptValues& values)
{
    const QString parameters = u"START "_s + handOverScript + u' ' + values.zahl1 + u' ' +
                               values.text1 + u' ' + values.zahl2 + u' ' + values.text2;
    // Empty parts are kept, so an empty TEXT1 still takes its place as an empty item, and TEXT1 "a
    // b" turns six items into seven.
    return parameters.split(u' ');
}

QString runnerFile(const QString& folder)
{
    // An empty result is no file, so the caller treats a relative folder like a missing runner.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    // "C:/Runner" and "C:/Runner/" give the same path.
    return (folder.endsWith(u'/') ? folder : folder + u'/') + QString::fromUtf16(kRunnerFile);
}

// The size check is repeated so that bytes from another source, such as a server answer, are held
// to the same limit.
bool isScriptText(const QByteArray& data)
{
    // Text never holds a NUL character; a file with one (or UTF-16 without its mark) is binary.
    return data.size() <= kMaximumScriptBytes && !decodeText(data).contains(QChar(0));
}

} // namespace clickscript

} // namespace divoziz
