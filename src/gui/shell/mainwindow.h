// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QMainWindow>

#include "core/shell/startup.h"

class QAction;
class QTabWidget;

namespace divoziz {

class CalculationPage;
class ChartPage;
class ControlBinder;
class DesktopUi;
class FormModel;
class NumberSelectionDialog;
class PageScaler;
class StoreKey;
class ScriptChoiceDialog;
class StatusPanelLabel;
class TipPage;
class WheelDialogModel;
enum class Page;
enum class StatusPanel;

// The main window `Form1`: the menu, the page control `PageControl1` with its pages and the
// status bar `StatusBar1` with its two panels. It shows the form model and forwards the
// user's actions to the core's commands; it also serves the UI port's page switching and
// the manual entry dialog.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kDesignedWidth = divoziz::kDesignedWidth;
    static constexpr int kDesignedHeight = divoziz::kDesignedHeight;

    MainWindow(FormModel& model, DesktopUi& ui, QWidget* parent = nullptr);
    ~MainWindow() override;

    FormModel& model() const { return m_model; }
    QTabWidget* pageControl() const { return m_pages; }
    QWidget* page(Page page) const;
    // The tab of the page control that holds `page`.
    QWidget* tabOf(QWidget* page) const;
    TipPage* tipPage() const { return m_tipPage; }
    ChartPage* chartPage() const { return m_chartPage; }
    CalculationPage* calculationPage() const { return m_calculationPage; }
    // The number selection dialog `TForm6`, created with the window and kept for its lifetime.
    NumberSelectionDialog& numberSelectionDialog() const { return *m_numberSelection; }
    // The script selection dialog `ZPSForm`, created with the window as well.
    ScriptChoiceDialog& scriptChoiceDialog() const { return *m_scriptChoice; }
    double contentScale() const;

    // The key the settings are saved into when the window closes; none saves nothing.
    void keepSettingsIn(StoreKey* settings) { m_settings = settings; }
    // Saves the settings into that key now, as closing does: the window's size counts only in
    // its normal state. A failed save is not shown; the previous file stays whole.
    void saveSettings();
    // A request to end the program (SIGTERM, SIGINT, SIGHUP): open modal dialogs and message
    // boxes close as cancelled, later ones are answered as cancelled without showing, and the
    // window closes as the user closes it, saving the settings. Returns whether it has closed;
    // during a download it closes once the request in progress has ended.
    bool closeOnRequest();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Closing during a download, a run or an analysis stops it; the window closes once it has
    // ended (a download after the request in progress), so the settings are saved as the work
    // left them, the options a run relaxed put back. Closing saves the settings.
    void closeEvent(QCloseEvent* event) override;
    // A single local file dragged onto the window is imported as a draw history.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What closing the window does before the window goes; work still running stops first.
    void closing();
    void createMenu();
    void createStatusBar();
    void showStatus(StatusPanel panel);
    void showLanguageChoice();
    // Whether a run, a download, a back-test or an analysis is under way.
    bool isWorking() const;
    // The dialog "System…", made for each showing; the numbers and choices stay.
    void openSystemDialog();
    // Closes the window when a close waited for work that has now ended.
    void closeWhenIdle();

    FormModel& m_model;
    DesktopUi& m_ui;
    ControlBinder* m_binder = nullptr;
    QTabWidget* m_pages = nullptr;
    TipPage* m_tipPage = nullptr;
    ChartPage* m_chartPage = nullptr;
    QWidget* m_lastDrawPage = nullptr;
    CalculationPage* m_calculationPage = nullptr;
    QWidget* m_databasePage = nullptr;
    QWidget* m_internetPage = nullptr;
    StatusPanelLabel* m_panels[2] = {};
    QList<QAction*> m_languageItems;
    std::unique_ptr<PageScaler> m_scaler;
    // A window of its own, outside this window's tree: its boxes and buttons reuse designer
    // names of the main window (`CheckBox1`, `BitBtn4`).
    std::unique_ptr<NumberSelectionDialog> m_numberSelection;
    StoreKey* m_settings = nullptr;
    std::unique_ptr<ScriptChoiceDialog> m_scriptChoice;
    std::unique_ptr<WheelDialogModel> m_wheel;
    bool m_shown = false;
    bool m_closeAfterWork = false;
};

} // namespace divoziz
