#ifndef LEXORA_WORDDELIMITERS_P_H
#define LEXORA_WORDDELIMITERS_P_H

#include "lexora_export.h"

#include <QString>
#include <QStringView>

#include <bitset>

namespace Lexora
{
/**
 * A set of characters that end a word: one bit per ASCII character, so that the
 * hot matching loop answers for ASCII with a single bit test, and a string for
 * everything else.
 */
class LEXORA_EXPORT WordDelimiters
{
public:
    /// The 27 default delimiters: TAB, space and !%&()*+,-./:;<=>?[\]^{|}~
    WordDelimiters();
    /// An empty set to which the characters of @p chars are added.
    explicit WordDelimiters(QStringView chars);

    void addDelimiters(QStringView chars);
    void removeDelimiters(QStringView chars);

    bool isDelimiter(QChar c) const
    {
        const char16_t u = c.unicode();
        if (u < 128) {
            return m_ascii.test(u);
        }
        return m_others.contains(c);
    }

    /// A word or number may start at @p offset: at the start of the line or right after a delimiter.
    bool isWordStart(QStringView text, int offset) const
    {
        return offset == 0 || isDelimiter(text[offset - 1]);
    }

    bool operator==(const WordDelimiters &other) const
    {
        // Most sets have no delimiters beyond ASCII; keyword rules compare theirs at every word.
        return m_ascii == other.m_ascii && m_others.size() == other.m_others.size() && (m_others.isEmpty() || m_others == other.m_others);
    }

private:
    std::bitset<128> m_ascii;
    QString m_others;
};
}

#endif
