#include "checkinghighlighter.h"
#include "fuzzsupport.h"
#include "fuzztargets.h"

using namespace Lexora;

namespace LexoraFuzz
{
QString highlightText(QByteArrayView data)
{
    initialise();
    if (data.isEmpty()) {
        return QString();
    }
    // Selector byte: the low seven bits choose the definition, the high bit reads the text as raw UTF-16.
    const auto selector = uchar(data[0]);
    const auto &definitions = selectableDefinitions();
    const Definition def = definitions.at(int(selector & 0x7f) % int(definitions.size()));
    const QStringList lines = splitLines(data.sliced(1), selector & 0x80);

    CheckingHighlighter first;
    first.setDefinition(def);
    QString problem = first.highlightLines(lines);
    if (!problem.isEmpty()) {
        return def.name() + QStringLiteral(": ") + problem;
    }
    // Nothing of one run may leak into the next: the same text gives the same ranges.
    CheckingHighlighter second;
    second.setDefinition(def);
    second.highlightLines(lines);
    if (first.ranges() != second.ranges()) {
        return def.name() + QStringLiteral(": the same lines highlighted twice gave different ranges");
    }
    return QString();
}
}
