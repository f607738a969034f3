#ifndef LEXORA_CHECKINGHIGHLIGHTER_H
#define LEXORA_CHECKINGHIGHLIGHTER_H

#include <Lexora/AbstractHighlighter>

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace LexoraFuzz
{
/**
 * A highlighter that holds the line loop to its promises towards subclasses:
 * the ranges of a non-empty line come in order, without gaps or overlaps, each
 * at least one character long, and cover the whole line unless the loop guard
 * aborted it; an empty line gets exactly one empty range; folding markers lie
 * inside the line. The first broken promise is kept as a description.
 */
class CheckingHighlighter : public Lexora::AbstractHighlighter
{
public:
    struct Range {
        int offset;
        int length;
        int formatId;
        bool operator==(const Range &other) const
        {
            return offset == other.offset && length == other.length && formatId == other.formatId;
        }
    };

    /// Highlights @p lines in order from an empty state; returns the problem found, or an empty string.
    QString highlightLines(const QStringList &lines);
    /// Highlights one line from @p state; the problem, if any, is kept in problem().
    Lexora::State highlight(QStringView line, const Lexora::State &state);

    QString problem() const
    {
        return m_problem;
    }
    /// Every range reported so far, in order.
    const std::vector<Range> &ranges() const
    {
        return m_ranges;
    }

protected:
    void applyFormat(int offset, int length, const Lexora::Format &format) override;
    void applyFolding(int offset, int length, Lexora::FoldingRegion region) override;

private:
    void fail(const QString &what);

    QString m_problem;
    std::vector<Range> m_ranges;
    int m_lineLength = 0;
    int m_nextOffset = 0;
    int m_calls = 0;
};
}

#endif
