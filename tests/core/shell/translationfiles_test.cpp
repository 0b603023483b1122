// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "core/analysis/insighttexts.h"
#include "core/analysis/randomness.h"
#include "core/model/formmodel.h"
#include "core/shell/localization.h"
#include "core/shell/programtranslations.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// One message element of a Qt translation file; plural comes from numerus="yes", and translations
// holds either the single translation text or one entry per numerusform.
struct Message
{
    QString context;
    QString source;
    bool plural = false;
    bool unfinished = false;
    QStringList translations;
};

// Reads the file as an XML stream and tracks the most recent context name. Each message element
// starts a new entry that carries that name, and the later source, translation and numerusform
// elements fill in the last entry. A file that cannot be opened yields an empty list, which the
// caller's ASSERT catches for English.
std::vector<Message> readTranslationFile(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name"_s) {
            // A name element sets the context for every message that follows, up to the next name.
            context = xml.readElementText();
        } else if (xml.name() == u"message"_s) {
            messages.push_back(
                {context, {}, xml.attributes().value(u"numerus"_s) == u"yes"_s, false, {}});
        } else if (xml.name() == u"source"_s && !messages.empty()) {
            // The empty checks skip source or translation elements that come before any message,
            // so back() is never called on an empty vector.
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation"_s && !messages.empty()) {
            const QStringView type = xml.attributes().value(u"type"_s);
            messages.back().unfinished = type == u"unfinished"_s;
            // A plural translation holds numerusform children, and readElementText would stop at
            // them, so its text is left unread and each numerusform is collected by the next
            // branch.
            if (!messages.back().plural)
                messages.back().translations << xml.readElementText();
        } else if (xml.name() == u"numerusform"_s && !messages.empty()) {
            messages.back().translations << xml.readElementText();
        }
    }
    // A parse error fails the test but still returns the messages read up to that point.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString translationFile(const QString& code)
{
    // For example, the code "de" gives <DIVOZIZ_TRANSLATION_FOLDER>/divoziz_de.ts.
    return QStringLiteral(DIVOZIZ_TRANSLATION_FOLDER) + u"/divoziz_"_s + code + u".ts"_s;
}

// The placeholders of a text, sorted: %1..%99 and %n, each also in its localized form (%L1).
QStringList placeholders(const QString& text)
{
    // captured() returns the whole match, so %1 and %L1 count as different placeholders; the sort
    // makes the comparison ignore word order, e.g. "%2 of %1" gives ["%1", "%2"].
    static const QRegularExpression pattern(u"%L?(\\d+|n)"_s);
    QStringList found;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Every text of our own is translated in every other language, keeps the placeholders of its
// source, and every text with a count has its plural forms; German holds the plural forms.
TEST(TranslationFiles, EveryLanguageIsCompleteAndKeepsThePlaceholders)
{
    // English serves as the reference for the number of messages, the plurals and the
    // placeholders.
    const std::vector<Message> english = readTranslationFile(translationFile(u"en"_s));
    ASSERT_FALSE(english.empty());
    for (const Language& language : languages()) {
        const QString code = language.codeText();
        SCOPED_TRACE(code.toStdString());
        const std::vector<Message> messages = readTranslationFile(translationFile(code));
        // The German file holds only the plural messages, so its size must equal the number of
        // plural messages in English.
        if (code == u"de"_s) {
            const auto plurals = std::count_if(
                english.begin(), english.end(), [](const Message& m) { return m.plural; });
            EXPECT_EQ(static_cast<qsizetype>(messages.size()), plurals);
        } else {
            EXPECT_EQ(messages.size(), english.size()) << "update-translations.sh leaves the "
                                                          "files with the same texts";
        }
        for (const Message& m : messages) {
            const std::string where = (m.context + u": "_s + m.source).toStdString();
            EXPECT_FALSE(m.unfinished) << where;
            // ASSERT stops this language here, since a message without any translation leaves
            // nothing to compare.
            ASSERT_FALSE(m.translations.isEmpty()) << where;
            for (const QString& translation : m.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
                QStringList expected = placeholders(m.source);
                QStringList got = placeholders(translation);
                // A plural form may say "one" in words instead of %n.
                if (m.plural && !got.contains(u"%n"_s) && !got.contains(u"%Ln"_s)) {
                    expected.removeAll(u"%n"_s);
                    expected.removeAll(u"%Ln"_s);
                }
                EXPECT_EQ(got, expected) << where << " -> " << translation.toStdString();
            }
        }
    }
}

// The chosen language brings its translations, Qt's own and its locale; German comes back.
TEST(ProgramTranslationsTest, FollowTheChosenLanguage)
{
    // The default locale as it was before the test, to be compared once the translations are
    // destroyed.
    const QLocale before;
    test::ModelFixture fx;
    // Constructing the translations is expected to install German right away, as the checks below
    // show.
    auto translations = std::make_unique<ProgramTranslations>(*fx.model);
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(insight::staleHistoryShort(1), u"Ziehungen 1 Tag alt!"_s);
    EXPECT_EQ(insight::staleHistoryShort(12), u"Ziehungen 12 Tage alt!"_s);
    // A count in the locale's digits, with the form the count asks for.
    const auto evaluated = [](qint64 draws) {
        RandomnessReport report;
        report.draws = draws;
        return report.notes().value(0);
    };
    EXPECT_EQ(evaluated(1), u"Ausgewertet: 1 Ziehung."_s);
    // German groups thousands with a dot: 1114 gives "1.114".
    EXPECT_EQ(evaluated(1114), u"Ausgewertet: 1.114 Ziehungen."_s);

    // The program's language code, the QLocale language it should set, and the code expected from
    // current(); an empty string there expects current() to be empty.
    struct Case
    {
        const char* code;
        QLocale::Language language;
        const char* qt;
    };
    for (const Case& c : {Case{"en", QLocale::English, ""},
                          Case{"slo", QLocale::Slovak, "sk"},
                          Case{"nor", QLocale::NorwegianBokmal, "nn"},
                          Case{"gr", QLocale::Greek, ""},
                          Case{"dae", QLocale::Danish, "da"},
                          Case{"cz", QLocale::Czech, "cs"}}) {
        SCOPED_TRACE(c.code);
        // findLanguageByCode's result is dereferenced without a check, so every code in the list
        // must be known.
        chooseLanguage(*fx.model, findLanguageByCode(QString::fromLatin1(c.code))->number);
        EXPECT_EQ(translations->language(), QString::fromLatin1(c.code));
        EXPECT_EQ(translations->current(), QString::fromLatin1(c.qt));
        EXPECT_EQ(QLocale().language(), c.language);
        EXPECT_EQ(fx.model->locale().language(), c.language);
        // Each language must replace the German texts, while the count 12 still shows up.
        EXPECT_NE(insight::checkHistoryButton(), u"Daten prüfen"_s);
        EXPECT_FALSE(insight::staleHistoryShort(12).contains(u"Tage"_s));
        EXPECT_TRUE(insight::staleHistoryShort(12).contains(u"12"_s));
    }
    chooseLanguage(*fx.model, findLanguageByCode(u"en"_s)->number);
    EXPECT_EQ(evaluated(1), u"Evaluated: 1 draw."_s);
    EXPECT_EQ(evaluated(1114), u"Evaluated: 1,114 draws."_s);
    // Language number 1 is expected to bring German back, as the checks below confirm.
    chooseLanguage(*fx.model, 1);
    EXPECT_EQ(insight::checkHistoryButton(), u"Daten prüfen"_s);
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(translations->current(), u"de"_s);
    // At the end the default locale from before comes back, whatever language was chosen last.
    chooseLanguage(*fx.model, findLanguageByCode(u"en"_s)->number);
    EXPECT_EQ(QLocale().language(), QLocale::English);
    translations.reset();
    // Destroying the translations restores the locale from before, even though English was the
    // last choice.
    EXPECT_EQ(QLocale(), before);
}

} // namespace
} // namespace divoziz
