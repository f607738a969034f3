/*
 * Feeds a file or standard input to QIODevice readers through one buffer, m_pending. openInput()
 * must succeed first: it classifies the descriptor and reads the sample. readData() then hands out
 * m_pending and calls fillPending() when it is used up, which delivers the sample first and reads
 * further chunks after it, so that no byte is lost or read twice. The filter, the last line and
 * the handlers act inside fillPending(), so they have to be set before reading starts to cover the
 * whole input.
 */
#include "inputfile.h"

#include "binarydetector.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr qint64 chunkSize = 64 * 1024;

bool wouldWait(int fd)
{
    // The zero timeout makes poll() return at once, and 0 means that nothing is ready. A hang-up
    // or a failing poll() gives false, so the caller goes on to read() and meets the end or the
    // error there.
    pollfd descriptor{fd, POLLIN, 0};
    int result;
    while ((result = ::poll(&descriptor, 1, 0)) < 0 && errno == EINTR) {
    }
    return result == 0;
}
}

InputFile::InputFile(const QString &name)
    : m_name(name)
{
}

InputFile::~InputFile()
{
    // Standard input belongs to the process and stays open; -1, for an input that was not opened,
    // is passed over too.
    if (m_fd > STDIN_FILENO) {
        ::close(m_fd);
    }
}

QString InputFile::name() const
{
    return m_name;
}

bool InputFile::isStandardInput() const
{
    return m_name == QLatin1String("-");
}

bool InputFile::openInput()
{
    if (isStandardInput()) {
        m_fd = STDIN_FILENO;
    } else {
        // O_CLOEXEC keeps the descriptor out of programs started by exec.
        m_fd = ::open(QFile::encodeName(m_name).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    struct stat status;
    if (::fstat(m_fd, &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            m_error = QStringLiteral("it is a directory");
            return false;
        }
        m_stream = S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISSOCK(status.st_mode);
        m_regular = S_ISREG(status.st_mode);
        m_device = status.st_dev;
        m_inode = status.st_ino;
    }

    // The sample: as much of the first 64 KB as a file has, or as a stream has ready.
    m_sample.resize(BinaryDetector::SampleSize);
    qint64 filled = 0;
    while (filled < m_sample.size()) {
        // The first read may block. Once some bytes are there, a stream is read on only while more
        // is ready, so a slow pipe gives a short sample instead of holding up the output.
        if (filled > 0 && m_stream && wouldWait(m_fd)) {
            break;
        }
        const qint64 n = readRaw(m_sample.data() + filled, m_sample.size() - filled);
        if (n < 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        if (n == 0) {
            m_rawEnd = true;
            break;
        }
        filled += n;
    }
    m_sample.resize(filled);
    if (const char *encoding = BinaryDetector::byteOrderMarkEncoding(m_sample)) {
        // Made only when the sample starts with a byte order mark; fillPending() uses it to turn
        // the input into UTF-8 for the filter.
        m_decoder = std::make_unique<QStringDecoder>(encoding);
    }
    // Unbuffered, since m_pending already is the buffer and a second one in QIODevice would read
    // ahead.
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

QString InputFile::errorText() const
{
    return m_error;
}

bool InputFile::isStream() const
{
    return m_stream;
}

bool InputFile::isSameFileAs(int fd) const
{
    struct stat status;
    // Device and inode together identify a file, whatever path led to it. Both sides must be
    // regular files, so a terminal used for input and output does not count.
    return m_regular && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_dev == m_device && status.st_ino == m_inode;
}

QByteArrayView InputFile::sample() const
{
    return m_sample;
}

bool InputFile::sampleIsWholeFile() const
{
    return m_rawEnd;
}

void InputFile::setFilter(std::unique_ptr<NonprintableFilter> filter)
{
    m_filter = std::move(filter);
}

void InputFile::setLastLine(qint64 line)
{
    m_lastLine = line;
}

void InputFile::setIdleHandler(std::function<void()> handler)
{
    m_idleHandler = std::move(handler);
}

void InputFile::setStopCondition(std::function<bool()> condition)
{
    m_stopCondition = std::move(condition);
}

bool InputFile::isSequential() const
{
    return true;
}

qint64 InputFile::readRaw(char *data, qint64 maxSize)
{
    ssize_t n;
    while ((n = ::read(m_fd, data, size_t(maxSize))) < 0 && errno == EINTR) {
    }
    return n;
}

bool InputFile::fillPending()
{
    m_pending.resize(0);
    m_pendingPosition = 0;
    // Goes round again when a chunk yields nothing, as when the filter holds back an incomplete
    // character; an empty m_pending would otherwise be taken for the end of the input.
    while (m_pending.isEmpty() && !m_end) {
        if (m_stopCondition && m_stopCondition()) {
            m_end = true;
            break;
        }
        QByteArray raw;
        bool final = false;
        if (!m_sampleDelivered) {
            m_sampleDelivered = true;
            raw = m_sample;
            final = m_rawEnd;
        } else if (m_rawEnd) {
            final = true;
        } else {
            if (m_stream && m_idleHandler && wouldWait(m_fd)) {
                m_idleHandler();
            }
            raw.resize(chunkSize);
            const qint64 n = readRaw(raw.data(), raw.size());
            if (n <= 0) {
                // A read error ends the input like its end does: what came is shown, then the error.
                if (n < 0) {
                    m_error = QString::fromLocal8Bit(std::strerror(errno));
                }
                m_rawEnd = true;
                final = true;
                raw.clear();
            } else {
                raw.resize(n);
            }
        }

        if (m_filter) {
            // The filter works on UTF-8, so other encodings are converted first. The decoder keeps
            // a character split between two chunks until its rest arrives. Without a filter the
            // bytes go on in their own encoding.
            if (m_decoder) {
                const QString text = m_decoder->decode(raw);
                raw = text.toUtf8();
            }
            m_filter->convert(raw, m_pending, final);
        } else {
            m_pending = raw;
        }
        if (final) {
            m_end = true;
        }
        if (m_lastLine > 0) {
            const char *p = m_pending.constData();
            const char *const end = p + m_pending.size();
            while (p < end) {
                const auto *newline = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
                if (!newline) {
                    break;
                }
                p = newline + 1;
                // The count runs on across chunks. With a last line of 2, "a\nb\nc" is cut to
                // "a\nb\n" and nothing more is read.
                if (++m_lineFeeds == m_lastLine) {
                    m_pending.truncate(p - m_pending.constData());
                    m_end = true;
                    break;
                }
            }
        }
    }
    return !m_pending.isEmpty();
}

qint64 InputFile::readData(char *data, qint64 maxSize)
{
    // Refills only when all of m_pending is handed out, because fillPending() overwrites it. A
    // chunk of 65536 bytes read 16384 at a time takes four calls.
    if (m_pendingPosition == m_pending.size() && !fillPending()) {
        return -1;
    }
    const qint64 n = std::min<qint64>(maxSize, m_pending.size() - m_pendingPosition);
    std::memcpy(data, m_pending.constData() + m_pendingPosition, size_t(n));
    m_pendingPosition += n;
    return n;
}

qint64 InputFile::writeData(const char *, qint64)
{
    return -1;
}
