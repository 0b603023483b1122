// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/lastdrawpage.h"

#include <QBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace divoziz {

LastDrawPage::LastDrawPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"lastDrawPage"_s);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    auto* button = new QPushButton(this);
    button->setObjectName(u"lastDrawDownloadButton"_s);
    button->setFixedHeight(24);
    // Aligned left, the button keeps the width of its size hint instead of spanning the page, and
    // the stretch after it takes the rest of the height, so the button stays at the top.
    page->addWidget(button, 0, Qt::AlignLeft);
    page->addStretch(1);
}

} // namespace divoziz
