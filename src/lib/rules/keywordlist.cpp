#include "keywordlist_p.h"
#include "definition_p.h"
#include "lexora_logging.h"
#include "repository.h"

#include <QXmlStreamReader>

#include <algorithm>

using namespace Lexora;

namespace
{
struct LookupOrder {
    Qt::CaseSensitivity cs;
    bool operator()(QStringView a, QStringView b) const
    {
        if (a.size() != b.size()) {
            return a.size() < b.size();
        }
        return a.compare(b, cs) < 0;
    }
};
}

void KeywordList::readFromXml(QXmlStreamReader &reader)
{
    m_name = reader.attributes().value(QLatin1String("name")).toString();

    while (!reader.atEnd()) {
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement:
            if (reader.name() == u"item") {
                m_keywords.append(reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed());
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

void KeywordList::mergeIncludedLists(DefinitionData &definition)
{
    while (!m_includes.isEmpty()) {
        const QString reference = m_includes.takeLast();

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
            continue;
        }
        if (list != this) {
            list->mergeIncludedLists(definition);
        }
        // Copy first: a list that includes itself appends its current keywords once more.
        const QStringList included = list->m_keywords;
        m_keywords += included;
    }
}

void KeywordList::setDefaultCaseSensitivity(Qt::CaseSensitivity cs)
{
    m_caseSensitivity = cs;
    prepareLookup(cs);
}

void KeywordList::prepareLookup(Qt::CaseSensitivity cs)
{
    auto &sorted = lookup(cs);
    if (!sorted.empty()) {
        return;
    }
    sorted.reserve(m_keywords.size());
    for (const QString &keyword : std::as_const(m_keywords)) {
        sorted.emplace_back(keyword);
    }
    std::sort(sorted.begin(), sorted.end(), LookupOrder{cs});
}

bool KeywordList::hasKeyword(QStringView word, Qt::CaseSensitivity cs) const
{
    const auto &sorted = cs == Qt::CaseSensitive ? m_sortedCaseSensitive : m_sortedCaseInsensitive;
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), word, LookupOrder{cs});
    return it != sorted.end() && it->size() == word.size() && it->compare(word, cs) == 0;
}

void KeywordList::replaceKeywords(const QStringList &keywords)
{
    const bool otherWasPrepared = !lookup(m_caseSensitivity == Qt::CaseSensitive ? Qt::CaseInsensitive : Qt::CaseSensitive).empty();
    m_sortedCaseSensitive.clear();
    m_sortedCaseInsensitive.clear();
    m_keywords = keywords;
    prepareLookup(m_caseSensitivity);
    if (otherWasPrepared) {
        prepareLookup(m_caseSensitivity == Qt::CaseSensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }
}
