#ifndef LEXORA_KEYWORDLIST_P_H
#define LEXORA_KEYWORDLIST_P_H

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
 * A named keyword list with sorted lookup vectors (shorter first, then by
 * comparison in the vector's case sensitivity) for a binary search per word.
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
    std::vector<QStringView> &lookup(Qt::CaseSensitivity cs)
    {
        return cs == Qt::CaseSensitive ? m_sortedCaseSensitive : m_sortedCaseInsensitive;
    }

    QString m_name;
    QStringList m_keywords;
    QStringList m_includes;
    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseSensitive;
    std::vector<QStringView> m_sortedCaseSensitive;
    std::vector<QStringView> m_sortedCaseInsensitive;
};
}

#endif
