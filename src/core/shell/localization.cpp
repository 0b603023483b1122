// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/localization.h"

#include <optional>

#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>

#include "core/model/calculationtexts.h"
#include "core/model/controltable.h"
#include "core/model/formmodel.h"
#include "core/model/scriptchoicetexts.h"
#include "core/model/uiport.h"
#include "core/platform/integertext.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

using K = ComponentKind;

// Each entry holds the base-file name, the file suffix code and the language number; the numbers
// are not in table order, so lookups by number search the whole table.
constexpr Language kLanguages[] = {
    {u"Deutsch1", u"de", 1},
    {u"Englich1", u"en", 2},
    {u"Franz1", u"fr", 3},
    {u"Spanisch1", u"es", 4},
    {u"Italenisch1", u"it", 5},
    {u"Russisch1", u"ru", 6},
    {u"rkisch1", u"tr", 7},
    {u"Niederlndisch1", u"nl", 8},
    {u"Polnisch1", u"pl", 9},
    {u"schechisch1", u"cz", 10},
    {u"Slowakisch1", u"slo", 16},
    {u"Ungarisch1", u"hu", 11},
    {u"Grischisch1", u"gr", 12},
    {u"Schwedisch1", u"se", 13},
    {u"Norwegisch1", u"nor", 14},
    {u"Finnisch1", u"fi", 17},
    {u"Dnisch1", u"dae", 15},
};

constexpr auto kMainWindow = u"Form1";
constexpr auto kNumberSelection = u"Form6";
constexpr auto kScriptChoice = u"ZPSForm";
// The only menu item that never shows, below a hidden separator.
constexpr auto kExportMenuItem = u"exportTextsMenuItem";
constexpr auto kRandomPickButton = u"BitBtn4";

constexpr int kBaseEntryLines = 5;
constexpr int kTranslationEntryLines = 2;
// A component's entry is looked for from the last hit on, eleven entries at most.
constexpr qsizetype kLookAhead = 11;

// Edits and other components get no caption from the file.
bool hasCaption(ComponentKind kind)
{
    return kind != K::Edit && kind != K::Other;
}

// Menu items and other components keep their character set.
bool hasCharset(ComponentKind kind)
{
    return kind != K::MenuItem && kind != K::Other;
}

// A file in the sense of the loader: a folder of that name is none.
bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

QStringList readLines(const QString& path)
{
    return textLines(decodeText(readFileBytes(path)));
}

// A line of a list; lines beyond its end read as empty.
QStringView lineAt(const QStringList& lines, qsizetype index)
{
    // An empty view stands for any index outside the list, negative ones included.
    return index >= 0 && index < lines.size() ? QStringView(lines.at(index)) : QStringView();
}

// Each designed component is listed with its current caption, hint and character set read by name,
// and is marked visible.
void appendComponents(LanguageComponents& list,
                      const QString& window,
                      std::span<const DesignedText> designed,
                      const auto& texts)
{
    for (const DesignedText& entry : designed) {
        const QString name = QString::fromUtf16(entry.name);
        list.push_back({window,
                        name,
                        entry.kind,
                        texts.text(name),
                        texts.hint(name),
                        texts.charset(name),
                        entry.tag,
                        true});
    }
}

void storeTexts(const LanguageComponent& component, auto& texts)
{
    texts.setText(component.name, component.caption);
    texts.setHint(component.name, component.hint);
    texts.setCharset(component.name, component.charset);
}

} // namespace

std::span<const Language> languages()
{
    return kLanguages;
}

// The returned pointer points into the static table, and null means no match.
const Language* findLanguageByCode(const QString& code)
{
    for (const Language& language : kLanguages) {
        if (code == QStringView(language.code))
            return &language;
    }
    return nullptr;
}

const Language* findLanguageByNumber(int number)
{
    for (const Language& language : kLanguages) {
        if (language.number == number)
            return &language;
    }
    return nullptr;
}

bool isLocalizedKind(ComponentKind kind)
{
    return kind != K::Other;
}

// The list order is main window, number selection and script choice. applyLanguageFile only
// searches forward, so base files must list entries in this order.
LanguageComponents collectComponents(const FormModel& model)
{
    LanguageComponents list;
    appendComponents(list, QString::fromUtf16(kMainWindow), designedTexts(), model.controls());
    for (LanguageComponent& component : list)
        component.visible = component.name != QStringView(kExportMenuItem);

    const NumberSelectionModel& selection = model.numberSelection();
    // Only the entries added for the dialog are searched for the random pick button.
    const qsizetype firstOfDialog = static_cast<qsizetype>(list.size());
    appendComponents(
        list, QString::fromUtf16(kNumberSelection), numberSelectionTexts(), selection.texts());
    for (auto it = list.begin() + firstOfDialog; it != list.end(); ++it) {
        // The random pick button's caption comes from the dialog's own caption store, not from its
        // text table.
        if (it->name == QStringView(kRandomPickButton))
            it->caption = selection.randomPickCaption();
    }

    appendComponents(list,
                     QString::fromUtf16(kScriptChoice),
                     divoziz::scriptChoiceTexts(),
                     model.scriptChoiceTexts());
    return list;
}

// Each component goes to the text table of its window; components of any other window are dropped.
void storeComponents(FormModel& model, const LanguageComponents& components)
{
    NumberSelectionModel& selection = model.numberSelection();
    for (const LanguageComponent& component : components) {
        if (component.window == QStringView(kMainWindow)) {
            storeTexts(component, model.controls());
        } else if (component.window == QStringView(kNumberSelection)) {
            storeTexts(component, selection.texts());
            // The random pick caption is also stored separately, mirroring how collectComponents
            // read it.
            if (component.name == QStringView(kRandomPickButton))
                selection.setRandomPickCaption(component.caption);
        } else if (component.window == QStringView(kScriptChoice)) {
            storeTexts(component, model.scriptChoiceTexts());
        }
    }
}

QString languageFolder(const FormModel& model)
{
    return model.Home + u"land/"_s;
}

QString baseLanguageFile(const FormModel& model)
{
    return languageFolder(model) + u"DiVoziz.txt"_s;
}

// Returns false only when the base file is missing; a missing translation makes the base file's
// own texts apply.
bool applyLanguageFile(LanguageComponents& components, const QString& baseFile, const QString& code)
{
    if (!isFile(baseFile))
        return false;
    const QStringList base = readLines(baseFile);
    const QString translationFile = baseFile + u'.' + code;
    std::optional<QStringList> translation;
    if (isFile(translationFile))
        translation = readLines(translationFile);

    // The search starts at the last hit and not one past it, so each search covers entries
    // start..start+10. After a hit at entry 4, the next component is looked for in entries 4..14.
    qsizetype start = 0;
    for (LanguageComponent& component : components) {
        if (!isLocalizedKind(component.kind))
            continue;
        std::optional<qsizetype> found;
        for (qsizetype i = start; i < start + kLookAhead; ++i) {
            // Only the name lines are trimmed; views keep long lines from being copied.
            if (lineAt(base, kBaseEntryLines * i).trimmed() == component.window &&
                lineAt(base, kBaseEntryLines * i + 1).trimmed() == component.name) {
                found = i;
                break;
            }
        }
        // A component without an entry in the window keeps its texts, and the window start does
        // not move.
        if (!found)
            continue;
        const qsizetype i = *found;
        start = i;
        // Entry i of the translation pairs with entry i of the base file. For i = 3, the base
        // lines are 15..19 and the translation lines are 6 and 7.
        const QStringView caption = translation ? lineAt(*translation, kTranslationEntryLines * i)
                                                : lineAt(base, kBaseEntryLines * i + 2);
        const QStringView hint = translation ? lineAt(*translation, kTranslationEntryLines * i + 1)
                                             : lineAt(base, kBaseEntryLines * i + 3);
        if (hasCaption(component.kind))
            component.caption = caption.toString();
        // The hint is set even when its line is empty or past the end of the file.
        component.hint = hint.toString();
        // A translation has no character set: its absence ends the applying, as a fifth line
        // that is no number does.
        if (!hasCharset(component.kind) || translation)
            continue;
        // The character set changes only when the fifth line parses as an integer.
        if (const std::optional<int> charset =
                parseInteger(lineAt(base, kBaseEntryLines * i + 4).toString()))
            component.charset = *charset;
    }
    return true;
}

void SpracheSetzen(FormModel& model, const QString& baseFile, const QString& code)
{
    LanguageComponents components = collectComponents(model);
    if (!applyLanguageFile(components, baseFile, code))
        return;
    storeComponents(model, components);
    // The key options and the messages each come from an optional file named with the code as
    // suffix.
    const QString radioFile = languageFolder(model) + u"Radio.txt."_s + code;
    if (isFile(radioFile))
        model.controls().setKeyOptionItems(readLines(radioFile));
    const QString messageFile = languageFolder(model) + u"meldungen.txt."_s + code;
    if (isFile(messageFile))
        model.messages().setLines(readLines(messageFile));
    // The caption is read back after storing, so it is the new language's text for the calculate
    // button.
    const QString caption = model.controls().text(control::name(control::kCalculateButton));
    model.Tippsberechnen = caption;
    // The button of a run in progress now reads as the language's start caption: the run stops
    // as on a second click, unless the texts still read as its stop caption.
    WorkState& run = model.work().run;
    if (run.isRunning() && caption != model.message(MessageId::Stop))
        run.requestStop();
}

void chooseLanguage(FormModel& model, int number)
{
    const Language* language = findLanguageByNumber(number);
    // An unknown number changes nothing: no texts, no stored language and no signal.
    if (!language)
        return;
    SpracheSetzen(model, baseLanguageFile(model), language->codeText());
    // The language number is stored and announced after the texts were applied.
    model.sprache = number;
    Q_EMIT model.languageChosen();
}

void applyStoredLanguage(FormModel& model)
{
    // The stored number goes through the same path as a user's choice.
    chooseLanguage(model, model.sprache);
}

bool readsAsNumber(const QString& text)
{
    bool ok = false;
    // The text is trimmed and parsed with the default locale; text such as "12" reads as a number
    // and is left out of the export.
    QLocale().toDouble(QStringView(text).trimmed(), &ok);
    return ok;
}

// Each kept component adds five base lines and two template lines, the layouts applyLanguageFile
// reads, so the export can be loaded back as a language.
TextExport textExport(const LanguageComponents& components)
{
    TextExport out;
    for (const LanguageComponent& c : components) {
        const bool blank = c.caption.isEmpty() && c.hint.isEmpty();
        QString caption = c.caption;
        QString charset = QString::number(c.charset);
        switch (c.kind) {
        case K::MenuItem:
            if (!c.visible)
                continue;
            // Only visible menu items are exported, and each is written with the character set 1.
            charset = u"1"_s;
            break;
        case K::Label:
            // Labels are left out when they are blank, carry a nonzero tag, or show a number.
            if (blank || c.tag != 0 || readsAsNumber(c.caption))
                continue;
            break;
        case K::Panel:
        case K::BitmapButton:
        case K::Button:
        case K::SpeedButton:
            if (blank)
                continue;
            break;
        case K::CheckBox:
            if (blank || readsAsNumber(c.caption))
                continue;
            break;
        case K::RadioButton:
        case K::TabSheet:
        case K::RadioGroup:
            break;
        // An edit exports its hint in the caption place, and only when the hint is not empty and
        // not a number.
        case K::Edit:
            if (c.hint.isEmpty() || readsAsNumber(c.hint))
                continue;
            caption = c.hint;
            break;
        case K::Other:
            continue;
        }
        // Entries that are kept are appended to both lists together, so entry i lines up in the
        // base and template files.
        out.baseLines << c.window << c.name << caption << c.hint << charset;
        out.templateLines << caption << c.hint;
    }
    return out;
}

void writeTextExport(const LanguageComponents& components, const QString& path)
{
    const TextExport texts = textExport(components);
    writeFileAtomically(path, crlfText(texts.baseLines));
    // The template is written as UTF-16 little-endian with CR LF line ends; one encoder is used
    // for all lines, so the byte order mark comes only once, before the first line.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QByteArray templateBytes;
    for (const QString& line : texts.templateLines)
        templateBytes += utf16.encode(line + u"\r\n"_s);
    // With no template lines, an encoded empty string is written instead.
    if (templateBytes.isEmpty())
        templateBytes = utf16.encode(QString());
    writeFileAtomically(path + u".trans"_s, templateBytes);
}

void exportTexts(FormModel& model)
{
    const std::optional<QString> path =
        model.ui().saveFileName({languageFolder(model), u"txt"_s, u"Textdatei|*.txt"_s});
    if (!path)
        return;
    // The export reads the texts the model holds now, including a language applied earlier.
    writeTextExport(collectComponents(model), *path);
}

} // namespace divoziz
