// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

namespace divoziz {

class FormModel;

// Qt's own texts (the buttons of message boxes, file dialogs, context menus) in the program's
// language, from the translations shipped with Qt: German at start, then the chosen language.
class QtTranslations : public QObject
{
    Q_OBJECT

public:
    explicit QtTranslations(FormModel& model, QObject* parent = nullptr);
    ~QtTranslations() override;

    // The locale name of Qt's translation for a language code of the language files; empty
    // where Qt has none, so its English texts stay.
    static QString qtLanguage(const QString& code);
    // The locale name now in use, empty for Qt's English.
    QString current() const { return m_current; }

private:
    void follow();
    void use(const QString& language);

    FormModel& m_model;
    QTranslator m_translator;
    QString m_current;
    bool m_installed = false;
};

} // namespace divoziz
