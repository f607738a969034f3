/*
 * Matches a fixed word and then checks its surroundings against the rule's own delimiters. The
 * cheap tests, on length and on the left edge, run before the text is compared, and the right edge
 * is examined last. Every failure returns the offset itself, which callers read as no match.
 */
#include "worddetect_p.h"

using namespace Lexora;

WordDetect::WordDetect(const WordDelimiters &delimiters, const QString &word, Qt::CaseSensitivity caseSensitivity)
    : m_delimiters(delimiters)
    , m_word(word)
    , m_caseSensitivity(caseSensitivity)
{
    setStartCharacters(QStringView(m_word).left(1), caseSensitivity);
}

WordDetect::~WordDetect() = default;

RuleMatch WordDetect::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    const int length = int(m_word.size());
    // Guarantees that text[offset] and the whole slice below exist.
    if (length == 0 || text.size() - offset < length) {
        return RuleMatch(offset);
    }
    // A word whose own first or last character is a delimiter needs no delimiter beside it.
    if (offset > 0 && !m_delimiters.isDelimiter(text[offset - 1]) && !m_delimiters.isDelimiter(text[offset])) {
        return RuleMatch(offset);
    }
    if (text.mid(offset, length).compare(m_word, m_caseSensitivity) != 0) {
        return RuleMatch(offset);
    }
    const int end = offset + length;
    // The end of the line counts as a delimiter, and testing it first keeps text[end] in range.
    // With a space as delimiter, "int" matches "int x" at 0 and returns 3.
    if (end == text.size() || m_delimiters.isDelimiter(text[end]) || m_delimiters.isDelimiter(text[end - 1])) {
        return RuleMatch(end);
    }
    return RuleMatch(offset);
}
