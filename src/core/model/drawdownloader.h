// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

namespace divoziz {

class FormModel;

// How a download went: the dates it asked for (from the first), the draws it stored (with the
// dates of the first and the last), and whether a message of the service, the stop button or a
// service that cannot be reached ended it before today.
struct DownloadResult
{
    int requested = 0;
    QDate firstRequested;
    int stored = 0;
    QDate firstStored;
    QDate lastStored;
    bool endedByMessage = false;
    bool stopped = false;
    // The service could not be reached: the host and the error of the request that gave up.
    bool unreachable = false;
    QString unreachableHost;
    QString unreachableError;

    // Went on to today: neither stopped nor ended early.
    bool endedNormally() const { return !stopped && !endedByMessage && !unreachable; }
};

// Brings the draw history up to date. Whatever it fetched, it ends by showing the draw of
// `DateTimePicker1`'s date again, as every download does.
class DrawDownload
{
public:
    virtual ~DrawDownload() = default;
    virtual DownloadResult run(FormModel& model) = 0;
};

} // namespace divoziz
