/*
 * Declares a rule without fields of its own, so the result depends on nothing but the text and the
 * offset.
 */
#ifndef LEXORA_DETECTSPACES_P_H
#define LEXORA_DETECTSPACES_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches a run of white space.
class DetectSpaces final : public Rule
{
public:
    DetectSpaces();
    ~DetectSpaces() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;
};
}

#endif
