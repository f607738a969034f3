#ifndef LEXORA_DEFINITIONFILECHECK_P_H
#define LEXORA_DEFINITIONFILECHECK_P_H

#include <QByteArray>
#include <QString>

namespace Lexora
{
/**
 * Whether @p content reads as a syntax definition: the definition header reader
 * accepts it (a "language" element that passes the version gate) and it names
 * a definition.
 *
 * The header reader works on files, so the content goes through a temporary,
 * hidden file in @p scratchDirectory that is removed before this returns.
 */
bool isDefinitionFile(const QByteArray &content, const QString &scratchDirectory);
}

#endif
