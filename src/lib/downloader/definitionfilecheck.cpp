#include "definitionfilecheck_p.h"
#include "definition_p.h"
#include "lexora_logging.h"

#include <QTemporaryFile>

namespace Lexora
{
bool isDefinitionFile(const QByteArray &content, const QString &scratchDirectory)
{
    // Hidden and without the ".xml" suffix: a repository scan never picks it up.
    QTemporaryFile file(scratchDirectory + QStringLiteral("/.definition-check-XXXXXX"));
    if (!file.open() || file.write(content) != content.size() || !file.flush()) {
        qCWarning(Log) << "Failed to write" << file.fileName() << file.error();
        return false;
    }
    DefinitionData data;
    return data.readHeaderFromFile(file.fileName()) && !data.name.isEmpty();
}
}
