#ifndef LEXORA_WORDDETECT_P_H
#define LEXORA_WORDDETECT_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches a fixed string that stands as a word between delimiters.
class WordDetect final : public Rule
{
public:
    WordDetect(const WordDelimiters &delimiters, const QString &word, Qt::CaseSensitivity caseSensitivity);
    ~WordDetect() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    WordDelimiters m_delimiters;
    QString m_word;
    Qt::CaseSensitivity m_caseSensitivity;
};
}

#endif
