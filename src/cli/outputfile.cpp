/*
 * Opens the output either as a temporary file that a rename later puts in place, or as an existing
 * special file that is written directly. open() picks the way and leaves the descriptor for fd();
 * commit() then sets the mode, closes and renames, while discard() gives everything up. The
 * destructor calls discard(), so an output that was never committed does not replace the old file.
 * The temporary path is also copied to file-level variables for the signal handler, so one
 * temporary file can be watched at a time.
 */
#include "outputfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file that writing to @p path would change: a symbolic link's target, followed to the end.
QByteArray resolvedTarget(const QString &path)
{
    QFileInfo info(path);
    if (!info.isSymLink()) {
        return QFile::encodeName(path);
    }
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty when the target does not exist, which tells a dangling link
    // from a working one.
    if (!canonical.isEmpty()) {
        return QFile::encodeName(canonical);
    }
    // A dangling link: writing through it creates its target.
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) {
        // symLinkTarget() gives an absolute path, so each step works in whatever folder the link
        // lies; the limit of 40 steps ends a loop of links.
        info = QFileInfo(info.symLinkTarget());
    }
    return QFile::encodeName(info.absoluteFilePath());
}

// The temporary file of a run that a signal ends is removed, so that no half-written file stays behind.
char pendingTemporary[4096];
volatile sig_atomic_t hasPendingTemporary = 0;
const int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void removeTemporaryAndDie(int signalNumber)
{
    if (hasPendingTemporary) {
        ::unlink(pendingTemporary);
    }
    // Raising the signal again under its default action lets the parent process see which signal
    // ended the command.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void watchTemporary(const QByteArray &path)
{
    if (path.size() >= qsizetype(sizeof pendingTemporary)) {
        return;
    }
    // The extra byte is the terminating null. The flag is set only after the copy, so the handler
    // cannot see half a path.
    std::memcpy(pendingTemporary, path.constData(), size_t(path.size()) + 1);
    hasPendingTemporary = 1;
    for (const int signalNumber : endingSignals) {
        std::signal(signalNumber, removeTemporaryAndDie);
    }
}

void forgetTemporary()
{
    if (!hasPendingTemporary) {
        return;
    }
    hasPendingTemporary = 0;
    for (const int signalNumber : endingSignals) {
        std::signal(signalNumber, SIG_DFL);
    }
}

unsigned creationMode()
{
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~unsigned(mask);
}
}

OutputFile::~OutputFile()
{
    discard();
}

int OutputFile::fd() const
{
    return m_fd;
}

bool OutputFile::open(const QString &path, const QStringList &inputs, QString &error)
{
    m_path = path;
    m_target = resolvedTarget(path);
    struct stat target;
    const bool exists = ::stat(m_target.constData(), &target) == 0;
    if (exists) {
        for (const QString &input : inputs) {
            struct stat source;
            const bool known = input == QLatin1String("-") ? ::fstat(STDIN_FILENO, &source) == 0 : ::stat(QFile::encodeName(input).constData(), &source) == 0;
            // Only a regular file is refused here: a terminal or /dev/null may be input and output
            // at once.
            if (known && sameFile(source, target) && S_ISREG(target.st_mode)) {
                error = QStringLiteral("cannot write %1: it is also an input").arg(path);
                return false;
            }
        }
        if (S_ISDIR(target.st_mode)) {
            error = QStringLiteral("cannot write %1: %2").arg(path, reason(EISDIR));
            return false;
        }
        // m_temporary stays empty on this way, which makes commit() skip the mode and the rename,
        // and discard() the unlink.
        if (!S_ISREG(target.st_mode)) {
            m_fd = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC);
            if (m_fd < 0) {
                error = QStringLiteral("cannot write %1: %2").arg(path, reason(errno));
                return false;
            }
            return true;
        }
    }

    // mkostemp() creates the file with mode 0600, so the mode it should end with is noted here for
    // commit().
    m_mode = exists ? unsigned(target.st_mode & 07777) : creationMode();
    const qsizetype slash = m_target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : m_target.left(slash + 1);
    const QByteArray name = slash < 0 ? m_target : m_target.mid(slash + 1);
    QByteArray pattern = folder + '.' + name + ".lexora-XXXXXX";
    // The X's are replaced in place, so pattern holds the real name afterwards: "/tmp/a.txt" is
    // written as "/tmp/.a.txt.lexora-" and six characters.
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        error = QStringLiteral("cannot write %1: %2").arg(path, reason(errno));
        return false;
    }
    m_temporary = pattern;
    watchTemporary(m_temporary);
    return true;
}

bool OutputFile::commit(QString &error)
{
    int failure = 0;
    if (!m_temporary.isEmpty() && ::fchmod(m_fd, mode_t(m_mode)) != 0) {
        failure = errno;
    }
    // close() can report a write error that came late, so it must succeed before the rename
    // replaces the old file.
    if (m_fd >= 0 && ::close(m_fd) != 0 && failure == 0) {
        failure = errno;
    }
    m_fd = -1;
    if (failure == 0 && !m_temporary.isEmpty() && ::rename(m_temporary.constData(), m_target.constData()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        error = QStringLiteral("cannot write %1: %2").arg(m_path, reason(failure));
        discard();
        return false;
    }
    m_temporary.clear();
    forgetTemporary();
    return true;
}

void OutputFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
        forgetTemporary();
    }
}
