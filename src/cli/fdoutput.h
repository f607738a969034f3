#ifndef LEXORA_FDOUTPUT_H
#define LEXORA_FDOUTPUT_H

#include "outputstream.h"

#include <QByteArray>

/// Buffered output to a file descriptor that stays the caller's.
class FdOutput : public OutputStream
{
public:
    explicit FdOutput(int fd);
    ~FdOutput() override;

    void write(QByteArrayView data) override;
    void flush() override;

    int fd() const;

    /// Writes all of @p data, retrying after signals; 0, or the errno of the failure.
    static int writeAll(int fd, QByteArrayView data);

private:
    int m_fd;
    QByteArray m_buffer;
};

#endif
