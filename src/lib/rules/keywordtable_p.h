#ifndef LEXORA_KEYWORDTABLE_P_H
#define LEXORA_KEYWORDTABLE_P_H

#include <QStringView>
#include <QVarLengthArray>

#include <cstring>
#include <vector>

namespace Lexora
{
/**
 * A set of string views with open addressing: one hash and usually one comparison per
 * lookup, for the membership tests of keyword lists that run at every word of a text.
 */
class KeywordTable
{
public:
    /**
     * The hashes of one word, each computed when a table first needs it: consecutive keyword
     * rules at one position look the same word up in their lists, and hash it once.
     */
    struct WordHashes {
        enum : unsigned char {
            ExactKnown = 1,
            FoldedKnown = 2,
            // Not ASCII: a folded copy is hashed and compared instead.
            FoldedNotAscii = 4,
        };
        quint32 exact = 0;
        quint32 folded = 0;
        unsigned char known = 0;
    };

    void build(const std::vector<QStringView> &words);
    void clear()
    {
        m_slots.clear();
        m_mask = 0;
    }
    bool isBuilt() const
    {
        return !m_slots.empty();
    }
    bool contains(QStringView word) const
    {
        if (m_slots.empty() || word.size() < m_minLength || word.size() > m_maxLength) {
            return false;
        }
        return containsHashed(word, hashOf(word));
    }
    bool contains(QStringView word, WordHashes &hashes) const
    {
        if (m_slots.empty() || word.size() < m_minLength || word.size() > m_maxLength) {
            return false;
        }
        if (!(hashes.known & WordHashes::ExactKnown)) {
            hashes.exact = hashOf(word);
            hashes.known |= WordHashes::ExactKnown;
        }
        return containsHashed(word, hashes.exact);
    }

    /**
     * Whether the case-folded form of @p word is in a table of case-folded words. Words of ASCII
     * letters, most of them, are folded as they are hashed and compared, without a copy.
     */
    bool containsFolded(QStringView word) const
    {
        WordHashes hashes;
        return containsFolded(word, hashes);
    }
    bool containsFolded(QStringView word, WordHashes &hashes) const
    {
        if (m_slots.empty() || word.size() < m_minLength || word.size() > m_maxLength) {
            return false;
        }
        if (!(hashes.known & WordHashes::FoldedKnown)) {
            hashes.known |= WordHashes::FoldedKnown;
            quint32 hash = 2166136261u;
            for (const QChar c : word) {
                const char16_t u = c.unicode();
                if (u >= 128) {
                    hashes.known |= WordHashes::FoldedNotAscii;
                    break;
                }
                hash = (hash ^ asciiFolded(u)) * 16777619u;
            }
            hashes.folded = hash;
        }
        if (hashes.known & WordHashes::FoldedNotAscii) {
            QVarLengthArray<char16_t, 64> folded;
            fold(word, folded);
            return contains(QStringView(folded.constData(), folded.size()));
        }
        for (quint32 i = hashes.folded & m_mask;; i = (i + 1) & m_mask) {
            const Slot &slot = m_slots[i];
            if (slot.word.data() == nullptr) {
                return false;
            }
            if (slot.hash == hashes.folded && slot.word.size() == word.size() && equalsFolded(slot.word, word)) {
                return true;
            }
        }
    }

    /// Simple case folding of every code point, as case-insensitive comparison applies it.
    static void fold(QStringView word, QVarLengthArray<char16_t, 64> &out);

private:
    bool containsHashed(QStringView word, quint32 hash) const
    {
        for (quint32 i = hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot &slot = m_slots[i];
            if (slot.word.data() == nullptr) {
                return false;
            }
            if (slot.hash == hash && slot.word.size() == word.size()
                && std::memcmp(slot.word.data(), word.data(), std::size_t(word.size()) * sizeof(QChar)) == 0) {
                return true;
            }
        }
    }

    static char16_t asciiFolded(char16_t u)
    {
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    }
    // @p folded is already folded; @p word is ASCII.
    static bool equalsFolded(QStringView folded, QStringView word)
    {
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (folded[i].unicode() != asciiFolded(word[i].unicode())) {
                return false;
            }
        }
        return true;
    }

    static quint32 hashOf(QStringView word)
    {
        quint32 hash = 2166136261u;
        for (const QChar c : word) {
            hash = (hash ^ c.unicode()) * 16777619u;
        }
        return hash;
    }

    struct Slot {
        QStringView word;
        quint32 hash = 0;
    };
    std::vector<Slot> m_slots;
    quint32 m_mask = 0;
    qsizetype m_minLength = 0;
    qsizetype m_maxLength = 0;
};
}

#endif
