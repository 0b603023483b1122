// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "core/model/designedtexts.h"

namespace divoziz {

class FormModel;

// One language of the menu "Sprache/&Language": its menu item, the code of its files, the
// number stored for it and the locale its dates, numbers and own texts follow.
struct Language
{
    const char16_t* menuItem;
    const char16_t* code;
    int number;
    const char16_t* localeName;

    QString menuItemName() const { return QString::fromUtf16(menuItem); }
    QString codeText() const { return QString::fromUtf16(code); }
    QLocale locale() const { return QLocale(QString::fromUtf16(localeName)); }
};

// The seventeen languages in menu order.
std::span<const Language> languages();
const Language* findLanguageByCode(const QString& code);
const Language* findLanguageByNumber(int number);

// One component as the language files see it: the window that owns it, its designer name, its
// kind, its caption (or text), hint and font character set, its tag, and whether it shows
// (only menu items are ever hidden).
struct LanguageComponent
{
    QString window;
    QString name;
    ComponentKind kind = ComponentKind::Other;
    QString caption;
    QString hint;
    int charset = kDesignedCharset;
    int tag = 0;
    bool visible = true;
};
using LanguageComponents = std::vector<LanguageComponent>;

// Whether the loader visits components of this kind.
bool isLocalizedKind(ComponentKind kind);

// The windows' components in the order the loader visits them: the windows in creation order
// ("Form1", "Form6", "ZPSForm"), in each the components in declaration order, with the texts
// they now show.
LanguageComponents collectComponents(const FormModel& model);
// Puts the components' captions, hints and character sets back into the model.
void storeComponents(FormModel& model, const LanguageComponents& components);

// The folder of the language files, with a trailing separator: "land" in the program folder,
// else the first of the model's fallbacks that holds a base file; and the base language file in
// it.
QString languageFolder(const FormModel& model);
QString baseLanguageFile(const FormModel& model);

// The loader's work on the components: reads the base file (five lines an entry) and, when
// `baseFile` + "." + `code` exists, the translation file (two lines an entry), and gives each
// component its entry. Returns false, changing nothing, when the base file does not exist.
// Throws CommandError when a file exists but cannot be read.
bool applyLanguageFile(LanguageComponents& components,
                       const QString& baseFile,
                       const QString& code);

// The loader: the components of all windows, the items of `RadioGroup1` from "Radio.txt." +
// `code`, the message table from "meldungen.txt." + `code`, and `Tippsberechnen` from the
// calculate button's new caption. Nothing happens when the base file does not exist.
void SpracheSetzen(FormModel& model, const QString& baseFile, const QString& code);

// A language of the menu chosen by its stored number (1..17): its files are applied, `sprache`
// holds the number and the model's locale is the language's; the menu's check marks follow.
// Without language files a message says so. Other numbers do nothing.
void chooseLanguage(FormModel& model, int number);
// The start-up step: the stored language number, when it names a language, is chosen again
// (without the message about missing language files).
void applyStoredLanguage(FormModel& model);

// Whether a text converts to a floating-point number under the current locale.
bool readsAsNumber(const QString& text);

// The lines the text export writes: the base file (five lines an entry) and the template
// (caption and hint of each entry).
struct TextExport
{
    QStringList baseLines;
    QStringList templateLines;
};
TextExport textExport(const LanguageComponents& components);
// Writes the base file to `path` (UTF-8, CR LF) and the template to `path` + ".trans" (UTF-16
// little endian with a byte-order mark, CR LF). Throws CommandError when a file cannot be
// written.
void writeTextExport(const LanguageComponents& components, const QString& path);
// The hidden menu command "Datei &speichern": asks for the file name, then writes the texts of
// all windows as they now stand.
void exportTexts(FormModel& model);

} // namespace divoziz
