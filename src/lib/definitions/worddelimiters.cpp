/*
 * Builds and edits a delimiter set, keeping characters below 128 as bits and all others in a
 * string.
 */
#include "worddelimiters_p.h"

using namespace Lexora;

WordDelimiters::WordDelimiters()
    : WordDelimiters(u"\t !%&()*+,-./:;<=>?[\\]^{|}~")
{
}

WordDelimiters::WordDelimiters(QStringView chars)
{
    addDelimiters(chars);
}

void WordDelimiters::addDelimiters(QStringView chars)
{
    for (const QChar c : chars) {
        if (c.unicode() < 128) {
            m_ascii.set(c.unicode());
        } else {
            // Adding a character twice stores it twice; remove() later drops every occurrence.
            m_others.append(c);
        }
    }
}

void WordDelimiters::removeDelimiters(QStringView chars)
{
    for (const QChar c : chars) {
        if (c.unicode() < 128) {
            m_ascii.reset(c.unicode());
        } else {
            m_others.remove(c);
        }
    }
}
