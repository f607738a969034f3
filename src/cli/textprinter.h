#ifndef LEXORA_TEXTPRINTER_H
#define LEXORA_TEXTPRINTER_H

#include "decorations.h"
#include "gitchanges.h"
#include "linelayout.h"
#include "lineranges.h"
#include "linesink.h"

#include <QByteArray>
#include <QString>

#include <vector>

class OutputStream;

/**
 * Writes the lines of plain or ANSI output: only those in the line ranges, with
 * the gutter, tabs expanded and long lines wrapped, and the header, grid and rule
 * around every file.
 */
class TextPrinter : public LineSink
{
public:
    struct Settings {
        LineRanges ranges;
        /// The number shown for the first line.
        qint64 firstNumber = 1;
        LineLayout::Settings layout;
    };

    TextPrinter(const Settings &settings, const Decorations &decorations, OutputStream &out);

    /// Starts a file: its header, and the change markers of its lines.
    void beginFile(const QString &shownName, std::vector<GitChanges::Marker> markers);
    void line(QByteArrayView text) override;
    void tail(QByteArrayView text) override;
    /// Ends the file: the colours reset, the grid closed.
    void endFile();

private:
    Settings m_settings;
    const Decorations &m_decorations;
    OutputStream &m_out;
    LineLayout m_layout;
    std::vector<GitChanges::Marker> m_markers;
    qint64 m_lineNumber = 0;
    bool m_firstFile = true;
    bool m_passThrough = false;
    // The last line was left out: the colours must be put back before the next one.
    bool m_skipped = false;
    QByteArray m_buffer;
};

#endif
