#ifndef LEXORA_RULEMATCH_P_H
#define LEXORA_RULEMATCH_P_H

#include <QStringList>

namespace Lexora
{
/**
 * The result of one match attempt. `end` equal to the attempt position means no
 * match; `retryAt` tells the line loop where the rule could next match (0: no
 * information, negative: nowhere on the rest of the line).
 */
struct RuleMatch {
    RuleMatch() = default;
    explicit RuleMatch(int end)
        : end(end)
    {
    }
    RuleMatch(int end, int retryAt)
        : end(end)
        , retryAt(retryAt)
    {
    }
    RuleMatch(int end, QStringList &&captures)
        : end(end)
        , captures(std::move(captures))
    {
    }

    int end = 0;
    int retryAt = 0;
    QStringList captures;
};
}

#endif
