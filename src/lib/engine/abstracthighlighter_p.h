#ifndef LEXORA_ABSTRACTHIGHLIGHTER_P_H
#define LEXORA_ABSTRACTHIGHLIGHTER_P_H

#include "definition.h"
#include "theme.h"

namespace Lexora
{
class LEXORA_EXPORT AbstractHighlighterPrivate
{
public:
    AbstractHighlighterPrivate();
    virtual ~AbstractHighlighterPrivate();

    /// Looks an invalidated definition up again by name and makes sure it is loaded.
    void prepareDefinition();

    Definition m_definition;
    Theme m_theme;
};
}

#endif
