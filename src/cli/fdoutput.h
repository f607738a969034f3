#ifndef LEXORA_FDOUTPUT_H
#define LEXORA_FDOUTPUT_H

#include "outputstream.h"

#include <memory>

/// Buffered output to a file descriptor that stays the caller's.
class FdOutput : public OutputStream
{
public:
    explicit FdOutput(int fd);
    ~FdOutput() override;

    void write(QByteArrayView data) override;
    void writeLine(QByteArrayView text) override;
    void flush() override;

    int fd() const;

    /// Writes all of @p data, retrying after signals; 0, or the errno of the failure.
    static int writeAll(int fd, QByteArrayView data);

private:
    // A plain array rather than a QByteArray: a highlighted file comes as one write per line.
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_used = 0;
    int m_fd;
};

#endif
