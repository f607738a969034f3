/*
 * Turns a keyword rule description into a rule that matches a whole word if its list contains it.
 * create resolves the list and case sensitivity; tryMatch finds the word's end and asks the list.
 * The word end and its hashes live in the cache passed to tryMatch, so rules tried in succession
 * at one offset can share them.
 */
#include "keywordlistrule_p.h"
#include "dynamicregexpcache_p.h"
#include "definition_p.h"
#include "keywordlist_p.h"
#include "lexora_logging.h"

using namespace Lexora;

std::shared_ptr<Rule> KeywordListRule::create(DefinitionData &definition, const RuleData &description, QStringView contextName)
{
    const auto &keyword = std::get<RuleData::Keyword>(description.data);
    KeywordList *list = definition.findKeywordList(keyword.name);
    if (!list) {
        qCWarning(Log) << "Rule: Unknown keyword list" << keyword.name << "in context" << contextName << "of definition" << definition.name;
        return nullptr;
    }
    if (list->isEmpty()) {
        return nullptr;
    }
    Qt::CaseSensitivity cs = list->caseSensitivity();
    if (keyword.hasCaseSensitivityOverride) {
        cs = keyword.caseSensitivity;
        // The override may differ from the list's own setting, so the list is prepared for it
        // before tryMatch looks words up with it.
        list->prepareLookup(cs);
    }
    return std::make_shared<KeywordListRule>(adjustedDelimiters(definition, keyword.delimiters), list, cs);
}

KeywordListRule::KeywordListRule(const WordDelimiters &delimiters, KeywordList *list, Qt::CaseSensitivity caseSensitivity)
    : m_delimiters(delimiters)
    , m_list(list)
    , m_caseSensitivity(caseSensitivity)
{
    m_reportsRetryOffset = true;
    // At a delimiter the rule fails without learning anything; everywhere else it has to look.
    for (char16_t c = 0; c < 128; ++c) {
        m_asciiStart.set(c, !m_delimiters.isDelimiter(QChar(c)));
    }
}

KeywordListRule::~KeywordListRule() = default;

RuleMatch KeywordListRule::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &cache) const
{
    auto &known = cache.lastWordEnd;
    int end;
    // The line is recognised by address and length, not content. Equal delimiters suffice, so
    // another rule's scan can be reused.
    if (known.offset == offset && known.text == text.data() && known.size == text.size()
        && (known.delimiters == &m_delimiters || *known.delimiters == m_delimiters)) {
        end = known.end;
    } else {
        const int size = int(text.size());
        end = offset;
        while (end < size && !m_delimiters.isDelimiter(text[end])) {
            ++end;
        }
        // The hashes start empty because those of the previous word would give wrong lookups.
        known = {&m_delimiters, text.data(), text.size(), offset, end, {}};
    }
    // An empty word, at a delimiter or the end of the text, is no match.
    if (end == offset) {
        return RuleMatch(offset);
    }
    if (m_list->hasKeyword(text.mid(offset, end - offset), m_caseSensitivity, known.hashes)) {
        return RuleMatch(end);
    }
    // Not a keyword: the rule need not be tried again inside this word.
    return RuleMatch(offset, end);
}
