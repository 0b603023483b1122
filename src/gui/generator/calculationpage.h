// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QHash>
#include <QWidget>

class QGridLayout;
class QLabel;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

namespace divoziz {

class ControlBinder;
class FormModel;
class OptionControls;

// The page "Berechnung" (`TabSheet6`) with its inner page control `PageControl2` and the five
// sub-pages of the calculation rules. Every option is a view of its control in the form model;
// the picture buttons and underlined labels open the chart of the rule beside them.
class CalculationPage : public QWidget
{
    Q_OBJECT

public:
    CalculationPage(FormModel& model, ControlBinder& binder, QWidget* parent = nullptr);

    QTabWidget* pages() const { return m_pages; }
    OptionControls& options() const { return *m_options; }

    // The command of a picture button or underlined label, by its designer name; it runs at
    // the click and its failure is shown as the platform's error message.
    void setCommand(const QString& name, std::function<void(FormModel&)> command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* statisticsPage();
    QWidget* sheetOptimisationPage();
    QWidget* mathematicsPage();
    QWidget* keyNumberPage();
    QWidget* generalPage();

    QWidget* newPage(const QString& name, QGridLayout*& grid);
    QLabel* heading(const QString& name, QWidget* parent);
    QLabel* note(const QString& name, QWidget* parent);
    QLabel* plainLabel(const QString& name, QWidget* parent);
    QLabel* linkLabel(const QString& name, QWidget* parent);
    QToolButton* chartButton(const QString& name, QWidget* parent);
    void connectConsistencyHandlers();
    void applyEnabled(const QString& name);
    void runCommand(const QString& name);

    FormModel& m_model;
    OptionControls* m_options = nullptr;
    QTabWidget* m_pages = nullptr;
    QHash<QString, std::function<void(FormModel&)>> m_commands;
};

} // namespace divoziz
