// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace divoziz::weblinks {

// The maker's home page, opened by the side banners and shown by the hidden address edit.
inline constexpr auto kMakerHomePage = u"https://www.zelvane.example/";
// The maker's product page, shown by the update link.
inline constexpr auto kProductPage = u"https://www.zelvane.example/divoziz/";
// The lottery operator's results page, shown by the results link.
inline constexpr auto kResultsPage = u"https://www.loteriasyapuestas.es/";

} // namespace divoziz::weblinks
