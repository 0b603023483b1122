// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "core/model/uiport.h"

class QInputDialog;
class QSoundEffect;
class QUrl;

namespace divoziz {

// The UI port on Qt widgets: message and input boxes, file dialogs, the desktop's "open",
// detached processes, the win sound and the busy cursor.
class DesktopUi : public UiPort
{
public:
    explicit DesktopUi(QWidget* parent = nullptr);
    ~DesktopUi() override;

    void setParentWidget(QWidget* parent) { m_parent = parent; }
    // Without a person at the screen (page rendering, start-up measurement): boxes go to the
    // error output, questions and dialogs are answered as cancelled, nothing is opened.
    void setInteractive(bool interactive) { m_interactive = interactive; }
    bool isInteractive() const { return m_interactive; }

    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    bool askYesNo(const QString& caption, const QString& text) override;
    QString inputBox(const QString& caption, const QString& prompt, const QString& preset) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    bool openWithShell(const QString& target) override;
    bool startProcess(const QString& program, const QStringList& arguments) override;
    void playSound(const QString& file) override;
    // One override cursor at most, whatever the number of calls.
    void setBusy(bool busy) override;
    bool isBusy() const override { return m_busy; }
    void setActivePage(Page page) override;
    void repaint() override;
    void processEvents() override;
    void runLater(int delayMs, std::function<void()> action) override;

    bool manualEntry(ManualEntryModel& dialog) override;
    SelectionResult numberSelection(NumberSelectionModel& dialog) override;
    bool scriptChoice(ScriptChoiceModel& dialog) override;

    // The windows that own the pages and the modal dialogs register themselves here.
    std::function<void(Page)> onActivePage;
    std::function<bool(ManualEntryModel&)> onManualEntry;
    std::function<SelectionResult(NumberSelectionModel&)> onNumberSelection;
    std::function<bool(ScriptChoiceModel&)> onScriptChoice;

    // The input box of inputBox(): its question stands above the field as well as in the title
    // bar, and it is wide enough for its title.
    static std::unique_ptr<QInputDialog> createInputBox(QWidget* parent,
                                                        const QString& caption,
                                                        const QString& prompt,
                                                        const QString& preset);
    // The width `box` needs to show `title` whole in its title bar, within the screen.
    static int titleWidth(const QWidget& box, const QString& title);
    // "Description|*.ext" as a Qt file dialog filter.
    static QString qtFilter(const QString& filter);
    // What "open" hands to the desktop: a file URL for a path, else the address.
    static QUrl shellUrl(const QString& target);

private:
    QPointer<QWidget> m_parent;
    QSoundEffect* m_sound = nullptr;
    // Ends a pending sound start together with this object.
    QObject m_soundContext;
    // Ends pending later actions together with this object.
    QObject m_laterContext;
    bool m_busy = false;
    bool m_interactive = true;
};

} // namespace divoziz
