#ifndef LEXORA_KEYWORDLIST_P_H
#define LEXORA_KEYWORDLIST_P_H

#include "keywordtable_p.h"
#include "lexora_export.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

QT_BEGIN_NAMESPACE
class QXmlStreamReader;
QT_END_NAMESPACE

namespace Lexora
{
class DefinitionData;

/**
 * A named keyword list with a lookup table per case sensitivity in use: the
 * keywords themselves, or their case-folded forms for case-insensitive lookup.
 */
class LEXORA_EXPORT KeywordList
{
public:
    void readFromXml(QXmlStreamReader &reader);
    /// Resolves the include references of this list against @p definition and other definitions.
    void mergeIncludedLists(DefinitionData &definition);
    void setDefaultCaseSensitivity(Qt::CaseSensitivity cs);
    void prepareLookup(Qt::CaseSensitivity cs);
    bool hasKeyword(QStringView word, Qt::CaseSensitivity cs) const;
    /// The same, with the hashes of @p word shared among the lists it is looked up in.
    bool hasKeyword(QStringView word, Qt::CaseSensitivity cs, KeywordTable::WordHashes &hashes) const;
    void replaceKeywords(const QStringList &keywords);

    const QString &name() const
    {
        return m_name;
    }
    const QStringList &keywords() const
    {
        return m_keywords;
    }
    Qt::CaseSensitivity caseSensitivity() const
    {
        return m_caseSensitivity;
    }
    bool isEmpty() const
    {
        return m_keywords.isEmpty();
    }

private:
    /// The list an include reference names, with the warnings for one that cannot be found.
    static KeywordList *resolveInclude(DefinitionData &definition, const QString &reference);
    void appendKeywordsOf(const KeywordList &included, DefinitionData &definition);

    KeywordTable &table(Qt::CaseSensitivity cs)
    {
        return cs == Qt::CaseSensitive ? m_caseSensitiveTable : m_caseInsensitiveTable;
    }

    QString m_name;
    QStringList m_keywords;
    QStringList m_includes;
    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseSensitive;
    KeywordTable m_caseSensitiveTable;
    KeywordTable m_caseInsensitiveTable;
    // The case-folded keywords that the case-insensitive table points into.
    QStringList m_foldedKeywords;
};
}

#endif
