#ifndef LEXORA_DETECTIDENTIFIER_P_H
#define LEXORA_DETECTIDENTIFIER_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches an identifier: a letter or underscore, then letters, digits and underscores.
class DetectIdentifier final : public Rule
{
public:
    DetectIdentifier();
    ~DetectIdentifier() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;
};
}

#endif
