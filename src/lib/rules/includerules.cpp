#include "includerules_p.h"

using namespace Lexora;

IncludeRules::IncludeRules(const QString &contextName, bool includeAttribute)
    : m_contextName(contextName)
    , m_includeAttribute(includeAttribute)
{
    // An include that stays unresolved never matches; loading has already said why, once.
    setStartCharacters(QStringView());
}

IncludeRules::~IncludeRules() = default;

RuleMatch IncludeRules::tryMatch(QStringView, int offset, const QStringList &, DynamicRegexpCache &) const
{
    return RuleMatch(offset);
}
