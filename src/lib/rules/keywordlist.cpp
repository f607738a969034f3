/*
 * Reads a named keyword list from XML, merges the lists it includes and answers lookups from one
 * table per case sensitivity. The order of calls matters: readFromXml collects keywords and
 * include references, mergeIncludedLists appends the included keywords, and prepareLookup comes
 * after both, because it leaves a table that is already built as it is. Later changes go through
 * replaceKeywords, which clears the tables first.
 */
#include "keywordlist_p.h"
#include "definition_p.h"
#include "lexora_logging.h"
#include "repository.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

using namespace Lexora;

// The reader must stand on the start element of the list, whose attributes are read before it
// moves on. Reading stops just behind the end element of the list, or where the input ends or
// fails, with the keywords read until then kept.
void KeywordList::readFromXml(QXmlStreamReader &reader)
{
    m_name = reader.attributes().value(QLatin1String("name")).toString();

    while (!reader.atEnd()) {
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement:
            if (reader.name() == u"item") {
                m_keywords.append(reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed());
                // readElementText() stops on the end element of the item. Moving on from it here
                // keeps the EndElement case below from taking it for the end of the list.
                reader.readNextStartElement();
                break;
            }
            if (reader.name() == u"include") {
                m_includes.append(reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed());
                reader.readNextStartElement();
                break;
            }
            reader.readNext();
            break;
        case QXmlStreamReader::EndElement:
            reader.readNext();
            return;
        default:
            reader.readNext();
            break;
        }
    }
}

// A reference is a list name in this definition, or a list and a definition name joined by ##:
// "types##Other" looks for "types" in "Other". Returns null when no list is found.
KeywordList *KeywordList::resolveInclude(DefinitionData &definition, const QString &reference)
{
    KeywordList *list = nullptr;
    const auto separator = reference.indexOf(u"##");
    if (separator >= 0) {
        const QString listName = reference.left(separator);
        const QString definitionName = reference.mid(separator + 2);
        const Definition other = definition.repository ? definition.repository->definitionForName(definitionName) : Definition();
        if (other.isValid()) {
            auto otherData = DefinitionData::get(other);
            otherData->ensureLoaded(DefinitionData::LoadScope::KeywordListsOnly);
            list = otherData->findKeywordList(listName);
        } else {
            qCWarning(Log) << "Unable to resolve external include keyword for definition" << definitionName << "in" << definition.name;
        }
    } else {
        list = definition.findKeywordList(reference);
    }
    if (!list) {
        qCWarning(Log) << "Unresolved include keyword" << reference << "in" << definition.name;
    }
    return list;
}

// If A includes B and B includes C, A waits with B pending while B is handled. C has no includes,
// so its keywords go straight into B; B is then popped, and A takes B's keywords with those of C
// among them.
void KeywordList::mergeIncludedLists(DefinitionData &definition)
{
    // Included lists are resolved before their keywords are taken, with a stack of their own rather
    // than by recursion, so that a chain of includes can be as long as the definition has lists.
    struct Step {
        KeywordList *list;
        // The included list resolved before its keywords are appended to list.
        KeywordList *pending = nullptr;
    };
    // Each included list is merged once into a list: including it again would only repeat its keywords.
    QHash<const KeywordList *, QSet<const KeywordList *>> merged;
    std::vector<Step> stack{{this}};
    while (!stack.empty()) {
        Step &step = stack.back();
        KeywordList &list = *step.list;
        if (step.pending) {
            list.appendKeywordsOf(*std::exchange(step.pending, nullptr), definition);
        }
        if (list.m_includes.isEmpty()) {
            stack.pop_back();
            continue;
        }
        // Entries are handled from the last to the first, each removed before it is followed,
        // so that mutual includes terminate.
        const QString reference = list.m_includes.takeLast();
        KeywordList *included = resolveInclude(definition, reference);
        QSet<const KeywordList *> &mergedIntoList = merged[&list];
        if (!included || mergedIntoList.contains(included)) {
            continue;
        }
        mergedIntoList.insert(included);
        if (included != &list && !included->m_includes.isEmpty()) {
            // Set before push_back(), which may move the steps in memory and leave the reference
            // step dangling.
            step.pending = included;
            stack.push_back({included});
            continue;
        }
        list.appendKeywordsOf(*included, definition);
    }
}

void KeywordList::appendKeywordsOf(const KeywordList &included, DefinitionData &definition)
{
    // The keywords are admitted or refused as a whole: after a refusal none of the included list
    // is added.
    if (!definition.admitIncludedKeywords(std::size_t(included.m_keywords.size()))) {
        return;
    }
    // Copy first: a list that includes itself appends its current keywords once more.
    const QStringList keywords = included.m_keywords;
    m_keywords += keywords;
}

void KeywordList::setDefaultCaseSensitivity(Qt::CaseSensitivity cs)
{
    m_caseSensitivity = cs;
    prepareLookup(cs);
}

// Does nothing when the table is already built or the list is empty, so it can be called
// repeatedly.
void KeywordList::prepareLookup(Qt::CaseSensitivity cs)
{
    KeywordTable &lookup = table(cs);
    if (lookup.isBuilt() || m_keywords.isEmpty()) {
        return;
    }
    // These are views, not copies: they refer to strings in m_keywords or m_foldedKeywords, which
    // is why the folded forms are kept in a member and not in a local list.
    std::vector<QStringView> words;
    words.reserve(std::size_t(m_keywords.size()));
    if (cs == Qt::CaseSensitive) {
        for (const QString &keyword : std::as_const(m_keywords)) {
            words.emplace_back(keyword);
        }
    } else {
        // This point is reached only while the table is not built, so it does not refer to the
        // strings dropped here.
        m_foldedKeywords.clear();
        m_foldedKeywords.reserve(m_keywords.size());
        QVarLengthArray<char16_t, 64> folded;
        for (const QString &keyword : std::as_const(m_keywords)) {
            KeywordTable::fold(keyword, folded);
            // Makes a copy of the characters, because the buffer is used again for the next
            // keyword.
            m_foldedKeywords.push_back(QString(reinterpret_cast<const QChar *>(folded.constData()), folded.size()));
        }
        for (const QString &keyword : std::as_const(m_foldedKeywords)) {
            words.emplace_back(keyword);
        }
    }
    lookup.build(words);
}

// Does not build a table: prepareLookup() must have been called for the same case sensitivity
// beforehand.
bool KeywordList::hasKeyword(QStringView word, Qt::CaseSensitivity cs) const
{
    if (cs == Qt::CaseSensitive) {
        return m_caseSensitiveTable.contains(word);
    }
    return m_caseInsensitiveTable.containsFolded(word);
}

bool KeywordList::hasKeyword(QStringView word, Qt::CaseSensitivity cs, KeywordTable::WordHashes &hashes) const
{
    if (cs == Qt::CaseSensitive) {
        return m_caseSensitiveTable.contains(word, hashes);
    }
    return m_caseInsensitiveTable.containsFolded(word, hashes);
}

void KeywordList::replaceKeywords(const QStringList &keywords)
{
    // Has to be read before the tables are cleared, so that the second table is rebuilt only if it
    // was in use.
    const bool otherWasPrepared = table(m_caseSensitivity == Qt::CaseSensitive ? Qt::CaseInsensitive : Qt::CaseSensitive).isBuilt();
    // Both tables go before the keywords do, since prepareLookup() would keep a built table with
    // the old words.
    m_caseSensitiveTable.clear();
    m_caseInsensitiveTable.clear();
    m_keywords = keywords;
    prepareLookup(m_caseSensitivity);
    if (otherWasPrepared) {
        prepareLookup(m_caseSensitivity == Qt::CaseSensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }
}
