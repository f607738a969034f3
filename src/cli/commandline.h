#ifndef LEXORA_COMMANDLINE_H
#define LEXORA_COMMANDLINE_H

#include "decorationstyle.h"
#include "lineranges.h"
#include "nonprintablefilter.h"

#include <Lexora/AnsiHighlighter>

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class OutputFormat;

/**
 * The options of the command: the configuration file first, then $LEXORA_THEME,
 * then the command line. Values of a fixed set (formats, colour modes, styles,
 * ranges, numbers) are checked here: a bad one is a usage error, exit status 2.
 */
class CommandLine
{
public:
    enum class Action {
        Highlight,
        Help,
        Version,
        ListSyntaxes,
        ListThemes,
        UpdateDefinitions,
    };
    enum class When {
        Auto,
        Always,
        Never,
    };

    CommandLine();

    /// Reads the options; false after a usage error has been reported, with exitCode() to return.
    bool parse(const QStringList &arguments);
    int exitCode() const;
    QString helpText() const;

    Action action = Action::Highlight;
    QStringList inputs;
    QStringList syntaxPaths;
    QString syntax;
    QString mimeType;
    QString theme;
    /// Where the theme name came from, for messages: empty for an option, else the variable.
    QString themeSource;
    QString outputPath;
    QString title;
    bool hasOutput = false;
    bool hasTitle = false;
    /// The -f format; null when none was given.
    const OutputFormat *format = nullptr;
    When color = When::Auto;
    When paging = When::Auto;
    Lexora::AnsiHighlighter::Options trace;
    bool background = false;
    bool verbose = false;
    bool showAll = false;
    bool wrap = false;
    NonprintableFilter::Notation notation = NonprintableFilter::Notation::Caret;
    /// The decorations asked for; with automaticStyle, those of "auto" come on top.
    DecorationStyle::Components components;
    bool automaticStyle = true;
    /// A --style value names "changes" itself (not only through "full").
    bool changesNamed = false;
    LineRanges ranges;
    /// --highlight-lines: lines marked in the document formats.
    LineRanges highlightedLines;
    qint64 firstNumber = 1;
    /// -1 when not given.
    int tabWidth = -1;
    /// HTML with CSS classes (--html-classes, or implied by --css).
    bool htmlClasses = false;
    /// --css: where the style sheet goes.
    QString cssPath;
    bool hasCss = false;
    /// --dark-theme: the theme of the style sheet for readers who prefer dark colours.
    QString darkTheme;
    /// --output-dir: a static site of the inputs.
    QString outputDir;
    bool hasOutputDir = false;
    /// --jobs: files rendered at once for --output-dir; 0 for one per processor.
    int jobs = 0;

private:
    bool usageError(const QString &message);
    bool readValues();
    bool readWhen(const QString &name, When &when);
    void readStyle();
    bool readNumber(const QString &name, qint64 minimum, qint64 &number);

    QCommandLineParser m_parser;
    int m_exitCode = 0;
    int m_configThemeCount = 0;
};

#endif
