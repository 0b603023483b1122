// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace divoziz {

class FormModel;

// The page "Internet-Optionen": the proxy host and port edits and the two web links, which
// open the address they show in the default browser.
class InternetPage : public QWidget
{
    Q_OBJECT

public:
    explicit InternetPage(FormModel& model, QWidget* parent = nullptr);
};

} // namespace divoziz
