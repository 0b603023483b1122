// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/controlbinder.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMetaProperty>
#include <QTabWidget>
#include <QWidget>

#include "core/model/designedtexts.h"
#include "core/model/formcontrols.h"

namespace divoziz {

// Each model change signal carries a control's name and goes to the matching apply step. A name
// that was never bound finds no entry in any of the three maps, so the change is ignored.
ControlBinder::ControlBinder(FormControls& controls, QObject* parent)
    : QObject(parent)
    , m_controls(controls)
{
    connect(&m_controls, &FormControls::textChanged, this, &ControlBinder::applyText);
    connect(&m_controls, &FormControls::hintChanged, this, &ControlBinder::applyHint);
    connect(&m_controls, &FormControls::enabledChanged, this, &ControlBinder::applyEnabled);
    connect(&m_controls, &FormControls::visibleChanged, this, &ControlBinder::applyVisible);
}

void ControlBinder::bindTree(QObject* root)
{
    // The set of names that have a designed text. It is rebuilt from designedTexts() on every
    // call.
    QSet<QString> designed;
    for (const DesignedText& entry : designedTexts())
        designed.insert(QString::fromUtf16(entry.name));
    // findChildren searches the whole subtree, so nested widgets, actions and menus are all found.
    const QList<QObject*> children = root->findChildren<QObject*>();
    for (QObject* child : children) {
        // Names bound as tabs before this call are skipped. This keeps the page widget that
        // carries a tab's name from being bound a second time as an ordinary object.
        if (designed.contains(child->objectName()) && !m_tabs.contains(child->objectName()))
            bind(child);
    }
}

void ControlBinder::bind(QObject* object)
{
    const QString name = object->objectName();
    // A second object with the same name replaces the first in the map. Only the last one bound
    // gets later updates.
    m_objects.insert(name, object);
    // Applying at once gives the control the model's current state without waiting for a change
    // signal. Visibility is not applied here; only bindVisible does that.
    applyText(name);
    applyHint(name);
    applyEnabled(name);
}

void ControlBinder::bindTab(QTabWidget* tabs, QWidget* page, const QString& name)
{
    // A tab gets only its caption and hint. The enabled state is applied only to objects in
    // m_objects.
    m_tabs.insert(name, {tabs, page});
    applyText(name);
    applyHint(name);
}

void ControlBinder::showHintInStatusBar(QWidget* widget)
{
    // The binder itself filters this widget's events; eventFilter reacts to the mouse entering it.
    widget->installEventFilter(this);
}

void ControlBinder::bindVisible(QWidget* widget)
{
    m_visibility.insert(widget->objectName(), widget);
    applyVisible(widget->objectName());
}

bool ControlBinder::eventFilter(QObject* watched, QEvent* event)
{
    // Only Enter is acted on; leaving the widget does not clear the hint here.
    if (event->type() == QEvent::Enter)
        m_controls.showHint(watched->objectName());
    // The base filter returns false, so the event is never swallowed and the widget still gets it.
    return QObject::eventFilter(watched, event);
}

void ControlBinder::applyText(const QString& name)
{
    const QString text = m_controls.text(name);
    // The tab index is looked up again on every call, so it follows a page that has moved. If the
    // tab control or the page has been deleted, its QPointer is null and this branch is skipped.
    if (const auto tab = m_tabs.value(name); tab.first && tab.second) {
        tab.first->setTabText(tab.first->indexOf(tab.second), text);
        return;
    }
    // QPointer turns null once the object is deleted, so a destroyed control is skipped.
    QObject* object = m_objects.value(name);
    if (!object)
        return;
    // Menus and group boxes show a title, not a text property, so they are handled before the
    // generic property path.
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(text);
        return;
    }
    // A radio group's caption is the title of its frame.
    if (auto* group = qobject_cast<QGroupBox*>(object)) {
        group->setTitle(text);
        return;
    }
    // Only a declared, writable "text" property is a caption (a date picker's text is not).
    const int index = object->metaObject()->indexOfProperty("text");
    if (index < 0 || !object->metaObject()->property(index).isWritable())
        return;
    // The property is written only when the text differs, so an unchanged control is not set
    // again.
    if (object->property("text").toString() != text)
        object->setProperty("text", text);
}

void ControlBinder::applyHint(const QString& name)
{
    const QString hint = m_controls.hint(name);
    if (const auto tab = m_tabs.value(name); tab.first && tab.second) {
        tab.first->setTabToolTip(tab.first->indexOf(tab.second), hint);
        return;
    }
    QObject* object = m_objects.value(name);
    // A widget always takes the hint, so an empty hint clears its old tool tip. For an action, an
    // empty hint leaves its current tool tip unchanged.
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setToolTip(hint);
    else if (auto* action = qobject_cast<QAction*>(object); action && !hint.isEmpty())
        action->setToolTip(hint);
}

void ControlBinder::applyEnabled(const QString& name)
{
    // A menu is a QWidget, so it takes the first branch. Objects that are neither widgets nor
    // actions keep their state.
    const bool enabled = m_controls.isEnabled(name);
    QObject* object = m_objects.value(name);
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setEnabled(enabled);
}

void ControlBinder::applyVisible(const QString& name)
{
    // Only widgets registered through bindVisible are shown or hidden.
    if (QWidget* widget = m_visibility.value(name))
        widget->setVisible(m_controls.isVisible(name));
}

} // namespace divoziz
