// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz {

struct CliContext;

// "texts": the components the language loader visits with their texts as they now stand;
// "texts --messages": the message table; "texts export FILE": the text export.
int cmdTexts(CliContext& context);

} // namespace divoziz
