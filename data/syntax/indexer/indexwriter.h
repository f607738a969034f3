#ifndef LEXORA_INDEXWRITER_H
#define LEXORA_INDEXWRITER_H

#include <QByteArray>
#include <QMap>
#include <QString>

/// The metadata of one definition file as its language element gives it.
struct IndexEntry {
    QString alternativeNames;
    QString author;
    QString extensions;
    bool hidden = false;
    QString indenter;
    QString interpreters;
    QString license;
    QString mimetype;
    QString name;
    qint64 priority = 0;
    QString section;
    QString style;
    qint64 version = 0;
};

/**
 * Writes the syntax index: a CBOR map from file name to a map of 14 metadata
 * keys (15 for a definition that claims interpreters), keys ascending at both
 * levels, definite lengths, the two UTF-8 copies as byte strings.
 */
class IndexWriter
{
public:
    void add(const QString &fileName, const IndexEntry &entry);
    QByteArray toCbor() const;

private:
    QMap<QString, IndexEntry> m_entries;
};

#endif
