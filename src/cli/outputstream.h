#ifndef LEXORA_OUTPUTSTREAM_H
#define LEXORA_OUTPUTSTREAM_H

#include <QByteArrayView>

#include <cerrno>

/**
 * Where the command's output goes: a file descriptor, or a pager that starts once
 * the output proves longer than the screen. Writes never fail loudly: the first
 * error is kept, later writes are dropped, and the caller stops when it sees one.
 */
class OutputStream
{
public:
    virtual ~OutputStream();

    virtual void write(QByteArrayView data) = 0;
    /// Writes @p text and a line feed after it.
    virtual void writeLine(QByteArrayView text);
    /// Passes everything written so far on.
    virtual void flush() = 0;
    /// The input has nothing more for the moment: output that is held back may go now.
    virtual void idle();
    /// A line for standard error, kept in order with output that is still held back.
    virtual void message(QByteArrayView text);

    /// The errno of the first failed write; 0 while every write went through.
    int error() const;
    /// The reader went away (a pager that quit, `| head`): not an error to report.
    bool closedEarly() const;

protected:
    void setError(int error);

private:
    int m_error = 0;
};

#endif
