/*
 * Builds the hash table behind keyword lookups and folds words for case-insensitive ones. Slots
 * keep views, not copies, so the words' characters must outlive the table. Collisions move on to
 * the next slot, wrapping at the end.
 */
#include "keywordtable_p.h"

#include <QChar>

using namespace Lexora;

void KeywordTable::build(const std::vector<QStringView> &words)
{
    quint32 size = 8;
    // A power of two lets the mask replace a modulo, and over half the slots stay free, so every
    // probe ends. Four words need at least 9 slots and get 16.
    while (size < 2 * words.size() + 1) {
        size *= 2;
    }
    m_slots.assign(size, Slot());
    m_mask = size - 1;
    // Without words the range is 1 to 0, which rejects every length.
    m_minLength = words.empty() ? 1 : words.front().size();
    m_maxLength = 0;
    // Empty keywords can never match, and a data pointer of null marks a free slot: leave them out.
    for (const QStringView word : words) {
        if (word.isEmpty()) {
            continue;
        }
        m_minLength = std::min(m_minLength, word.size());
        m_maxLength = std::max(m_maxLength, word.size());
        const quint32 hash = hashOf(word);
        quint32 i = hash & m_mask;
        while (m_slots[i].word.data() != nullptr) {
            if (m_slots[i].hash == hash && m_slots[i].word == word) {
                // A duplicate overwrites its equal and takes no second slot.
                break;
            }
            i = (i + 1) & m_mask;
        }
        m_slots[i] = {word, hash};
    }
}

void KeywordTable::fold(QStringView word, QVarLengthArray<char16_t, 64> &out)
{
    out.clear();
    const qsizetype size = word.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = word[i];
        if (c.isHighSurrogate() && i + 1 < size && word[i + 1].isLowSurrogate()) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, word[i + 1]));
            if (QChar::requiresSurrogates(folded)) {
                out.append(QChar::highSurrogate(folded));
                out.append(QChar::lowSurrogate(folded));
            } else {
                out.append(char16_t(folded));
            }
            // The low surrogate was folded with its partner.
            ++i;
        } else {
            out.append(c.toCaseFolded().unicode());
        }
    }
}
