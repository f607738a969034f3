#include "rangedetect_p.h"

using namespace Lexora;

RangeDetect::RangeDetect(QChar begin, QChar end)
    : m_begin(begin)
    , m_end(end)
{
    setStartCharacters(QStringView(&m_begin, 1));
    // Without a closing character after one opener there is none after a later one either:
    // saying so keeps a line of unclosed openers from being rescanned from each of them.
    m_reportsRetryOffset = true;
}

RangeDetect::~RangeDetect() = default;

RuleMatch RangeDetect::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    if (text.size() - offset < 2 || text[offset] != m_begin) {
        return RuleMatch(offset);
    }
    const auto closing = text.indexOf(m_end, offset + 1);
    if (closing < 0) {
        return RuleMatch(offset, -1);
    }
    return RuleMatch(int(closing) + 1);
}
