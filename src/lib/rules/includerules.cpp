#include "includerules_p.h"
#include "lexora_logging.h"

using namespace Lexora;

IncludeRules::IncludeRules(const QString &contextName, bool includeAttribute)
    : m_contextName(contextName)
    , m_includeAttribute(includeAttribute)
{
}

IncludeRules::~IncludeRules() = default;

RuleMatch IncludeRules::tryMatch(QStringView, int offset, const QStringList &, DynamicRegexpCache &) const
{
    qCWarning(Log) << "Unresolved include rule";
    return RuleMatch(offset);
}
