/*
 * Creates files below one folder, which is held open as a descriptor from the constructor to the
 * destructor. createFile() goes down from it with mkdirat() and openat(), one part at a time, so
 * each step is relative to a folder already opened and not to a path that could change meanwhile.
 * After construction m_root is only read, which lets threads share the object.
 */
#include "sitetree.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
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
}

SiteTree::SiteTree(const QString &root)
{
    if (!QDir().mkpath(root)) {
        m_error = QStringLiteral("cannot create the folder %1").arg(root);
        return;
    }
    // The root itself may be a link, as O_NOFOLLOW is used only for what lies below it.
    m_root = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_root < 0) {
        m_error = QStringLiteral("cannot open the folder %1: %2").arg(root, reason(errno));
    }
}

SiteTree::~SiteTree()
{
    if (m_root >= 0) {
        ::close(m_root);
    }
}

QString SiteTree::error() const
{
    return m_error;
}

int SiteTree::createFile(const QString &relativePath, QString &error) const
{
    // Empty parts are dropped, so "/a//b" is taken as "a/b" below the root.
    QStringList parts = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (m_root < 0 || parts.isEmpty() || parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral("."))) {
        error = QStringLiteral("not a path inside the output folder");
        return -1;
    }
    const QByteArray name = QFile::encodeName(parts.takeLast());
    int folder = m_root;
    const auto closeFolder = [&folder, this] {
        if (folder != m_root) {
            ::close(folder);
        }
    };
    for (const QString &part : std::as_const(parts)) {
        const QByteArray encoded = QFile::encodeName(part);
        // EEXIST is expected, also when another thread has just made the same folder. Whether it
        // is a folder at all is settled by openat() below.
        if (::mkdirat(folder, encoded.constData(), 0777) != 0 && errno != EEXIST) {
            error = reason(errno);
            closeFolder();
            return -1;
        }
        // O_NOFOLLOW: a link in the output folder, wherever it points, is not gone through.
        const int next = ::openat(folder, encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Kept before closeFolder(), whose close() may change errno.
        const int openError = errno;
        closeFolder();
        if (next < 0) {
            error = openError == ELOOP || openError == ENOTDIR ? QStringLiteral("%1 in the output folder is a link or a file").arg(part) : reason(openError);
            return -1;
        }
        folder = next;
    }
    // O_NONBLOCK: a FIFO in the way fails at once instead of waiting for a reader.
    const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    const int openError = errno;
    closeFolder();
    if (fd < 0) {
        error = openError == ELOOP ? QStringLiteral("it is a link in the output folder") : reason(openError);
        return -1;
    }
    struct stat status;
    // Asked of the open descriptor, so the answer is about the very file that will be written.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink > 1) {
        error = QStringLiteral("it is not a file of the output folder alone (a device, or a file with other names)");
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Emptied only now and not with O_TRUNC above, so that a file refused by the check keeps its
    // contents.
    if (::ftruncate(fd, 0) != 0) {
        error = reason(errno);
        ::close(fd);
        return -1;
    }
    // The caller owns the descriptor and has to close it.
    return fd;
}
