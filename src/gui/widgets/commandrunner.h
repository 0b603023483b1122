// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAbstractButton;
class QAction;

namespace divoziz {

class FormModel;

using Command = std::function<void(FormModel&)>;

// Picks the one-argument form of an overloaded command routine.
inline Command command(void (*routine)(FormModel&))
{
    return routine;
}

// Runs a command at the handler boundary: a failure ends the command and is shown in the
// platform's error box; the program keeps running.
void runCommand(FormModel& model, const Command& command);

// Binds a button's click or an action's trigger to a command.
void connectCommand(QAbstractButton* button, FormModel& model, Command command);
void connectCommand(QAction* action, FormModel& model, Command command);

} // namespace divoziz
