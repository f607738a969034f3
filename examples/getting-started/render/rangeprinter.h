// A highlighter of one's own: prints every formatted range of a text.
#ifndef RANGEPRINTER_H
#define RANGEPRINTER_H

//! [own highlighter]
#include <Lexora/AbstractHighlighter>
#include <Lexora/Format>
#include <Lexora/State>

#include <QStringList>
#include <QTextStream>

// Carries the state from one highlightLine() call to the next in print(), while the callbacks
// write straight to the stream, so the output keeps the order in which the library reports ranges
// and folding markers.
class RangePrinter : public Lexora::AbstractHighlighter
{
public:
    explicit RangePrinter(QTextStream &out)
        : m_out(out)
    {
    }

    void print(const QString &text)
    {
        Lexora::State state; // before the first line
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // applyFormat() receives only offsets, so the line has to be stored before
            // highlightLine() calls back.
            m_line = line;
            state = highlightLine(line, state);
            m_out << '\n';
        }
    }

protected:
    void applyFormat(int offset, int length, const Lexora::Format &format) override
    {
        if (length > 0) {
            m_out << '[' << (format.isValid() ? format.name() : QStringLiteral("-")) << ':' << m_line.mid(offset, length) << ']';
        }
    }

    void applyFolding(int offset, int, Lexora::FoldingRegion region) override
    {
        m_out << (region.type() == Lexora::FoldingRegion::BeginMarker ? "{" : "}") << region.id() << '@' << offset;
    }

private:
    // Held by reference: the stream must outlive the printer.
    QTextStream &m_out;
    QString m_line;
};
//! [own highlighter]

#endif
