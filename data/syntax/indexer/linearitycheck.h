#ifndef LEXORA_LINEARITYCHECK_H
#define LEXORA_LINEARITYCHECK_H

#include <QRegularExpression>
#include <QString>

/**
 * Finds the shape of regular expression whose search costs the square of the line length: an
 * unbounded repeat of a character class that the search can enter again from a later start
 * inside the run it has just scanned, followed by something that can fail. Either the repeat is
 * part of the match ("\w+(?=\()" on a long word, "[^,]*?(?=:)" from every word of a long line) or
 * it sits in a look-ahead ("[\w-]+(?=[^;{}]*\{)" from every word). A start guard that cannot
 * hold inside the run (a look-behind such as (?<!\w), or \b) or a bounded repeat makes the
 * search linear. Patterns the check cannot follow (a quantified group at the start, back
 * references) are not reported.
 */
namespace LinearityCheck
{
/// Why @p pattern rescans the line, or an empty string when it does not in a shape this check knows.
QString quadraticShape(const QString &pattern, QRegularExpression::PatternOptions options);
}

#endif
