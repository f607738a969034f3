/*
 * Matches a quoted character, which is either an escape measured by HlCStringChar::matchEscape or
 * one plain character.
 */
#include "hlcchar_p.h"
#include "hlcstringchar_p.h"

using namespace Lexora;

HlCChar::HlCChar()
{
    setStartCharacters(u"'");
}

HlCChar::~HlCChar() = default;

RuleMatch HlCChar::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    const int size = int(text.size());
    if (size - offset < 3 || text[offset] != u'\'') {
        return RuleMatch(offset);
    }
    const QChar c = text[offset + 1];
    // Without this test ''' would match as a quoted quote.
    if (c == u'\'') {
        return RuleMatch(offset);
    }
    const int escapeEnd = HlCStringChar::matchEscape(text, offset + 1);
    if (escapeEnd != offset + 1) {
        // In '\' the escape takes the second quote, so no closing one is left and nothing matches;
        // '\'' matches with all four characters.
        return RuleMatch(escapeEnd < size && text[escapeEnd] == u'\'' ? escapeEnd + 1 : offset);
    }
    if (c == u'\\') {
        return RuleMatch(offset);
    }
    return RuleMatch(text[offset + 2] == u'\'' ? offset + 3 : offset);
}
