#include "wildcardmatcher.h"

using namespace Lexora;

namespace
{
// c and w are the indices of the last unmatched candidate and wildcard characters (-1: used up).
bool matchBackwards(QStringView candidate, QStringView wildcard, qsizetype c, qsizetype w)
{
    for (; w >= 0; --w) {
        const QChar wc = wildcard[w];
        if (wc == u'?') {
            if (c == -1) {
                return false;
            }
            --c;
        } else if (wc == u'*') {
            if (c == -1) {
                continue;
            }
            if (w == 0) {
                return true;
            }
            for (qsizetype k = -1; k <= c; ++k) {
                if (matchBackwards(candidate, wildcard, k, w - 1)) {
                    return true;
                }
            }
            return false;
        } else {
            if (c == -1 || candidate[c] != wc) {
                return false;
            }
            --c;
        }
    }
    return c == -1;
}
}

bool WildcardMatcher::exactMatch(QStringView candidate, QStringView wildcard)
{
    return matchBackwards(candidate, wildcard, candidate.size() - 1, wildcard.size() - 1);
}
