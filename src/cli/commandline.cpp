/*
 * Turns the command line and the configuration file into the settings that the rest of the program
 * reads from CommandLine. The file's options are checked on their own, then placed before the real
 * arguments and parsed with them in one pass, so that a later option can override an earlier one.
 * readValues() copies the result into the members, checks single values first and combinations
 * last, and stops at the first error. Errors are printed where they are found; parse() then
 * returns false and exitCode() holds 2.
 */
#include "commandline.h"

#include "configfile.h"
#include "fdoutput.h"
#include "outputformat.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <unistd.h>

using namespace Lexora;

namespace
{
// Every option, for the parser of the command line and for the check of the configuration file.
void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Highlights source code in the terminal, or as HTML, LaTeX, RTF or SVG."));
    // Makes "-style" mean the same as "--style". The price is that short options cannot be
    // bundled: "-nA" is looked up as one option named "nA". hasNoConfigOption() follows the same
    // rule by accepting a single dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An empty value name declares a plain switch; with a name, the option requires a value.
    auto option = [&parser](const QStringList &names, const QString &description, const QString &valueName = QString()) {
        parser.addOption(QCommandLineOption(names, description, valueName));
    };
    // Help and version are ordinary options here, since parse() neither prints nor exits for them;
    // readValues() turns them into an action.
    option({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    option({QStringLiteral("version")}, QStringLiteral("Show the version."));
    option({QStringLiteral("s"), QStringLiteral("syntax")},
           QStringLiteral("Highlight as <name> (a definition name or alternative name, any case)."),
           QStringLiteral("name"));
    option({QStringLiteral("mime")}, QStringLiteral("Choose the definition by MIME type."), QStringLiteral("type"));
    option({QStringLiteral("f"), QStringLiteral("format")},
           QStringLiteral("Output format: %1. Default: ANSI in the terminal's colour depth, plain text when not a terminal.").arg(OutputFormat::names()),
           QStringLiteral("format"));
    option({QStringLiteral("o"), QStringLiteral("output")},
           QStringLiteral("Write to <file> (the format by its ending: .html or .htm, .tex or .latex, .rtf, .svg)."),
           QStringLiteral("file"));
    option({QStringLiteral("t"), QStringLiteral("theme")},
           QStringLiteral("Colour theme (default: Galeth Dark in the terminal, Galeth Light on a light one and for documents; ansi16 uses the "
                          "terminal's own colours)."),
           QStringLiteral("name"));
    option({QStringLiteral("background")}, QStringLiteral("Paint the theme's background in the terminal."));
    option({QStringLiteral("title")}, QStringLiteral("Title of the HTML, LaTeX, RTF or SVG document."), QStringLiteral("title"));
    option({QStringLiteral("html-classes")}, QStringLiteral("HTML with CSS classes instead of inline styles (the page carries the style sheet)."));
    option({QStringLiteral("css")},
           QStringLiteral("Write the theme's style sheet for the classes to <file>; an HTML page links to it. Without files, only the sheet."),
           QStringLiteral("file"));
    option({QStringLiteral("dark-theme")},
           QStringLiteral("Also put this theme into the style sheet, for readers whose system prefers dark colours."),
           QStringLiteral("name"));
    option({QStringLiteral("highlight-lines")},
           QStringLiteral("Mark lines <ranges> in the document formats: 3,10:12 (the forms of --line-range, separated by commas)."),
           QStringLiteral("ranges"));
    option({QStringLiteral("output-dir")},
           QStringLiteral("Write a static site to <dir>: a page per file of the files and folders given, an index and a style sheet."),
           QStringLiteral("dir"));
    option({QStringLiteral("j"), QStringLiteral("jobs")}, QStringLiteral("Files rendered at once for --output-dir (default: one per processor)."), QStringLiteral("n"));
    option({QStringLiteral("color")},
           QStringLiteral("When to write colours: auto (when the output is a terminal and NO_COLOR is not set), always or never."),
           QStringLiteral("when"));
    option({QStringLiteral("n"), QStringLiteral("line-numbers")}, QStringLiteral("Number the lines (in every format)."));
    option({QStringLiteral("start-number")}, QStringLiteral("The number of the first line (default 1)."), QStringLiteral("n"));
    option({QStringLiteral("r"), QStringLiteral("line-range")},
           QStringLiteral("Show only lines <range>: 10:40, :20, 100: or 7. Give it again for more ranges."),
           QStringLiteral("range"));
    option({QStringLiteral("style")},
           QStringLiteral("Decorations, separated by commas: %1. Default: auto (header and rule between several files in the terminal).")
               .arg(DecorationStyle::names()),
           QStringLiteral("components"));
    option({QStringLiteral("p"), QStringLiteral("plain")}, QStringLiteral("No decorations: the same as --style=plain."));
    option({QStringLiteral("paging")},
           QStringLiteral("When to page through $LEXORA_PAGER, $PAGER or less -RFX: auto (in the terminal, when the output is longer than the "
                          "screen), always or never."),
           QStringLiteral("when"));
    option({QStringLiteral("tabs")}, QStringLiteral("Expand tabs to every <n> columns (default 4 in the terminal; 0 keeps them)."), QStringLiteral("n"));
    option({QStringLiteral("wrap")}, QStringLiteral("Wrap long lines at the terminal's width, keeping the gutter."));
    option({QStringLiteral("no-wrap")}, QStringLiteral("Leave long lines to the terminal (the default)."));
    option({QStringLiteral("A"), QStringLiteral("show-all")},
           QStringLiteral("Show binary files too, and tabs, control characters and bytes that are not UTF-8 as visible text."));
    option({QStringLiteral("nonprintable-notation")},
           QStringLiteral("How control characters are shown: caret (^[, the default), hex (\\x1b) or unicode (\u241b)."),
           QStringLiteral("notation"));
    option({QStringLiteral("list-syntaxes")}, QStringLiteral("List the syntax definitions (with -v: alternative names and MIME types too)."));
    option({QStringLiteral("list-themes")}, QStringLiteral("List the themes, light or dark (with -v: a sample in each, in the terminal)."));
    option({QStringLiteral("v"), QStringLiteral("verbose")}, QStringLiteral("More detail in the listings."));
    option({QStringLiteral("trace")},
           QStringLiteral("Show what the engine does: a comma-separated list of formats, regions, contexts, stack."),
           QStringLiteral("what"));
    option({QStringLiteral("syntax-path")}, QStringLiteral("Also search <dir>/syntax and <dir>/themes."), QStringLiteral("dir"));
    option({QStringLiteral("no-config")}, QStringLiteral("Do not read the configuration file."));
    option({QStringLiteral("update-definitions")},
           QStringLiteral("Download newer syntax definitions from the update server into the user's data folder."));
    // This entry merely documents the arguments in the help text; the parser collects positional
    // arguments with or without it.
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files to highlight; - or none reads standard input."), QStringLiteral("[file...]"));
}

void printError(const QString &text)
{
    FdOutput::writeAll(STDERR_FILENO, (text + QLatin1Char('\n')).toLocal8Bit());
}

// Searches the raw arguments because the decision has to fall before parsing: the file's options
// are to be parsed together with the command line. The search skips the program name and ends at
// "--", behind which there are file names and no options.
bool hasNoConfigOption(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            return false;
        }
        if (argument == QLatin1String("--no-config") || argument == QLatin1String("-no-config")) {
            return true;
        }
    }
    return false;
}
}

// The options are registered on construction, so helpText() can list them before parse() has run.
CommandLine::CommandLine()
{
    addOptions(m_parser);
}

// Set to 2 by a failed parse().
int CommandLine::exitCode() const
{
    return m_exitCode;
}

QString CommandLine::helpText() const
{
    // The raw string starts with a line break and an empty line, which set its sections apart from
    // the trimmed option list. Its %1 receives the format descriptions; any other percent sign
    // followed by a digit would become a place marker too, so keep such text out of it.
    QString text = m_parser.helpText().trimmed();
    text += QStringLiteral(R"(

Formats:
%1
Examples:
  lexora main.cpp                      highlight a file in the terminal
  lexora -n -r 10:40 main.cpp          lines 10 to 40, numbered
  lexora --style=full src/*.c          numbers, change markers, headers and a grid
  lexora -s python < script            the definition by name, from standard input
  lexora -f html -o page.html main.c   a self-contained HTML page
  lexora -f html-fragment --css code.css main.c
                                       the pre element and a style sheet for a page of one's own
  lexora -n -o main.tex main.c         a LaTeX document, numbered (.rtf, .svg likewise)
  lexora --output-dir site src         a static site: a page per file, an index, a style sheet
  lexora -f ansi16 main.c              in the terminal's own colours
  lexora -A notes.txt                  tabs, control characters and stray bytes made visible
  alias cat='lexora --paging=never'    cat with colours

Choosing the definition:
  1. the definition named by --syntax (or an alternative name of one), or the one of --mime;
  2. else a vim or Emacs mode line in the first or last five lines ("vim: ft=python", "-*- mode: perl -*-");
  3. else the one whose file patterns match the file's name best (priority decides between several);
  4. else the program of a "#!" line ("#!/usr/bin/env python3");
  5. else a few formats with a certain opening: <?xml, <!DOCTYPE html, <?php, YAML, JSON, patches,
     mail, \documentclass, systemd units.
  Standard input is read the same way, without a file name; what nothing decides is plain text.

Environment:
  LEXORA_THEME       the theme when -t is not given (over the configuration file)
  LEXORA_PAGER       the pager, before PAGER; the default is less -RFX
  PAGER              the pager when LEXORA_PAGER is not set
  NO_COLOR           when set and not empty: no colours unless --color=always
  COLORTERM          truecolor or 24bit: 24-bit colours, else the 256-colour palette
  COLORFGBG          the terminal's colours ("15;0"): a light background chooses a light theme
  XDG_CONFIG_HOME    the configuration file is $XDG_CONFIG_HOME/lexora/config
                     (~/.config/lexora/config): one option per line, # starts a comment
  LEXORA_UPDATE_URL  the update server of --update-definitions)")
                .arg(OutputFormat::descriptions());
    return text;
}

// Returns false in every case, so that a caller can report an error and leave in one statement.
bool CommandLine::usageError(const QString &message)
{
    printError(QStringLiteral("lexora: ") + message);
    printError(QStringLiteral("Usage: lexora [options] [file...]; lexora --help lists the options."));
    m_exitCode = 2;
    return false;
}

// Must succeed before the members are used: after an error they may be filled only in part,
// because readValues() returns at the first problem.
bool CommandLine::parse(const QStringList &arguments)
{
    QStringList configArguments;
    if (!hasNoConfigOption(arguments)) {
        const QString path = ConfigFile::path();
        QString error;
        // A failed read ends the run as a usage error, even if the command line itself is fine.
        if (!ConfigFile::read(path, configArguments, error)) {
            return usageError(error);
        }
        if (!configArguments.isEmpty()) {
            // A separate parser tries the file's options alone. This way a mistake in them is
            // reported with the path of the file, and m_parser stays untouched until the real
            // pass.
            QCommandLineParser check;
            addOptions(check);
            // The parser takes the first element for the program name and skips it. value(0)
            // yields an empty string for an empty list, where at(0) would be out of range.
            if (!check.parse(QStringList{arguments.value(0)} + configArguments)) {
                return usageError(QStringLiteral("%1: %2").arg(path, check.errorText()));
            }
            // A stray word in the file would otherwise be taken for an input file, ahead of those
            // on the command line.
            if (!check.positionalArguments().isEmpty()) {
                return usageError(QStringLiteral("%1: \"%2\" is not an option").arg(path, check.positionalArguments().constFirst()));
            }
            // Remembers how many themes came from the file, since the joint parse no longer shows
            // where a value came from; readValues() needs it to rank LEXORA_THEME between the two
            // sources.
            m_configThemeCount = int(check.values(QStringLiteral("theme")).size());
        }
    }

    // The file's options go first because value() returns the last occurrence: "--theme A" in the
    // file and "-t B" on the command line are parsed as "--theme A -t B", and B wins. mid(1)
    // leaves out the program name, which is already in front.
    if (!m_parser.parse(QStringList{arguments.value(0)} + configArguments + arguments.mid(1))) {
        // The file's options have passed their own check by now, so this message names no path.
        printError(QStringLiteral("lexora: ") + m_parser.errorText());
        printError(m_parser.helpText().trimmed());
        m_exitCode = 2;
        return false;
    }
    return readValues();
}

// Reads one of the three words into when. Without the option, when keeps its value, so the
// member's initial value acts as the default. The comparison is exact: "Always" is an error.
bool CommandLine::readWhen(const QString &name, When &when)
{
    if (!m_parser.isSet(name)) {
        return true;
    }
    const QString value = m_parser.value(name);
    static const struct {
        const char *name;
        When when;
    } values[] = {{"auto", When::Auto}, {"always", When::Always}, {"never", When::Never}};
    for (const auto &entry : values) {
        if (value == QLatin1String(entry.name)) {
            when = entry.when;
            return true;
        }
    }
    return usageError(QStringLiteral("--%1 takes auto, always or never, not \"%2\"").arg(name, value));
}

// Like readWhen(), leaves number alone when the option is absent, so the caller's starting value
// is the default. It is also left alone on an error.
bool CommandLine::readNumber(const QString &name, qint64 minimum, qint64 &number)
{
    if (!m_parser.isSet(name)) {
        return true;
    }
    bool ok = false;
    const QString value = m_parser.value(name);
    const qint64 parsed = value.toLongLong(&ok);
    // ok is false for an empty value, for trailing text as in "12x" and for a number beyond the
    // range of qint64. The upper limit itself is still accepted.
    if (!ok || parsed < minimum || parsed > 1'000'000'000'000) {
        return usageError(QStringLiteral("--%1 takes a whole number of at least %2, not \"%3\"").arg(name).arg(minimum).arg(value));
    }
    number = parsed;
    return true;
}

// --style, -n and -p in the order they came, so that the command line overrides the configuration file.
void CommandLine::readStyle()
{
    // values() lists each --style in order of appearance, and optionNames() repeats the name for
    // each of them, so styleIndex moves through the list in step with the loop.
    const QStringList styles = m_parser.values(QStringLiteral("style"));
    qsizetype styleIndex = 0;
    // Holds the numbers asked for by -n since the last --style or -p, either of which discards
    // them. Thus "-n -p" ends without numbers, while "-p -n" shows numbers and nothing else.
    DecorationStyle::Components added;
    for (const QString &name : m_parser.optionNames()) {
        // optionNames() returns the names as they were typed, so the short and the long form both
        // have to be tested, unlike with isSet() and values().
        if (name == QLatin1String("n") || name == QLatin1String("line-numbers")) {
            added |= DecorationStyle::Component::Numbers;
        } else if (name == QLatin1String("p") || name == QLatin1String("plain")) {
            // Also turns the automatic style off, so that the decorations stay away between
            // several files too.
            components = DecorationStyle::Component::None;
            automaticStyle = false;
            added = DecorationStyle::Component::None;
        } else if (name == QLatin1String("style")) {
            QString ignored;
            const QString style = styles.value(styleIndex++);
            // The error text can be ignored, because readValues() has already parsed each of these
            // styles and returned on a bad one.
            DecorationStyle::parse(style, components, automaticStyle, ignored);
            // Records whether the latest --style lists the word "changes" itself. Items are
            // compared as a whole, so a style that implies the markers under another name does not
            // count.
            changesNamed = style.split(QLatin1Char(',')).contains(QLatin1String("changes"));
            added = DecorationStyle::Component::None;
        }
    }
    // Added at the end, so that -n without any --style extends the default components instead of
    // replacing them.
    components |= added;
}

// Moves the parsed options into the members and validates them. The order matters in places:
// styles are checked before readStyle() applies them, and the combinations at the end rely on
// format, trace, ranges and inputs being set.
bool CommandLine::readValues()
{
    // The order of the array is the order of precedence: "--version --help" shows the help. If
    // none of them is given, action keeps its initial value.
    const struct {
        const char *name;
        Action action;
    } actions[] = {
        {"help", Action::Help},
        {"version", Action::Version},
        {"update-definitions", Action::UpdateDefinitions},
        {"list-syntaxes", Action::ListSyntaxes},
        {"list-themes", Action::ListThemes},
    };
    for (const auto &entry : actions) {
        if (m_parser.isSet(QLatin1String(entry.name))) {
            action = entry.action;
            break;
        }
    }

    inputs = m_parser.positionalArguments();
    syntaxPaths = m_parser.values(QStringLiteral("syntax-path"));
    syntax = m_parser.value(QStringLiteral("syntax"));
    mimeType = m_parser.value(QStringLiteral("mime"));
    // value() returns an empty string both for an absent option and for one with an empty value;
    // the separate flags keep the two cases apart.
    hasOutput = m_parser.isSet(QStringLiteral("output"));
    outputPath = m_parser.value(QStringLiteral("output"));
    hasTitle = m_parser.isSet(QStringLiteral("title"));
    title = m_parser.value(QStringLiteral("title"));
    hasCss = m_parser.isSet(QStringLiteral("css"));
    cssPath = m_parser.value(QStringLiteral("css"));
    // The style sheet describes classes, so --css implies HTML with classes.
    htmlClasses = m_parser.isSet(QStringLiteral("html-classes")) || hasCss;
    darkTheme = m_parser.value(QStringLiteral("dark-theme"));
    hasOutputDir = m_parser.isSet(QStringLiteral("output-dir"));
    outputDir = m_parser.value(QStringLiteral("output-dir"));
    background = m_parser.isSet(QStringLiteral("background"));
    verbose = m_parser.isSet(QStringLiteral("verbose"));
    showAll = m_parser.isSet(QStringLiteral("show-all"));

    // The theme: the command line, then LEXORA_THEME, then the configuration file.
    const QStringList themes = m_parser.values(QStringLiteral("theme"));
    // A variable that holds nothing but spaces counts as not set.
    const QString environmentTheme = qEnvironmentVariable("LEXORA_THEME").trimmed();
    // With one theme in the file the count is 1. Without -t the list has one entry, which is not
    // more than 1, so LEXORA_THEME decides if it is set. With -t the list has two entries, and the
    // last one is the command line's.
    if (themes.size() > m_configThemeCount || (environmentTheme.isEmpty() && !themes.isEmpty())) {
        theme = themes.constLast();
    } else if (!environmentTheme.isEmpty()) {
        theme = environmentTheme;
        // Set for the environment alone, as the one source that is not an option.
        themeSource = QStringLiteral("LEXORA_THEME");
    }

    if (m_parser.isSet(QStringLiteral("format"))) {
        const QString name = m_parser.value(QStringLiteral("format"));
        // find() gives null for an unknown name, which is reported together with the known names.
        format = OutputFormat::find(name);
        if (!format) {
            return usageError(QStringLiteral("unknown format \"%1\": use %2").arg(name, OutputFormat::names()));
        }
    }
    if (!readWhen(QStringLiteral("color"), color) || !readWhen(QStringLiteral("paging"), paging)) {
        return false;
    }
    // m_parser holds the file's options too, so a --color from either source keeps NO_COLOR from
    // being applied here. An empty NO_COLOR counts as not set.
    if (!m_parser.isSet(QStringLiteral("color")) && !qEnvironmentVariable("NO_COLOR").isEmpty()) {
        color = When::Never;
    }

    if (m_parser.isSet(QStringLiteral("trace"))) {
        static const struct {
            const char *name;
            AnsiHighlighter::Option option;
        } traces[] = {
            {"formats", AnsiHighlighter::Option::TraceFormats},
            {"regions", AnsiHighlighter::Option::TraceRegions},
            {"contexts", AnsiHighlighter::Option::TraceContexts},
            {"stack", AnsiHighlighter::Option::TraceStackSizes},
            {"stacks", AnsiHighlighter::Option::TraceStackSizes},
        };
        // value() takes the last --trace, so one on the command line replaces that of the file
        // instead of adding to it. Empty items are skipped, which makes "formats,,stack"
        // acceptable.
        for (const QString &item : m_parser.value(QStringLiteral("trace")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString what = item.trimmed();
            const auto known = std::find_if(std::begin(traces), std::end(traces), [&what](const auto &entry) {
                return what == QLatin1String(entry.name);
            });
            if (known == std::end(traces)) {
                return usageError(QStringLiteral("unknown trace \"%1\": use formats, regions, contexts or stack").arg(what));
            }
            trace |= known->option;
        }
        // A value such as "" or "," has no items, so the loop reports nothing; without this test
        // the option would silently have no effect.
        if (!trace) {
            return usageError(QStringLiteral("--trace needs at least one of formats, regions, contexts, stack"));
        }
    }

    // A dry run into throwaway variables: it finds errors in all styles, including those that a
    // later option overrides. It has to come before readStyle(), which ignores error texts.
    for (const QString &style : m_parser.values(QStringLiteral("style"))) {
        DecorationStyle::Components ignored;
        bool automatic;
        QString error;
        if (!DecorationStyle::parse(style, ignored, automatic, error)) {
            return usageError(error);
        }
    }
    readStyle();

    QString error;
    // All occurrences are handed over, so ranges from the file and from the command line are
    // passed on together.
    if (!ranges.parse(m_parser.values(QStringLiteral("line-range")), error)) {
        return usageError(error);
    }
    QStringList highlighted;
    for (const QString &value : m_parser.values(QStringLiteral("highlight-lines"))) {
        // Splits "3,10:12" into "3" and "10:12", the single forms that --line-range takes as well.
        // Empty items are kept, which leaves it to parse() to accept or refuse them.
        highlighted += value.split(QLatin1Char(','));
    }
    if (!highlightedLines.parse(highlighted, error)) {
        return usageError(QStringLiteral("--highlight-lines: ") + error);
    }
    // The current tab width is the starting value, so it survives when --tabs is absent.
    // Similarly, a job count of 0 means that --jobs was not given, since a given one is at least
    // 1.
    qint64 tabs = tabWidth;
    qint64 jobCount = 0;
    // The calls are chained so that the first bad number ends the checks, and a single error is
    // printed.
    if (!readNumber(QStringLiteral("start-number"), 0, firstNumber) || !readNumber(QStringLiteral("tabs"), 0, tabs)
        || !readNumber(QStringLiteral("jobs"), 1, jobCount)) {
        return false;
    }
    // Capped before the conversion to int, which could not hold the largest number readNumber()
    // accepts: 5000 jobs become 1024, and 0 stays 0.
    jobs = int(std::min<qint64>(jobCount, 1024));
    // Tested on the 64-bit value, ahead of the conversion to int. Unlike the job count, a width
    // that is too large is refused, not reduced.
    if (tabs > 64) {
        return usageError(QStringLiteral("--tabs takes a width of at most 64"));
    }
    tabWidth = int(tabs);
    if (m_parser.isSet(QStringLiteral("nonprintable-notation"))) {
        const QString name = m_parser.value(QStringLiteral("nonprintable-notation"));
        if (!NonprintableFilter::notationFromName(name, notation)) {
            return usageError(QStringLiteral("--nonprintable-notation takes caret, hex or unicode, not \"%1\"").arg(name));
        }
    }
    // The last of the two switches wins, so "--no-wrap" on the command line undoes "--wrap" in the
    // file. With neither, wrap keeps its initial value.
    for (const QString &name : m_parser.optionNames()) {
        if (name == QLatin1String("wrap")) {
            wrap = true;
        } else if (name == QLatin1String("no-wrap")) {
            wrap = false;
        }
    }

    // Combinations come after the single values because they need several of them at once. format
    // is tested for null first, as --format may not have been given.
    if (trace && format && format->isDocument()) {
        return usageError(QStringLiteral("--trace writes terminal output; it cannot be combined with --format %1").arg(QLatin1String(format->name)));
    }
    if (hasOutputDir) {
        if (format && format->kind != OutputFormat::Kind::Html) {
            return usageError(QStringLiteral("--output-dir writes HTML pages; it takes no --format but html"));
        }
        // The message names one option; when both are given, --output is the one.
        if (hasOutput || trace) {
            return usageError(QStringLiteral("--output-dir writes a site of its own; it cannot be combined with %1").arg(QLatin1String(hasOutput ? "--output" : "--trace")));
        }
        // A lone "-" means standard input, even when it stands among real files.
        if (inputs.isEmpty() || inputs.contains(QStringLiteral("-"))) {
            return usageError(QStringLiteral("--output-dir needs the files and folders to write pages for (standard input has no name)"));
        }
    }
    if (trace && !ranges.isEmpty()) {
        return usageError(QStringLiteral("--trace shows every line; it cannot be combined with --line-range"));
    }
    return true;
}
