/*
 * Makes a stdio stream whose write callback cuts the bytes at line feeds and passes each line,
 * without its line feed, to the sink. An unfinished line waits in m_partial for the next block or
 * for finish(). The sink must outlive this object, since closing the stream can still deliver
 * lines.
 */
#include "rendereroutput.h"

#include "linesink.h"

#include <cstring>

RendererOutput::RendererOutput(LineSink &sink)
    : m_sink(sink)
{
    cookie_io_functions_t functions{};
    functions.write = &RendererOutput::write;
    m_file = fopencookie(this, "w", functions);
    if (m_file) {
        std::setvbuf(m_file, nullptr, _IOFBF, 64 * 1024);
    }
}

RendererOutput::~RendererOutput()
{
    if (m_file) {
        std::fclose(m_file);
    }
}

std::FILE *RendererOutput::file() const
{
    return m_file;
}

ssize_t RendererOutput::write(void *cookie, const char *data, size_t size)
{
    auto *self = static_cast<RendererOutput *>(cookie);
    const char *p = data;
    const char *const end = data + size;
    while (p < end) {
        const auto *newline = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!newline) {
            self->m_partial.append(p, end - p);
            break;
        }
        // A line that lies whole in the block is passed without a copy; "ab" followed by "c\n"
        // goes through m_partial as "abc".
        if (self->m_partial.isEmpty()) {
            self->m_sink.line(QByteArrayView(p, newline - p));
        } else {
            self->m_partial.append(p, newline - p);
            self->m_sink.line(self->m_partial);
            self->m_partial.clear();
        }
        p = newline + 1;
    }
    return ssize_t(size);
}

void RendererOutput::finish()
{
    if (m_file) {
        // stdio may still hold bytes, so m_partial is final only after the flush.
        std::fflush(m_file);
    }
    if (!m_partial.isEmpty()) {
        m_sink.tail(m_partial);
        m_partial.clear();
    }
}
