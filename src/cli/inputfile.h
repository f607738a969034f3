#ifndef LEXORA_INPUTFILE_H
#define LEXORA_INPUTFILE_H

#include "nonprintablefilter.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

#include <functional>
#include <memory>
#include <sys/types.h>

/**
 * One input of the command, a file or standard input, read as a sequential device
 * through a file descriptor. Its first bytes are read at once, to tell binary data
 * from text and for the choice of a definition. On the way through, control
 * characters can be made visible, and reading can stop after a given line or
 * when the output has gone away. Before a read that would wait (a pipe, a
 * terminal), the idle handler runs, so that what came so far can be shown.
 */
class InputFile : public QIODevice
{
    Q_OBJECT

public:
    /// @p name is a path, or "-" for standard input.
    explicit InputFile(const QString &name);
    ~InputFile() override;

    /// Opens the input and reads its first bytes; false with the reason in errorText().
    bool openInput();
    /// Why the input could not be opened or read to its end; empty when it could.
    QString errorText() const;

    /// The path, or "-".
    QString name() const;
    bool isStandardInput() const;
    /// A pipe or terminal, whose further input may come slowly.
    bool isStream() const;
    /// True when this is the regular file that @p fd writes to.
    bool isSameFileAs(int fd) const;
    /// The first bytes, up to BinaryDetector::SampleSize, as read.
    QByteArrayView sample() const;
    /// True when the sample is all there is.
    bool sampleIsWholeFile() const;

    /// Makes control characters visible in everything read from here on.
    void setFilter(std::unique_ptr<NonprintableFilter> filter);
    /// Ends the input after line @p line (counted from 1); 0 reads to the end.
    void setLastLine(qint64 line);
    void setIdleHandler(std::function<void()> handler);
    /// Asked before every read: true ends the input.
    void setStopCondition(std::function<bool()> condition);

    bool isSequential() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    qint64 readRaw(char *data, qint64 maxSize);
    bool fillPending();

    QString m_name;
    QString m_error;
    int m_fd = -1;
    bool m_stream = false;
    bool m_regular = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QByteArray m_sample;
    bool m_sampleDelivered = false;
    bool m_rawEnd = false;
    bool m_end = false;
    QByteArray m_pending;
    qsizetype m_pendingPosition = 0;
    std::unique_ptr<NonprintableFilter> m_filter;
    std::unique_ptr<QStringDecoder> m_decoder;
    qint64 m_lastLine = 0;
    qint64 m_lineFeeds = 0;
    std::function<void()> m_idleHandler;
    std::function<bool()> m_stopCondition;
};

#endif
