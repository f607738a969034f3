/*
 * Feeds arbitrary bytes as the index of a definition folder to a registry and reads the properties
 * of each entry that comes out. The index is written next to one known definition file, so an
 * entry that points at this file can also be loaded and used to highlight three short lines. The
 * result is the first problem such a highlighting reports, or an empty string. Loaded definitions
 * are unloaded at the end, while the registry, a local variable, still exists.
 */
#include "checkinghighlighter.h"
#include "definition_p.h"
#include "fuzzsupport.h"
#include "fuzztargets.h"
#include "repository_p.h"

#include <Lexora/WildcardMatcher>

#include <QFileInfo>

using namespace Lexora;

namespace
{
// The one definition file of the folder, so that entries naming "a.xml" can be loaded and used.
const char s_definition[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<language name=\"A\" version=\"1\" veskversion=\"6.4\" section=\"Test\" extensions=\"*.a\">\n"
    "<highlighting><list name=\"k\"><item>if</item></list><contexts>\n"
    "<context name=\"n\" attribute=\"Normal\" lineEndContext=\"#stay\">\n"
    "<keyword attribute=\"Keyword\" String=\"k\"/><DetectChar char=\"&quot;\" attribute=\"String\" context=\"s\"/></context>\n"
    "<context name=\"s\" attribute=\"String\" lineEndContext=\"#pop\"><DetectChar char=\"&quot;\" attribute=\"String\" context=\"#pop\"/></context>\n"
    "</contexts><itemDatas><itemData name=\"Normal\" defStyleNum=\"dsNormal\"/><itemData name=\"Keyword\" defStyleNum=\"dsKeyword\"/>"
    "<itemData name=\"String\" defStyleNum=\"dsString\"/></itemDatas></highlighting></language>\n";
}

namespace LexoraFuzz
{
QString indexFile(QByteArrayView data)
{
    initialise();
    // Static, so the fixture is written once per process, while the index beside it is rewritten
    // on each call. The returned absolute path also serves below to recognise entries that point
    // at the fixture.
    static const QString fixture = writeScratchFile(QStringLiteral("index/a.xml"), QByteArrayView(s_definition));
    const QString folder = QFileInfo(writeScratchFile(QStringLiteral("index/index.vesksyntax"), data)).absolutePath();

    // A new registry for each input keeps the entries of one input out of the next.
    RepositoryData registry;
    registry.readDefinitionIndex(&bundledRepository(), folder);

    // A plain match for the fixture's pattern, a name without a suffix, one with two suffixes, and
    // an empty name.
    const QStringList fileNames = {QStringLiteral("a.a"), QStringLiteral("Makefile"), QStringLiteral("x.tar.gz"), QString()};
    QString problem;
    for (const Definition &def : std::as_const(registry.definitionsByName)) {
        // The results are dropped: the calls are made for a crash or memory error that a malformed
        // entry could cause.
        def.isValid();
        def.translatedName();
        def.translatedSection();
        def.alternativeNames();
        def.mimeTypes();
        def.version();
        def.priority();
        def.isHidden();
        def.style();
        def.indenter();
        def.author();
        def.license();
        for (const QString &pattern : def.extensions()) {
            for (const QString &name : fileNames) {
                WildcardMatcher::exactMatch(name, pattern);
            }
            // The pattern as its own file name puts its wildcard characters on the text side of
            // the match too.
            WildcardMatcher::exactMatch(pattern, pattern);
        }
        // Only the fixture is loaded: an entry's key may name any file, and reading files outside the folder is not the point.
        if (def.filePath() == fixture && problem.isEmpty()) {
            // Several entries may point at the fixture; once one of them has reported a problem
            // the others are not highlighted, so the first report is kept.
            CheckingHighlighter highlighter;
            highlighter.setDefinition(def);
            // The first line ends inside context "s", whose lineEndContext pops it. The quote in
            // the third line therefore opens a string again, and the "if" after it is string text,
            // not a keyword.
            problem = highlighter.highlightLines({QStringLiteral("if \"x"), QString(), QStringLiteral("y\" if")});
        }
    }
    // Unload before the data goes, as a repository reload does.
    for (const Definition &def : std::as_const(registry.definitionsByName)) {
        DefinitionData::get(def)->unload();
    }
    return problem;
}
}
