// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

class FormModel;

// Brings the draw history up to date from the web service. Whatever it fetched, it ends by
// showing the draw of `DateTimePicker1`'s date again, as every download does.
class DrawDownload
{
public:
    virtual ~DrawDownload() = default;
    virtual void run(FormModel& model) = 0;
};

// Stands in until the web service client exists: it says so in the status bar and shows the
// draw as a finished download would.
class UnavailableDrawDownload final : public DrawDownload
{
public:
    void run(FormModel& model) override;
};

} // namespace divoziz
