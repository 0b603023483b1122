// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/storekey.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "core/platform/commanderror.h"
#include "core/platform/errortexts.h"
#include "core/platform/lockedappend.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// A save holds the lock for about a millisecond; a program still waiting after this long is
// facing a lock that will not go away, and reports it rather than hanging at close.
constexpr int kLockWaitMs = 5000;

// The sections of the file as it stands; a missing or unreadable file has none, and neither
// has anything but a regular file (a pipe would hang the reader).
std::vector<RegistrySection> currentSections(const QString& filePath)
{
    if (!isRegularFile(filePath))
        return {};
    try {
        return readRegistryFile(filePath).sections;
    } catch (const CommandError&) {
        return {};
    }
}

// Saves go into regular files only: a pipe in the file's place would hang the save, and a
// device or folder is no place for settings.
void expectWritable(const QString& filePath)
{
    const QString target = writeTarget(filePath);
    if (QFileInfo::exists(target) && !isRegularFile(target))
        throw CommandError(
            QCoreApplication::translate(
                "StoreKey",
                "\"%1\" ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert")
                .arg(filePath));
}

#ifdef Q_OS_UNIX

// The lock of a file's saves: an exclusive flock on a lock file beside it. The lock file stays
// between saves: creating and removing it for each save cost a sync and an unlink in the
// folder, more than the rest of a save. The lock ends with the process that holds it, so a
// crash leaves no stale lock behind.
class SaveLock
{
public:
    explicit SaveLock(const QString& filePath)
    {
        const QString lockPath = filePath + u".lock"_s;
        const QByteArray native = QFile::encodeName(lockPath);
        m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            fail(lockPath, QString::fromLocal8Bit(std::strerror(errno)));
        if (const std::optional<QString> reason = lockExclusively(m_fd))
            fail(filePath, *reason);
    }
    ~SaveLock() { ::close(m_fd); } // closing releases the lock
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    [[noreturn]] void fail(const QString& path, const QString& reason)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        throw CommandError(errortexts::cannotLock(path, reason));
    }

    int m_fd = -1;
};

#else

// Where there is no flock, a lock file that exists only while a save runs.
class SaveLock
{
public:
    explicit SaveLock(const QString& filePath)
        : m_lock(filePath + u".lock"_s)
    {
        if (!m_lock.tryLock(kLockWaitMs))
            throw CommandError(errortexts::cannotLock(filePath, failure()));
    }

private:
    QString failure() const
    {
        switch (m_lock.error()) {
        case QLockFile::LockFailedError:
            return errortexts::lockHeldElsewhere();
        case QLockFile::PermissionError:
            return errortexts::permissionDenied();
        case QLockFile::NoError:
        case QLockFile::UnknownError:
            break;
        }
        return errortexts::unknownError();
    }

    QLockFile m_lock;
};

#endif

} // namespace

StoreKey::StoreKey(QString keyPath, QString filePath)
    : m_keyPath(std::move(keyPath))
    , m_filePath(std::move(filePath))
{
    if (QFileInfo::exists(m_filePath) && !isRegularFile(m_filePath))
        qWarning().noquote() << QCoreApplication::translate(
                                    "StoreKey",
                                    "\"%1\" ist keine gewöhnliche Datei, seine Einstellungen "
                                    "werden nicht gelesen")
                                    .arg(m_filePath);
    const QString path = sectionPath();
    for (const RegistrySection& section : currentSections(m_filePath)) {
        if (section.path.compare(path, Qt::CaseInsensitive) == 0)
            merge(section);
    }
    m_saved = *this;
}

QString StoreKey::sectionPath() const
{
    return u"HKEY_CURRENT_USER"_s + m_keyPath;
}

void StoreKey::merge(const RegistrySection& section)
{
    for (const NamedValue& v : section.values.list())
        set(v.name, v.value);
    for (const QString& name : section.removedNames)
        remove(name);
}

bool StoreKey::hasChanges() const
{
    for (const NamedValue& v : list()) {
        const RegistryValue* saved = m_saved.find(v.name);
        if (saved == nullptr || *saved != v.value)
            return true;
    }
    return count() != m_saved.count(); // only removals are left to find
}

std::vector<RegistrySection> StoreKey::sectionsWithChanges() const
{
    // This key's sections are merged into one at the place of the first; the others stay.
    const QString path = sectionPath();
    std::vector<RegistrySection> sections;
    qsizetype own = -1;
    for (RegistrySection& section : currentSections(m_filePath)) {
        if (section.path.compare(path, Qt::CaseInsensitive) != 0) {
            sections.push_back(std::move(section));
            continue;
        }
        if (own < 0) {
            own = static_cast<qsizetype>(sections.size());
            sections.push_back({path, {}, {}});
        }
        KeyValues& values = sections[static_cast<size_t>(own)].values;
        for (const NamedValue& v : section.values.list())
            values.set(v.name, v.value);
        for (const QString& name : section.removedNames)
            values.remove(name);
    }
    if (own < 0) {
        own = static_cast<qsizetype>(sections.size());
        sections.push_back({path, {}, {}});
    }

    KeyValues& target = sections[static_cast<size_t>(own)].values;
    for (const NamedValue& v : list()) {
        const RegistryValue* saved = m_saved.find(v.name);
        if (saved == nullptr || *saved != v.value)
            target.set(v.name, v.value);
    }
    for (const NamedValue& v : m_saved.list()) {
        if (!contains(v.name))
            target.remove(v.name);
    }
    return sections;
}

void StoreKey::takeSaved(const std::vector<RegistrySection>& sections)
{
    const QString path = sectionPath();
    for (const RegistrySection& section : sections) {
        if (section.path.compare(path, Qt::CaseInsensitive) == 0) {
            m_saved = section.values;
            static_cast<KeyValues&>(*this) = section.values;
            return;
        }
    }
}

void StoreKey::save()
{
    saveTogether({this});
}

void StoreKey::saveTogether(const std::vector<StoreKey*>& keys)
{
    std::vector<StoreKey*> changed;
    for (StoreKey* key : keys) {
        if (key->hasChanges())
            changed.push_back(key);
    }
    // Always locked in the same order, so two programs saving the same keys never wait for
    // each other for ever.
    std::sort(changed.begin(), changed.end(), [](const StoreKey* a, const StoreKey* b) {
        return a->m_filePath < b->m_filePath;
    });

    struct Pending
    {
        StoreKey* key;
        std::unique_ptr<SaveLock> lock;
        std::vector<RegistrySection> sections;
        QString target;
        std::optional<QByteArray> previous; // nothing: there was no file
        std::unique_ptr<QSaveFile> file;
    };
    std::vector<Pending> pending;
    for (StoreKey* key : changed) {
        const QString folder = QFileInfo(key->m_filePath).absolutePath();
        if (!QDir().mkpath(folder))
            throw CommandError(errortexts::cannotCreateFolder(folder));
        expectWritable(key->m_filePath);
        Pending entry{key, std::make_unique<SaveLock>(key->m_filePath), {}, {}, {}, {}};
        entry.sections = key->sectionsWithChanges();
        entry.target = writeTarget(key->m_filePath);
        pending.push_back(std::move(entry));
    }

    // Every new file is written aside first; a failure here leaves every file as it was.
    for (Pending& entry : pending) {
        if (pending.size() > 1 && isRegularFile(entry.target))
            entry.previous = readFileBytes(entry.target);
        const QByteArray bytes = formatRegistryFile(entry.sections);
        entry.file = std::make_unique<QSaveFile>(entry.target);
        QSaveFile& out = *entry.file;
        if (!out.open(QIODevice::WriteOnly))
            throw CommandError(errortexts::cannotCreate(entry.key->m_filePath, out.errorString()));
        // Every step is checked: a full disk shows first when the buffer is flushed.
        if (out.write(bytes) != bytes.size() || !out.flush() || out.error() != QFileDevice::NoError)
            throw CommandError(errortexts::cannotWrite(entry.key->m_filePath, out.errorString()));
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        Pending& entry = pending[i];
        const bool committed = entry.file->commit();
        // The new name is only durable once the folder that holds it is on disk too.
        if (committed && syncFolderOf(entry.target))
            continue;
        const QString failure = errortexts::cannotWrite(entry.key->m_filePath,
                                                        committed ? errortexts::folderNotSynced()
                                                                  : entry.file->errorString());
        // The files replaced before this one get their previous contents back.
        for (size_t j = 0; j < i; ++j) {
            try {
                if (pending[j].previous)
                    writeFileAtomically(pending[j].target, *pending[j].previous);
                else
                    QFile::remove(pending[j].target);
            } catch (const CommandError&) {
            }
        }
        throw CommandError(failure);
    }
    for (Pending& entry : pending)
        entry.key->takeSaved(entry.sections);
}

} // namespace divoziz
