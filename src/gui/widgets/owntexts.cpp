// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/owntexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace divoziz {

OwnTexts::OwnTexts(QWidget* owner)
    : QObject(owner)
{
    // Installing or removing a translation tells the application object at once; the widgets
    // hear of it only later, through posted events.
    QCoreApplication::instance()->installEventFilter(this);
}

void OwnTexts::keep(std::function<void()> apply)
{
    apply();
    m_texts.push_back(std::move(apply));
}

bool OwnTexts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        for (const std::function<void()>& apply : m_texts)
            apply();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace divoziz
