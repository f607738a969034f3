#include "fdoutput.h"

#include <cerrno>
#include <unistd.h>

namespace
{
constexpr qsizetype bufferSize = 64 * 1024;
}

FdOutput::FdOutput(int fd)
    : m_fd(fd)
{
}

FdOutput::~FdOutput()
{
    flush();
}

int FdOutput::fd() const
{
    return m_fd;
}

int FdOutput::writeAll(int fd, QByteArrayView data)
{
    const char *p = data.data();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, p, size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        p += written;
        left -= written;
    }
    return 0;
}

void FdOutput::write(QByteArrayView data)
{
    if (error()) {
        return;
    }
    if (m_buffer.size() + data.size() > bufferSize) {
        flush();
        if (data.size() > bufferSize) {
            setError(writeAll(m_fd, data));
            return;
        }
    }
    m_buffer.append(data.data(), data.size());
}

void FdOutput::flush()
{
    if (m_buffer.isEmpty()) {
        return;
    }
    if (!error()) {
        setError(writeAll(m_fd, m_buffer));
    }
    m_buffer.resize(0);
}
