// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QObject>

class QWidget;

namespace divoziz {

// Our own texts on a widget's controls (those the language files do not carry): each is set at
// once and set again whenever a translation is installed or removed, so it follows the chosen
// language.
class OwnTexts : public QObject
{
    Q_OBJECT

public:
    explicit OwnTexts(QWidget* owner);

    // Runs `apply` now and after every change of the installed translations.
    void keep(std::function<void()> apply);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::function<void()>> m_texts;
};

} // namespace divoziz
