#include "namesuggester.h"

#include <algorithm>
#include <vector>

namespace
{
int editDistance(const QString &a, const QString &b)
{
    std::vector<int> previous(std::size_t(b.size()) + 1);
    std::vector<int> current(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < previous.size(); ++j) {
        previous[j] = int(j);
    }
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[std::size_t(j - 1)] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[std::size_t(j)] = std::min({previous[std::size_t(j)] + 1, current[std::size_t(j - 1)] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous.back();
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
    int bestDistance = std::max(2, int(wanted.size()) / 3) + 1;
    for (const QString &candidate : m_names) {
        const QString lower = candidate.toLower();
        // A name that starts with what was typed is a good guess too.
        const int distance = lower.startsWith(wanted) && wanted.size() >= 2 ? 1 : editDistance(wanted, lower);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}
