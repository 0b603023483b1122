// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/readdraws.h"

#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"

namespace divoziz {

std::vector<DrawRecord> readDraws(FormModel& model)
{
    DrawFile::Contents contents = model.drawFile().read();
    if (contents.ignoredTailBytes != 0)
        model.controls().setStatusText(0,
                                       notices::incompleteRecordIgnored(contents.ignoredTailBytes));
    return std::move(contents.records);
}

} // namespace divoziz
