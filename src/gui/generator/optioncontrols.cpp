// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/generator/optioncontrols.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "core/model/formcontrols.h"
#include "gui/generator/wrapcheckbox.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Spinners as high as a line of option text, so the option rows stay close together.
constexpr int kSpinnerHeight = 20;

} // namespace

// The model's change signals update the widgets. Widgets are made later by the factory methods
// below, and each show method ignores numbers that have no widget yet.
OptionControls::OptionControls(FormControls& controls, QObject* parent)
    : QObject(parent)
    , m_controls(controls)
{
    connect(&m_controls, &FormControls::checkBoxChanged, this, &OptionControls::showCheckBox);
    connect(&m_controls, &FormControls::spinnerChanged, this, &OptionControls::showSpinner);
    connect(&m_controls, &FormControls::keyOptionChanged, this, &OptionControls::showKeyOption);
    connect(&m_controls,
            &FormControls::keyOptionItemsChanged,
            this,
            &OptionControls::showKeyOptionItems);
}

QCheckBox* OptionControls::checkBox(Check number, QWidget* parent, bool wrap)
{
    // A WrapCheckBox when the caption may wrap, otherwise a plain check box.
    QCheckBox* box = wrap ? new WrapCheckBox(parent) : new QCheckBox(parent);
    box->setObjectName(controlSpec(number).designerName());
    // A later widget for the same number replaces the earlier one in the map. It is shown from the
    // model before its signal is connected, so the first setChecked does not write back.
    m_checkBoxes[number] = box;
    showCheckBox(number);
    // `toggled` fires on model updates too, which is why showCheckBox blocks signals while it sets
    // the state.
    connect(box, &QCheckBox::toggled, this, [this, number](bool checked) {
        m_controls.setChecked(number, checked);
    });
    return box;
}

QSpinBox* OptionControls::spinner(Spin number, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    const ControlSpec& spec = controlSpec(number);
    spin->setObjectName(spec.designerName());
    // The spinner's inner line edit gets its own designer name from the spec.
    if (auto* line = spin->findChild<QLineEdit*>())
        line->setObjectName(spec.editName());
    spin->setFixedHeight(kSpinnerHeight);
    m_spinners[number] = spin;
    showSpinner(number);
    connect(spin, &QSpinBox::valueChanged, this, [this, number](int value) {
        m_controls.setPosition(number, value);
    });
    // The filter reports mouse presses and releases on the spinner as spinnerPressed and
    // spinnerReleased.
    spin->installEventFilter(this);
    return spin;
}

QGroupBox* OptionControls::keyOptionGroup(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(keyOptionSpec().designerName());
    // Column 1 is left for what the page puts beside an item.
    auto* layout = new QGridLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(2);
    layout->setColumnStretch(0, 1);
    // The button group belongs to the group box, and each radio button's id is its item index.
    m_radioButtons = new QButtonGroup(group);
    // The number of radio buttons is fixed here. Later item lists only rename the existing
    // buttons, and items beyond them get no button.
    const qsizetype items = m_controls.keyOptionItems().size();
    for (int i = 0; i < items; ++i) {
        auto* button = new QRadioButton(group);
        button->setObjectName(u"RadioGroup1Item"_s + QString::number(i));
        m_radioButtons->addButton(button, i);
        layout->addWidget(button, i, 0);
    }
    // Texts and selection are shown before the connection, so the first check does not write to
    // the model.
    showKeyOptionItems();
    showKeyOption();
    connect(m_radioButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // `idToggled` fires for the button that was unchecked as well; only the checked one sets
        // the key option.
        if (checked)
            m_controls.setKeyOption(id);
    });
    return group;
}

QCheckBox* OptionControls::checkBoxWidget(Check number) const
{
    const auto it = m_checkBoxes.find(number);
    // The QPointer gives null for a widget that has been deleted, so the show methods then do
    // nothing.
    return it == m_checkBoxes.end() ? nullptr : it->second.data();
}

QSpinBox* OptionControls::spinnerWidget(Spin number) const
{
    const auto it = m_spinners.find(number);
    return it == m_spinners.end() ? nullptr : it->second.data();
}

void OptionControls::showCheckBox(Check number)
{
    QCheckBox* box = checkBoxWidget(number);
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(m_controls.isChecked(number));
}

void OptionControls::showSpinner(Spin number)
{
    QSpinBox* spin = spinnerWidget(number);
    if (!spin)
        return;
    const Spinner& state = m_controls.spinner(number);
    const QSignalBlocker blocker(spin);
    // The range is set before the value; otherwise a position of 150 would be clamped by an old
    // maximum of 99.
    spin->setRange(state.minimum, state.maximum);
    spin->setValue(state.position);
}

void OptionControls::showKeyOption()
{
    if (!m_radioButtons)
        return;
    // A key option with no button of that id leaves the radio buttons as they are. The blocker
    // keeps the group's idToggled from writing the value back.
    if (QAbstractButton* button = m_radioButtons->button(m_controls.keyOption())) {
        const QSignalBlocker blocker(m_radioButtons);
        button->setChecked(true);
    }
}

void OptionControls::showKeyOptionItems()
{
    if (!m_radioButtons)
        return;
    const QStringList& items = m_controls.keyOptionItems();
    for (int i = 0; i < items.size(); ++i) {
        if (QAbstractButton* button = m_radioButtons->button(i))
            button->setText(items.at(i));
    }
}

bool OptionControls::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses and releases matter. The loop looks for the spinner that was watched and emits
    // its number, stopping at the first match.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        for (const auto& [number, spin] : m_spinners) {
            if (spin != watched)
                continue;
            if (event->type() == QEvent::MouseButtonPress)
                Q_EMIT spinnerPressed(number);
            else
                Q_EMIT spinnerReleased(number);
            break;
        }
    }
    // The event is never consumed, so the spinner still handles the mouse itself.
    return QObject::eventFilter(watched, event);
}

} // namespace divoziz
