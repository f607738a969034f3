#ifndef LEXORA_CONTEXTSWITCH_P_H
#define LEXORA_CONTEXTSWITCH_P_H

#include "lexora_export.h"

#include <QStringView>

namespace Lexora
{
class Context;
class DefinitionData;

/**
 * A resolved context switch: how many contexts to leave, then which context
 * (possibly of another definition) to enter.
 */
class LEXORA_EXPORT ContextSwitch
{
public:
    /// The parts of a switch string such as "#pop#pop!Comment##Other".
    struct Parsed {
        int popCount = 0;
        QStringView contextName;
        QStringView definitionName;
    };
    static Parsed parse(QStringView value);

    /// Parses @p value and resolves its names against @p definition, loading referenced definitions.
    void resolveFrom(DefinitionData &definition, QStringView value);

    Context *target() const
    {
        return m_target;
    }
    int framesToPop() const
    {
        return m_framesToPop;
    }
    bool stays() const
    {
        return m_stays;
    }

private:
    Context *m_target = nullptr;
    int m_framesToPop = 0;
    bool m_stays = true;
};
}

#endif
