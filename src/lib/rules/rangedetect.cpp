#include "rangedetect_p.h"

using namespace Lexora;

RangeDetect::RangeDetect(QChar begin, QChar end)
    : m_begin(begin)
    , m_end(end)
{
    setStartCharacters(QStringView(&m_begin, 1));
}

RangeDetect::~RangeDetect() = default;

RuleMatch RangeDetect::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    if (text.size() - offset < 2 || text[offset] != m_begin) {
        return RuleMatch(offset);
    }
    const auto closing = text.indexOf(m_end, offset + 1);
    return RuleMatch(closing < 0 ? offset : int(closing) + 1);
}
