/*
 * Gathers output in a fixed buffer and writes it to a file descriptor when space runs out, on
 * flush() and on destruction. Once an error is recorded, further data is dropped. The destructor
 * flushes but does not close the descriptor, which must still be open then.
 */
#include "fdoutput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace
{
constexpr qsizetype bufferSize = 64 * 1024;
}

FdOutput::FdOutput(int fd)
    : m_buffer(new char[bufferSize])
    , m_fd(fd)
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
            // A call interrupted by a signal has written nothing and is repeated.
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
    // Flushing first keeps the bytes in order before larger data bypasses the buffer.
    if (m_used + data.size() > bufferSize) {
        flush();
        if (data.size() > bufferSize) {
            setError(writeAll(m_fd, data));
            return;
        }
    }
    if (!data.isEmpty()) {
        std::memcpy(m_buffer.get() + m_used, data.data(), size_t(data.size()));
        m_used += data.size();
    }
}

void FdOutput::writeLine(QByteArrayView text)
{
    // The 1 is room for the line break.
    if (error() || m_used + text.size() + 1 > bufferSize) {
        OutputStream::writeLine(text);
        return;
    }
    if (!text.isEmpty()) {
        std::memcpy(m_buffer.get() + m_used, text.data(), size_t(text.size()));
    }
    m_used += text.size();
    m_buffer[m_used++] = '\n';
}

void FdOutput::flush()
{
    if (m_used == 0) {
        return;
    }
    if (!error()) {
        setError(writeAll(m_fd, QByteArrayView(m_buffer.get(), m_used)));
    }
    // Reset after a failure too, which discards the unwritten bytes.
    m_used = 0;
}
