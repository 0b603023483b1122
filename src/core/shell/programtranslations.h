// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>

namespace divoziz {

class FormModel;

// The program's own texts and Qt's (the buttons of message boxes, file dialogs, context menus)
// in the chosen language, and that language's locale as the program's default locale for dates
// and numbers: German at start, then whatever language is chosen.
class ProgramTranslations : public QObject
{
    Q_OBJECT

public:
    explicit ProgramTranslations(FormModel& model, QObject* parent = nullptr);
    ~ProgramTranslations() override;

    // The locale name of Qt's translation for a language code of the language files; empty
    // where Qt has none, so its English texts stay.
    static QString qtLanguage(const QString& code);
    // The locale name of Qt's translation now in use, empty for Qt's English.
    QString current() const { return m_qtCurrent; }
    // The language code whose own texts are now in use.
    QString language() const { return m_language; }
    // Our own and Qt's texts and the locale of the language `code` at once, before its language
    // files are applied to the controls (for what is said while the program starts).
    void useLanguage(const QString& code) { use(code); }

private:
    void follow();
    void use(const QString& code);
    void useQt(const QString& language);

    FormModel& m_model;
    // The default locale before, given back at the end.
    QLocale m_localeBefore;
    QTranslator m_ownTexts;
    QTranslator m_qtTexts;
    QString m_language;
    QString m_qtCurrent;
    bool m_ownInstalled = false;
    bool m_qtInstalled = false;
};

} // namespace divoziz
