#ifndef LEXORA_SYNTAXDUMP_H
#define LEXORA_SYNTAXDUMP_H

#include <QString>
#include <QStringList>

namespace Lexora
{
class Definition;
class Repository;

/**
 * The reference rendering of a highlighted text: every line with each range as
 * <Format>text</>, ranges of formats of other definitions as <Definition:Format>,
 * and folding markers as <beginfold 'name'> / <endfold 'name'> where they occur.
 */
QString dumpHighlighting(Repository &repository, const Definition &definition, const QString &text);

/**
 * The names of the contexts still open after the last line of @p text, bottom first. A file that ends as it began leaves only the initial context; more
 * is a sign that some construct was not closed where the language closes it.
 */
QStringList contextsOpenAtEnd(const Definition &definition, const QString &text);
}

#endif
