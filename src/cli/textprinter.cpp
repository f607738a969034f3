/*
 * Passes lines on to the output, decorated and laid out. For each file the calls are beginFile(),
 * then line() and tail(), then endFile(). m_layout follows the colours through lines that are not
 * shown, so that the next shown line can start with the right ones.
 */
#include "textprinter.h"

#include "outputstream.h"

#include <cstring>

TextPrinter::TextPrinter(const Settings &settings, const Decorations &decorations, OutputStream &out)
    : m_settings(settings)
    , m_decorations(decorations)
    , m_out(out)
    , m_layout(settings.layout)
{
    // True when a line without tabs would come out unchanged, so that line() can write it without
    // the buffer.
    m_passThrough = !decorations.hasGutter() && settings.ranges.isEmpty() && m_layout.keepsLinesWithoutTabs();
}

void TextPrinter::beginFile(const QString &shownName, std::vector<GitChanges::Marker> markers)
{
    m_markers = std::move(markers);
    m_lineNumber = 0;
    m_skipped = false;
    m_layout.reset();
    m_out.write(m_decorations.fileStart(shownName, m_firstFile));
    m_firstFile = false;
}

void TextPrinter::line(QByteArrayView text)
{
    ++m_lineNumber;
    if (m_passThrough && (m_settings.layout.tabWidth == 0 || !std::memchr(text.data(), '\t', size_t(text.size())))) {
        m_out.writeLine(text);
        return;
    }
    if (!m_settings.ranges.contains(m_lineNumber)) {
        m_layout.skip(text);
        m_skipped = true;
        return;
    }
    m_buffer.resize(0);
    const auto index = std::size_t(m_lineNumber - 1);
    const GitChanges::Marker marker = index < m_markers.size() ? m_markers[index] : GitChanges::Marker::None;
    m_decorations.appendGutter(m_buffer, m_lineNumber + m_settings.firstNumber - 1, marker);
    // The gutter may have changed the colours, and skipped lines never sent theirs.
    if (m_decorations.hasGutter() || m_skipped) {
        m_buffer += m_layout.restore();
    }
    m_skipped = false;
    m_layout.append(text, m_buffer, [this](QByteArray &out) {
        m_decorations.appendContinuationGutter(out);
    });
    m_buffer += '\n';
    m_out.write(m_buffer);
}

void TextPrinter::tail(QByteArrayView text)
{
    m_layout.skip(text);
    m_out.write(text);
}

void TextPrinter::endFile()
{
    const QByteArray reset = m_layout.restore();
    if (!reset.isEmpty()) {
        m_out.write("\x1b[0m");
    }
    m_out.write(m_decorations.fileEnd());
}
