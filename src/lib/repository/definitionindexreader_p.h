#ifndef LEXORA_DEFINITIONINDEXREADER_P_H
#define LEXORA_DEFINITIONINDEXREADER_P_H

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lexora
{
/// The header of one definition as the syntax index holds it; a missing or mistyped key leaves its default.
struct DefinitionIndexEntry {
    QString fileName;
    QString name;
    QString section;
    QString style;
    QString author;
    QString license;
    QString indenter;
    QString alternativeNames;
    QString extensions;
    QString mimeTypes;
    QString interpreters;
    int version = 0;
    int priority = 0;
    bool hidden = false;
};

/**
 * Reads the syntax index, a CBOR map of file name to a map of header keys, straight from the
 * stream instead of decoding it into a tree first: start-up reads every entry of it.
 */
class DefinitionIndexReader
{
public:
    /// The entries of the index in stream order; none when the data is no valid CBOR, whatever came
    /// before the error. A top-level value that is no map, and entries that are no map, give no entry.
    static QList<DefinitionIndexEntry> read(const QByteArray &data);
};
}

#endif
