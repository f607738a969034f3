/*
 * Runs arbitrary text through the HTML or the ANSI renderer and checks that the output still holds
 * that text. Three selector bytes choose definition, options and theme; the rest is read by the
 * renderer from a memory device and written through a FILE handle into memory. The output is then
 * stripped of tags or escape sequences and compared with the lines as a text stream reads them. No
 * comparison is made when the loop guard fired, or for ANSI output when tracing is on or the input
 * holds escape characters.
 */
#include "fuzzsupport.h"
#include "fuzztargets.h"

#include <Lexora/AnsiHighlighter>
#include <Lexora/HtmlHighlighter>
#include <Lexora/Theme>

#include <QBuffer>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

using namespace Lexora;

namespace
{
// Output into memory through a FILE handle, the renderers' own way of writing to a stream.
class MemoryOutput
{
public:
    MemoryOutput()
        : m_file(open_memstream(&m_buffer, &m_size))
    {
    }
    // The stream is closed first, since fclose() may still write to the buffer and update
    // m_buffer. The buffer itself belongs to the caller of open_memstream() and has to be freed
    // separately; free() accepts null.
    ~MemoryOutput()
    {
        if (m_file) {
            std::fclose(m_file);
        }
        std::free(m_buffer);
    }
    // A copy would close the stream and free the buffer a second time, and the stream keeps the
    // addresses of this object's own members.
    MemoryOutput(const MemoryOutput &) = delete;
    MemoryOutput &operator=(const MemoryOutput &) = delete;

    // Null when open_memstream() failed; check it before calling contents(), which flushes without
    // a test.
    FILE *handle() const
    {
        return m_file;
    }
    QByteArray contents()
    {
        // m_buffer and m_size are current only after a flush or close. The bytes are copied, so
        // the result may outlive this object.
        std::fflush(m_file);
        return QByteArray(m_buffer, qsizetype(m_size));
    }

private:
    // Both stand before m_file because members are initialised in order of declaration: their null
    // and zero must be in place before open_memstream() receives their addresses.
    char *m_buffer = nullptr;
    size_t m_size = 0;
    FILE *m_file;
};

// The text the renderers should reproduce: the lines as they read them, each ending in a line feed.
QByteArray expectedText(const QByteArray &input)
{
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    QTextStream stream(&buffer);
    QString text;
    QString line;
    // The line ending is dropped, be it "\n" or "\r\n", so "a\r\nb" becomes "a\nb\n", with a last
    // line feed that the input lacks.
    while (stream.readLineInto(&line)) {
        text += line + QLatin1Char('\n');
    }
    // Encoded as the renderers' text streams encode: a lone surrogate (Qt's UTF-32 decoder makes
    // them of code units beyond U+10FFFF) becomes U+FFFD, where QString::toUtf8() writes '?'.
    QStringEncoder encoder(QStringConverter::Utf8);
    return encoder(text);
}

// Recovers the plain text from the page: cuts out the content of the pre element, removes the span
// tags and then undoes the escaping.
QByteArray htmlText(const QByteArray &html)
{
    const qsizetype start = html.indexOf("<pre>\n");
    const qsizetype end = html.lastIndexOf("</pre></body></html>\n");
    if (start < 0 || end < start) {
        // This placeholder cannot pass as correct output: an expected text is either empty or ends
        // in a line feed, which is missing here.
        return QByteArray("(no pre element)");
    }
    // Six is the length of "<pre>\n".
    QByteArray text = html.mid(start + 6, end - start - 6);
    // Text '<' is always escaped, so every '<' left is one of our tags.
    static const QRegularExpression tags(QStringLiteral("<span style=\"[^\"]*\">|</span>"));
    QString decoded = QString::fromUtf8(text);
    decoded.remove(tags);
    // "&lt;" has to be decoded before "&amp;". Source text "&lt;" arrives as "&amp;lt;"; in the
    // other order it would turn into "<" instead of "&lt;".
    decoded.replace(QLatin1String("&lt;"), QLatin1String("<"));
    decoded.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return decoded.toUtf8();
}

// Removes the sequences that start with ESC [ and end with a byte from 0x40 to 0x7e:
// "\x1b[1mif\x1b[0m" gives "if".
QByteArray ansiText(const QByteArray &ansi)
{
    QByteArray text;
    text.reserve(ansi.size());
    for (qsizetype i = 0; i < ansi.size(); ++i) {
        if (ansi[i] == '\x1b' && i + 1 < ansi.size() && ansi[i + 1] == '[') {
            i += 2;
            while (i < ansi.size() && !(ansi[i] >= 0x40 && ansi[i] <= 0x7e)) {
                ++i;
            }
            // i rests on the final byte, which the loop's own increment steps over. A sequence
            // without a final byte swallows the rest of the output.
            continue;
        }
        text += ansi[i];
    }
    return text;
}
}

namespace LexoraFuzz
{
QString renderers(QByteArrayView data)
{
    initialise();
    // Three selector bytes are needed; an input of exactly three renders an empty text.
    if (data.size() < 3) {
        return QString();
    }
    // Selector bytes: definition; output and options; theme.
    const auto &definitions = selectableDefinitions();
    const Definition def = definitions.at(int(uchar(data[0]) & 0x7f) % int(definitions.size()));
    const auto flags = uchar(data[1]);
    const auto themes = bundledRepository().themes();
    // The high bit chooses a default-constructed theme; otherwise the byte, 0 to 127, is reduced
    // to a valid index.
    const Theme theme = (uchar(data[2]) & 0x80) ? Theme() : themes.at(int(uchar(data[2])) % int(themes.size()));

    AnsiHighlighter::Options options;
    if (flags & 0x04) {
        options |= AnsiHighlighter::Option::EditorColors;
    }
    if (flags & 0x08) {
        options |= AnsiHighlighter::Option::FlushEachLine;
    }
    const AnsiHighlighter::Option traces[] = {AnsiHighlighter::Option::TraceFormats,
                                              AnsiHighlighter::Option::TraceRegions,
                                              AnsiHighlighter::Option::TraceContexts,
                                              AnsiHighlighter::Option::TraceStackSizes};
    // Bits 0x10, 0x20, 0x40 and 0x80 switch on the traces in the order of the array.
    for (int i = 0; i < 4; ++i) {
        if (flags & (0x10 << i)) {
            options |= traces[i];
        }
    }
    const bool html = flags & 0x01;
    const bool tracing = options & AnsiHighlighter::Option::TraceAll;
    // Tracing re-highlights a line once per range; keep its input short.
    const QByteArray input = data.sliced(3).first(std::min<qsizetype>(data.size() - 3, tracing && !html ? 2048 : 65536)).toByteArray();

    MemoryOutput output;
    if (!output.handle()) {
        return QString();
    }
    QBuffer device;
    device.setData(input);
    device.open(QIODevice::ReadOnly);
    // Clears what an earlier input may have left, so that the test of guardFired() below speaks of
    // this run.
    resetGuard();
    QByteArray text;
    if (html) {
        HtmlHighlighter highlighter;
        highlighter.setDefinition(def);
        highlighter.setTheme(theme);
        highlighter.setOutputFile(output.handle());
        // The title comes from the input as well. Sixteen bytes may cut a UTF-8 sequence in two;
        // fromUtf8() replaces the broken part.
        highlighter.highlightData(&device, QString::fromUtf8(input.left(16)));
        text = htmlText(output.contents());
    } else {
        AnsiHighlighter highlighter;
        highlighter.setDefinition(def);
        highlighter.setTheme(theme);
        highlighter.setOutputFile(output.handle());
        highlighter.highlightData(&device, (flags & 0x02) ? AnsiHighlighter::AnsiFormat::Palette256Color : AnsiHighlighter::AnsiFormat::DirectColor, options);
        // Traces add text of their own, and ansiText() would remove escape sequences of the input
        // along with the renderer's, so in both cases there is nothing to compare.
        if (tracing || input.contains('\x1b')) {
            return QString();
        }
        text = ansiText(output.contents());
    }
    // When the guard fired, a line was aborted and its text may be incomplete without the renderer
    // being at fault.
    if (!guardFired() && text != expectedText(input)) {
        return def.name() + (html ? QStringLiteral(": the HTML") : QStringLiteral(": the ANSI")) + QStringLiteral(" output does not hold the input text");
    }
    return QString();
}
}
