#include "wildcardmatcher.h"

using namespace Lexora;

// Matches from the end of both strings. On a mismatch only the star met last is given one more
// candidate character: for patterns of "*" and "?" that finds a match whenever any choice of
// the stars' runs does, and takes at most candidate × wildcard steps, where trying every run of
// every star is exponential in the number of stars (a definition file may hold any pattern).
bool WildcardMatcher::exactMatch(QStringView candidate, QStringView wildcard)
{
    qsizetype c = candidate.size() - 1;
    qsizetype w = wildcard.size() - 1;
    // The last star seen and the candidate index its run ends before; -1 as star: none yet.
    qsizetype starW = -1;
    qsizetype starC = -1;
    while (c >= 0) {
        if (w >= 0 && wildcard[w] == u'*') {
            // The star matches nothing first.
            starW = w;
            starC = c;
            --w;
        } else if (w >= 0 && (wildcard[w] == u'?' || wildcard[w] == candidate[c])) {
            --c;
            --w;
        } else if (starW >= 0) {
            // The star takes one more character; the wildcard before it starts again from there.
            w = starW - 1;
            c = --starC;
        } else {
            return false;
        }
    }
    // The candidate is used up: what is left of the wildcard must be stars only.
    while (w >= 0 && wildcard[w] == u'*') {
        --w;
    }
    return w == -1;
}
