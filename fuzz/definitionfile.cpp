#include "checkinghighlighter.h"
#include "definition_p.h"
#include "fuzzsupport.h"
#include "fuzztargets.h"

#include <Lexora/Format>
#include <Lexora/Repository>
#include <Lexora/Theme>

#include <memory>

using namespace Lexora;

namespace
{
// The repository collects format ids and folding region names of every input; a fresh one now and then keeps that bounded.
Repository &definitionRepository()
{
    static std::unique_ptr<Repository> repository;
    static int uses = 0;
    if (!repository || ++uses % 1000 == 0) {
        repository.reset();
        repository = std::make_unique<Repository>();
    }
    return *repository;
}

QStringList sampleLines(QByteArrayView data)
{
    // The file's own text holds its strings, keywords and delimiters: good bait for its rules.
    QStringList lines = LexoraFuzz::splitLines(data.first(std::min<qsizetype>(data.size(), 16384)), false).mid(0, 256);
    lines << QString() << QStringLiteral("  ") << QStringLiteral("a") << QStringLiteral("(x) \"s\" 'c' /* c */ // x") << QStringLiteral("\\")
          << QStringLiteral("0x1F 1.5e3 077 12 'a' '\\n' \"\\t\"") << QStringLiteral("#if 0") << QStringLiteral("<a b='c'>&amp;</a>") << QString();
    return lines;
}
}

namespace LexoraFuzz
{
QString definitionFile(QByteArrayView data)
{
    initialise();
    Repository &repository = definitionRepository();
    const QString path = writeScratchFile(QStringLiteral("definition/fuzz.xml"), data);

    QString problem;
    {
        Definition def;
        DefinitionData *defData = DefinitionData::get(def);
        defData->repository = &repository;
        // A header the repository would reject is still loaded: the loader must cope with what the header reader let through.
        defData->readHeaderFromFile(path);
        defData->filePath = path;
        if (defData->name.isEmpty()) {
            defData->name = QStringLiteral("Fuzz");
        }

        const Theme theme = repository.defaultTheme();
        for (const QString &list : def.keywordLists()) {
            def.keywordList(list);
        }
        for (const Format &format : def.formats()) {
            format.name();
            format.textStyle();
            format.textColor(theme);
            format.isBold(theme);
            format.spellCheck();
        }
        def.foldingEnabled();
        def.indentationBasedFoldingEnabled();
        def.foldingIgnoreList();
        def.includedDefinitions();
        def.singleLineCommentMarker();
        def.multiLineCommentMarker();
        def.characterEncodings();
        for (const char16_t c : {u' ', u'a', u'#', u'.', u'\u00e9', u'\xd800'}) {
            def.isWordDelimiter(QChar(c));
            def.isWordWrapDelimiter(QChar(c));
        }

        const QStringList lines = sampleLines(data);
        CheckingHighlighter highlighter;
        highlighter.setDefinition(def);
        problem = highlighter.highlightLines(lines);

        // A state of this load handed to a highlighter after the definition was unloaded.
        State state;
        for (const QString &line : lines.mid(0, 8)) {
            state = highlighter.highlight(line, state);
        }
        defData->unload();
        highlighter.highlight(lines.constFirst(), state);
        if (problem.isEmpty()) {
            problem = highlighter.problem();
        }
    }
    return problem;
}
}
