// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace divoziz {

class FormModel;
class ScriptedUi;

// A usage or argument error: reported with exit code 2.
struct UsageError
{
    QString message;
};

// Options every command understands, wherever they stand on the command line.
struct CliOptions
{
    QString home;
    std::optional<QDate> today;
    std::optional<QDate> start;
    std::optional<QDate> end;
    std::vector<std::pair<QString, int>> sets;
    std::optional<qint32> seed;
    // The language code of --language; its files are applied before the command.
    QString language;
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

    // Takes "--name VALUE" out of the command's arguments.
    std::optional<QString> takeOption(const QString& name);
    // The remaining positional arguments; an unknown option is a usage error.
    QStringList positionals() const;
};

// Takes "--sheet FILE" when given and loads that tip file as the user's load command does
// (clear all, read, show the draw of `DateTimePicker1`'s date with its sheet check). Returns
// whether a sheet was loaded.
bool applySheetOption(CliContext& context);

QDate parseCliDate(const QString& text);
CliOptions parseCliOptions(const QStringList& arguments);

// Runs the program for a command line (without the program name) and returns the exit code.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace divoziz
