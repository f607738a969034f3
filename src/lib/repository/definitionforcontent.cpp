// Repository::definitionForContent: choosing a definition from a file's name and text.
#include "contentsignature_p.h"
#include "interpreterline_p.h"
#include "modeline_p.h"
#include "repository.h"
#include "repository_p.h"

#include <QList>

using namespace Lexora;

namespace
{
// Counted in UTF-16 code units, so the head may end in the middle of a line.
constexpr qsizetype HeadSize = 8192;
constexpr int ModeLineReach = 5;

QStringView withoutLineBreak(QStringView line)
{
    return line.endsWith(u'\r') ? line.chopped(1) : line;
}

// The first count lines of the text.
QList<QStringView> leadingLines(QStringView text, int count)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    // Unlike firstLines in the content signatures, an empty text gives no line, and a final line
    // break starts none.
    while (lines.size() < count && start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        lines.push_back(withoutLineBreak(text.mid(start, end - start)));
        start = end + 1;
    }
    return lines;
}

// The last count lines of the text (a final line break ends the last line, it starts none).
QList<QStringView> trailingLines(QStringView text, int count)
{
    QList<QStringView> lines;
    qsizetype end = text.endsWith(u'\n') ? text.size() - 1 : text.size();
    // The test end > 0 also keeps end - 1 from becoming -1, which lastIndexOf would take for the
    // last character. For "a\nb\n" the loop finds "b", then "a", and prepend restores their order.
    while (lines.size() < count && end > 0) {
        const qsizetype start = text.lastIndexOf(u'\n', end - 1) + 1;
        lines.prepend(withoutLineBreak(text.mid(start, end - start)));
        end = start - 1;
    }
    return lines;
}

Definition definitionForMode(const Repository &repository, QString mode)
{
    // Emacs names major modes "python-mode" or, with tree-sitter, "python-ts-mode".
    for (const QLatin1StringView suffix : {QLatin1StringView("-mode"), QLatin1StringView("-ts")}) {
        // The order of the suffixes matters: "python-ts-mode" loses "-mode", then "-ts". The other
        // way round "-ts" would remain.
        if (mode.endsWith(suffix, Qt::CaseInsensitive)) {
            mode.chop(suffix.size());
        }
    }
    if (mode.isEmpty()) {
        return Definition();
    }
    const QString alias = ModeLine::definitionNameForMode(mode);
    if (!alias.isEmpty()) {
        const Definition def = repository.definitionForName(alias);
        // An alias the repository has no definition for is not final; the mode's own name is tried
        // next.
        if (def.isValid()) {
            return def;
        }
    }
    return repository.definitionForName(mode);
}
}

// Goes from the most explicit sign to the least: a mode line, the file name, the interpreter line,
// then the opening of the text. A step that yields no valid definition passes on to the next, and
// the result is invalid if all fail.
Definition Repository::definitionForContent(const QString &fileName, const QString &content) const
{
    const QStringView head = QStringView(content).left(HeadSize);

    QList<QStringView> modeLines = leadingLines(head, ModeLineReach);
    // Taken from the whole content, since the end of a long text lies outside the head. In a short
    // text the same line may be tried twice, which changes nothing.
    modeLines += trailingLines(content, ModeLineReach);
    for (const QStringView line : std::as_const(modeLines)) {
        const QString mode = ModeLine::modeOfLine(line);
        if (!mode.isEmpty()) {
            const Definition def = definitionForMode(*this, mode);
            // A mode that names no known definition does not end the search; a later line may
            // still give one.
            if (def.isValid()) {
                return def;
            }
        }
    }

    if (!fileName.isEmpty()) {
        const Definition def = definitionForFileName(fileName);
        if (def.isValid()) {
            return def;
        }
    }

    const QList<QStringView> first = leadingLines(head, 1);
    const QString program = first.isEmpty() ? QString() : InterpreterLine::programName(first.first());
    if (!program.isEmpty()) {
        Definition def = d->definitionForInterpreter(program);
        if (!def.isValid()) {
            // The exact name goes first, so a definition registered for one version of an
            // interpreter wins over the general one.
            def = d->definitionForInterpreter(InterpreterLine::withoutVersion(program));
        }
        if (def.isValid()) {
            return def;
        }
    }

    const QString name = ContentSignature::definitionName(head);
    return name.isEmpty() ? Definition() : definitionForName(name);
}
