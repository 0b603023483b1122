// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/owntexts.h"

#include <QEvent>
#include <QWidget>

namespace divoziz {

OwnTexts::OwnTexts(QWidget* owner)
    : QObject(owner)
{
    owner->installEventFilter(this);
}

void OwnTexts::keep(std::function<void()> apply)
{
    apply();
    m_texts.push_back(std::move(apply));
}

bool OwnTexts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == parent()) {
        for (const std::function<void()>& apply : m_texts)
            apply();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace divoziz
