// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/readdraws.h"

#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"

namespace divoziz {

namespace {

std::vector<DrawRecord> recordsOf(FormModel& model, DrawFile::Contents contents)
{
    // A nonzero tail only sets status panel 0; the complete records are still returned.
    if (contents.ignoredTailBytes != 0)
        model.controls().setStatusText(0, notices::incompleteRecordIgnored());
    return std::move(contents.records);
}

} // namespace

std::vector<DrawRecord> readDraws(FormModel& model)
{
    return recordsOf(model, model.drawFile().read());
}

std::vector<DrawRecord> readDrawsUpToError(FormModel& model, bool& failed)
{
    // With KeepWhatWasRead the records before a failure come back; failed comes from a non-empty
    // readError, so callers must check it to know the list may be partial.
    DrawFile::Contents contents = model.drawFile().read(DrawFile::ReadFailure::KeepWhatWasRead);
    failed = !contents.readError.isEmpty();
    return recordsOf(model, std::move(contents));
}

} // namespace divoziz
