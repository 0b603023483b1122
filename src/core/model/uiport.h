// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

namespace divoziz {

class ManualEntryModel;
class NumberSelectionModel;
class ScriptChoiceModel;

// A file dialog request in the program's own terms: filter as "Description|*.ext".
struct FileDialogRequest
{
    QString initialPath;   // proposed folder and file name
    QString defaultSuffix; // without the point
    QString filter;
};

enum class Page
{
    Tips,
    LastDraw,
    Calculation,
    Chart,
    Database,
    Internet,
};

// Result of the number selection dialog; Retry is its "&Rechnen" button.
enum class SelectionResult
{
    Ok,
    Retry,
    Abort,
};

// Everything a command needs from the desktop. The desktop implements it with widgets;
// tests and the command-line program answer it from a script.
class UiPort
{
public:
    virtual ~UiPort() = default;

    // An information box with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // The platform's error box at the boundary of a failing command.
    virtual void showError(const QString& text) = 0;
    virtual bool askYesNo(const QString& caption, const QString& text) = 0;
    // Cancel counts as accepting the preset text: every caller offers a usable preset.
    virtual QString
    inputBox(const QString& caption, const QString& prompt, const QString& preset) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    // Opens a URL or document with the desktop's default program. False when nothing could
    // be started for it (no browser, no viewer); the caller tells the user.
    virtual bool openWithShell(const QString& target) = 0;
    // Starts a program with an argument list (never a shell) and does not wait for it.
    virtual bool startProcess(const QString& program, const QStringList& arguments) = 0;
    // Starts playing without waiting; a missing device or file is not an error.
    virtual void playSound(const QString& file) = 0;
    // The busy cursor is a state, not a count: on shows the wait cursor until the next off,
    // however often it was switched on in between.
    virtual void setBusy(bool busy) = 0;
    virtual bool isBusy() const = 0;
    virtual void setActivePage(Page page) = 0;
    virtual void repaint() = 0;
    // Lets pending window events run during a long command.
    virtual void processEvents() = 0;
    // Runs `action` once after `delayMs` while the window stays alive meanwhile; the command
    // that asked has ended by then.
    virtual void runLater(int delayMs, std::function<void()> action) = 0;

    // The modal dialogs; each returns how it was closed and leaves the user's edits in the model.
    virtual bool manualEntry(ManualEntryModel& dialog) = 0;
    virtual SelectionResult numberSelection(NumberSelectionModel& dialog) = 0;
    virtual bool scriptChoice(ScriptChoiceModel& dialog) = 0;
};

} // namespace divoziz
