// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/internetpage.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

#include "core/model/controltable.h"
#include "core/model/formmodel.h"
#include "core/model/shellopen.h"
#include "core/model/uiport.h"
#include "gui/widgets/clickablelabel.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// A plain edit whose text is the model's text of the same name.
QLineEdit* boundEdit(const QString& name, FormControls& controls, QWidget* parent)
{
    // Binds an edit both ways: typing writes to the controls, and a textChanged for this name from
    // anywhere copies the model's text back. The edit is the context of both connections, so they
    // end with it; the controls are captured by reference and must outlive the edit.
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setText(controls.text(name));
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&controls, name](const QString& text) {
        controls.setText(name, text);
    });
    QObject::connect(&controls,
                     &FormControls::textChanged,
                     edit,
                     [&controls, edit, name](const QString& changed) {
                         // Comparing first avoids resetting the cursor; setText does not emit
                         // textEdited, so the copy does not loop back.
                         if (changed == name && edit->text() != controls.text(name))
                             edit->setText(controls.text(name));
                     });
    return edit;
}

} // namespace

InternetPage::InternetPage(FormModel& model, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"internetPage"_s);
    FormControls& controls = model.controls();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(6);

    auto* proxy = new QFormLayout;
    proxy->setHorizontalSpacing(8);
    proxy->setVerticalSpacing(4);
    // Both labels get only object names here, no text.
    auto* hostLabel = new QLabel(this);
    hostLabel->setObjectName(u"proxyHostLabel"_s);
    auto* portLabel = new QLabel(this);
    portLabel->setObjectName(u"proxyPortLabel"_s);
    QLineEdit* host = boundEdit(control::name(control::kProxyHost), controls, this);
    host->setFixedWidth(220);
    QLineEdit* port = boundEdit(control::name(control::kProxyPort), controls, this);
    port->setFixedWidth(60);
    proxy->addRow(hostLabel, host);
    proxy->addRow(portLabel, port);
    page->addLayout(proxy);
    page->addSpacing(10);

    QFont linkFont = font();
    linkFont.setUnderline(true);
    // Both heading and link pairs are built alike; the pairs hold only the object names.
    for (const auto& [heading, link] : {std::pair{u"updateHeading", u"updateLink"},
                                        std::pair{u"resultsHeading", u"resultsLink"}}) {
        auto* title = new QLabel(this);
        title->setObjectName(QString::fromUtf16(heading));
        auto* label = new ClickableLabel(this);
        label->setObjectName(QString::fromUtf16(link));
        // Plain text, so the caption shown is exactly the text that is opened.
        label->setTextFormat(Qt::PlainText);
        label->setFont(linkFont);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
        label->setPalette(palette);
        // The address opened is the caption as it stands.
        connect(label, &ClickableLabel::clicked, label, [&model, label] {
            openAddress(model.ui(), label->text());
        });
        page->addWidget(title);
        page->addWidget(label);
        page->addSpacing(6);
    }

    // Kept for the settings store; never shown.
    auto* linkPage = new QCheckBox(this);
    linkPage->setObjectName(u"CheckBox21"_s);
    linkPage->setChecked(controls.isChecked(Check::LinkPage));
    // The box takes the controls' state once when built; later changes in the controls are not
    // copied back to it.
    connect(linkPage, &QCheckBox::toggled, this, [&controls](bool checked) {
        controls.setChecked(Check::LinkPage, checked);
    });
    linkPage->hide();
    // The address edit is hidden and bound to nothing here.
    auto* address = new QLineEdit(this);
    address->setObjectName(u"URLEdit"_s);
    address->hide();
    page->addWidget(linkPage);
    page->addWidget(address);
    // The stretch keeps the fields and links at the top of the page.
    page->addStretch(1);
}

} // namespace divoziz
