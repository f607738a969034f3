/*
 * Compares a typed name with the known ones, ignoring case, and keeps the nearest by edit
 * distance. The result has the spelling of the known name.
 */
#include "namesuggester.h"

#include <algorithm>
#include <vector>

namespace
{
// Edit distance in which swapping two neighbouring characters counts as one edit, as typos go.
int editDistance(const QString &a, const QString &b)
{
    const auto n = std::size_t(a.size());
    const auto m = std::size_t(b.size());
    // d[i][j] is the distance between the first i characters of a and the first j of b; row and
    // column 0 stand for an empty string.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) {
        d[i][0] = int(i);
    }
    for (std::size_t j = 0; j <= m; ++j) {
        d[0][j] = int(j);
    }
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const int cost = a.at(qsizetype(i - 1)) == b.at(qsizetype(j - 1)) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Makes "pyhton" and "python" differ by 1 instead of 2.
            if (i > 1 && j > 1 && a.at(qsizetype(i - 1)) == b.at(qsizetype(j - 2)) && a.at(qsizetype(i - 2)) == b.at(qsizetype(j - 1))) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[n][m];
}
}

NameSuggester::NameSuggester(const QStringList &knownNames)
    : m_names(knownNames)
{
}

QString NameSuggester::suggestionFor(const QString &name) const
{
    const QString wanted = name.toLower();
    QString best;
    // One more than the largest distance accepted: 8 characters allow 2 edits, 12 allow 4.
    int bestDistance = std::max(2, int(wanted.size()) / 3) + 1;
    for (const QString &candidate : m_names) {
        const QString lower = candidate.toLower();
        // A name that starts with what was typed is a good guess too.
        const int distance = lower.startsWith(wanted) && wanted.size() >= 2 ? 1 : editDistance(wanted, lower);
        // Strictly smaller, so that the first of equally close names stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}
