// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace divoziz {

// Turns a polite request to end the program (SIGTERM, SIGINT or SIGHUP, as a logout, a service
// manager or a terminal sends them) into a signal of the event loop, so the main window can
// close normally and save the settings. One object at a time; it restores the previous
// handlers when destroyed.
class TerminationRequest : public QObject
{
    Q_OBJECT

public:
    explicit TerminationRequest(QObject* parent = nullptr);
    ~TerminationRequest() override;

Q_SIGNALS:
    void requested();

private:
    void onReadable();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace divoziz
