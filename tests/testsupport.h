// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include <QTemporaryDir>

#include "core/draws/drawdownload.h"
#include "core/model/drawrecord.h"
#include "core/model/formmodel.h"
#include "core/model/scriptedui.h"
#include "core/platform/clock.h"
#include "core/platform/secretstore.h"

namespace divoziz::test {

// A draw record from a date and the five numbers and key.
DrawRecord record(QDate date, std::initializer_list<int> numbers, int key);
// Writes the records as a draw file into `home`.
void writeDrawFile(const QString& home, const std::vector<DrawRecord>& records);
QByteArray readBytes(const QString& path);
// Writes `bytes` as the file `path` and returns the path; a file that cannot be written fails
// the test.
QString writeFile(const QString& path, const QByteArray& bytes);

// The project's copy of the real published draw history (1,114 draws, 2005-02-06 to
// 2026-08-16): its path, and its records in date order, read once per test program.
QString realHistoryPath();
const std::vector<DrawRecord>& realHistory();

// A download that asks no service: it counts its runs and, as every download does, ends by
// showing the draw of `DateTimePicker1`'s date.
class CountingDownload final : public DrawDownload
{
public:
    DownloadResult run(FormModel& model) override;
    int runs = 0;
};

// A model on a fresh program folder with a fixed clock and a scripted UI; its download is a
// CountingDownload until a test sets another.
struct ModelFixture
{
    explicit ModelFixture(QDate today = QDate(2024, 6, 1));

    QTemporaryDir dir;
    FixedClock clock;
    ScriptedUi ui;
    std::unique_ptr<FormModel> model;
    CountingDownload* download = nullptr;

    QString home() const { return model->Home; }
    void writeDraws(const std::vector<DrawRecord>& records) const;
    std::vector<DrawRecord> storedDraws() const;
};

// A secret store in memory standing in for the desktop's: copies share their items, and an
// unavailable one refuses every request, as a store without a session bus does.
class MemorySecretStore final : public SecretStore
{
public:
    using Items = QHash<QString, QString>;

    SecretRead read(const QString& keyPath, const QString& name) override;
    bool write(const QString& keyPath,
               const QString& name,
               const QString& value,
               QString& errorText) override;

    std::shared_ptr<Items> items = std::make_shared<Items>();
    std::shared_ptr<bool> available = std::make_shared<bool>(true);
};

// Every file below `folder` whose bytes contain `text` in UTF-8, UTF-16 or Latin-1.
QStringList filesContaining(const QString& folder, const QString& text);

} // namespace divoziz::test
