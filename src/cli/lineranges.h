#ifndef LEXORA_LINERANGES_H
#define LEXORA_LINERANGES_H

#include <Lexora/DocumentHighlighter>

#include <QString>
#include <QStringList>

#include <vector>

/// The lines to show, from --line-range values such as "10:40", ":20", "100:" and "7".
class LineRanges
{
public:
    /// Every line.
    LineRanges() = default;

    /// Reads the values of every --line-range option; false with @p error set for a bad one.
    bool parse(const QStringList &values, QString &error);

    /// True when no range was given, so that every line is shown.
    bool isEmpty() const;
    /// Whether line @p line (counted from 1) is shown.
    bool contains(qint64 line) const;
    /// The last line shown, or 0 when the ranges reach the end of the file.
    qint64 lastLine() const;
    /// The ranges as the document renderers take them (an open end is INT_MAX, as is a line beyond it).
    Lexora::DocumentHighlighter::LineRanges toDocumentRanges() const;

private:
    struct Range {
        qint64 first;
        qint64 last; // 0: to the end
    };
    std::vector<Range> m_ranges;
};

#endif
