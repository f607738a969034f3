/*
 * Turns the text of a context switch into a number of contexts to leave and a pointer to the one
 * to enter. parse() splits the text without looking anything up, and resolveFrom() finds the
 * names, loading another definition where one is named.
 */
#include "contextswitch_p.h"
#include "definition_p.h"
#include "lexora_logging.h"
#include "repository.h"

using namespace Lexora;

// "#pop#pop!Comment##Other" gives popCount 2, context "Comment" and definition "Other". The parts
// are views into value, which must outlive them.
ContextSwitch::Parsed ContextSwitch::parse(QStringView value)
{
    Parsed parsed;
    if (value.isEmpty() || value == u"#stay") {
        return parsed;
    }
    while (value.startsWith(u"#pop")) {
        ++parsed.popCount;
        if (value.size() >= 5 && value.at(4) == u'!') {
            value = value.mid(5);
            break;
        }
        value = value.mid(4);
    }
    if (value.isEmpty()) {
        return parsed;
    }
    const auto separator = value.indexOf(u"##");
    if (separator < 0) {
        parsed.contextName = value;
    } else {
        parsed.contextName = value.left(separator);
        parsed.definitionName = value.mid(separator + 2);
    }
    return parsed;
}

void ContextSwitch::resolveFrom(DefinitionData &definition, QStringView value)
{
    const Parsed parsed = parse(value);
    m_framesToPop = parsed.popCount;
    m_stays = parsed.popCount == 0;
    m_target = nullptr;

    if (parsed.contextName.isEmpty() && parsed.definitionName.isEmpty()) {
        return;
    }

    if (!parsed.definitionName.isEmpty()) {
        if (definition.repository) {
            const Definition other = definition.repository->definitionForName(parsed.definitionName.toString());
            if (other.isValid()) {
                definition.addReferencedDefinition(other);
                auto otherData = DefinitionData::get(other);
                otherData->ensureLoaded();
                m_target = parsed.contextName.isEmpty() ? otherData->firstContext() : otherData->findContext(parsed.contextName);
            }
        }
    } else {
        m_target = definition.findContext(parsed.contextName);
    }

    // An unknown name loses the target but not the pops: "#pop!Missing" still leaves one context,
    // while "Missing" alone stays.
    if (m_target) {
        m_stays = false;
    } else {
        qCWarning(Log) << "cannot find context" << parsed.contextName << "in" << definition.name;
    }
}
