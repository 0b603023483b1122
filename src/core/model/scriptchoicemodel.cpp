// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/scriptchoicemodel.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace divoziz {

ScriptChoiceModel::ScriptChoiceModel(QString scriptFolder)
    : m_scriptFolder(std::move(scriptFolder))
{}

void ScriptChoiceModel::open()
{
    m_scripts.clear();
    // Files only: a folder, a pipe or a device named "*.zps" is never offered. Sorted by name
    // so the list, and the script taken when none was chosen, do not depend on the order a
    // file system happens to keep.
    const QDir folder(m_scriptFolder);
    const QFileInfoList entries = folder.entryInfoList(
        {u"*.zps"_s}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        m_scripts.append(QDir::cleanPath(entry.absoluteFilePath()));
    if (m_values.script.isEmpty() && !m_scripts.isEmpty())
        m_values.script = m_scripts.constLast();
}

FileDialogRequest ScriptChoiceModel::browseRequest() const
{
    return {m_scriptFolder + u'/',
            QString::fromUtf16(kDefaultSuffix),
            QString::fromUtf16(kBrowseFilter)};
}

bool ScriptChoiceModel::browse(UiPort& ui)
{
    const std::optional<QString> chosen = ui.openFileName(browseRequest());
    if (!chosen)
        return false;
    m_values.script = *chosen;
    return true;
}

void ScriptChoiceModel::confirm()
{
    if (onConfirm)
        onConfirm(m_values.script);
    close();
}

void ScriptChoiceModel::close()
{
    if (m_values.zahl1.isEmpty())
        m_values.zahl1 = u"0"_s;
    if (m_values.zahl2.isEmpty())
        m_values.zahl2 = u"0"_s;
}

} // namespace divoziz
