// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <memory>
#include <optional>

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include "core/draws/drawdownload.h"
#include "core/draws/rebuildbackup.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/platform/clock.h"
#include "core/platform/valuestore.h"
#include "core/shell/localization.h"
#include "core/shell/programfolder.h"
#include "core/shell/programidentity.h"
#include "core/shell/programtranslations.h"
#include "core/shell/startup.h"
#include "gui/shell/desktopui.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/pagerenderer.h"
#include "gui/shell/terminationrequest.h"
#include "gui/widgets/commandrunner.h"
#include "keychain/keychainsecretstore.h"

using namespace Qt::StringLiterals;
using namespace divoziz;

namespace {

struct Options
{
    QString home;
    QString configFolder;
    QString renderFolder;
    QString language;
    bool sampleSheet = false;
    bool startupTime = false;
};

constexpr auto kUsage =
    u"usage: divoziz [--home DIR] [--config DIR] "
    u"[--render-pages DIR [--sample-sheet] [--language CODE]] [--startup-time]\n"
    u"       divoziz --help | --version\n"
    u"  --home DIR          the program folder (default: the executable's folder for a\n"
    u"                      portable copy, the per-user data folder for an installation)\n"
    u"  --config DIR        keep the settings in DIR/Zelvane instead of ~/.config/Zelvane\n"
    u"  --render-pages DIR  draw every page and dialog into PNG files in DIR, then end\n"
    u"  --sample-sheet      fill the twelve rows before rendering\n"
    u"  --language CODE     apply that language first (de en fr es it ru tr nl pl cz slo hu\n"
    u"                      gr se nor fi dae)\n"
    u"  --startup-time      print the milliseconds to the first drawn window, then end\n";

// Rendering pages and timing the start work offline: they show what is stored and fetch nothing.
class NoDownload final : public DrawDownload
{
public:
    DownloadResult run(FormModel&) override { return {}; }
};

// Answers --help and --version before the application starts, so they work without a display.
std::optional<int> answerInformationOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == u"--help"_s || arg == u"-h"_s) {
            QTextStream(stdout) << QString::fromUtf16(kUsage);
            return 0;
        }
        if (arg == u"--version"_s) {
            QTextStream(stdout) << u"divoziz "_s << versionText() << u'\n';
            return 0;
        }
    }
    return std::nullopt;
}

// The icon in every size the build drew.
QIcon programIcon()
{
    QIcon icon;
    QDirIterator sizes(u":/icons"_s, {u"*.png"_s}, QDir::Files);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

// Reads the options; returns the problem with the first one that is not understood.
std::optional<QString> parse(const QStringList& arguments, Options& options)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if ((arg == u"--home"_s || arg == u"--render-pages"_s) && i + 1 < arguments.size()) {
            (arg == u"--home"_s ? options.home : options.renderFolder) = arguments[++i];
        } else if (arg == u"--config"_s && i + 1 < arguments.size()) {
            options.configFolder = arguments[++i];
        } else if (arg == u"--language"_s && i + 1 < arguments.size()) {
            options.language = arguments[++i];
            if (!findLanguageByCode(options.language))
                return u"unknown language code: "_s + options.language;
        } else if (arg == u"--sample-sheet"_s) {
            options.sampleSheet = true;
        } else if (arg == u"--startup-time"_s) {
            options.startupTime = true;
        } else if (arg == u"--home"_s || arg == u"--render-pages"_s || arg == u"--language"_s) {
            return arg + u" needs a value"_s;
        } else {
            return u"unknown option "_s + arg;
        }
    }
    return std::nullopt;
}

// Reports when the window has drawn its first frame, then ends the program.
class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(const QElapsedTimer& sinceStart)
        : m_sinceStart(sinceStart)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTextStream(stdout) << u"first window shown after "_s << m_sinceStart.elapsed()
                                << u" ms (from main), at "_s << QDateTime::currentMSecsSinceEpoch()
                                << u" ms since epoch\n"_s;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_sinceStart;
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (const std::optional<int> code = answerInformationOptions(argc, argv))
        return *code;
    QApplication app(argc, argv);
    // The name gives the window class and the per-user folder; the desktop file name ties the
    // windows to the desktop entry. No display name: Qt would append it to every window title.
    applyProgramIdentity();
    QApplication::setDesktopFileName(QString::fromUtf16(kDesktopFileName));
    QApplication::setWindowIcon(programIcon());
    QFont font(u"Arial"_s);
    font.setPixelSize(13);
    QApplication::setFont(font);

    Options options;
    QTextStream err(stderr);
    if (const std::optional<QString> problem = parse(QApplication::arguments(), options)) {
        err << u"divoziz: "_s << *problem << u'\n' << QString::fromUtf16(kUsage);
        return 2;
    }
    const bool rendering = !options.renderFolder.isEmpty();
    const bool unattended = rendering || options.startupTime;

    // The stored settings: read at start, written when the window closes. Rendered pages show
    // the designed settings, and an unattended run leaves the stored ones as they are.
    // The per-user store also keeps the runner's key and the script dialog's values; TEXT2 goes
    // into the desktop's secret store.
    ValueStore store(options.configFolder.isEmpty()
                         ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         : options.configFolder);
    StoreKey settings = store.openKey(ValueStore::kProgramKey);
    KeychainSecretStore secrets;
    SystemClock clock;
    DesktopUi ui;
    ui.setInteractive(!unattended);
    const ProgramFolderPlaces places = programFolderPlaces(options.home);
    const ProgramFolder home = prepareProgramFolder(places);
    for (const QString& problem : home.problems)
        ui.showMessage(problem);
    FormModel model(home.path, clock, ui);
    model.setLanguageFallbacks({places.sharedDataFolder, places.executableFolder});
    if (unattended)
        model.setDownload(std::make_unique<NoDownload>());
    else
        model.setDownload(std::make_unique<ServiceDrawDownload>());
    model.setValueStore(&store);
    model.secrets().setStore(&secrets);
    createForm(model, MainWindow::kDesignedHeight, rendering ? nullptr : &settings);
    // A rebuild that was killed left the old history as its backup; the notice waits for the
    // language.
    bool rebuildRestored = false;
    runCommand(model, [&rebuildRestored](FormModel& m) {
        rebuildRestored = restoreInterruptedRebuild(m.drawFile());
    });
    ProgramTranslations translations(model);
    MainWindow window(model, ui);
    if (!unattended) {
        window.keepSettingsIn(&settings);
        // The end of a desktop session may end the program without closing the window.
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window] {
            window.saveSettings();
        });
    }
    // A termination request cancels open dialogs and closes the window as the user does;
    // leaving every event loop then ends the program, also while it is still starting.
    TerminationRequest termination;
    bool terminated = false;
    QObject::connect(&termination, &TerminationRequest::requested, &window, [&window, &terminated] {
        if (window.closeOnRequest()) {
            terminated = true;
            QCoreApplication::exit(0);
        }
    });
    // The window has created the number selection dialog and the script selection dialog.
    runCommand(model, &applyStoredLanguage);
    if (const Language* language = findLanguageByCode(options.language)) {
        const int number = language->number;
        runCommand(model, [number](FormModel& m) { chooseLanguage(m, number); });
    }
    if (rebuildRestored) {
        model.controls().setStatusText(StatusPanel::Status, notices::rebuildInterrupted());
        qWarning().noquote() << notices::rebuildInterrupted();
    }

    if (!options.renderFolder.isEmpty()) {
        runCommand(model, &showStartPicture);
        if (options.sampleSheet)
            fillSampleSheet(model);
        window.show();
        const QStringList files = renderPages(window, options.renderFolder);
        QTextStream out(stdout);
        for (const QString& file : files)
            out << file << u'\n';
        return files.isEmpty() ? 1 : 0;
    }

    FirstPaintProbe probe(sinceStart);
    if (options.startupTime)
        window.installEventFilter(&probe);
    // The window first: without a draw file the start picture downloads the whole history,
    // and that must neither keep the window from appearing nor run without its stop button.
    window.show();
    runCommand(model, &showStartPicture);
    // A termination request or a close during the start picture's download has already
    // closed the window; the message loop would wait for nothing.
    if (terminated || !window.isVisible())
        return 0;
    return QApplication::exec();
}
