#ifndef LEXORA_CONTEXTDATA_P_H
#define LEXORA_CONTEXTDATA_P_H

#include "ruledata_p.h"

#include <QString>

#include <vector>

QT_BEGIN_NAMESPACE
class QXmlStreamReader;
QT_END_NAMESPACE

namespace Lexora
{
/// One context element as read from a file, before names are resolved.
class ContextData
{
public:
    /// Reads the context the reader stands on; leaves the reader on its end tag.
    void readFromXml(const QString &definitionName, QXmlStreamReader &reader);

    QString name;
    QString attribute;
    QString lineEndContext;
    QString lineEmptyContext;
    QString fallthroughContext;
    std::vector<RuleData> rules;
    bool stopEmptyLineContextSwitchLoop = false;
    bool noIndentationBasedFolding = false;
    bool lineStartGuard = false;

private:
    bool readRule(const QString &definitionName, QXmlStreamReader &reader, RuleData &rule);
};

/// Booleans in definition files: "1", or "true" in any letter case.
bool xmlBoolean(QStringView value);
}

#endif
