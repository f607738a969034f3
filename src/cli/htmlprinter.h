#ifndef LEXORA_HTMLPRINTER_H
#define LEXORA_HTMLPRINTER_H

#include "lineranges.h"
#include "linesink.h"

#include <QByteArray>
#include <QColor>

class OutputStream;

/**
 * Passes an HTML page from the renderer on, numbering the lines of its pre block
 * and leaving out those beyond the line ranges. The page's text cannot hold a "<"
 * of its own, so the block starts after the line that ends in "<pre>" and ends at
 * the line that starts with "</pre>".
 */
class HtmlPrinter : public LineSink
{
public:
    /// @p numberColor is the theme's colour for line numbers (0: none); @p numbers off leaves them out.
    HtmlPrinter(const LineRanges &ranges, bool numbers, qint64 firstNumber, int numberWidth, QRgb numberColor, OutputStream &out);

    void line(QByteArrayView text) override;
    void tail(QByteArrayView text) override;

private:
    enum class Part {
        Head,
        Text,
        End,
    };

    LineRanges m_ranges;
    bool m_numbers;
    qint64 m_firstNumber;
    int m_numberWidth;
    QByteArray m_numberStart;
    OutputStream &m_out;
    Part m_part = Part::Head;
    qint64 m_lineNumber = 0;
    QByteArray m_buffer;
};

#endif
