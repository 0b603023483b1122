// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>

#include "core/model/drawfile.h"

namespace divoziz {

// The old history while "Datenbank neu anlegen" runs: the draw file moved to its backup
// "ZahlenGor.dat.bak", under a lock file that tells other programs a rebuild is running. Until
// the rebuild has ended normally the backup is the history, so a killed rebuild never costs it.
class RebuildBackup
{
public:
    // Takes the lock, puts back a backup that a killed rebuild left (it is the history, never
    // to be replaced), then moves the draw file to the backup. Throws CommandError when another
    // program is rebuilding or the files cannot be moved.
    explicit RebuildBackup(const DrawFile& file);
    // A rebuild that decided nothing (a command error) did not end normally: the backup comes
    // back; should that fail, it stays for the next start to restore.
    ~RebuildBackup();
    RebuildBackup(const RebuildBackup&) = delete;
    RebuildBackup& operator=(const RebuildBackup&) = delete;

    // Whether there was a draw file to keep.
    bool holdsHistory() const { return m_backedUp; }
    // The rebuild has ended normally and stored draws: the backup goes.
    void discard();
    // The rebuild did not end normally: the backup replaces what it stored.
    void restore();

private:
    DrawFile m_file;
    QLockFile m_lock;
    bool m_backedUp = false;
    bool m_decided = false;
};

// For the start of a program or a command: a backup left by a rebuild that did not end, and
// that no running program is rebuilding from, becomes the draw file again over whatever the
// rebuild stored. Returns whether it did; throws CommandError when the backup cannot be moved.
bool restoreInterruptedRebuild(const DrawFile& file);

} // namespace divoziz
