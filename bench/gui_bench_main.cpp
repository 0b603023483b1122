// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's start-up inside the process: model, create step, main window, the
// start picture (draw of today and number distribution) and the first frame, over a history
// of 1,100 draws. Runs on the offscreen platform unless another one is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTcpServer>
#include <QTemporaryDir>

#include "benchsupport.h"
#include "core/draws/drawdownload.h"
#include "core/draws/drawimport.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/randomgenerator.h"
#include "core/platform/clock.h"
#include "core/platform/textfiles.h"
#include "core/shell/localization.h"
#include "core/shell/startup.h"
#include "gui/shell/desktopui.h"
#include "gui/shell/mainwindow.h"

using namespace Qt::StringLiterals;
using namespace divoziz;

namespace {

void BM_StartUpToFirstFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString home = dir.path() + u'/';
    DrawFile(home).replaceWith(bench::syntheticDraws(static_cast<int>(state.range(0)), 3.5),
                               DrawFile(home).orderedRewriteTempPath());
    SystemClock clock;
    for (auto _ : state) {
        DesktopUi ui;
        ui.setInteractive(false);
        FormModel model(home, clock, ui);
        createForm(model, MainWindow::kDesignedHeight);
        MainWindow window(model, ui);
        showStartPicture(model);
        window.show();
        // The first frame: the window drawn into its backing store.
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Arg(1100)->Unit(benchmark::kMillisecond);

// A new user's first start: the carried history (the real one, 1,114 draws) and a service that
// cannot be reached, by a refused connection or by a name that never resolves. Timed until the
// window is drawn and the start-up download has given up, from when on the window is fully
// usable (it answers the user during the download too).
void BM_FirstStartServiceUnreachable(benchmark::State& state, bool unresolvable)
{
    QTemporaryDir dir;
    const QString home = dir.path() + u'/';
    storeImportedDraws(
        DrawFile(home),
        DrawImport::parse(readFileBytes(QStringLiteral(DIVOZIZ_REAL_HISTORY))).records);
    QString serviceBase = u"https://service.zelvane.invalid"_s;
    if (!unresolvable) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        serviceBase = u"http://127.0.0.1:%1"_s.arg(probe.serverPort());
    }
    SystemClock clock;
    int requested = 0;
    for (auto _ : state) {
        DesktopUi ui;
        ui.setInteractive(false);
        FormModel model(home, clock, ui);
        model.setDownload(std::make_unique<ServiceDrawDownload>());
        model.services().serviceBase = serviceBase;
        createForm(model, MainWindow::kDesignedHeight);
        MainWindow window(model, ui);
        showStartPicture(model);
        bool ended = false;
        const WorkState& download = model.work().download;
        QObject::connect(&download, &WorkState::changed, &model, [&] {
            ended = !download.isRunning();
            requested = static_cast<int>(download.done());
        });
        window.show();
        window.repaint();
        while (!ended)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["requests"] = requested;
}
BENCHMARK_CAPTURE(BM_FirstStartServiceUnreachable, refused, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FirstStartServiceUnreachable, unresolvable, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Choosing a language in the shown main window: the files applied to all windows, the widgets
// following and the window laid out and drawn again; English and Russian in turn.
void BM_ChooseLanguageInTheWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString home = dir.path() + u'/';
    bench::copyLanguageFiles(home);
    SystemClock clock;
    DesktopUi ui;
    ui.setInteractive(false);
    FormModel model(home, clock, ui);
    createForm(model, MainWindow::kDesignedHeight);
    MainWindow window(model, ui);
    window.show();
    QApplication::processEvents();
    bool english = true;
    for (auto _ : state) {
        chooseLanguage(model, english ? 2 : 6);
        english = !english;
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ChooseLanguageInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
