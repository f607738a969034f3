#include "keywordlist_p.h"
#include "definition_p.h"
#include "lexora_logging.h"
#include "repository.h"

#include <QXmlStreamReader>

using namespace Lexora;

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
    KeywordTable &lookup = table(cs);
    if (lookup.isBuilt() || m_keywords.isEmpty()) {
        return;
    }
    std::vector<QStringView> words;
    words.reserve(std::size_t(m_keywords.size()));
    if (cs == Qt::CaseSensitive) {
        for (const QString &keyword : std::as_const(m_keywords)) {
            words.emplace_back(keyword);
        }
    } else {
        m_foldedKeywords.clear();
        m_foldedKeywords.reserve(m_keywords.size());
        QVarLengthArray<char16_t, 64> folded;
        for (const QString &keyword : std::as_const(m_keywords)) {
            KeywordTable::fold(keyword, folded);
            m_foldedKeywords.push_back(QString(reinterpret_cast<const QChar *>(folded.constData()), folded.size()));
        }
        for (const QString &keyword : std::as_const(m_foldedKeywords)) {
            words.emplace_back(keyword);
        }
    }
    lookup.build(words);
}

bool KeywordList::hasKeyword(QStringView word, Qt::CaseSensitivity cs) const
{
    if (cs == Qt::CaseSensitive) {
        return m_caseSensitiveTable.contains(word);
    }
    if (!m_caseInsensitiveTable.isBuilt()) {
        return false;
    }
    QVarLengthArray<char16_t, 64> folded;
    KeywordTable::fold(word, folded);
    return m_caseInsensitiveTable.contains(QStringView(folded.constData(), folded.size()));
}

void KeywordList::replaceKeywords(const QStringList &keywords)
{
    const bool otherWasPrepared = table(m_caseSensitivity == Qt::CaseSensitive ? Qt::CaseInsensitive : Qt::CaseSensitive).isBuilt();
    m_caseSensitiveTable.clear();
    m_caseInsensitiveTable.clear();
    m_keywords = keywords;
    prepareLookup(m_caseSensitivity);
    if (otherWasPrepared) {
        prepareLookup(m_caseSensitivity == Qt::CaseSensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }
}
