// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/lockedappend.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include "core/platform/commanderror.h"
#include "core/platform/errortexts.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// How long lockExclusively keeps trying before it decides the lock is held for good.
constexpr int kLockWaitMs = 5000;

// Reads errno as it stands, so it must be called right after the failed system call.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The file descriptor of one append: open for reading and appending, locked, closed (and so
// unlocked) at the end.
class LockedFile
{
public:
    explicit LockedFile(const QString& path)
        : m_path(path)
    {
        const QByteArray native = QFile::encodeName(path);
        // O_APPEND makes every write go to the current end, O_RDWR allows the read under the lock,
        // and O_CREAT makes a missing file, with 0666 subject to the umask.
        m_fd = ::open(native.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            fail(errortexts::cannotOpen(path, systemError()));
        // A constructor that throws runs no destructor, so fail() closes the descriptor itself.
        if (const std::optional<QString> reason = lockExclusively(m_fd))
            fail(errortexts::cannotLock(path, *reason));
    }
    ~LockedFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    QByteArray readAll()
    {
        QByteArray data;
        char buffer[65536];
        // Reading starts from the beginning; O_APPEND moves only writes to the end, not the read
        // offset.
        if (::lseek(m_fd, 0, SEEK_SET) < 0)
            fail(errortexts::cannotRead(m_path, systemError()));
        while (true) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            // A read interrupted by a signal is retried rather than reported.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                fail(errortexts::cannotRead(m_path, systemError()));
            if (got == 0)
                break;
            data.append(buffer, static_cast<qsizetype>(got));
        }
        return data;
    }

    // The last byte of the file, or nothing for an empty file.
    std::optional<char> lastByte()
    {
        struct stat info;
        if (::fstat(m_fd, &info) != 0)
            fail(errortexts::cannotRead(m_path, systemError()));
        // An empty file has no last byte, so no line ending needs adding.
        if (info.st_size == 0)
            return std::nullopt;
        char last = 0;
        // pread leaves the file offset where it was.
        if (::pread(m_fd, &last, 1, info.st_size - 1) != 1)
            fail(errortexts::cannotRead(m_path, systemError()));
        return last;
    }

    void append(const QByteArray& bytes)
    {
        qsizetype written = 0;
        while (written < bytes.size()) {
            // write may take less than asked; the loop continues from where it stopped.
            const ssize_t put = ::write(
                m_fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
            if (put < 0 && errno == EINTR)
                continue;
            // A write of zero bytes counts as failure too, so the loop cannot spin without
            // progress.
            if (put <= 0)
                fail(errortexts::cannotWrite(m_path, systemError()));
            written += static_cast<qsizetype>(put);
        }
        // Synced while the lock is still held; the lock ends only when the descriptor is closed at
        // destruction.
        if (::fsync(m_fd) != 0)
            fail(errortexts::cannotWrite(m_path, systemError()));
    }

private:
    // Closes first, which also drops the lock, before the exception leaves. The -1 keeps the
    // destructor from closing again.
    [[noreturn]] void fail(const QString& message)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        throw CommandError(message);
    }

    QString m_path;
    int m_fd = -1;
};

} // namespace

std::optional<QString> lockExclusively(int fd)
{
    const QDeadlineTimer deadline(kLockWaitMs);
    // Polls without blocking every 2 ms, because a blocking flock would wait without limit.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only "held by another" and an interrupted call are worth waiting on; any other error is
        // returned at once.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return systemError();
        if (deadline.hasExpired())
            return errortexts::lockHeldElsewhere();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

bool appendLinesLocked(const QString& path,
                       const QByteArray& lines,
                       const std::function<bool(const QByteArray& current)>& accept)
{
    // Checked before opening, because the open creates a missing file.
    const bool existed = QFileInfo::exists(path);
    LockedFile file(path);
    // The check sees the whole file under the lock. Declining appends nothing, though a missing
    // file has already been created empty.
    if (accept && !accept(file.readAll()))
        return false;
    QByteArray bytes = lines;
    // For example, a file ending in "abc" gets "\nnew\n" for the lines "new\n", so "abc" keeps a
    // line of its own.
    if (const std::optional<char> last = file.lastByte(); last && *last != '\n')
        bytes.prepend('\n');
    file.append(bytes);
    // A new file is only durable once its folder entry is.
    if (!existed)
        syncFolderOf(path);
    return true;
}

} // namespace divoziz
