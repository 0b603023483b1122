// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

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

// The download from the web service: one request per candidate draw date after the last
// stored draw up to today, through the model's HTTP client, each draw appended as it comes.
// A second start while one runs (the window stays usable meanwhile) does nothing.
class ServiceDrawDownload final : public DrawDownload
{
public:
    // What is read of one answer; the rest counts as a line that does not parse.
    static constexpr long long kBodyLimit = 1024 * 1024;

    DownloadResult run(FormModel& model) override;

private:
    bool m_running = false;
};

// The download command of the buttons and the menu: runs the model's download.
void downloadDraws(FormModel& model);

// The stop button: hides itself, and the download ends after the request in progress.
void stopDownload(FormModel& model);

// "Datenbank neu anlegen": after a yes to the question, the history is downloaded anew from
// `DateTimePicker1`'s date. The old draw file waits as a backup and comes back when the
// download stores nothing, so an unreachable service never costs the history. Returns how the
// download went, nothing when the question was not answered yes.
std::optional<DownloadResult> rebuildDrawFile(FormModel& model);

} // namespace divoziz
