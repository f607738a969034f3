/*
 * Collects definition metadata by file name and serialises it in one pass to CBOR; entries have to
 * be added before toCbor() is called, which leaves them in place.
 */
#include "indexwriter.h"

#include <QCborStreamWriter>

void IndexWriter::add(const QString &fileName, const IndexEntry &entry)
{
    // A second entry for the same file name replaces the first. The map's sorted iteration later
    // gives the outer keys their ascending order.
    m_entries.insert(fileName, entry);
}

QByteArray IndexWriter::toCbor() const
{
    QByteArray result;
    QCborStreamWriter writer(&result);
    // The length is declared up front, so exactly that many pairs must follow; with no entries the
    // result is the single byte 0xA0.
    writer.startMap(m_entries.size());
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        const IndexEntry &e = it.value();
        writer.append(it.key());
        // "interpreters" only where a definition claims some, so other entries stay as they were.
        const bool hasInterpreters = !e.interpreters.isEmpty();
        // Must equal the pairs appended below: twelve fields plus two UTF-8 copies make 14, and
        // interpreters makes 15. Adding a key means changing both numbers.
        writer.startMap(hasInterpreters ? 15 : 14);
        // Keys in ascending order.
        writer.append(QLatin1String("alternativeNames"));
        writer.append(e.alternativeNames);
        writer.append(QLatin1String("author"));
        writer.append(e.author);
        writer.append(QLatin1String("extensions"));
        writer.append(e.extensions);
        writer.append(QLatin1String("hidden"));
        writer.append(e.hidden);
        writer.append(QLatin1String("indenter"));
        writer.append(e.indenter);
        if (hasInterpreters) {
            writer.append(QLatin1String("interpreters"));
            writer.append(e.interpreters);
        }
        writer.append(QLatin1String("license"));
        writer.append(e.license);
        writer.append(QLatin1String("mimetype"));
        writer.append(e.mimetype);
        writer.append(QLatin1String("name"));
        writer.append(e.name);
        writer.append(QLatin1String("nameUtf8"));
        // The QByteArray overload writes a byte string, whereas the QString above becomes a text
        // string.
        writer.append(e.name.toUtf8());
        writer.append(QLatin1String("priority"));
        writer.append(e.priority);
        writer.append(QLatin1String("section"));
        writer.append(e.section);
        writer.append(QLatin1String("sectionUtf8"));
        writer.append(e.section.toUtf8());
        writer.append(QLatin1String("style"));
        writer.append(e.style);
        writer.append(QLatin1String("version"));
        writer.append(e.version);
        writer.endMap();
    }
    writer.endMap();
    return result;
}
