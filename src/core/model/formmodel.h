// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QSize>
#include <QString>

#include "core/model/chartdata.h"
#include "core/model/componenttexts.h"
#include "core/model/formcontrols.h"
#include "core/model/heldsettings.h"
#include "core/model/messagetable.h"
#include "core/model/numberselectionmodel.h"
#include "core/model/randomgenerator.h"
#include "core/model/serviceaddresses.h"
#include "core/model/tipsheet.h"
#include "core/platform/secretstore.h"

namespace divoziz {

class Clock;
class DrawDownload;
class DrawFile;
struct DrawRecord;
class HttpClient;
class UiPort;
class ValueStore;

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
    QString message(int index) const { return m_messages.text(index); }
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
    // Locale of the weekday names in the draw text.
    const QLocale& locale() const { return m_locale; }
    void setLocale(const QLocale& locale) { m_locale = locale; }

    // The program's one HTTP client: the download, the cart and the script refresh use it.
    HttpClient& http() { return *m_http; }

    // The main window is closing: long work ends at its next step and no new run starts.
    bool isClosing() const { return m_closing; }
    void setClosing() { m_closing = true; }

    // The per-user value store, set by whoever composes the program; null when none is set.
    ValueStore* valueStore() const { return m_valueStore; }
    void setValueStore(ValueStore* store) { m_valueStore = store; }
    // Secrets (TEXT2 of the script dialog): the desktop's secret store, set by whoever composes
    // the program, or this run's memory.
    SecretKeeper& secrets() { return m_secrets; }

    DrawFile drawFile() const;
    // The draw download, set by whoever composes the program (the desktop program, the CLI,
    // a test). Throws std::logic_error when none has been set.
    DrawDownload& download();
    void setDownload(std::unique_ptr<DrawDownload> download);

    // Shared state fields of the main window.
    QString Home;
    QDate aktDatum;
    QDate Datum1;
    // The eight values of the shown draw as Zahl[1..8]; index 0 is unused.
    std::array<int, 9> Zahl{};
    int Position = 0;
    int Groesse = 0;
    // The main window's size in its normal state: designed, then as stored; the close handler
    // takes the window's size into it before the settings are written.
    QSize windowSize;
    bool sortieren = false;
    int sprache = 0;
    bool Berechnunglaeuft = false;
    qint32 LaufMax = 100000;
    QString SoundName;
    QString Tippsberechnen;
    int OnlineSpiel = 1;
    // The stake of one row in cents, by which a system of rows is priced; stored with the
    // settings.
    static constexpr qint32 kDefaultRowStakeCents = 150;
    qint32 rowStakeCents = kDefaultRowStakeCents;
    // Hit state of the last compared tip: Treffer[1..5]; index 0 is unused.
    int Gewinn = 0;
    std::array<bool, 6> Treffer{};
    bool Zusatz = false;
    std::array<std::array<int, 3>, 7> Statistik{};
    // Set by the stop button of a long analysis (back-test, repetition analysis, history
    // search); the analysis clears it when it starts and ends once it sees it set.
    bool workStopRequested = false;

Q_SIGNALS:
    // A generation run has tried `tried` of at most `limit` candidates: sent when its row phase
    // begins, whenever it lets events run, and with `running` false when it ends.
    void runProgressed(qint32 tried, qint32 limit, bool running);
    // A long analysis has done `done` of about `total` steps; `running` is false at its end.
    void workProgressed(qint64 done, qint64 total, bool running);
    // A language was chosen from the menu (or again at start): `sprache` holds its number.
    void languageChosen();
    // The draw download has requested `requested` of the `total` dates it is going to ask for:
    // sent when it starts, after every request, and with `running` false when it ends.
    void downloadProgressed(qint32 requested, qint32 total, bool running);
    // The draw download has stored `record` and shown its date in `Label29`.
    void drawDownloaded(const divoziz::DrawRecord& record);

private:
    const Clock& m_clock;
    UiPort& m_ui;
    QLocale m_locale;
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
    bool m_closing = false;
};

} // namespace divoziz
