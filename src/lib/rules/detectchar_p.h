#ifndef LEXORA_DETECTCHAR_P_H
#define LEXORA_DETECTCHAR_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches one character; the dynamic form compares with the first character of a capture.
class DetectChar final : public Rule
{
public:
    DetectChar(QChar c, bool dynamic);
    ~DetectChar() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    QChar m_char;
    int m_captureIndex = -1;
};
}

#endif
