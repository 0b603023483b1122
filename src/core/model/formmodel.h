// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include "core/model/chartdata.h"
#include "core/model/componenttexts.h"
#include "core/model/drawrecord.h"
#include "core/model/formcontrols.h"
#include "core/model/heldsettings.h"
#include "core/model/messagetable.h"
#include "core/model/numberselectionmodel.h"
#include "core/model/randomgenerator.h"
#include "core/model/serviceaddresses.h"
#include "core/model/tipsheet.h"
#include "core/model/workstate.h"
#include "core/platform/secretstore.h"

namespace divoziz {

class Clock;
class DrawDownload;
class DrawFile;
class HttpClient;
class UiPort;
class ValueStore;

// Notices that stand in status panel 0 and matter enough to be read whole once.
enum class SessionNotice
{
    SecretStoreUnavailable,
    ServiceUnreachable,
};

// The root of the main window's state without the window: the shared fields under their
// German names, the option controls, the tip sheet, the message table and the random
// generator. Every command receives it; views follow its sub-models' change signals.
class FormModel : public QObject
{
    Q_OBJECT

public:
    // `home` is the program folder; a trailing separator is appended when missing.
    FormModel(const QString& home, const Clock& clock, UiPort& ui, QObject* parent = nullptr);
    ~FormModel() override;

    FormControls& controls() { return m_controls; }
    const FormControls& controls() const { return m_controls; }
    TipSheet& sheet() { return m_sheet; }
    const TipSheet& sheet() const { return m_sheet; }
    MessageTable& messages() { return m_messages; }
    const MessageTable& messages() const { return m_messages; }
    QString message(MessageId id) const { return m_messages.text(id); }
    RandomGenerator& random() { return m_random; }
    // The number selection dialog's state; created once, it keeps its boxes between showings.
    NumberSelectionModel& numberSelection() { return m_numberSelection; }
    const NumberSelectionModel& numberSelection() const { return m_numberSelection; }
    // Captions and hints of the script selection dialog `ZPSForm`.
    ComponentTexts& scriptChoiceTexts() { return m_scriptChoiceTexts; }
    const ComponentTexts& scriptChoiceTexts() const { return m_scriptChoiceTexts; }
    ChartData& chart() { return m_chart; }
    const ChartData& chart() const { return m_chart; }
    // The maker's web service and the pages opened in the browser.
    ServiceAddresses& services() { return m_services; }
    const ServiceAddresses& services() const { return m_services; }
    // The stored values that are only read at start and written back at close.
    HeldSettings& heldSettings() { return m_heldSettings; }
    const HeldSettings& heldSettings() const { return m_heldSettings; }
    UiPort& ui() { return m_ui; }
    const Clock& clock() const { return m_clock; }
    QDate today() const;
    // The locale of the chosen language (German until one is chosen): dates and numbers.
    const QLocale& locale() const { return m_locale; }
    void setLocale(const QLocale& locale) { m_locale = locale; }
    // Folders whose "land" folder holds the language files when the program folder has none:
    // the installation's shared data and the program's own folder.
    const QStringList& languageFallbacks() const { return m_languageFallbacks; }
    void setLanguageFallbacks(const QStringList& folders) { m_languageFallbacks = folders; }

    // The program's one HTTP client: the download, the cart and the script refresh use it.
    HttpClient& http() { return *m_http; }

    // The long work and how far it has come.
    WorkStates& work() { return m_work; }
    const WorkStates& work() const { return m_work; }

    // The main window is closing: long work ends at its next step and no new run starts.
    bool isClosing() const { return m_closing; }
    void setClosing() { m_closing = true; }

    // Whether `notice` comes for the first time in this run of the program; from now on it has
    // come. Panel 0 may cut a long notice, so its first coming shows it in a message too.
    bool isFirstInSession(SessionNotice notice);

    // The per-user value store, set by whoever composes the program; null when none is set.
    ValueStore* valueStore() const { return m_valueStore; }
    void setValueStore(ValueStore* store) { m_valueStore = store; }
    // Secrets (TEXT2 of the script dialog): the desktop's secret store, set by whoever composes
    // the program, or this run's memory.
    SecretKeeper& secrets() { return m_secrets; }

    DrawFile drawFile() const;
    // Every whole record of the draw file; an incomplete last record is ignored and said in the
    // status panel. Throws CommandError when the file cannot be read.
    std::vector<DrawRecord> readDraws();
    // The same, keeping the records read before a read error; `failed` tells whether one came.
    std::vector<DrawRecord> readDrawsUpToError(bool& failed);
    // The draws stored: none when there is no draw file, which reading does not create.
    std::vector<DrawRecord> storedDraws();
    // The draw download, set by whoever composes the program (the desktop program, the CLI,
    // a test). Throws std::logic_error when none has been set.
    DrawDownload& download();
    void setDownload(std::unique_ptr<DrawDownload> download);

    // Shared state fields of the main window.
    QString Home;
    // The shown draw: its date, its eight values and its index in the draw file. The sheet is
    // checked against `Zahl`.
    QDate Datum1;
    DrawValues Zahl{};
    int Position = 0;
    int Groesse = 0;
    // The main window's size in its normal state: designed, then as stored; the close handler
    // takes the window's size into it before the settings are written.
    QSize windowSize;
    // The sheet-check switch: off while a generation run works.
    bool sortieren = false;
    int sprache = 0;
    // The run limit, candidates of a whole run: `UpDown7` thousands.
    qint32 LaufMax = 100000;
    QString SoundName;
    // The idle caption of the calculate button, which it shows again after a run.
    QString Tippsberechnen;
    int OnlineSpiel = 1;
    // The stake of one row in cents, by which a system of rows is priced; stored with the
    // settings.
    static constexpr qint32 kDefaultRowStakeCents = 150;
    qint32 rowStakeCents = kDefaultRowStakeCents;

Q_SIGNALS:
    // A language was chosen from the menu (or again at start): `sprache` holds its number.
    void languageChosen();
    // The draw download has stored `record` and shown its date in `Label29`.
    void drawDownloaded(const divoziz::DrawRecord& record);

private:
    const Clock& m_clock;
    UiPort& m_ui;
    QLocale m_locale{QLocale::German, QLocale::Germany};
    QStringList m_languageFallbacks;
    FormControls m_controls;
    TipSheet m_sheet;
    MessageTable m_messages;
    RandomGenerator m_random;
    ChartData m_chart;
    ServiceAddresses m_services;
    HeldSettings m_heldSettings;
    NumberSelectionModel m_numberSelection;
    ComponentTexts m_scriptChoiceTexts;
    std::unique_ptr<HttpClient> m_http;
    ValueStore* m_valueStore = nullptr;
    SecretKeeper m_secrets;
    std::unique_ptr<DrawDownload> m_download;
    WorkStates m_work;
    bool m_closing = false;
    std::array<bool, 2> m_noticesCome{};
};

} // namespace divoziz
