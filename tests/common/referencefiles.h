#ifndef LEXORA_TESTS_REFERENCEFILES_H
#define LEXORA_TESTS_REFERENCEFILES_H

#include <QByteArray>
#include <QFile>
#include <QString>

namespace ReferenceFiles
{
/**
 * Compares @p actual with the reviewed reference @p referenceDir/@p name, or rewrites the reference
 * when LEXORA_UPDATE_REFERENCES is set. Empty when they agree; otherwise a message that names the
 * file in @p outDir that the actual output was written to.
 */
inline QString compare(const QString &referenceDir, const QString &name, const QByteArray &actual, const QString &outDir)
{
    QFile reference(referenceDir + QLatin1Char('/') + name);
    if (qEnvironmentVariableIsSet("LEXORA_UPDATE_REFERENCES")) {
        if (!reference.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return QStringLiteral("cannot write %1").arg(reference.fileName());
        }
        reference.write(actual);
        return QString();
    }
    if (reference.open(QIODevice::ReadOnly) && reference.readAll() == actual) {
        return QString();
    }
    QFile out(outDir + QLatin1Char('/') + name);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.write(actual);
    }
    return QStringLiteral("%1 differs from its reference; the output is in %2 (compare with cat -v)").arg(name, out.fileName());
}
}

#endif
