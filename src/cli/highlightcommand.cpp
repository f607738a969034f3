#include "highlightcommand.h"
#include "namesuggester.h"
#include "updatecommand.h"

#include <Lexora/AnsiHighlighter>
#include <Lexora/Definition>
#include <Lexora/HtmlHighlighter>
#include <Lexora/Repository>
#include <Lexora/Theme>
#include <Lexora/lexora_version.h>

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace Lexora;

namespace
{
void printLine(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// rxvt's COLORFGBG ("15;0") tells the terminal's background colour; without it, assume a dark terminal.
bool terminalIsLight()
{
    const QString colorFgBg = QProcessEnvironment::systemEnvironment().value(QStringLiteral("COLORFGBG"));
    if (colorFgBg.isEmpty()) {
        return false;
    }
    bool ok = false;
    const int background = colorFgBg.section(QLatin1Char(';'), -1).toInt(&ok);
    return ok && (background == 7 || (background >= 9 && background <= 15));
}

bool terminalHasTrueColor()
{
    const QString colorTerm = QProcessEnvironment::systemEnvironment().value(QStringLiteral("COLORTERM"));
    return colorTerm == QLatin1String("truecolor") || colorTerm == QLatin1String("24bit");
}
}

int HighlightCommand::fail(const QString &message) const
{
    printLine(stderr, QStringLiteral("lexora: ") + message);
    return 1;
}

void HighlightCommand::listSyntaxes(const Repository &repository) const
{
    const auto definitions = repository.definitions();
    int width = 0;
    int sectionWidth = 0;
    for (const auto &def : definitions) {
        if (def.isValid()) {
            width = std::max(width, int(def.name().size()));
            sectionWidth = std::max(sectionWidth, int(def.section().size()));
        }
    }
    for (const auto &def : definitions) {
        if (!def.isValid()) {
            continue;
        }
        QString line = def.name().leftJustified(width + 2) + def.section().leftJustified(sectionWidth + 2) + def.extensions().join(QLatin1Char(';'));
        if (def.isHidden()) {
            line += QStringLiteral(" (hidden)");
        }
        printLine(stdout, line);
    }
}

void HighlightCommand::listThemes(const Repository &repository) const
{
    for (const auto &theme : repository.themes()) {
        printLine(stdout, theme.name());
    }
}

bool HighlightCommand::resolveTheme(const Repository &repository, const QString &name, Theme &theme)
{
    theme = repository.theme(name);
    if (theme.isValid()) {
        return true;
    }
    // Names are exact, but a difference in letter case alone is clear enough to accept.
    QStringList names;
    for (const auto &candidate : repository.themes()) {
        if (candidate.name().compare(name, Qt::CaseInsensitive) == 0) {
            theme = candidate;
            return true;
        }
        names << candidate.name();
    }
    const QString suggestion = NameSuggester(names).suggestionFor(name);
    m_error = QStringLiteral("unknown theme \"%1\"").arg(name);
    if (!suggestion.isEmpty()) {
        m_error += QStringLiteral(" (did you mean \"%1\"?)").arg(suggestion);
    }
    m_error += QStringLiteral("; see lexora --list-themes");
    return false;
}

bool HighlightCommand::resolveSyntax(const Repository &repository, const QString &name, Definition &definition)
{
    definition = repository.definitionForName(name);
    if (definition.isValid()) {
        return true;
    }
    QStringList names;
    for (const auto &candidate : repository.definitions()) {
        if (candidate.isValid()) {
            names << candidate.name() << candidate.alternativeNames();
        }
    }
    const QString suggestion = NameSuggester(names).suggestionFor(name);
    m_error = QStringLiteral("unknown syntax \"%1\"").arg(name);
    if (!suggestion.isEmpty()) {
        m_error += QStringLiteral(" (did you mean \"%1\"?)").arg(suggestion);
    }
    m_error += QStringLiteral("; see lexora --list-syntaxes");
    return false;
}

bool HighlightCommand::copyPlain(std::FILE *out, std::FILE *in, const QString &name)
{
    Q_UNUSED(name)
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (std::fwrite(buffer, 1, n, out) != n) {
            return false;
        }
    }
    return !std::ferror(in);
}

int HighlightCommand::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Highlights source code in the terminal or as HTML."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption syntaxOption({QStringLiteral("s"), QStringLiteral("syntax")},
                                          QStringLiteral("Highlight as <name> (a definition name or alternative name, any case)."),
                                          QStringLiteral("name"));
    const QCommandLineOption mimeOption(QStringLiteral("mime"), QStringLiteral("Choose the definition by MIME type."), QStringLiteral("type"));
    const QCommandLineOption formatOption({QStringLiteral("f"), QStringLiteral("format")},
                                          QStringLiteral("Output format: ansi (24-bit), ansi256 or html. Default: ANSI in the terminal's colour depth."),
                                          QStringLiteral("format"));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("Write to <file>."), QStringLiteral("file"));
    const QCommandLineOption themeOption({QStringLiteral("t"), QStringLiteral("theme")},
                                         QStringLiteral("Colour theme (default: Galeth Dark in the terminal, Galeth Light for HTML)."),
                                         QStringLiteral("name"));
    const QCommandLineOption backgroundOption(QStringLiteral("background"), QStringLiteral("Paint the theme's background in the terminal."));
    const QCommandLineOption titleOption(QStringLiteral("title"), QStringLiteral("Title of the HTML document."), QStringLiteral("title"));
    const QCommandLineOption colorOption(QStringLiteral("color"),
                                         QStringLiteral("When to write colours: auto (when the output is a terminal), always or never."),
                                         QStringLiteral("when"),
                                         QStringLiteral("auto"));
    const QCommandLineOption listSyntaxesOption(QStringLiteral("list-syntaxes"), QStringLiteral("List the syntax definitions."));
    const QCommandLineOption listThemesOption(QStringLiteral("list-themes"), QStringLiteral("List the themes."));
    const QCommandLineOption traceOption(QStringLiteral("trace"),
                                         QStringLiteral("Show what the engine does: a comma-separated list of formats, regions, contexts, stack."),
                                         QStringLiteral("what"));
    const QCommandLineOption syntaxPathOption(QStringLiteral("syntax-path"),
                                              QStringLiteral("Also search <dir>/syntax and <dir>/themes."),
                                              QStringLiteral("dir"));
    const QCommandLineOption updateOption(QStringLiteral("update-definitions"),
                                          QStringLiteral("Download newer syntax definitions from the update server into the user's data folder."));
    parser.addOptions({helpOption,
                       versionOption,
                       syntaxOption,
                       mimeOption,
                       formatOption,
                       outputOption,
                       themeOption,
                       backgroundOption,
                       titleOption,
                       colorOption,
                       listSyntaxesOption,
                       listThemesOption,
                       traceOption,
                       syntaxPathOption,
                       updateOption});
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files to highlight; - or none reads standard input."), QStringLiteral("[file...]"));

    if (!parser.parse(arguments)) {
        printLine(stderr, QStringLiteral("lexora: ") + parser.errorText());
        printLine(stderr, parser.helpText().trimmed());
        return 2;
    }
    if (parser.isSet(helpOption)) {
        printLine(stdout, parser.helpText().trimmed());
        return 0;
    }
    if (parser.isSet(versionOption)) {
        printLine(stdout, QStringLiteral("lexora " LEXORA_VERSION_STRING));
        return 0;
    }

    Repository repository;
    for (const QString &path : parser.values(syntaxPathOption)) {
        repository.addCustomSearchPath(QFileInfo(path).absoluteFilePath());
    }
    if (parser.isSet(updateOption)) {
        return UpdateCommand(repository).run();
    }
    if (parser.isSet(listSyntaxesOption)) {
        listSyntaxes(repository);
        return 0;
    }
    if (parser.isSet(listThemesOption)) {
        listThemes(repository);
        return 0;
    }

    // What to write.
    AnsiHighlighter::Options traceOptions;
    if (parser.isSet(traceOption)) {
        for (const QString &item : parser.value(traceOption).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString what = item.trimmed();
            if (what == QLatin1String("formats")) {
                traceOptions |= AnsiHighlighter::Option::TraceFormats;
            } else if (what == QLatin1String("regions")) {
                traceOptions |= AnsiHighlighter::Option::TraceRegions;
            } else if (what == QLatin1String("contexts")) {
                traceOptions |= AnsiHighlighter::Option::TraceContexts;
            } else if (what == QLatin1String("stack") || what == QLatin1String("stacks")) {
                traceOptions |= AnsiHighlighter::Option::TraceStackSizes;
            } else {
                return fail(QStringLiteral("unknown trace \"%1\": use formats, regions, contexts or stack").arg(what));
            }
        }
        if (!traceOptions) {
            return fail(QStringLiteral("--trace needs at least one of formats, regions, contexts, stack"));
        }
    }

    const QString colorMode = parser.value(colorOption);
    if (colorMode != QLatin1String("auto") && colorMode != QLatin1String("always") && colorMode != QLatin1String("never")) {
        return fail(QStringLiteral("--color takes auto, always or never, not \"%1\"").arg(colorMode));
    }
    const bool toFile = parser.isSet(outputOption);
    const QString outputPath = parser.value(outputOption);
    const OutputFormat terminalFormat = terminalHasTrueColor() ? OutputFormat::Ansi : OutputFormat::Ansi256;

    OutputFormat format;
    if (parser.isSet(formatOption)) {
        const QString value = parser.value(formatOption).toLower();
        if (value == QLatin1String("ansi")) {
            format = OutputFormat::Ansi;
        } else if (value == QLatin1String("ansi256")) {
            format = OutputFormat::Ansi256;
        } else if (value == QLatin1String("html")) {
            format = OutputFormat::Html;
        } else {
            return fail(QStringLiteral("unknown format \"%1\": use ansi, ansi256 or html").arg(parser.value(formatOption)));
        }
    } else if (traceOptions) {
        format = terminalFormat;
    } else if (toFile && (outputPath.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) || outputPath.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))) {
        format = OutputFormat::Html;
    } else if (colorMode == QLatin1String("always") || (colorMode == QLatin1String("auto") && !toFile && isatty(STDOUT_FILENO))) {
        format = terminalFormat;
    } else {
        format = OutputFormat::Plain;
    }
    if (colorMode == QLatin1String("never") && format != OutputFormat::Html && !traceOptions) {
        format = OutputFormat::Plain;
    }
    if (traceOptions && format == OutputFormat::Html) {
        return fail(QStringLiteral("--trace writes terminal output; it cannot be combined with --format html"));
    }

    Theme theme;
    if (parser.isSet(themeOption)) {
        if (!resolveTheme(repository, parser.value(themeOption), theme)) {
            return fail(m_error);
        }
    } else {
        const bool light = format == OutputFormat::Html || terminalIsLight();
        theme = repository.defaultTheme(light ? Repository::LightTheme : Repository::DarkTheme);
    }

    Definition forcedDefinition;
    const bool hasForcedDefinition = parser.isSet(syntaxOption) || parser.isSet(mimeOption);
    if (parser.isSet(syntaxOption)) {
        if (!resolveSyntax(repository, parser.value(syntaxOption), forcedDefinition)) {
            return fail(m_error);
        }
    } else if (parser.isSet(mimeOption)) {
        forcedDefinition = repository.definitionForMimeType(parser.value(mimeOption));
        if (!forcedDefinition.isValid()) {
            return fail(QStringLiteral("no syntax definition for the MIME type \"%1\"").arg(parser.value(mimeOption)));
        }
    }

    QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty()) {
        inputs << QStringLiteral("-");
    }
    if (format == OutputFormat::Html && inputs.size() > 1) {
        return fail(QStringLiteral("HTML output takes one input file at a time"));
    }

    // Open every input before the output exists, so that a bad input leaves no output file behind.
    struct Input {
        QString name;
        std::FILE *stream;
    };
    std::vector<Input> opened;
    auto closeInputs = [&opened] {
        for (const auto &input : opened) {
            if (input.stream != stdin) {
                std::fclose(input.stream);
            }
        }
    };
    for (const QString &name : std::as_const(inputs)) {
        if (name == QLatin1String("-")) {
            opened.push_back({name, stdin});
            continue;
        }
        if (QFileInfo(name).isDir()) {
            closeInputs();
            return fail(QStringLiteral("cannot read %1: it is a directory").arg(name));
        }
        std::FILE *stream = std::fopen(QFile::encodeName(name).constData(), "rb");
        if (!stream) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            closeInputs();
            return fail(QStringLiteral("cannot read %1: %2").arg(name, reason));
        }
        opened.push_back({name, stream});
    }

    std::FILE *out = stdout;
    if (toFile) {
        out = std::fopen(QFile::encodeName(outputPath).constData(), "wb");
        if (!out) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            closeInputs();
            return fail(QStringLiteral("cannot write %1: %2").arg(outputPath, reason));
        }
    }

    bool ok = true;
    for (const auto &input : opened) {
        Definition definition = hasForcedDefinition ? forcedDefinition : Definition();
        if (!hasForcedDefinition && input.name != QLatin1String("-")) {
            definition = repository.definitionForFileName(input.name);
        }

        if (format == OutputFormat::Plain) {
            ok = copyPlain(out, input.stream, input.name) && ok;
            continue;
        }
        if (!definition.isValid()) {
            const QString shown = input.name == QLatin1String("-") ? QStringLiteral("standard input") : input.name;
            printLine(stderr, QStringLiteral("lexora: no syntax definition for %1; printing it as plain text (choose one with --syntax)").arg(shown));
        }

        QFile device;
        if (!device.open(input.stream, QIODevice::ReadOnly)) {
            ok = false;
            continue;
        }
        std::fflush(out);
        if (format == OutputFormat::Html) {
            HtmlHighlighter highlighter;
            highlighter.setDefinition(definition);
            highlighter.setTheme(theme);
            highlighter.setOutputFile(out);
            const QString title = parser.isSet(titleOption) ? parser.value(titleOption)
                                                            : (input.name == QLatin1String("-") ? QString() : QFileInfo(input.name).fileName());
            highlighter.highlightData(&device, title);
        } else {
            AnsiHighlighter highlighter;
            highlighter.setDefinition(definition);
            highlighter.setTheme(theme);
            highlighter.setOutputFile(out);
            AnsiHighlighter::Options options = traceOptions;
            if (parser.isSet(backgroundOption)) {
                options |= AnsiHighlighter::Option::EditorColors;
            }
            if (!toFile && isatty(STDOUT_FILENO)) {
                options |= AnsiHighlighter::Option::FlushEachLine;
            }
            highlighter.highlightData(&device,
                                      format == OutputFormat::Ansi256 ? AnsiHighlighter::AnsiFormat::Palette256Color : AnsiHighlighter::AnsiFormat::DirectColor,
                                      options);
        }
        device.close();
    }
    closeInputs();

    if (std::fflush(out) != 0 || std::ferror(out)) {
        ok = false;
    }
    if (toFile && std::fclose(out) != 0) {
        ok = false;
    }
    if (!ok) {
        if (toFile) {
            QFile::remove(outputPath);
        }
        return fail(toFile ? QStringLiteral("failed to write %1").arg(outputPath) : QStringLiteral("failed to write the output"));
    }
    return 0;
}
