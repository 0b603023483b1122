// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/programtranslations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>

#include "core/model/formmodel.h"
#include "core/shell/localization.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The compiled translations of our own texts are part of the program (see src/core/CMakeLists).
constexpr auto kOwnTextsFolder = u":/i18n";

} // namespace

ProgramTranslations::ProgramTranslations(FormModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    use(u"de"_s);
    connect(&m_model, &FormModel::languageChosen, this, &ProgramTranslations::follow);
}

ProgramTranslations::~ProgramTranslations()
{
    if (m_ownInstalled)
        QCoreApplication::removeTranslator(&m_ownTexts);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qtTexts);
    QLocale::setDefault(m_localeBefore);
}

QString ProgramTranslations::qtLanguage(const QString& code)
{
    // Qt's own texts are English, so English needs no translation. Qt ships no Greek
    // translation: Greek keeps Qt's English texts. Its Swedish one is the
    // older, partial catalogue "qt_sv"; what it lacks stays English. Norwegian uses Nynorsk,
    // the only Norwegian Qt has, which Bokmål readers read without effort.
    static const QHash<QString, QString> languages = {
        {u"de"_s, u"de"_s},
        {u"fr"_s, u"fr"_s},
        {u"es"_s, u"es"_s},
        {u"it"_s, u"it"_s},
        {u"ru"_s, u"ru"_s},
        {u"tr"_s, u"tr"_s},
        {u"nl"_s, u"nl"_s},
        {u"pl"_s, u"pl"_s},
        {u"cz"_s, u"cs"_s},
        {u"slo"_s, u"sk"_s},
        {u"hu"_s, u"hu"_s},
        {u"se"_s, u"sv"_s},
        {u"nor"_s, u"nn"_s},
        {u"fi"_s, u"fi"_s},
        {u"dae"_s, u"da"_s},
    };
    return languages.value(code);
}

void ProgramTranslations::follow()
{
    if (const Language* language = findLanguageByNumber(m_model.sprache))
        use(language->codeText());
}

void ProgramTranslations::use(const QString& code)
{
    const Language* language = findLanguageByCode(code);
    if (!language || code == m_language)
        return;
    m_language = code;
    QLocale::setDefault(language->locale());
    if (m_ownInstalled) {
        QCoreApplication::removeTranslator(&m_ownTexts);
        m_ownInstalled = false;
    }
    // German is the source language: its file holds only the plural forms.
    if (m_ownTexts.load(u"divoziz_"_s + code, QString::fromUtf16(kOwnTextsFolder)))
        m_ownInstalled = QCoreApplication::installTranslator(&m_ownTexts);
    useQt(qtLanguage(code));
}

void ProgramTranslations::useQt(const QString& language)
{
    if (language == m_qtCurrent && (m_qtInstalled || language.isEmpty()))
        return;
    if (m_qtInstalled) {
        QCoreApplication::removeTranslator(&m_qtTexts);
        m_qtInstalled = false;
    }
    m_qtCurrent.clear();
    if (language.isEmpty())
        return;
    // "qt_<language>" gathers the catalogues of every Qt module that has one.
    if (m_qtTexts.load(QLocale(language),
                       u"qt"_s,
                       u"_"_s,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qtInstalled = QCoreApplication::installTranslator(&m_qtTexts);
        if (m_qtInstalled)
            m_qtCurrent = language;
    }
}

} // namespace divoziz
