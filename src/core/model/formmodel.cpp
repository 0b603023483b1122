// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/formmodel.h"

#include <stdexcept>

#include <QDir>

#include "core/draws/drawdownload.h"
#include "core/model/designedtexts.h"
#include "core/model/drawfile.h"
#include "core/platform/clock.h"
#include "core/platform/httpclient.h"

using namespace Qt::StringLiterals;

namespace divoziz {

FormModel::FormModel(const QString& home, const Clock& clock, UiPort& ui, QObject* parent)
    : QObject(parent)
    , Home(home)
    , ZahlenFile(QString::fromUtf16(DrawFile::kFileName))
    , m_clock(clock)
    , m_ui(ui)
    , m_http(std::make_unique<HttpClient>())
{
    if (!Home.endsWith(u'/') && !Home.endsWith(QDir::separator()))
        Home += u'/';
    dfb = today();
    SoundName = u"yippee.wav"_s;
    applyDesignedTexts(m_controls);
}

FormModel::~FormModel() = default;

QDate FormModel::today() const
{
    return m_clock.today();
}

DrawFile FormModel::drawFile() const
{
    return DrawFile(Home);
}

DrawDownload& FormModel::download()
{
    if (!m_download)
        throw std::logic_error("no draw download has been set");
    return *m_download;
}

void FormModel::setDownload(std::unique_ptr<DrawDownload> download)
{
    m_download = std::move(download);
}

} // namespace divoziz
