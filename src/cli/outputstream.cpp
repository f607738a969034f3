/*
 * Gives output streams their common behaviour: held output is flushed before a message goes to
 * standard error, and only the first error number is kept.
 */
#include "outputstream.h"

#include "fdoutput.h"

#include <unistd.h>

OutputStream::~OutputStream() = default;

void OutputStream::writeLine(QByteArrayView text)
{
    write(text);
    write("\n");
}

void OutputStream::idle()
{
    flush();
}

void OutputStream::message(QByteArrayView text)
{
    flush();
    FdOutput::writeAll(STDERR_FILENO, text);
}

int OutputStream::error() const
{
    return m_error;
}

bool OutputStream::closedEarly() const
{
    return m_error == EPIPE;
}

void OutputStream::setError(int error)
{
    if (m_error == 0) {
        m_error = error;
    }
}
