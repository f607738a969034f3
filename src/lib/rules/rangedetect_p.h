#ifndef LEXORA_RANGEDETECT_P_H
#define LEXORA_RANGEDETECT_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches from an opening character to the first closing character on the same line.
class RangeDetect final : public Rule
{
public:
    RangeDetect(QChar begin, QChar end);
    ~RangeDetect() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    QChar m_begin;
    QChar m_end;
};
}

#endif
