/*
 * Declares the fixed-string rule and holds its comparison inline, as a static function that needs
 * no rule object and takes the string as an argument.
 */
#ifndef LEXORA_STRINGDETECT_P_H
#define LEXORA_STRINGDETECT_P_H

#include "rule_p.h"

#include <cstring>

namespace Lexora
{
/// Matches a fixed string, optionally ignoring case.
class StringDetect final : public Rule
{
public:
    StringDetect(const QString &string, Qt::CaseSensitivity caseSensitivity);
    ~StringDetect() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

    /// The comparison shared with the dynamic variant.
    static RuleMatch matchString(QStringView text, int offset, QStringView string, Qt::CaseSensitivity caseSensitivity)
    {
        const auto length = string.size();
        // An empty string counts as no match, since its end would equal the offset anyway. The
        // length check comes first because the code below reads length characters without further
        // tests.
        if (length == 0 || offset + length > text.size()) {
            return RuleMatch(offset);
        }
        if (caseSensitivity == Qt::CaseSensitive) {
            // Most positions differ in the first character: decide those without a call.
            const QChar *at = text.data() + offset;
            // For one character memcmp gets zero bytes and reports equality. Looking for "bar" in
            // "foobar" at 3 compares 'b', then four bytes, and returns 6.
            if (at[0] != string[0] || std::memcmp(at + 1, string.data() + 1, size_t(length - 1) * sizeof(QChar)) != 0) {
                return RuleMatch(offset);
            }
            return RuleMatch(offset + int(length));
        }
        if (text.mid(offset, length).compare(string, caseSensitivity) != 0) {
            return RuleMatch(offset);
        }
        return RuleMatch(offset + int(length));
    }

private:
    QString m_string;
    Qt::CaseSensitivity m_caseSensitivity;
};
}

#endif
