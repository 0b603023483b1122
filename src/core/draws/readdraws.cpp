// SPDX-License-Identifier: GPL-3.0-or-later
#include "readdraws.h"

#include "draws/drawfile.h"
#include "shell/formmodel.h"
#include "shell/notices.h"

namespace divoziz {

std::vector<DrawRecord> readDraws(FormModel& model)
{
    // A tail too short for a whole record is left out of `records`. Its byte count is shown in
    // status field 0, and the whole records are still returned.
    DrawFile::Contents contents = model.drawFile().read();
    if (contents.ignoredTailBytes != 0)
        model.controls().setStatusText(0,
                                       notices::incompleteRecordIgnored(contents.ignoredTailBytes));
    return std::move(contents.records);
}

} // namespace divoziz
