// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace divoziz {

class FormModel;

// "Cart": asks the service for the cart base, opens the cart of rows 1..6
// and, when row 7 is filled, that of rows 7..12 two seconds later. An error page of the service
// is saved as "Meldung.htm" in the program folder and opened instead. Throws CommandError for
// a proxy port that is no port, a failed request, or a cart address too long or invalid to
// open; nothing is opened then.
void openCart(FormModel& model);

// How a click-script automation ended, and what it started.
struct ClickScriptRun
{
    enum class Outcome
    {
        Started,
        // The runner file is missing; the install question has been asked.
        RunnerMissing,
        Cancelled,
    };
    Outcome outcome = Outcome::Cancelled;
    QString runner;
    QString handOverScript;
    QStringList arguments;
    // The last this many arguments come from TEXT2.
    qsizetype secretArguments = 0;
};

// The click-script automation for the hand-over tip file `tipFile`: finds the
// runner through its key (offering its installer when it is missing), shows the script dialog
// with the stored values, stores them, fills the chosen script, saves it as the hand-over
// script and starts the runner without waiting. Throws CommandError when the script cannot be
// read or the hand-over script written (the runner is then not started), or when the runner
// does not start.
ClickScriptRun runClickScript(FormModel& model, const QString& tipFile);

struct HandOver
{
    QString tipFile;
    ClickScriptRun run;
};

// "Tipp ab&geben": writes the hand-over tip file, then runs the
// click-script automation with it.
HandOver handOverTips(FormModel& model);

} // namespace divoziz
