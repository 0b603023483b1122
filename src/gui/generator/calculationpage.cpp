// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculationpage.h"

#include <QBoxLayout>
#include <QTabWidget>

#include "shell/compacttabstyle.h"
#include "shell/controlbinder.h"

using namespace Qt::StringLiterals;

namespace divoziz {

CalculationPage::CalculationPage(ControlBinder& binder, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"TabSheet6"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl2"_s);
    CompactTabStyle::apply(m_pages);
    for (const char16_t* name : {u"statisticsPage",
                                 u"sheetOptimisationPage",
                                 u"mathematicsPage",
                                 u"keyNumberPage",
                                 u"generalPage"}) {
        auto* page = new QWidget(m_pages);
        page->setObjectName(QString::fromUtf16(name));
        m_pages->addTab(page, QString());
        binder.bindTab(m_pages, page, page->objectName());
    }
    layout->addWidget(m_pages);
}

} // namespace divoziz
