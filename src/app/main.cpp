// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include "core/draws/drawdownload.h"
#include "core/model/formmodel.h"
#include "core/platform/clock.h"
#include "core/platform/valuestore.h"
#include "core/shell/localization.h"
#include "core/shell/startup.h"
#include "gui/shell/commandrunner.h"
#include "gui/shell/desktopui.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/pagerenderer.h"
#include "gui/shell/qttranslations.h"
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
    u"[--render-pages DIR [--sample-sheet] [--language CODE]] [--startup-time]\n";

bool parse(const QStringList& arguments, Options& options)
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
                return false;
        } else if (arg == u"--sample-sheet"_s) {
            options.sampleSheet = true;
        } else if (arg == u"--startup-time"_s) {
            options.startupTime = true;
        } else {
            return false;
        }
    }
    return true;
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
    QApplication app(argc, argv);
    // The application title; message boxes carry it as their caption.
    QApplication::setApplicationName(u"Zelvanes Quintaro DiVoziz"_s);
    QFont font(u"Arial"_s);
    font.setPixelSize(13);
    QApplication::setFont(font);

    Options options;
    QTextStream err(stderr);
    if (!parse(QApplication::arguments(), options)) {
        err << QString::fromUtf16(kUsage);
        return 2;
    }
    const bool unattended = !options.renderFolder.isEmpty() || options.startupTime;

    // The per-user store (the runner's key and the script dialog's values) and the desktop's
    // secret store for TEXT2.
    ValueStore store(options.configFolder.isEmpty()
                         ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         : options.configFolder);
    KeychainSecretStore secrets;
    SystemClock clock;
    DesktopUi ui;
    ui.setInteractive(!unattended);
    FormModel model(
        options.home.isEmpty() ? QApplication::applicationDirPath() : options.home, clock, ui);
    model.setDownload(std::make_unique<ServiceDrawDownload>());
    model.setValueStore(&store);
    model.secrets().setStore(&secrets);
    createForm(model, MainWindow::kDesignedHeight);
    QtTranslations qtTexts(model);
    MainWindow window(model, ui);
    // The window has created the number selection dialog and the script selection dialog.
    runCommand(model, &applyStoredLanguage);
    if (const Language* language = findLanguageByCode(options.language)) {
        const int number = language->number;
        runCommand(model, [number](FormModel& m) { chooseLanguage(m, number); });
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
    return QApplication::exec();
}
