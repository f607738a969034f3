#ifndef LEXORA_RENDEREROUTPUT_H
#define LEXORA_RENDEREROUTPUT_H

#include <QByteArray>

#include <cstdio>
#include <sys/types.h>

class LineSink;

/**
 * A stdio stream for the library's renderers, whose output it hands to a LineSink
 * line by line, so that the command can number, decorate and filter the lines.
 */
class RendererOutput
{
public:
    explicit RendererOutput(LineSink &sink);
    ~RendererOutput();
    RendererOutput(const RendererOutput &) = delete;
    RendererOutput &operator=(const RendererOutput &) = delete;

    /// The stream to give the renderer; null when it cannot be made.
    std::FILE *file() const;

    /// Hands on the bytes after the last line feed; call when the renderer is done.
    void finish();

private:
    static ssize_t write(void *cookie, const char *data, size_t size);

    LineSink &m_sink;
    std::FILE *m_file = nullptr;
    QByteArray m_partial;
};

#endif
