#include "contentsample.h"

#include <QFile>

namespace
{
// Mode lines sit in the last five lines; this much of the end holds them in any real file.
constexpr qint64 TailSize = 2048;
}

QString ContentSample::of(const QString &path, QByteArrayView start)
{
    QString content = QString::fromUtf8(start);
    if (path.isEmpty()) {
        return content;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential() || file.size() <= start.size()) {
        return content;
    }
    if (!file.seek(std::max(qint64(start.size()), file.size() - TailSize))) {
        return content;
    }
    // The start of the tail may be the middle of a line; the line break keeps it apart from the head.
    return content + QLatin1Char('\n') + QString::fromUtf8(file.readAll());
}
