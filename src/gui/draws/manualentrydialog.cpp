// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/draws/manualentrydialog.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/model/manualentrymodel.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// Edits one draw record in a modal dialog: the constructor copies the model's date and eight
// values into a date edit and eight spin boxes, and only accept writes them back, so cancelling
// leaves the model as it was. run builds the dialog on the stack for a single exec, and spinner(i)
// is numbered 1 to 8 like the model's values.
ManualEntryDialog::ManualEntryDialog(ManualEntryModel& entry, QWidget* parent)
    : QDialog(parent)
    , m_entry(entry)
{
    setObjectName(u"manualEntryDialog"_s);
    setWindowTitle(QString::fromUtf16(ManualEntryModel::kCaption));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);

    m_date = new QDateEdit(this);
    m_date->setObjectName(u"entryDate"_s);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_date->setDate(entry.date());
    layout->addWidget(m_date, 0, Qt::AlignLeft);

    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(4);
    for (int i = 1; i <= 8; ++i) {
        auto* spinner = new QSpinBox(this);
        spinner->setObjectName(u"entryValue"_s + QString::number(i));
        // Value 8 is both key and spare; the spare test comes first, so it gets 0..255 and stays
        // hidden, while 7 is the one visible key with its "S:" label and values 1 to 5 keep
        // 1..kNumberMaximum.
        const bool key = i == 7 || i == 8;
        const bool spare = i == 6 || i == 8;
        if (spare)
            spinner->setRange(0, 255); // carries the record's spare value through unchanged
        else if (key)
            spinner->setRange(0, ManualEntryModel::kKeyMaximum);
        else
            spinner->setRange(1, ManualEntryModel::kNumberMaximum);
        // Set after the range, so a loaded value outside it is clamped by the spin box.
        spinner->setValue(entry.value(i));
        m_spinners[static_cast<size_t>(i - 1)] = spinner;
        if (key) {
            auto* tag = new QLabel(u"S:"_s, this);
            numbers->addWidget(tag);
            // The eighth value and its label ride along hidden, as the sixth does.
            tag->setVisible(i == 7);
        }
        numbers->addWidget(spinner);
        spinner->setVisible(!spare);
    }
    numbers->addStretch(1);
    layout->addLayout(numbers);

    // The buttons carry our own texts, so no toolkit default shows through in another language.
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* abort = buttons->addButton(QString::fromUtf16(ManualEntryModel::kAbortText),
                                            QDialogButtonBox::RejectRole);
    abort->setObjectName(u"entryAbort"_s);
    QPushButton* ok = buttons->addButton(QString::fromUtf16(ManualEntryModel::kOkText),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"entryOk"_s);
    // As the default button, OK is triggered by Enter.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ManualEntryDialog::accept()
{
    // All eight values are written, hidden ones included, so the spare values go back as they were
    // loaded unless clamped on loading.
    m_entry.setDate(m_date->date());
    for (int i = 1; i <= 8; ++i)
        m_entry.setValue(i, spinner(i)->value());
    QDialog::accept();
}

bool ManualEntryDialog::run(ManualEntryModel& entry, QWidget* parent)
{
    ManualEntryDialog dialog(entry, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace divoziz
