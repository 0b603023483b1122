// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/commandrunner.h"

#include <exception>

#include <QAbstractButton>
#include <QAction>

#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/uiport.h"

namespace divoziz {

// CommandError shows its own message; any other std::exception shows what() read in the local
// 8-bit encoding. Other exception types are not caught here.
void runCommand(FormModel& model, const Command& command)
{
    try {
        command(model);
    } catch (const CommandError& error) {
        model.ui().showError(error.message());
    } catch (const std::exception& error) {
        model.ui().showError(QString::fromLocal8Bit(error.what()));
    }
}

void connectCommand(QAbstractButton* button, FormModel& model, Command command)
{
    // The button is the connection's context, so the connection ends with the button. The model is
    // captured by reference and must outlive the button; the command is copied into the lambda.
    QObject::connect(button, &QAbstractButton::clicked, button, [&model, command] {
        runCommand(model, command);
    });
}

void connectCommand(QAction* action, FormModel& model, Command command)
{
    QObject::connect(
        action, &QAction::triggered, action, [&model, command] { runCommand(model, command); });
}

} // namespace divoziz
