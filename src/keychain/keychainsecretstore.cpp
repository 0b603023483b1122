// SPDX-License-Identifier: GPL-3.0-or-later
#include "keychain/keychainsecretstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The outcome of one job. finished stays false when the time-out ran out first, and error stays
// OtherError until the job reports.
struct JobResult
{
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString text;
};

// Starts the job and waits for it at most `timeoutMs`. The job deletes itself once it ends, also
// after a time-out, when nobody waits for it any more.
JobResult runJob(QKeychain::Job* job, int timeoutMs)
{
    // Auto-delete lets the job clean itself up even when runJob has already returned after a
    // time-out.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    JobResult result;
    QEventLoop loop;
    // The lambda is tied to this stack object. When runJob returns, the connection dies with it,
    // so a job that finishes later cannot write into the gone result or loop.
    QObject waiting;
    QObject::connect(job, &QKeychain::Job::finished, &waiting, [&](QKeychain::Job* done) {
        result.finished = true;
        result.error = done->error();
        result.errorText = done->errorString();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            result.text = read->textData();
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    job->start();
    // A job may report during start() itself. In that case the loop is not entered, since a quit()
    // before exec() would not end it.
    if (!result.finished)
        loop.exec();
    // Still unfinished after the loop means the timer ran out.
    if (!result.finished)
        result.errorText = QCoreApplication::translate(
                               "KeychainSecretStore",
                               "Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet")
                               .arg(timeoutMs);
    return result;
}

} // namespace

SecretRead KeychainSecretStore::read(const QString& keyPath, const QString& name)
{
    auto* job = new QKeychain::ReadPasswordJob(keyPath);
    job->setKey(name);
    const JobResult result = runJob(job, m_timeoutMs);
    SecretRead answer;
    answer.errorText = result.errorText;
    // Found comes only from NoError, and a missing entry gives NotFound. Any other error, or a
    // time-out, gives Unavailable. On Found the whole answer is replaced.
    if (!result.finished)
        answer.status = SecretRead::Status::Unavailable;
    else if (result.error == QKeychain::NoError)
        answer = {SecretRead::Status::Found, result.text, QString()};
    else if (result.error == QKeychain::EntryNotFound)
        answer.status = SecretRead::Status::NotFound;
    else
        answer.status = SecretRead::Status::Unavailable;
    return answer;
}

bool KeychainSecretStore::write(const QString& keyPath,
                                const QString& name,
                                const QString& value,
                                QString& errorText)
{
    QKeychain::Job* job = nullptr;
    if (value.isEmpty()) {
        // An empty secret leaves no item behind.
        job = new QKeychain::DeletePasswordJob(keyPath);
    } else {
        auto* write = new QKeychain::WritePasswordJob(keyPath);
        write->setTextData(value);
        job = write;
    }
    job->setKey(name);
    const JobResult result = runJob(job, m_timeoutMs);
    // Deleting an entry that does not exist counts as success, so saving an empty value twice
    // succeeds both times.
    const bool kept =
        result.finished && (result.error == QKeychain::NoError ||
                            (value.isEmpty() && result.error == QKeychain::EntryNotFound));
    // errorText is left untouched on success.
    if (!kept)
        errorText = result.errorText;
    return kept;
}

} // namespace divoziz
