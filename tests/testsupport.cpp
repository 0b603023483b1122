// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include <algorithm>
#include <stdexcept>

#include <QDirIterator>
#include <QFile>

#include "core/draws/drawimport.h"
#include "core/draws/drawview.h"
#include "core/model/drawfile.h"

using namespace Qt::StringLiterals;

namespace divoziz::test {

DrawRecord record(QDate date, std::initializer_list<int> numbers, int key)
{
    // Numbers fill slots 1, 2, … in the order given and the key goes into slot 7; for example {3,
    // 14, 15, 92, 65, 35} with key 8 fills slots 1–6 and sets slot 7 to 8. Because the key is
    // written last, it replaces a seventh number.
    DrawRecord r;
    r.date = dayCountFromDate(date);
    int i = 1;
    for (int n : numbers)
        r.setValue(i++, static_cast<quint8>(n));
    r.setValue(7, static_cast<quint8>(key));
    return r;
}

void writeDrawFile(const QString& home, const std::vector<DrawRecord>& records)
{
    // The file is truncated, and each record adds exactly kSize encoded bytes in the order given,
    // with no sorting.
    QFile file(DrawFile(home).path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test draw file");
    for (const DrawRecord& r : records) {
        const auto bytes = r.encode();
        file.write(bytes.data(), DrawRecord::kSize);
    }
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
    return path;
}

QString realHistoryPath()
{
    // The path comes from the build definitions.
    return QStringLiteral(DIVOZIZ_REAL_HISTORY);
}

const std::vector<DrawRecord>& realHistory()
{
    // Parsed once per process and shared by every caller; a missing or unparseable fixture throws
    // on first use.
    static const std::vector<DrawRecord> draws = [] {
        QFile csv(realHistoryPath());
        if (!csv.open(QIODevice::ReadOnly))
            throw std::runtime_error("test fixture missing: " + realHistoryPath().toStdString());
        DrawImport history = DrawImport::parse(csv.readAll());
        if (!history.errors.isEmpty())
            throw std::runtime_error("test fixture does not parse: " +
                                     history.errors.constFirst().toStdString());
        // A stable sort, so draws with the same date keep their order from the file.
        std::stable_sort(history.records.begin(),
                         history.records.end(),
                         [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
        return history.records;
    }();
    return draws;
}

DownloadResult CountingDownload::run(FormModel& model)
{
    // Counts the call and shows the draw for the chosen date from data already present, without
    // downloading anything; the result is empty.
    ++runs;
    showDrawOfDate(model);
    return {};
}

ModelFixture::ModelFixture(QDate today)
    : clock(today)
    , model(std::make_unique<FormModel>(dir.path(), clock, ui))
{
    auto counting = std::make_unique<CountingDownload>();
    // The model takes ownership; the raw pointer stays so tests can read runs.
    download = counting.get();
    model->setDownload(std::move(counting));
    model->sortieren = true;
    // Sets the end date to the fixture's day.
    model->controls().setEndDate(today);
}

void ModelFixture::writeDraws(const std::vector<DrawRecord>& records) const
{
    writeDrawFile(home(), records);
}

std::vector<DrawRecord> ModelFixture::storedDraws() const
{
    return model->drawFile().read().records;
}

SecretRead MemorySecretStore::read(const QString& keyPath, const QString& name)
{
    // available and items are held through pointers, so copies of the store share one switch and
    // one map; each item's key is the key path and name joined by '|'.
    if (!*available)
        return {SecretRead::Status::Unavailable, QString(), u"no secret store"_s};
    const auto found = items->constFind(keyPath + u'|' + name);
    if (found == items->cend())
        return {SecretRead::Status::NotFound, QString(), QString()};
    return {SecretRead::Status::Found, *found, QString()};
}

bool MemorySecretStore::write(const QString& keyPath,
                              const QString& name,
                              const QString& value,
                              QString& errorText)
{
    if (!*available) {
        errorText = u"no secret store"_s;
        return false;
    }
    // Same rule as the keyring: an empty value removes the item, and removing one that is not
    // there still succeeds.
    if (value.isEmpty())
        items->remove(keyPath + u'|' + name);
    else
        items->insert(keyPath + u'|' + name, value);
    return true;
}

QStringList filesContaining(const QString& folder, const QString& text)
{
    QStringList found;
    // Searches every subfolder and includes hidden files, so dotted configuration files are
    // checked as well.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QByteArray bytes = readBytes(path);
        // The raw UTF-16 code units in the machine's byte order, the form a file holding QString
        // data would contain.
        const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()),
                               text.size() * qsizetype(sizeof(char16_t)));
        // A file counts if it holds the text in any of three encodings: UTF-8, UTF-16 or Latin-1.
        if (bytes.contains(text.toUtf8()) || bytes.contains(utf16) ||
            bytes.contains(text.toLatin1()))
            found.append(path);
    }
    return found;
}

} // namespace divoziz::test
