// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "core/model/uiport.h"

namespace divoziz {

// The five values of the script selection dialog: the click script's full path and the four
// free parameters that go onto the runner's command line.
struct ScriptValues
{
    QString script; // `LabeledEdit1`
    QString zahl1;  // `LabeledEdit2`
    QString zahl2;  // `LabeledEdit3`
    QString text1;  // `LabeledEdit4`
    QString text2;  // `LabeledEdit5`, shown masked

    friend bool operator==(const ScriptValues&, const ScriptValues&) = default;
};

// The script selection dialog `ZPSForm` without its window: the list of click scripts of the
// script folder, the chosen path and the four parameters. The hand-over prepares it, the UI
// port shows it, and the dialog's buttons end it through confirm() or cancel().
class ScriptChoiceModel
{
public:
    static constexpr auto kCaption = u"Script für Zahlenübergabe auswählen!";
    static constexpr auto kBrowseFilter = u"Zelvanes Click Script|*.zps";
    static constexpr auto kDefaultSuffix = u"ZPS";

    // `scriptFolder` is "Script" below the program folder, without a trailing separator.
    explicit ScriptChoiceModel(QString scriptFolder);

    const QString& scriptFolder() const { return m_scriptFolder; }
    ScriptValues& values() { return m_values; }
    const ScriptValues& values() const { return m_values; }
    // The drop-down list of `LabeledEdit1`: full paths of the scripts found at the last opening.
    const QStringList& scripts() const { return m_scripts; }

    // Every opening: the list is filled anew with the "*.zps" files of the script folder (by
    // name), and an empty script path takes the last of them.
    void open();

    // The browse button `BitBtn1`: a file dialog in the script folder; a chosen file becomes
    // the script path. Returns whether one was chosen.
    bool browse(UiPort& ui);
    FileDialogRequest browseRequest() const;

    // The OK button `BitBtn2`: its action (the script refresh), then the closing.
    void confirm();
    // Cancel `BitBtn3` or the window's close box: only the closing.
    void cancel() { close(); }
    // Runs with the chosen script path when OK is pressed, before the dialog closes.
    std::function<void(const QString& script)> onConfirm;

private:
    // Closing with any button: an empty ZAHL1 or ZAHL2 becomes "0".
    void close();

    QString m_scriptFolder;
    ScriptValues m_values;
    QStringList m_scripts;
};

} // namespace divoziz
