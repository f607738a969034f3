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
 * search linear. Patterns the check cannot follow (a group that must be taken in the middle of a
 * pattern, possessive groups, back references) are not reported.
 *
 * Starts at letters, digits and blanks count everywhere. Starts at punctuation count where nothing
 * passes over the run once a start has failed in it: inside a look-ahead ("\[(?=[^\]]*\]=)" on a
 * line of "a["), inside a repeated group, and in the match itself when another alternative can
 * match inside the run and end there, so that the search begins again inside it ("<[^>]*>|"[^"]*""
 * on a line of '<"'). (The machine code PCRE2 compiles passes over a run of one character class at
 * the start of a match by itself, which makes "<[^>]*>" alone linear.) A repeated group, at the
 * start or further on, is followed into its alternatives, and an unbounded group of single
 * characters is a run of its own ("(?:\.\w+)+\(" on a line of "k.").
 */
namespace LinearityCheck
{
/// Why @p pattern rescans the line, or an empty string when it does not in a shape this check knows.
QString quadraticShape(const QString &pattern, QRegularExpression::PatternOptions options);
}

#endif
