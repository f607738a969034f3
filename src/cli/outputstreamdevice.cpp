#include "outputstreamdevice.h"

#include "outputstream.h"

OutputStreamDevice::OutputStreamDevice(OutputStream &out)
    : m_out(out)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool OutputStreamDevice::isSequential() const
{
    return true;
}

qint64 OutputStreamDevice::readData(char *, qint64)
{
    return -1;
}

qint64 OutputStreamDevice::writeData(const char *data, qint64 size)
{
    // A failed write is kept by the stream, which the command asks when the file is done.
    m_out.write(QByteArrayView(data, size));
    return size;
}
