// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/model/drawdownloader.h"

namespace divoziz {

class FormModel;

// The download from the web service: one request per candidate draw date after the last
// stored draw up to today, through the model's HTTP client, each draw appended as it comes.
// It keeps the model's download state; a second start while one runs (the window stays usable
// meanwhile) does nothing.
class ServiceDrawDownload final : public DrawDownload
{
public:
    // What is read of one answer; the rest counts as a line that does not parse.
    static constexpr long long kBodyLimit = 1024 * 1024;
    // Draws stored for one requested date; a further line counts as one that does not parse.
    static constexpr int kMaxDrawsPerDate = 4;

    DownloadResult run(FormModel& model) override;
};

// Sets the model's HTTP client to the proxy of the page "Internet-Optionen" (no proxy for an
// empty host). Throws CommandError for a port text that is not a port, also with no host.
void applyProxy(FormModel& model);

// The stop button: asks the download to stop and hides itself; the download ends after the
// request in progress.
void stopDownload(FormModel& model);

// "Datenbank neu anlegen": after a yes to the question, the history is downloaded anew from
// `DateTimePicker1`'s date. The old draw file waits as a backup (see RebuildBackup) and is
// dropped only when the download went on to today and stored draws; otherwise it comes back,
// so a stop, an unreachable service or a message of the service never costs the history.
// Returns how the download went, nothing when the question was not answered yes.
std::optional<DownloadResult> rebuildDrawFile(FormModel& model);

} // namespace divoziz
