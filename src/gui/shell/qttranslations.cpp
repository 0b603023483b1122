// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "core/model/formmodel.h"
#include "core/shell/localization.h"

using namespace Qt::StringLiterals;

namespace divoziz {

QtTranslations::QtTranslations(FormModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    use(u"de"_s);
    connect(&m_model, &FormModel::languageChosen, this, &QtTranslations::follow);
}

QtTranslations::~QtTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

QString QtTranslations::qtLanguage(const QString& code)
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

void QtTranslations::follow()
{
    if (const Language* language = findLanguageByNumber(m_model.sprache))
        use(qtLanguage(language->codeText()));
}

void QtTranslations::use(const QString& language)
{
    if (language == m_current && (m_installed || language.isEmpty()))
        return;
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }
    m_current.clear();
    if (language.isEmpty())
        return;
    // "qt_<language>" gathers the catalogues of every Qt module that has one.
    if (m_translator.load(QLocale(language),
                          u"qt"_s,
                          u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_installed = QCoreApplication::installTranslator(&m_translator);
        if (m_installed)
            m_current = language;
    }
}

} // namespace divoziz
