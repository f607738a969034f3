// The library without a window: choosing a definition, terminal and document output,
// several threads, and a highlighter of one's own.
//
//   lexora-getting-started-render choose FILE      the definition chosen for FILE
//   lexora-getting-started-render ansi FILE        FILE in the terminal's colours
//   lexora-getting-started-render html FILE OUT    FILE as an HTML page
//   lexora-getting-started-render latex FILE       a LaTeX fragment and its preamble
//   lexora-getting-started-render site FILE...     FILE.html for every FILE, on threads
//   lexora-getting-started-render ranges FILE      every range and folding marker of FILE
#include "rangeprinter.h"

#include <Lexora/AnsiHighlighter>
#include <Lexora/Definition>
#include <Lexora/HtmlHighlighter>
#include <Lexora/LatexHighlighter>
#include <Lexora/Repository>
#include <Lexora/Theme>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <thread>
#include <vector>

namespace
{
QString readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(8192)) : QString();
}

//! [choose]
Lexora::Definition chooseDefinition(const Lexora::Repository &repository, const QString &fileName)
{
    // By name, in any letter case, also by an alternative name ("c++", "cpp", "Python").
    Lexora::Definition definition = repository.definitionForName(QStringLiteral("C++"));
    // By the file name alone: "main.cpp", "CMakeLists.txt", "Makefile".
    definition = repository.definitionForFileName(fileName);
    // By MIME type, for example from QMimeDatabase or an HTTP header.
    definition = repository.definitionForMimeType(QStringLiteral("text/x-python"));
    // By the file name and the start of the content: a mode line, the name, a "#!" line,
    // a certain opening such as "<?xml". The best choice for files a user opens.
    definition = repository.definitionForContent(fileName, readFile(fileName));
    if (!definition.isValid()) {
        // Nothing decided: show plain text.
        definition = repository.definitionForName(QStringLiteral("None"));
    }
    return definition;
}
//! [choose]

int choose(const QString &fileName)
{
    Lexora::Repository repository;
    const Lexora::Definition definition = chooseDefinition(repository, fileName);
    std::printf("%s\n", qPrintable(definition.isValid() ? definition.name() : QStringLiteral("None")));
    return 0;
}

int ansi(const QString &fileName)
{
//! [ansi]
    Lexora::Repository repository;
    Lexora::AnsiHighlighter highlighter;
    highlighter.setDefinition(repository.definitionForContent(fileName, readFile(fileName)));
    highlighter.setTheme(repository.defaultTheme(Lexora::Repository::DarkTheme));
    highlighter.setOutputFile(stdout);
    highlighter.highlightFile(fileName, Lexora::AnsiHighlighter::AnsiFormat::Palette256Color);
//! [ansi]
    return 0;
}

int html(const QString &fileName, const QString &outputName)
{
//! [html]
    Lexora::Repository repository;
    Lexora::HtmlHighlighter html;
    html.setDefinition(repository.definitionForFileName(fileName));
    html.setTheme(repository.theme(QStringLiteral("Galeth Light")));
    html.setLineNumbers(true);
    html.setLineAnchorPrefix(QStringLiteral("L"));  // id="L1", id="L2", …
    html.setOutputFile(outputName);
    html.highlightFile(fileName);                   // a whole page, with inline styles
//! [html]
    return QFile::exists(outputName) ? 0 : 1;
}

int latex(const QString &fileName)
{
//! [latex]
    Lexora::Repository repository;
    Lexora::LatexHighlighter latex;
    latex.setDefinition(repository.definitionForFileName(fileName));
    latex.setTheme(repository.defaultTheme(Lexora::Repository::LightTheme));
    latex.setFragment(true);                        // only the Verbatim environment
    const QString fragment = latex.highlightToString(readFile(fileName));
    const QString preamble = latex.preamble();      // the packages and colours it needs
//! [latex]
    QTextStream out(stdout);
    out << preamble << "\n" << fragment;
    return 0;
}

//! [threads]
void renderPages(const QStringList &fileNames)
{
    std::vector<std::thread> threads;
    for (const QString &fileName : fileNames) {
        threads.emplace_back([fileName] {
            // A repository of its own for every thread: nothing is shared between them.
            Lexora::Repository repository;
            Lexora::HtmlHighlighter html;
            html.setDefinition(repository.definitionForFileName(fileName));
            html.setTheme(repository.defaultTheme());
            html.setOutputFile(fileName + QStringLiteral(".html"));
            html.highlightFile(fileName);
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
}
//! [threads]

int ranges(const QString &fileName)
{
//! [print ranges]
    Lexora::Repository repository;
    QTextStream out(stdout);
    RangePrinter printer(out);
    printer.setDefinition(repository.definitionForFileName(fileName));
    printer.print(readFile(fileName));
//! [print ranges]
    return 0;
}
}

int main(int argc, char **argv)
{
    // The library needs no application object; one is made here for the translations of names.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (command == u"choose" && args.size() == 2) {
        return choose(args[1]);
    }
    if (command == u"ansi" && args.size() == 2) {
        return ansi(args[1]);
    }
    if (command == u"html" && args.size() == 3) {
        return html(args[1], args[2]);
    }
    if (command == u"latex" && args.size() == 2) {
        return latex(args[1]);
    }
    if (command == u"site" && args.size() >= 2) {
        renderPages(args.mid(1));
        return 0;
    }
    if (command == u"ranges" && args.size() == 2) {
        return ranges(args[1]);
    }
    std::fprintf(stderr, "usage: lexora-getting-started-render choose|ansi|html|latex|site|ranges FILE...\n");
    return 2;
}
