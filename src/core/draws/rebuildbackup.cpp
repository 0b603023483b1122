// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws/rebuildbackup.h"

#include <QFileInfo>

#include "core/model/notices.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

QString lockPath(const DrawFile& file)
{
    return file.path() + u".lock"_s;
}

// A rebuild may run for many minutes: only a lock whose program has ended counts as stale.
void neverStaleByAge(QLockFile& lock)
{
    lock.setStaleLockTime(0);
}

bool backupExists(const DrawFile& file)
{
    const QFileInfo backup(file.backupPath());
    return backup.exists() || backup.isSymLink();
}

} // namespace

RebuildBackup::RebuildBackup(const DrawFile& file)
    : m_file(file)
    , m_lock(lockPath(file))
{
    neverStaleByAge(m_lock);
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError)
            throw CommandError(notices::rebuildRunningElsewhere(m_file.path()));
        throw CommandError(u"Cannot lock \""_s + lockPath(m_file) + u"\""_s);
    }
    if (backupExists(m_file))
        m_file.restoreBackup();
    m_backedUp = m_file.moveToBackup();
}

RebuildBackup::~RebuildBackup()
{
    if (m_decided)
        return;
    try {
        restore();
    } catch (...) {
        // The backup stays; the next start puts it back.
    }
}

void RebuildBackup::discard()
{
    m_decided = true;
    if (m_backedUp)
        m_file.removeBackup();
}

void RebuildBackup::restore()
{
    m_decided = true;
    // Without an old history, what the rebuild stored is all there is.
    if (m_backedUp)
        m_file.restoreBackup();
}

bool restoreInterruptedRebuild(const DrawFile& file)
{
    if (!backupExists(file))
        return false;
    QLockFile lock(lockPath(file));
    neverStaleByAge(lock);
    // Held: a program is rebuilding right now and keeps its backup itself.
    if (!lock.tryLock(0))
        return false;
    file.restoreBackup();
    return true;
}

} // namespace divoziz
