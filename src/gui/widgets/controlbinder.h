// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QTabWidget;
class QWidget;

namespace divoziz {

class FormControls;

// Keeps the named controls of a window in step with the form model: captions, hints and
// enabled states come from the model by designer name, and the controls of the hint groups
// put their hint into status panel 1 when the mouse rests on them.
class ControlBinder : public QObject
{
    Q_OBJECT

public:
    explicit ControlBinder(FormControls& controls, QObject* parent = nullptr);

    // Binds every object below `root` (widgets, actions, menus) whose name has a designed text.
    void bindTree(QObject* root);
    // Binds one object by its objectName: caption ("text" property, a menu's title), hint
    // (tool tip) and, for widgets and actions, the enabled state.
    void bind(QObject* object);
    // A page of a page control: the caption stored under `name` is the tab text of `page`.
    void bindTab(QTabWidget* tabs, QWidget* page, const QString& name);
    // The control writes its hint into status panel 1 when the mouse enters it.
    void showHintInStatusBar(QWidget* widget);
    // The widget is shown and hidden as the model's visible state of its name says.
    void bindVisible(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyText(const QString& name);
    void applyHint(const QString& name);
    void applyEnabled(const QString& name);
    void applyVisible(const QString& name);

    FormControls& m_controls;
    QHash<QString, QPointer<QObject>> m_objects;
    QHash<QString, QPair<QPointer<QTabWidget>, QPointer<QWidget>>> m_tabs;
    QHash<QString, QPointer<QWidget>> m_visibility;
};

} // namespace divoziz
