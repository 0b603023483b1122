// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/formmodel.h"

#include <stdexcept>
#include <utility>

#include <QDir>

#include "core/model/controltable.h"
#include "core/model/designedtexts.h"
#include "core/model/drawdownloader.h"
#include "core/model/drawfile.h"
#include "core/model/notices.h"
#include "core/model/scriptchoicetexts.h"
#include "core/platform/clock.h"
#include "core/platform/httpclient.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// The fee texts are set after applyDesignedTexts, which leaves them as set here.
FormModel::FormModel(const QString& home, const Clock& clock, UiPort& ui, QObject* parent)
    : QObject(parent)
    , Home(home)
    , m_clock(clock)
    , m_ui(ui)
    , m_scriptChoiceTexts(divoziz::scriptChoiceTexts())
    , m_http(std::make_unique<HttpClient>())
{
    // Relative to the working folder at start, so a later change of folder or a file URL built
    // from it still names the same place.
    Home = QDir(Home).absolutePath();
    // Either separator counts as trailing, so "data" under working folder /opt becomes
    // "/opt/data/" and a Home that already ends in one is left as it is.
    if (!Home.endsWith(u'/') && !Home.endsWith(QDir::separator()))
        Home += u'/';
    SoundName = u"yippee.wav"_s;
    applyDesignedTexts(m_controls);
    // The hidden fee edits carry no caption for the language files, only their designed texts.
    m_controls.setText(control::name(control::kTwoDrawFee), u"0,50"_s);
    m_controls.setText(control::name(control::kOneDrawFee), u"1,00"_s);
}

FormModel::~FormModel() = default;

QDate FormModel::today() const
{
    return m_clock.today();
}

// std::exchange sets the flag and returns its old value: the first call for a notice gives true
// and every later call false. at() throws for a notice outside the array.
bool FormModel::isFirstInSession(SessionNotice notice)
{
    bool& come = m_noticesCome.at(static_cast<size_t>(notice));
    return !std::exchange(come, true);
}

// Built from Home on each call, so a later change of Home moves every read that follows.
DrawFile FormModel::drawFile() const
{
    return DrawFile(Home);
}

namespace {

// Takes the contents by value and moves the records out. The status notice is set only when bytes
// were ignored, so a clean read leaves panel 0 unchanged.
std::vector<DrawRecord> recordsOf(FormControls& controls, DrawFile::Contents contents)
{
    if (contents.ignoredTailBytes != 0)
        controls.setStatusText(StatusPanel::Status, notices::incompleteRecordIgnored());
    return std::move(contents.records);
}

} // namespace

std::vector<DrawRecord> FormModel::readDraws()
{
    return recordsOf(m_controls, drawFile().read());
}

// failed is set from the presence of any readError text; the records read before it are still
// returned.
std::vector<DrawRecord> FormModel::readDrawsUpToError(bool& failed)
{
    DrawFile::Contents contents = drawFile().read(DrawFile::ReadFailure::KeepWhatWasRead);
    failed = !contents.readError.isEmpty();
    return recordsOf(m_controls, std::move(contents));
}

std::vector<DrawRecord> FormModel::storedDraws()
{
    // Checking existence first turns a missing file into an empty list instead of the read error
    // readDraws would raise.
    return drawFile().exists() ? readDraws() : std::vector<DrawRecord>{};
}

// Guards against use before setDownload or after setDownload(nullptr); both throw here instead of
// dereferencing null.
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
