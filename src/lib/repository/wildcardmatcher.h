#ifndef LEXORA_WILDCARDMATCHER_H
#define LEXORA_WILDCARDMATCHER_H

#include "lexora_export.h"

#include <QStringView>

namespace Lexora
{
/// Matching of file names against the patterns of definitions.
namespace WildcardMatcher
{
/**
 * Whether the whole @p candidate matches the whole glob @p wildcard: "*" any
 * run of characters, "?" one character, everything else itself (case-sensitive;
 * no character classes, no escapes). Matches from the end, so suffix patterns
 * such as "*.xml" fail fast.
 *
 * @code{.cpp}
 * Lexora::WildcardMatcher::exactMatch(u"main.cpp", u"*.cpp");      // true
 * Lexora::WildcardMatcher::exactMatch(u"Makefile.am", u"Makefile"); // false
 * @endcode
 */
LEXORA_EXPORT bool exactMatch(QStringView candidate, QStringView wildcard);
}
}

#endif
