#ifndef LEXORA_LINESINK_H
#define LEXORA_LINESINK_H

#include <QByteArrayView>

/// Takes rendered output a line at a time.
class LineSink
{
public:
    virtual ~LineSink() = default;

    /// One line, without its line feed.
    virtual void line(QByteArrayView text) = 0;
    /// What follows the last line feed at the end of a file's output (a closing sequence).
    virtual void tail(QByteArrayView text) = 0;
};

#endif
