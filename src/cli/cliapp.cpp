// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cliapp.h"

#include <exception>
#include <memory>
#include <new>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "cli/chartcommands.h"
#include "cli/drawcommands.h"
#include "cli/generatorcommands.h"
#include "cli/insightcommands.h"
#include "cli/languagecommands.h"
#include "cli/onlinecommands.h"
#include "cli/playercommands.h"
#include "cli/servicecommands.h"
#include "cli/settingscommands.h"
#include "cli/sheetcommands.h"
#include "cli/wheelcommands.h"
#include "core/draws/drawdownload.h"
#include "core/draws/rebuildbackup.h"
#include "core/generator/generationrun.h"
#include "core/model/controltable.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/scriptedui.h"
#include "core/platform/clock.h"
#include "core/platform/httpclient.h"
#include "core/platform/valuestore.h"
#include "core/sheet/tipfiles.h"
#include "core/shell/localization.h"
#include "core/shell/programfolder.h"
#include "core/shell/programidentity.h"
#include "core/shell/programtranslations.h"
#include "core/shell/startup.h"
#include "keychain/keychainsecretstore.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// One CLI command: the word matched against the command, the usage line shown in help, and the
// function whose return value becomes the exit code.
struct CommandEntry
{
    const char16_t* name;
    const char16_t* usage;
    int (*run)(CliContext&);
    // The command works on the stored settings, as --settings loads them.
    bool loadsSettings = false;
};

// Built once, on the first call. Its order is the order of the help text.
const std::vector<CommandEntry>& commandTable()
{
    static const std::vector<CommandEntry> table = {
        {u"show", u"show [--end DATE]", &cmdShow},
        {u"export", u"export FILE", &cmdExport},
        {u"add", u"add DATE N1 N2 N3 N4 N5 KEY", &cmdAdd},
        {u"delete", u"delete DATE", &cmdDelete},
        {u"import", u"import FILE", &cmdImport},
        {u"download", u"download", &cmdDownload},
        {u"rebuild", u"rebuild --from DATE", &cmdRebuild},
        {u"serve",
         u"serve [--port N] [--bind ADDR] [--draws FILE] [--scripts DIR] [--cart-base URL] "
         u"[--message TEXT] [--tls-cert FILE --tls-key FILE]",
         &cmdServe},
        {u"generate", u"generate [--sheet FILE] [--lock R,R,...]", &cmdGenerate},
        {u"backtest",
         u"backtest --from DATE [--baseline N] [--csv FILE] [--numbers LIST --guarantee T/M | "
         u"--full [--key K | --key-cycle]]",
         &cmdBacktest},
        {u"repetition", u"repetition --from DATE [--threshold N] [--csv FILE]", &cmdRepetition},
        {u"pool", u"pool", &cmdPool},
        {u"wheel",
         u"wheel --numbers LIST --guarantee T/M | --full [--key K | --key-cycle] [--out DIR]",
         &cmdWheel},
        {u"evaluate", u"evaluate [--sheet FILE] [--end DATE] [--csv FILE]", &cmdEvaluate},
        {u"search",
         u"search [--sheet FILE] [--threshold N] [--categories] [--csv FILE]",
         &cmdSearch},
        {u"print", u"print [--sheet FILE] [--end DATE]", &cmdPrint},
        {u"chart",
         u"chart numbers|cross-sums|pairs|triples|quadruples|overdue|keys|overdue-keys|"
         u"tips [--sheet FILE] [--csv FILE] [--png FILE [--scale N]]",
         &cmdChart},
        {u"rules", u"rules [--end DATE]", &cmdRules},
        {u"check", u"check   (exit 1 when a fault is found; pauses are notes)", &cmdCheck},
        {u"odds", u"odds", &cmdOdds},
        {u"categories", u"categories [--sheet FILE] [--end DATE]", &cmdCategories},
        {u"randomness", u"randomness [--start DATE] [--end DATE] [--csv FILE]", &cmdRandomness},
        {u"popularity", u"popularity [--sheet FILE]", &cmdPopularity},
        {u"played",
         u"played add [--sheet FILE] [--date DATE] | list [--year YYYY] | check [--year YYYY]",
         &cmdPlayed},
        {u"texts", u"texts [--messages | export FILE]", &cmdTexts},
        {u"settings", u"settings [import FILE]", &cmdSettings, true},
        {u"cart", u"cart [--sheet FILE]", &cmdCart},
        {u"handover",
         u"handover [--sheet FILE] [--script PATH] [--zahl1 V] [--zahl2 V] [--text1 V] "
         u"[--text2 V]",
         &cmdHandover},
    };
    return table;
}

// Global options first, then each command's usage line indented by two spaces.
QString usageText()
{
    QString text = u"usage: divoziz-cli [--home DIR] [--config DIR] [--settings] [--today DATE] "
                   u"[--start DATE] [--end DATE] [--set NAME=VALUE]... [--seed N] "
                   u"[--language CODE] [--service URL] [--ca-file FILE] COMMAND ...\n"
                   u"       divoziz-cli --help | --version\ncommands:\n"_s;
    for (const CommandEntry& entry : commandTable())
        text += u"  "_s + QString::fromUtf16(entry.usage) + u'\n';
    return text;
}

// Advances `i` past the value so the parse loop does not read it again. An option at the very end,
// such as a lone "--home", gives "--home needs a value".
QString requireValue(const QStringList& arguments, qsizetype& i)
{
    if (i + 1 >= arguments.size())
        throw UsageError{arguments[i] + u" needs a value"_s};
    return arguments[++i];
}

// Whole decimal numbers only. Empty text or "3x" gives nullopt.
std::optional<int> parseWholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The two proxy controls take free text instead of numbers.
bool isTextControl(const QString& name)
{
    return name == control::name(control::kProxyHost) || name == control::name(control::kProxyPort);
}

// The value must be a whole number and the name must be known to setByName. Either failure is a
// usage error.
void setControl(FormControls& controls, const QString& name, const QString& value)
{
    const std::optional<int> number = parseWholeNumber(value);
    if (!number)
        throw UsageError{u"--set needs NAME=NUMBER: "_s + name + u'=' + value};
    if (!controls.setByName(name, *number))
        throw UsageError{u"unknown control for --set: "_s + name};
}

void applySettings(const CliOptions& options, FormControls& controls)
{
    // Check boxes and the radio group first, so the UpDown6 rule sees CheckBox31 as set.
    for (const auto& [name, value] : options.sets) {
        // The proxy edits keep any text: a port that is not a number fails in the download.
        if (isTextControl(name))
            controls.setText(name, value);
        else if (!name.startsWith(u"UpDown"_s))
            setControl(controls, name, value);
    }
    // Runs after every non-UpDown value is in place and before any UpDown value is set.
    controls.applyUpDown6Maximum();
    // The second pass keeps command-line order, so a name given twice is set twice and the later
    // value is applied last.
    for (const auto& [name, value] : options.sets) {
        if (name.startsWith(u"UpDown"_s))
            setControl(controls, name, value);
    }
}

// Only a stream on a QFile with an open handle can count. String streams and other devices are
// never terminals.
bool isTerminal(const QTextStream& stream)
{
    const auto* file = qobject_cast<const QFile*>(stream.device());
    return file && file->handle() >= 0 && ::isatty(file->handle()) == 1;
}

// Strips trailing slashes, then requires an http or https address with a host and no query or
// fragment. The stripped text is returned.
QString parseServiceBase(const QString& text)
{
    QString base = text;
    while (base.endsWith(u'/'))
        base.chop(1);
    const QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s) ||
        url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        throw UsageError{u"--service needs an http or https address: "_s + text};
    return base;
}

} // namespace

// Takes only the first occurrence and removes both the name and its value. A repeated option stays
// behind for positionals() to reject. The value is taken even if it starts with "--".
std::optional<QString> CliContext::takeOption(const QString& name)
{
    QStringList& args = options.arguments;
    const qsizetype i = args.indexOf(name);
    if (i < 0)
        return std::nullopt;
    if (i + 1 >= args.size())
        throw UsageError{name + u" needs a value"_s};
    const QString value = args[i + 1];
    args.remove(i, 2);
    return value;
}

// Any leftover "--" word is an error, so a command must take all its options before calling this.
// A single-dash word passes as positional.
QStringList CliContext::positionals() const
{
    for (const QString& arg : options.arguments) {
        if (arg.startsWith(u"--"_s))
            throw UsageError{u"unknown option "_s + arg};
    }
    return options.arguments;
}

void CliContext::expectNothingMore(const QString& usage) const
{
    if (!positionals().isEmpty())
        throw UsageError{u"usage: divoziz-cli "_s + usage};
}

// Returns false and loads nothing when the option is absent.
bool applySheetOption(CliContext& context)
{
    const std::optional<QString> path = context.takeOption(u"--sheet"_s);
    if (!path)
        return false;
    loadTipFile(context.model, *path);
    return true;
}

// For example, "a\r\nb\rc" becomes "a\nb\nc". DEL (0x7F) and 0x80 to 0x9F are dropped, everything
// from 0xA0 up is kept.
QString printableText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r') {
            // The CR of a CRLF pair is skipped. The LF is added on the next pass.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                continue;
            out += u'\n';
        } else if (c == u'\n' || c == u'\t' || (c >= 0x20 && c < 0x7f) || c > 0x9f) {
            out += QChar(c);
        }
    }
    return out;
}

QString configFolder(const CliOptions& options)
{
    return options.configFolder.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               : options.configFolder;
}

// The pattern enforces four, two and two digits with dashes. The validity check then rejects
// impossible days or months that fit that shape.
QDate parseCliDate(const QString& text)
{
    static const QRegularExpression shape(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    const QDate date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!shape.match(text).hasMatch() || !date.isValid())
        throw UsageError{u"not a date (YYYY-MM-DD): "_s + text};
    return date;
}

// Global options are recognised wherever they stand. The first word not starting with "--" becomes
// the command, and every other word, including unknown "--" options before the command, goes to
// `arguments`. A repeated global option overwrites the earlier one, except --set, which
// accumulates.
CliOptions parseCliOptions(const QStringList& arguments)
{
    CliOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == u"--home"_s) {
            options.home = requireValue(arguments, i);
        } else if (arg == u"--config"_s) {
            options.configFolder = requireValue(arguments, i);
        } else if (arg == u"--settings"_s) {
            options.settings = true;
        } else if (arg == u"--today"_s) {
            options.today = parseCliDate(requireValue(arguments, i));
        } else if (arg == u"--start"_s) {
            options.start = parseCliDate(requireValue(arguments, i));
        } else if (arg == u"--end"_s) {
            options.end = parseCliDate(requireValue(arguments, i));
        } else if (arg == u"--seed"_s) {
            const QString text = requireValue(arguments, i);
            bool ok = false;
            const qint64 value = text.toLongLong(&ok);
            // Parsing as 64-bit first means a value like 3000000000 is rejected instead of
            // wrapping.
            if (!ok || value < INT32_MIN || value > INT32_MAX)
                throw UsageError{u"--seed needs a signed 32-bit number: "_s + text};
            options.seed = static_cast<qint32>(value);
        } else if (arg == u"--language"_s) {
            options.language = requireValue(arguments, i);
            if (!findLanguageByCode(options.language))
                throw UsageError{u"unknown language code: "_s + options.language};
        } else if (arg == u"--set"_s) {
            const QString assignment = requireValue(arguments, i);
            const qsizetype eq = assignment.indexOf(u'=');
            // Rejects a missing "=" (-1) and an empty name (0). "X=" is accepted with an empty
            // value.
            if (eq <= 0)
                throw UsageError{u"--set needs NAME=VALUE: "_s + assignment};
            options.sets.emplace_back(assignment.left(eq), assignment.mid(eq + 1));
        } else if (arg == u"--service"_s) {
            options.service = parseServiceBase(requireValue(arguments, i));
        } else if (arg == u"--ca-file"_s) {
            options.caFile = requireValue(arguments, i);
        } else if (arg == u"--help"_s || arg == u"-h"_s) {
            options.help = true;
        } else if (arg == u"--version"_s) {
            options.version = true;
        } else if (options.command.isEmpty() && !arg.startsWith(u"--"_s)) {
            options.command = arg;
        } else {
            options.arguments.append(arg);
        }
    }
    return options;
}

// Setup runs in a fixed order: parse, help or version, command lookup, program folder, clock,
// model and stores, language, certificates, stored settings, --service, --set, seed, dates, then
// the command. Exit codes: 0 for success, 1 for command failure, 2 for usage errors.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err, const CliParts& parts)
{
    try {
        CliOptions options = parseCliOptions(arguments);
        // Help wins over everything else, including a command given on the same line.
        if (options.help) {
            out << usageText();
            return 0;
        }
        if (options.version) {
            out << u"divoziz-cli "_s << versionText() << u'\n';
            return 0;
        }
        // Only unrecognised options and no command, such as "--bogus" alone.
        if (options.command.isEmpty() && !options.arguments.isEmpty())
            throw UsageError{u"unknown option "_s + options.arguments.first() + u'\n' +
                             usageText()};
        // Without a command the usage goes to the error stream with exit 2. "help" prints it
        // normally with exit 0.
        if (options.command.isEmpty() || options.command == u"help"_s) {
            (options.command.isEmpty() ? err : out) << usageText();
            return options.command.isEmpty() ? 2 : 0;
        }
        const CommandEntry* entry = nullptr;
        // Keeps the last match. The names in the table are distinct.
        for (const CommandEntry& candidate : commandTable()) {
            if (options.command == QString::fromUtf16(candidate.name))
                entry = &candidate;
        }
        if (!entry)
            throw UsageError{u"unknown command: "_s + options.command};

        const ProgramFolderPlaces places = programFolderPlaces(options.home);
        const ProgramFolder home = prepareProgramFolder(places);
        // Folder problems are reported but do not stop the run.
        for (const QString& problem : home.problems)
            err << problem << Qt::endl;
        std::unique_ptr<Clock> clock;
        // --today fixes the clock, so "today" defaults stay the same across runs.
        if (options.today)
            clock = std::make_unique<FixedClock>(*options.today);
        else
            clock = std::make_unique<SystemClock>();

        ScriptedUi ui;
        // Only message and error events are printed. Every other event kind is ignored.
        ui.onEvent = [&err](const ScriptedUi::Event& event) {
            // A message may come from the web service, and a terminal acts on control characters.
            if (event.kind == u"message"_s || event.kind == u"error"_s)
                err << printableText(event.text) << Qt::endl;
        };
        FormModel model(home.path, *clock, ui);
        model.setLanguageFallbacks({places.sharedDataFolder, places.executableFolder});
        // A factory from `parts` replaces the program's own part.
        model.setDownload(parts.download ? parts.download()
                                         : std::make_unique<ServiceDrawDownload>());
        // The value store and the secret store are locals of this call. The model only gets
        // pointers to them.
        ValueStore store(configFolder(options));
        model.setValueStore(&store);
        const std::unique_ptr<SecretStore> secrets =
            parts.secrets ? parts.secrets() : std::make_unique<KeychainSecretStore>();
        model.secrets().setStore(secrets.get());
        // Our own texts, dates and numbers follow --language, or else the stored language once
        // the settings are read: also in what is said before a command runs.
        ProgramTranslations translations(model);
        // Applied this early so that output before the command already uses the chosen language.
        if (findLanguageByCode(options.language))
            translations.useLanguage(options.language);
        if (!options.caFile.isEmpty()) {
            try {
                // An unreadable certificate file is reported as a usage error with exit 2, not as
                // a command failure.
                model.http().addCaCertificatesFromFile(options.caFile);
            } catch (const CommandError& error) {
                throw UsageError{error.message()};
            }
        }
        FormControls& controls = model.controls();
        std::optional<StoreKey> stored;
        // Stored settings are read only for --settings or a command flagged loadsSettings.
        // Otherwise createForm gets nullptr.
        if (options.settings || entry->loadsSettings)
            stored.emplace(ValueStore(configFolder(options)).openKey(ValueStore::kProgramKey));
        createForm(model, kDesignedHeight, stored ? &*stored : nullptr);
        // The stored language is used only when no valid --language was given.
        if (const Language* language = findLanguageByNumber(model.sprache);
            language && !findLanguageByCode(options.language)) {
            translations.useLanguage(language->codeText());
        }
        // Like --set, --service overrides what the settings gave.
        if (!options.service.isEmpty())
            model.services().serviceBase = options.service;
        // Runs after createForm, so --set overrides the stored settings.
        applySettings(options, controls);
        followRunLimit(model);
        // Set after the settings, so a --seed is not overwritten by them.
        if (options.seed)
            model.random().setSeed(*options.seed);
        // Without --start the chart start date stays as designed or as the settings gave it.
        if ((options.start && !controls.setChartStartDate(*options.start)) ||
            !controls.setEndDate(options.end.value_or(model.today()))) {
            throw UsageError{notices::dateOutsideRange()};
        }

        CliContext context{options, model, ui, out, err};
        // A test override wins. Otherwise the real stream is checked.
        context.errIsTerminal = parts.errIsTerminal.value_or(isTerminal(err));
        int code = 0;
        try {
            // A rebuild that was killed left the old history as its backup; the notice waits
            // for the language.
            const bool restored = restoreInterruptedRebuild(model.drawFile());
            applyStoredLanguage(model);
            if (const Language* language = findLanguageByCode(options.language))
                chooseLanguage(model, language->number);
            if (restored)
                err << notices::rebuildInterrupted() << Qt::endl;
            // A UsageError is a plain struct and not a std::exception, so it passes these handlers
            // and reaches the outer catch with exit 2. In that case the status text below is
            // skipped.
            code = entry->run(context);
        } catch (const CommandError& error) {
            err << error.message() << Qt::endl;
            code = 1;
        } catch (const std::bad_alloc&) {
            err << u"divoziz-cli: out of memory"_s << Qt::endl;
            code = 1;
        } catch (const std::exception& error) {
            err << u"divoziz-cli: "_s << QString::fromLocal8Bit(error.what()) << Qt::endl;
            code = 1;
        }
        // Printed after the command, even when it failed, unless the command already showed its
        // status panels.
        const QString status = controls.statusText(StatusPanel::Status);
        if (!status.isEmpty() && !context.statusShown)
            err << printableText(status) << Qt::endl;
        return code;
    } catch (const UsageError& error) {
        err << u"divoziz-cli: "_s << error.message << Qt::endl;
        return 2;
    }
}

} // namespace divoziz
