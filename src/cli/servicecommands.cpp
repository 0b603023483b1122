// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/servicecommands.h"

#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QHostAddress>
#include <QUrl>

#include "cli/cliapp.h"
#include "cli/drawservice.h"
#include "core/draws/drawdownload.h"
#include "core/model/controltable.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/scriptedui.h"
#include "core/platform/integertext.h"
#include "core/shell/drawupdate.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Runs a download: every stored draw on the output as `Label29` shows it, the status panels
// on the error output as they change, then the shown draw as "show" prints it. A message of
// the service or a service that cannot be reached ending the download makes the exit code 1.
int runDownload(CliContext& context, const std::function<std::optional<DownloadResult>()>& run)
{
    // printer is a local QObject used only as the context of both connections, so Qt drops them
    // when runDownload returns and the lambdas never outlive the references they capture.
    FormModel& model = context.model;
    FormControls& controls = model.controls();
    QObject printer;
    // The draw text is read when the signal fires, so each downloaded draw is printed as the
    // controls show it at that moment.
    QObject::connect(&model, &FormModel::drawDownloaded, &printer, [&] {
        context.out << controls.text(control::name(control::kDrawText)) << u'\n';
    });
    QObject::connect(&controls, &FormControls::statusTextChanged, &printer, [&](StatusPanel panel) {
        // The panels show the service's status line.
        context.err << printableText(controls.statusText(panel)) << Qt::endl;
    });
    context.statusShown = true;
    const std::optional<DownloadResult> result = run();
    // The shown draw and its cross sum are printed after run() whatever it returned, also when the
    // result is nullopt.
    context.out << controls.text(control::name(control::kDrawText)) << u'\n'
                << controls.text(control::name(control::kCrossSumText)) << u'\n';
    // An empty result counts as success; only a result ended by a service message or by an
    // unreachable service gives exit code 1.
    return result && (result->endedByMessage || result->unreachable) ? 1 : 0;
}

} // namespace

int cmdDownload(CliContext& context)
{
    if (!context.positionals().isEmpty())
        throw UsageError{u"usage: divoziz-cli download"_s};
    return runDownload(context, [&] { return downloadAndCheck(context.model); });
}

int cmdRebuild(CliContext& context)
{
    // --from is taken before positionals() is read, so its value is not counted as a positional.
    const std::optional<QString> from = context.takeOption(u"--from"_s);
    if (!from || !context.positionals().isEmpty())
        throw UsageError{u"usage: divoziz-cli rebuild --from DATE"_s};
    // A date the controls refuse is a usage error carrying the notice text, and no download
    // starts.
    if (!context.model.controls().setEndDate(parseCliDate(*from)))
        throw UsageError{notices::dateOutsideRange()};
    // Queues a yes for the scripted UI, so a yes/no question asked during the rebuild is answered
    // without a person.
    context.ui.yesNoAnswers.push_back(true);
    return runDownload(context, [&] { return rebuildAndCheck(context.model); });
}

int cmdServe(CliContext& context)
{
    // A missing option reads as empty text, so every check below treats an empty value as not
    // given.
    const auto text = [&](const QString& name) {
        return context.takeOption(name).value_or(QString());
    };
    const QString portText = text(u"--port"_s);
    const QString bindText = text(u"--bind"_s);
    DrawService::Options options;
    options.drawsPath = text(u"--draws"_s);
    options.scriptsFolder = text(u"--scripts"_s);
    options.cartBase = text(u"--cart-base"_s);
    options.message = text(u"--message"_s);
    const QString certificate = text(u"--tls-cert"_s);
    const QString key = text(u"--tls-key"_s);
    // All options are taken first, so their values do not count as positionals here.
    if (!context.positionals().isEmpty())
        throw UsageError{u"usage: divoziz-cli serve [OPTIONS]"_s};

    // An empty --port means 0; "8080" gives 8080, while "70000" or "abc" fails the check below.
    const std::optional<int> port = portText.isEmpty() ? 0 : parseInteger(portText);
    if (!port || *port < 0 || *port > 65535)
        throw UsageError{u"--port needs a number 0..65535: "_s + portText};
    // Without --bind the service listens on the loopback address only.
    QHostAddress address(QHostAddress::LocalHost);
    if (!bindText.isEmpty() && !address.setAddress(bindText))
        throw UsageError{u"--bind needs an IP address: "_s + bindText};
    // Giving exactly one of the two is an error; giving neither means plain HTTP.
    if (certificate.isEmpty() != key.isEmpty())
        throw UsageError{u"--tls-cert and --tls-key go together"_s};
    // Without --draws the program folder's own history is served, when there is one.
    if (options.drawsPath.isEmpty() && context.model.drawFile().exists())
        options.drawsPath = context.model.drawFile().path();

    DrawService service(options);
    service.onLog = [&](const QString& line) { context.err << line << Qt::endl; };
    if (!certificate.isEmpty())
        service.setUpTls(certificate, key);
    // The URL shows the port that start() returns, not the requested one, so a request of 0 still
    // prints a real port.
    const quint16 bound = service.start(address, static_cast<quint16>(*port));
    QUrl url;
    // The scheme follows the certificate alone; the check above already makes the key agree with
    // it.
    url.setScheme(certificate.isEmpty() ? u"http"_s : u"https"_s);
    url.setHost(address.toString());
    url.setPort(bound);
    context.out << u"listening on "_s << url.toString() << Qt::endl;
    // Runs the event loop, which serves requests until the application quits; its exit code
    // becomes the command's.
    return QCoreApplication::exec();
}

} // namespace divoziz
