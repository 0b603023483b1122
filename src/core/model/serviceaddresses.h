// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace divoziz {

// The maker's web service and the pages the program opens in the browser. They are settings:
// the program sends requests only to the service base; the pages are opened only when the user
// clicks. The defaults lie under a reserved domain, except the lottery operator's results page.
struct ServiceAddresses
{
    static constexpr auto kServiceBase = u"https://service.zelvane.example";
    // Opened by the side banners and shown by the hidden address edit.
    static constexpr auto kHomePage = u"https://www.zelvane.example/";
    // Shown by the update link.
    static constexpr auto kProductPage = u"https://www.zelvane.example/divoziz/";
    // Shown by the results link.
    static constexpr auto kResultsPage = u"https://www.loteriasyapuestas.es/";
    // The click-script runner's installer, offered when the runner is missing.
    static constexpr auto kInstallerDownload = u"https://www.zelvane.example/download/pravesto.exe";

    // Scheme and host, without a trailing slash; every endpoint is this base and a path.
    QString serviceBase = QString::fromUtf16(kServiceBase);
    QString homePage = QString::fromUtf16(kHomePage);
    QString productPage = QString::fromUtf16(kProductPage);
    QString resultsPage = QString::fromUtf16(kResultsPage);
    QString installerDownload = QString::fromUtf16(kInstallerDownload);
};

} // namespace divoziz
