#ifndef LEXORA_SYNTAXDUMP_H
#define LEXORA_SYNTAXDUMP_H

#include <QString>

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
}

#endif
