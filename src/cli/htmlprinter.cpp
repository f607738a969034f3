/*
 * Walks a rendered page through the states Head, Text and End, one line() call at a time. Head and
 * End lines go out unchanged, while Text lines are counted, checked against the ranges and may get
 * a number in front. The state never goes back to Head, so a printer serves a single page.
 */
#include "htmlprinter.h"

#include "outputstream.h"

HtmlPrinter::HtmlPrinter(const LineRanges &ranges, bool numbers, qint64 firstNumber, int numberWidth, QRgb numberColor, OutputStream &out)
    : m_ranges(ranges)
    , m_numbers(numbers)
    , m_firstNumber(firstNumber)
    , m_numberWidth(numberWidth)
    , m_out(out)
{
    // Numbers that a reader's selection leaves out, so that copied code comes without them.
    m_numberStart = "<span style=\"";
    if (numberColor) {
        m_numberStart += "color:" + QColor::fromRgb(numberColor).name().toLatin1() + ';';
    }
    m_numberStart += "user-select:none\">";
}

void HtmlPrinter::line(QByteArrayView text)
{
    m_buffer.resize(0);
    switch (m_part) {
    case Part::Head:
        if (text.endsWith("<pre>")) {
            m_part = Part::Text;
        }
        break;
    case Part::Text:
        if (text.startsWith("</pre>")) {
            m_part = Part::End;
            break;
        }
        // Counted before the range check, so that left-out lines still use up their numbers.
        ++m_lineNumber;
        if (!m_ranges.contains(m_lineNumber)) {
            return;
        }
        if (m_numbers) {
            m_buffer += m_numberStart + QByteArray::number(m_lineNumber + m_firstNumber - 1).rightJustified(m_numberWidth) + " </span>";
        }
        break;
    case Part::End:
        break;
    }
    m_buffer.append(text.data(), text.size());
    m_buffer += '\n';
    m_out.write(m_buffer);
}

void HtmlPrinter::tail(QByteArrayView text)
{
    m_out.write(text);
}
