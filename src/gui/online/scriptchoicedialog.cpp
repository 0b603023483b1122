// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/online/scriptchoicedialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "core/model/busycursor.h"
#include "core/model/formmodel.h"
#include "core/model/scriptchoicemodel.h"
#include "core/model/scriptchoicetexts.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// These are fixed widths for the parameter edits and the script drop-down. Under the SetFixedSize
// constraint, the dialog's size follows from them.
constexpr int kEditWidth = 160;
constexpr int kScriptWidth = 330;

// This gives the designer name of parameter edit n; for example, n = 3 gives "LabeledEdit3". Its
// caption label appends "Label".
QString parameterName(int n)
{
    return u"LabeledEdit"_s + QString::number(n);
}

} // namespace

ScriptChoiceDialog::ScriptChoiceDialog(FormModel& model, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
{
    setObjectName(u"ZPSForm"_s);
    setWindowTitle(QString::fromUtf16(ScriptChoiceModel::kCaption));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    // The dialog cannot be resized by the user and takes the size hint of its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_scriptLabel = new QLabel(this);
    m_scriptLabel->setObjectName(u"Label1"_s);
    layout->addWidget(m_scriptLabel);
    auto* scriptRow = new QHBoxLayout;
    m_script = new QComboBox(this);
    m_script->setObjectName(u"LabeledEdit1"_s);
    // The list is editable so a script path can be typed. NoInsert keeps typed text out of the
    // list, which showValues refills from the model on each showing.
    m_script->setEditable(true);
    m_script->setInsertPolicy(QComboBox::NoInsert);
    m_script->setFixedWidth(kScriptWidth);
    m_scriptLabel->setBuddy(m_script);
    m_browse = new QPushButton(this);
    m_browse->setObjectName(u"BitBtn1"_s);
    m_browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // Neither browse nor cancel is auto-default, so Enter in an edit reaches OK, the one default
    // button.
    m_browse->setAutoDefault(false);
    scriptRow->addWidget(m_script);
    scriptRow->addWidget(m_browse);
    layout->addLayout(scriptRow);

    m_parameterLabel = new QLabel(this);
    m_parameterLabel->setObjectName(u"Label2"_s);
    layout->addSpacing(4);
    layout->addWidget(m_parameterLabel);
    auto* parameters = new QFormLayout;
    // Rows n = 2..5 fill array slots 0..3, and parameter(n) reads them back with the same n - 2
    // offset.
    for (int n = 2; n <= 5; ++n) {
        auto* caption = new QLabel(this);
        caption->setObjectName(parameterName(n) + u"Label"_s);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(parameterName(n));
        edit->setFixedWidth(kEditWidth);
        caption->setBuddy(edit);
        parameters->addRow(caption, edit);
        m_parameterCaptions[static_cast<size_t>(n - 2)] = caption;
        m_parameters[static_cast<size_t>(n - 2)] = edit;
    }
    // TEXT2 may be the password of the portal account.
    parameter(5)->setEchoMode(QLineEdit::Password);
    layout->addLayout(parameters);

    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), {}, this);
    m_cancel->setObjectName(u"BitBtn3"_s);
    m_cancel->setAutoDefault(false);
    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), {}, this);
    m_ok->setObjectName(u"BitBtn2"_s);
    m_ok->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);

    // Every caption and tooltip is filled once from the current texts. The two connections then
    // repeat this for a single name whenever its text or hint changes.
    for (const DesignedText& entry : scriptChoiceTexts())
        showText(QString::fromUtf16(entry.name));
    connect(&m_model.scriptChoiceTexts(),
            &ComponentTexts::textChanged,
            this,
            &ScriptChoiceDialog::showText);
    connect(&m_model.scriptChoiceTexts(),
            &ComponentTexts::hintChanged,
            this,
            &ScriptChoiceDialog::showText);

    connect(m_browse, &QPushButton::clicked, this, &ScriptChoiceDialog::browse);
    connect(m_ok, &QPushButton::clicked, this, &ScriptChoiceDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &ScriptChoiceDialog::reject);
}

void ScriptChoiceDialog::showText(const QString& name)
{
    const ComponentTexts& texts = m_model.scriptChoiceTexts();
    QWidget* target = nullptr;
    // A designer name is dispatched to its widget. The drop-down LabeledEdit1 gets only a tooltip,
    // since Label1 is its caption. A name matching no widget leaves target null, and nothing
    // changes.
    if (name == u"Label1"_s) {
        m_scriptLabel->setText(texts.text(name));
        target = m_scriptLabel;
    } else if (name == u"Label2"_s) {
        m_parameterLabel->setText(texts.text(name));
        target = m_parameterLabel;
    } else if (name == u"LabeledEdit1"_s) {
        target = m_script;
    } else if (name == u"BitBtn1"_s) {
        m_browse->setText(texts.text(name));
        target = m_browse;
    } else if (name == u"BitBtn2"_s || name == u"BitBtn3"_s) {
        QPushButton* button = name == u"BitBtn2"_s ? m_ok : m_cancel;
        button->setText(texts.text(name));
        target = button;
    } else {
        for (int n = 2; n <= 5; ++n) {
            if (name == parameterName(n)) {
                // A labelled edit's caption is the label beside it.
                m_parameterCaptions[static_cast<size_t>(n - 2)]->setText(texts.text(name));
                target = parameter(n);
            }
        }
    }
    if (target)
        target->setToolTip(texts.hint(name));
}

// m_dialog is set only around exec(). Outside that span, browse and confirm return at once, and
// reject skips the model.
bool ScriptChoiceDialog::run(ScriptChoiceModel& dialog, QWidget* over)
{
    m_dialog = &dialog;
    showValues();
    if (over) {
        // The dialog is sized first, so that centring its own rectangle on the other window's
        // frame uses its final size.
        adjustSize();
        QRect frame = rect();
        frame.moveCenter(over->frameGeometry().center());
        move(frame.topLeft());
    }
    const bool ok = exec() == QDialog::Accepted;
    m_dialog = nullptr;
    return ok;
}

void ScriptChoiceDialog::showValues()
{
    const ScriptValues& values = m_dialog->values();
    // The list is rebuilt on each showing. The edit text is set afterwards, so the stored script
    // shows even when the list does not contain it.
    m_script->clear();
    m_script->addItems(m_dialog->scripts());
    m_script->setEditText(values.script);
    // Edits 2..5 hold zahl1, zahl2, text1 and text2; takeValues writes them back in the same
    // order.
    parameter(2)->setText(values.zahl1);
    parameter(3)->setText(values.zahl2);
    parameter(4)->setText(values.text1);
    parameter(5)->setText(values.text2);
}

void ScriptChoiceDialog::takeValues()
{
    ScriptValues& values = m_dialog->values();
    values.script = m_script->currentText();
    values.zahl1 = parameter(2)->text();
    values.zahl2 = parameter(3)->text();
    values.text1 = parameter(4)->text();
    values.text2 = parameter(5)->text();
}

void ScriptChoiceDialog::browse()
{
    if (!m_dialog)
        return;
    // The model's browse sees the edits as typed so far. Only when it reports success is the
    // chosen script put into the drop-down.
    takeValues();
    if (m_dialog->browse(m_model.ui()))
        m_script->setEditText(m_dialog->values().script);
}

void ScriptChoiceDialog::confirm()
{
    if (!m_dialog || m_confirming)
        return;
    takeValues();
    {
        // The refresh asks the service and lets events run meanwhile; it ends within its
        // time-out, and no second click or Escape can interfere.
        m_confirming = true;
        setEnabled(false);
        BusyCursor busy(m_model.ui());
        m_dialog->confirm();
        setEnabled(true);
        m_confirming = false;
    }
    // The values the confirmation may have changed are shown before the dialog closes as Accepted.
    showValues();
    accept();
}

void ScriptChoiceDialog::reject()
{
    // Escape also ends in reject(), so it is ignored while a confirmation runs, just like Cancel.
    if (m_confirming)
        return;
    if (m_dialog) {
        // The edits reach the model before cancel, and showValues then shows whatever the model
        // kept.
        takeValues();
        m_dialog->cancel();
        showValues();
    }
    QDialog::reject();
}

} // namespace divoziz
