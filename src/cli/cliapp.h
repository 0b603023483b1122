// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace divoziz {

class DrawDownload;
class FormModel;
class ScriptedUi;
class SecretStore;

// A usage or argument error: reported with exit code 2.
struct UsageError
{
    QString message;
};

// Options every command understands, wherever they stand on the command line.
struct CliOptions
{
    QString home;
    // The configuration folder of --config: the stored settings live below it.
    QString configFolder;
    // --settings: the stored settings are loaded as the window's create step loads them.
    bool settings = false;
    std::optional<QDate> today;
    std::optional<QDate> start;
    std::optional<QDate> end;
    // "--set NAME=VALUE": check boxes, spinners and RadioGroup1 take whole numbers, the proxy
    // edits any text.
    std::vector<std::pair<QString, QString>> sets;
    std::optional<qint32> seed;
    // The language code of --language; its files are applied before the command.
    QString language;
    // The service base for this run, and certificate authorities to trust besides the system's.
    QString service;
    QString caFile;
    bool help = false;
    bool version = false;
    QString command;
    // The command's own arguments and options, in order, global options removed.
    QStringList arguments;
};

// What a command works with: the parsed options, the model and the scripted UI port.
struct CliContext
{
    CliOptions& options;
    FormModel& model;
    ScriptedUi& ui;
    QTextStream& out;
    QTextStream& err;
    // The command has printed the status panels as they changed; they are not repeated.
    bool statusShown = false;
    // The error output is a terminal, where a person may watch a long command's progress.
    bool errIsTerminal = false;

    // Takes "--name VALUE" out of the command's arguments.
    std::optional<QString> takeOption(const QString& name);
    // The remaining positional arguments; an unknown option is a usage error.
    QStringList positionals() const;
    // A command that takes nothing more: any argument left is a usage error naming `usage`.
    void expectNothingMore(const QString& usage) const;
};

// Takes "--sheet FILE" when given and loads that tip file as the user's load command does
// (clear all, read, show the draw of `DateTimePicker1`'s date with its sheet check). Returns
// whether a sheet was loaded.
bool applySheetOption(CliContext& context);

// A text from outside (a message of the service) as it may go to a terminal: line breaks as
// LF, tabs kept, every other control character (ESC, BEL, NUL, the C1 controls) left out.
QString printableText(const QString& text);

// The configuration folder of --config, or the user's one.
QString configFolder(const CliOptions& options);

QDate parseCliDate(const QString& text);
CliOptions parseCliOptions(const QStringList& arguments);

// Parts a caller puts in place of the program's own (tests): a null factory means the
// program's own part.
struct CliParts
{
    std::function<std::unique_ptr<DrawDownload>()> download;
    // The secret store; the program's own is the desktop's keyring.
    std::function<std::unique_ptr<SecretStore>()> secrets;
    // Whether the error output counts as a terminal; nothing: it is looked at.
    std::optional<bool> errIsTerminal;
};

// Runs the program for a command line (without the program name) and returns the exit code.
int runCli(const QStringList& arguments,
           QTextStream& out,
           QTextStream& err,
           const CliParts& parts = {});

} // namespace divoziz
