/*
 * Judges a downloaded definition in two passes over the same bytes: the header reader supplies the
 * names, then a full XML parse supplies the version text and proves the document complete. The
 * result can then be compared with an update list entry.
 */
#include "definitionfilecheck_p.h"
#include "definition_p.h"

#include <QBuffer>
#include <QXmlStreamReader>

namespace Lexora
{
DefinitionFileCheck DefinitionFileCheck::check(const QByteArray &content, const QString &origin)
{
    DefinitionFileCheck result;
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    DefinitionData header;
    header.filePath = origin;
    if (!header.readHeader(&buffer) || header.name.isEmpty()) {
        result.problem = QStringLiteral("no readable language element with a name");
        return result;
    }
    result.name = header.name;
    result.alternativeNames = header.alternativeNames;

    // The header reader stops at the language element; a file cut short after it must not pass.
    QXmlStreamReader reader(content);
    int contexts = 0;
    // atEnd() also turns true on an XML error, so broken input ends the loop and is told apart
    // only by hasError() below.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == u"language") {
            result.versionText = reader.attributes().value(QLatin1String("version")).toString();
        } else if (reader.name() == u"context") {
            ++contexts;
        }
    }
    if (reader.hasError()) {
        result.problem = QStringLiteral("XML error at line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return result;
    }
    if (contexts == 0) {
        result.problem = QStringLiteral("no contexts");
        return result;
    }
    // Set only here, so each early return leaves it false, even when name and versionText are
    // already filled.
    result.isDefinition = true;
    return result;
}

bool DefinitionFileCheck::isAnnounced(const QString &entryName, const QString &entryVersion) const
{
    const bool sameName = name.compare(entryName, Qt::CaseInsensitive) == 0
        || alternativeNames.contains(entryName, Qt::CaseInsensitive);
    // Compared as numbers, not text: "5" and "5.0" both parse to 5 and match.
    return sameName && QStringView(versionText).toFloat() == QStringView(entryVersion).toFloat();
}
}
