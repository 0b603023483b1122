// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include <QTemporaryDir>

#include "draws/drawrecord.h"
#include "shell/clock.h"
#include "shell/formmodel.h"
#include "shell/scriptedui.h"

namespace divoziz::test {

// A draw record from a date and the five numbers and key.
DrawRecord record(QDate date, std::initializer_list<int> numbers, int key);
// Writes the records as a draw file into `home`.
void writeDrawFile(const QString& home, const std::vector<DrawRecord>& records);
QByteArray readBytes(const QString& path);

// A model on a fresh program folder with a fixed clock and a scripted UI.
struct ModelFixture
{
    explicit ModelFixture(QDate today = QDate(2024, 6, 1));

    QTemporaryDir dir;
    FixedClock clock;
    ScriptedUi ui;
    std::unique_ptr<FormModel> model;

    QString home() const { return model->Home; }
    void writeDraws(const std::vector<DrawRecord>& records) const;
    std::vector<DrawRecord> storedDraws() const;
};

} // namespace divoziz::test
