// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;

// How a download went: the dates it asked for, the draws it stored, and whether a message of
// the service or the stop button ended it before today.
struct DownloadResult
{
    int requested = 0;
    int stored = 0;
    bool endedByMessage = false;
    bool stopped = false;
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
