#ifndef LEXORA_KEYWORDLISTRULE_P_H
#define LEXORA_KEYWORDLISTRULE_P_H

#include "rule_p.h"

namespace Lexora
{
class KeywordList;

/// Matches a whole word that is a member of a keyword list.
class KeywordListRule final : public Rule
{
public:
    /// Null for an unknown list (with a warning) or a list without keywords.
    static std::shared_ptr<Rule> create(DefinitionData &definition, const RuleData &description, QStringView contextName);

    KeywordListRule(const WordDelimiters &delimiters, KeywordList *list, Qt::CaseSensitivity caseSensitivity);
    ~KeywordListRule() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    WordDelimiters m_delimiters;
    KeywordList *m_list;
    Qt::CaseSensitivity m_caseSensitivity;
};
}

#endif
