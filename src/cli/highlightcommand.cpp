/*
 * Takes the command from its arguments to the exit status. run() answers the help, version, list
 * and update actions and leaves the rest to highlight(), which settles the format and theme, the
 * forced definition and the layout, then opens the output and sends the inputs one by one through
 * printFile(). The steps share their results in members, so their order matters: prepareLayout()
 * reads the format, theme and terminal flag chosen before it, and the print functions need the
 * open output. The resolve functions leave their message in m_error for the caller to report.
 */
#include "highlightcommand.h"
#include "contentsample.h"

#include "binarydetector.h"
#include "fdoutput.h"
#include "gitchanges.h"
#include "documentsettings.h"
#include "inputfile.h"
#include "listings.h"
#include "namesuggester.h"
#include "outputfile.h"
#include "outputformat.h"
#include "outputstreamdevice.h"
#include "pager.h"
#include "rendereroutput.h"
#include "sitecommand.h"
#include "terminal.h"
#include "updatecommand.h"

#include <Lexora/AnsiHighlighter>
#include <Lexora/HtmlHighlighter>
#include <Lexora/Repository>
#include <Lexora/lexora_version.h>

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace Lexora;

namespace
{
// Keeps the number column from getting narrower than four digits; larger numbers widen it in
// prepareLayout().
constexpr int minimumNumberWidth = 4;

// Goes straight to the descriptor, since the help and version texts are printed before there is an
// output stream.
void printLine(const QString &text)
{
    FdOutput::writeAll(STDOUT_FILENO, (text + QLatin1Char('\n')).toLocal8Bit());
}

QString shownName(const QString &name)
{
    return name == QLatin1String("-") ? QStringLiteral("standard input") : name;
}
}

HighlightCommand::HighlightCommand() = default;
HighlightCommand::~HighlightCommand() = default;

// m_out is set only while highlight() has its output open. Before and after that the message goes
// directly to standard error.
void HighlightCommand::warn(const QString &message)
{
    const QByteArray line = (QStringLiteral("lexora: ") + message + QLatin1Char('\n')).toLocal8Bit();
    if (m_out) {
        m_out->message(line);
    } else {
        FdOutput::writeAll(STDERR_FILENO, line);
    }
}

// Returns the exit status 1, so that callers can report and leave in one statement. Options that
// do not fit the output format return 2 instead.
int HighlightCommand::fail(const QString &message)
{
    warn(message);
    return 1;
}

// On failure the theme is left invalid and m_error holds the message; nothing is printed here, so
// that the caller can add to it.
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
        // The names are collected while searching; when the loop ends without a match the list is
        // complete and serves for the suggestion.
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
            // Alternative names are candidates too, so a slip in a short name can also lead to a
            // suggestion.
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

// A forced definition applies to every input, whatever its name or content. The result can be
// invalid when nothing matches; printAnsi() and printDocument() then warn and go on.
Definition HighlightCommand::definitionFor(const Repository &repository, const QString &name, QByteArrayView start) const
{
    if (m_hasForcedDefinition) {
        return m_forcedDefinition;
    }
    // The name, a mode line at either end or a "#!" line decide; standard input has only its content.
    const bool standardInput = name == QLatin1String("-");
    // Standard input passes an empty name, or "-" would be matched as if it were a file name.
    return repository.definitionForContent(standardInput ? QString() : name, ContentSample::of(standardInput ? QString() : name, start));
}

int HighlightCommand::run(const QStringList &arguments)
{
    // A false result means that the command ends here, with the status the parser chose.
    if (!m_commandLine.parse(arguments)) {
        return m_commandLine.exitCode();
    }
    // These two actions need no definitions or themes, so they are answered before the repository
    // is constructed.
    switch (m_commandLine.action) {
    case CommandLine::Action::Help:
        printLine(m_commandLine.helpText());
        return 0;
    case CommandLine::Action::Version:
        printLine(QStringLiteral("lexora " LEXORA_VERSION_STRING));
        return 0;
    default:
        break;
    }

    Repository repository;
    for (const QString &path : std::as_const(m_commandLine.syntaxPaths)) {
        const QFileInfo folder(path);
        if (!folder.isDir()) {
            // A missing folder is only worth a warning; the run goes on with the other
            // definitions.
            warn(QStringLiteral("--syntax-path %1: no such folder").arg(path));
        }
        repository.addCustomSearchPath(folder.absoluteFilePath());
    }

    // These actions need the repository, with the custom folders already added so that their
    // definitions are included.
    switch (m_commandLine.action) {
    case CommandLine::Action::UpdateDefinitions:
        return UpdateCommand(repository).run();
    case CommandLine::Action::ListSyntaxes:
        Listings(repository).syntaxes(m_commandLine.verbose);
        return 0;
    case CommandLine::Action::ListThemes: {
        std::optional<AnsiHighlighter::AnsiFormat> preview;
        const bool colors = m_commandLine.color == CommandLine::When::Always
            || (m_commandLine.color == CommandLine::When::Auto && Terminal::isTerminal(STDOUT_FILENO));
        // The preview stays empty unless --verbose is given and colours are wanted, which in
        // automatic mode takes a terminal on standard output.
        if (m_commandLine.verbose && colors) {
            preview = Terminal::hasTrueColor() ? AnsiHighlighter::AnsiFormat::DirectColor : AnsiHighlighter::AnsiFormat::Palette256Color;
        }
        Listings(repository).themes(preview);
        return 0;
    }
    default:
        break;
    }
    return highlight(repository);
}

// Needs m_terminal to be set. The first match decides the format: an explicit format, a site
// (html), a trace, the name of the output file, then the colour setting. With -o and a name that
// matches no format, automatic colour ends in plain text, since m_terminal is false then.
bool HighlightCommand::chooseFormatAndTheme(const Repository &repository)
{
    const CommandLine &options = m_commandLine;
    Theme named;
    // The named theme is resolved before the format because the ansi16 theme changes the colour
    // depth chosen below.
    if (!options.theme.isEmpty() && !resolveTheme(repository, options.theme, named)) {
        if (!options.themeSource.isEmpty()) {
            m_error += QStringLiteral(" (the theme comes from %1)").arg(options.themeSource);
        }
        return false;
    }
    // The ansi16 theme is made of the sixteen palette colours, for the terminal to show in its own.
    const bool ownColors = named.isValid() && named.name() == QLatin1String("ansi16");
    const AnsiColors::Depth terminalDepth = ownColors ? AnsiColors::Depth::Palette16
        : Terminal::hasTrueColor()                    ? AnsiColors::Depth::Direct
                                                      : AnsiColors::Depth::Palette256;
    const OutputFormat *byFileName = options.hasOutput ? OutputFormat::forFileName(options.outputPath) : nullptr;
    if (options.format) {
        m_format = options.format;
    } else if (options.hasOutputDir) {
        m_format = OutputFormat::find(QStringLiteral("html"));
    } else if (options.trace) {
        m_format = &OutputFormat::ansi(terminalDepth);
    } else if (byFileName) {
        m_format = byFileName;
    } else if (options.color == CommandLine::When::Always || (options.color == CommandLine::When::Auto && m_terminal)) {
        m_format = &OutputFormat::ansi(terminalDepth);
    } else {
        m_format = &OutputFormat::plain();
    }
    // Switching colour off wins even over an explicitly requested ANSI format. A trace is kept,
    // since it is drawn by the ANSI highlighter alone.
    if (options.color == CommandLine::When::Never && m_format->kind == OutputFormat::Kind::Ansi && !options.trace) {
        m_format = &OutputFormat::plain();
    }

    if (named.isValid()) {
        // A named theme is used with any format. Without one, 16-colour output takes the ansi16
        // theme if the repository has it, and everything else gets the light or dark default.
        m_theme = named;
    } else if (m_format->kind == OutputFormat::Kind::Ansi && m_format->depth == AnsiColors::Depth::Palette16
               && repository.theme(QStringLiteral("ansi16")).isValid()) {
        m_theme = repository.theme(QStringLiteral("ansi16"));
    } else {
        // Documents are read on paper and on pages, which are light.
        const bool light = m_format->isDocument() || Terminal::isLight();
        m_theme = repository.defaultTheme(light ? Repository::LightTheme : Repository::DarkTheme);
    }
    return true;
}

// The decorations, the layout of the lines and what the text goes through on its way in.
void HighlightCommand::prepareLayout(int inputCount)
{
    const CommandLine &options = m_commandLine;
    const bool document = m_format->isDocument();
    const bool ansi = m_format->kind == OutputFormat::Kind::Ansi;
    DecorationStyle::Components components = options.components;
    if (options.automaticStyle) {
        components |= DecorationStyle::automaticComponents(m_terminal, inputCount);
    }
    if (options.trace) {
        components = DecorationStyle::Component::None;
    } else if (document) {
        // Documents do not pass through the text printer, so only the line numbers remain;
        // highlight() hands them to the document settings.
        components &= DecorationStyle::Component::Numbers;
    }
    if (components & DecorationStyle::Component::Changes) {
        QString reason;
        if (!GitChanges::isAvailable(reason)) {
            // Markers that were merely part of a style are dropped silently; the user is told only
            // after asking for them by name.
            if (options.changesNamed) {
                warn(QStringLiteral("change markers are not available: %1").arg(reason));
            }
            components &= ~DecorationStyle::Components(DecorationStyle::Component::Changes);
        }
    }
    const Terminal::Size size = Terminal::size(STDOUT_FILENO);
    // The width comes from the largest number that will be shown. A last line of 12000 with a
    // first number of 1000 gives 12999, so five digits. Without a last line the value is 0 and the
    // minimum applies.
    const qint64 lastShown = options.ranges.lastLine() ? options.ranges.lastLine() + options.firstNumber - 1 : 0;
    m_numberWidth = std::max(minimumNumberWidth, int(QByteArray::number(lastShown).size()));
    const std::optional<AnsiColors::Depth> depth = ansi ? std::optional<AnsiColors::Depth>(m_format->depth) : std::nullopt;
    // Must come after the number width, which it is given, and before the wrap width below, which
    // asks it for the gutter.
    m_decorations = std::make_unique<Decorations>(components, m_theme, depth, options.background, size.columns, m_numberWidth);

    m_textSettings.ranges = options.ranges;
    m_textSettings.firstNumber = options.firstNumber;
    LineLayout::Settings &layout = m_textSettings.layout;
    // A negative width means that none was given: tabs are then four columns on a terminal and
    // stay as they are elsewhere.
    layout.tabWidth = options.tabWidth >= 0 ? options.tabWidth : (m_terminal ? 4 : 0);
    // Lines wrap in what the gutter leaves: 80 columns with a gutter of 7 give 73. The lower bound
    // of 1 keeps a very narrow terminal from giving 0, which is the value for no wrapping.
    layout.width = m_terminal && options.wrap ? std::max(1, size.columns - m_decorations->gutterWidth()) : 0;
    if (options.trace) {
        // The trace draws under the columns of the line as it is.
        layout.tabWidth = 0;
        layout.width = 0;
    }
    layout.sequences = ansi;
    // printAnsi() asks the highlighter for 24-bit colours even when the output has sixteen, so the
    // layout has to convert them.
    layout.toPalette16 = ansi && m_format->depth == AnsiColors::Depth::Palette16;
    layout.depth = depth.value_or(AnsiColors::Depth::Direct);
    // Plain text that goes to a file or a pipe keeps its control characters unless --show-all is
    // given, so a copy is not altered.
    m_visibleControls = (!document && (m_terminal || ansi)) || options.showAll;
    // Binary files are held back only from a terminal; redirected output receives them.
    m_checkBinary = m_terminal && !options.showAll;
}

int HighlightCommand::highlight(Repository &repository)
{
    const CommandLine &options = m_commandLine;
    m_repository = &repository;
    // Output to a file never counts as a terminal, even when standard output is one. Paging,
    // wrapping, automatic colour and the binary check all follow from this flag.
    m_terminal = !options.hasOutput && Terminal::isTerminal(STDOUT_FILENO);
    if (!chooseFormatAndTheme(repository)) {
        return fail(m_error);
    }

    // When both are given, --syntax is used and --mime is not looked at.
    m_hasForcedDefinition = !options.syntax.isEmpty() || !options.mimeType.isEmpty();
    if (!options.syntax.isEmpty()) {
        if (!resolveSyntax(repository, options.syntax, m_forcedDefinition)) {
            return fail(m_error);
        }
    } else if (!options.mimeType.isEmpty()) {
        m_forcedDefinition = repository.definitionForMimeType(options.mimeType);
        if (!m_forcedDefinition.isValid()) {
            return fail(QStringLiteral("no syntax definition for the MIME type \"%1\"").arg(options.mimeType));
        }
    }

    // This check and the next depend on the format, so they come after it is chosen, and before
    // any file is written.
    if (!options.highlightedLines.isEmpty() && !m_format->isDocument()) {
        warn(QStringLiteral("--highlight-lines marks lines in html, html-fragment, latex, rtf and svg output, not in %1").arg(QLatin1String(m_format->name)));
        return 2;
    }
    // The options also pass without an html format when a site is written, or when --css is given
    // without inputs and only the style sheet is wanted.
    if (options.htmlClasses && !options.hasOutputDir && m_format->kind != OutputFormat::Kind::Html && m_format->kind != OutputFormat::Kind::HtmlFragment
        && !(options.hasCss && options.inputs.isEmpty())) {
        warn(QStringLiteral("--html-classes and --css are for html and html-fragment output, not %1").arg(QLatin1String(m_format->name)));
        return 2;
    }
    // Stays invalid when no dark theme is given, and is passed on like that to the style sheet and
    // the site.
    Theme darkTheme;
    if (!options.darkTheme.isEmpty() && !resolveTheme(repository, options.darkTheme, darkTheme)) {
        return fail(m_error);
    }
    // Written before the inputs are read, so the sheet is in place even if an input fails later.
    if (options.hasCss && !writeStyleSheet(darkTheme)) {
        return 1;
    }
    if (options.hasOutputDir) {
        // The site does not use the text printer; the layout is prepared here to learn whether
        // line numbers are on.
        prepareLayout(int(options.inputs.size()));
        const bool numbers = m_decorations->components() & DecorationStyle::Component::Numbers;
        SiteCommand site(options, DocumentSettings(options, *m_format, numbers), m_theme, darkTheme,
                         m_hasForcedDefinition ? m_forcedDefinition.name() : QString());
        return site.run();
    }

    QStringList inputs = options.inputs;
    if (inputs.isEmpty()) {
        // With --css and no inputs the style sheet was the whole task; without this, the command
        // would wait for standard input.
        if (options.hasCss) {
            return 0;
        }
        inputs << QStringLiteral("-");
    }
    if (m_format->isDocument() && inputs.size() > 1) {
        return fail(QStringLiteral("%1 output takes one input file at a time (--output-dir writes a page for each)").arg(QLatin1String(m_format->name)));
    }

    // Comes after the default input is filled in, so standard input counts as one.
    prepareLayout(int(inputs.size()));
    if (m_format->isDocument()) {
        const bool numbers = m_decorations->components() & DecorationStyle::Component::Numbers;
        m_documentSettings = DocumentSettings(options, *m_format, numbers);
        if (options.hasCss) {
            // The page links to the sheet from where it is written.
            const QString pageFolder = options.hasOutput ? QFileInfo(options.outputPath).absolutePath() : QDir::currentPath();
            // A page out/a.html with the sheet css/s.css links to "../css/s.css".
            m_documentSettings.styleSheetUrl = QDir(pageFolder).relativeFilePath(QFileInfo(options.cssPath).absoluteFilePath());
        }
    }
    const Terminal::Size size = Terminal::size(STDOUT_FILENO);

    // The output: the -o file, the terminal (through the pager) or standard output.
    OutputFile outputFile;
    std::unique_ptr<FdOutput> direct;
    std::unique_ptr<Pager> pager;
    if (options.hasOutput) {
        QString error;
        if (!outputFile.open(options.outputPath, inputs, error)) {
            return fail(error);
        }
        direct = std::make_unique<FdOutput>(outputFile.fd());
        // Paging applies only on a terminal: with redirected output even the "always" setting
        // starts no pager.
        m_out = direct.get();
    } else if (m_terminal && options.paging != CommandLine::When::Never) {
        pager = std::make_unique<Pager>(options.paging == CommandLine::When::Always ? Pager::Mode::Always : Pager::Mode::Auto, size.rows, size.columns);
        m_out = pager.get();
    } else {
        direct = std::make_unique<FdOutput>(STDOUT_FILENO);
        m_out = direct.get();
    }
    m_textPrinter = std::make_unique<TextPrinter>(m_textSettings, *m_decorations, *m_out);

    // One input at a time, so that any number of files can be given.
    bool allShown = true;
    for (const QString &name : std::as_const(inputs)) {
        // An input that cannot be shown does not stop the others, but it makes the exit status 1.
        // An output error ends the loop, as nothing more could be written.
        if (!printFile(name)) {
            allShown = false;
        }
        if (m_out->error()) {
            break;
        }
    }
    // Pushes out what is still buffered before the error is read below; otherwise a failure of the
    // last write would go unnoticed.
    if (pager) {
        pager->finish();
    } else {
        m_out->flush();
    }
    const int writeError = m_out->error();
    // The error is saved first because the streams go away here. The printer goes before the
    // stream it was given, and with m_out cleared the messages below go directly to standard
    // error.
    m_textPrinter.reset();
    m_out = nullptr;
    direct.reset();
    pager.reset();

    // The output file is all or nothing: a write error or a single input that failed discards it,
    // and only a complete result is committed.
    if (options.hasOutput) {
        QString error;
        if (writeError) {
            outputFile.discard();
            return fail(QStringLiteral("cannot write %1: %2").arg(options.outputPath, QString::fromLocal8Bit(std::strerror(writeError))));
        }
        if (!allShown) {
            outputFile.discard();
            return 1;
        }
        if (!outputFile.commit(error)) {
            return fail(error);
        }
        return 0;
    }
    // A reader that went away early (a pager that quit, `| head`) is no failure.
    if (writeError && writeError != EPIPE) {
        return fail(QStringLiteral("cannot write the output: %1").arg(QString::fromLocal8Bit(std::strerror(writeError))));
    }
    return allShown ? 0 : 1;
}

// Needs m_out and the prepared layout. The checks come before the first output, so a rejected
// input leaves nothing but its message.
bool HighlightCommand::printFile(const QString &name)
{
    const CommandLine &options = m_commandLine;
    InputFile input(name);
    if (!input.openInput()) {
        warn(QStringLiteral("cannot read %1: %2").arg(shownName(name), input.errorText()));
        return false;
    }
    // `lexora a >> a` would read what it writes, without end.
    if (!options.hasOutput && input.isSameFileAs(STDOUT_FILENO)) {
        warn(QStringLiteral("cannot read %1: it is also the output").arg(shownName(name)));
        return false;
    }
    if (m_checkBinary && BinaryDetector::looksBinary(input.sample(), input.sampleIsWholeFile())) {
        warn(QStringLiteral("%1: binary file, not shown (use --show-all)").arg(shownName(name)));
        return false;
    }
    if (m_visibleControls) {
        input.setFilter(std::make_unique<NonprintableFilter>(options.notation, options.showAll));
    }
    if (!options.trace) {
        input.setLastLine(options.ranges.lastLine());
    }
    // Once the output has failed, for example after the pager was quit, reading stops instead of
    // running through the rest of a large or endless input.
    input.setStopCondition([this] {
        return m_out->error() != 0;
    });
    if (input.isStream()) {
        // Tells the output when a stream pauses, so that text held back can be dealt with while
        // waiting for more.
        input.setIdleHandler([this] {
            m_out->idle();
        });
    }

    // Plain text needs no definition, so none is looked up for it.
    switch (m_format->kind) {
    case OutputFormat::Kind::Plain:
        printPlain(input);
        break;
    case OutputFormat::Kind::Ansi:
        printAnsi(input, definitionFor(*m_repository, name, input.sample()));
        break;
    default:
        printDocument(input, definitionFor(*m_repository, name, input.sample()));
        break;
    }
    // A read error in the middle of a file shows only now. What came before it has been printed,
    // but the input still counts as failed.
    if (!input.errorText().isEmpty()) {
        warn(QStringLiteral("cannot read %1: %2").arg(shownName(name), input.errorText()));
        return false;
    }
    return true;
}

void HighlightCommand::beginText(const InputFile &input)
{
    std::vector<GitChanges::Marker> markers;
    if ((m_decorations->components() & DecorationStyle::Component::Changes) && !input.isStandardInput()) {
        QString error;
        markers = GitChanges::forFile(input.name(), error);
        // The error concerns loading the library, so it would be the same for every file; it is
        // reported once in a run.
        if (!error.isEmpty() && !m_gitErrorShown) {
            warn(QStringLiteral("change markers are not available: %1").arg(error));
            m_gitErrorShown = true;
        }
    }
    m_textPrinter->beginFile(shownName(input.name()), std::move(markers));
}

void HighlightCommand::printPlain(InputFile &input)
{
    char buffer[64 * 1024];
    qint64 n;
    // Nothing would change the text, so the bytes are copied without being split into lines. This
    // also keeps a missing newline at the end missing.
    const bool asItIs = !m_visibleControls && m_decorations->components() == DecorationStyle::Component::None && m_textSettings.ranges.isEmpty()
        && m_textSettings.layout.tabWidth == 0;
    if (asItIs) {
        while ((n = input.read(buffer, sizeof buffer)) > 0) {
            m_out->write(QByteArrayView(buffer, n));
        }
        return;
    }
    beginText(input);
    // Holds a line that continues in the next read. If one read ends in "ab" and the next is
    // "c\nd", the line "abc" is printed and "d" waits here.
    QByteArray partial;
    while ((n = input.read(buffer, sizeof buffer)) > 0) {
        const char *p = buffer;
        const char *const end = buffer + n;
        while (p < end) {
            const auto *newline = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            if (!newline) {
                partial.append(p, end - p);
                break;
            }
            if (partial.isEmpty()) {
                // A line that lies whole in the buffer is passed without a copy. The view is good
                // only until the next read overwrites the buffer.
                m_textPrinter->line(QByteArrayView(p, newline - p));
            } else {
                partial.append(p, newline - p);
                m_textPrinter->line(partial);
                partial.clear();
            }
            p = newline + 1;
        }
    }
    // Prints a last line without a newline. After a final newline nothing is left here, so no
    // extra empty line appears.
    if (!partial.isEmpty()) {
        m_textPrinter->line(partial);
    }
    m_textPrinter->endFile();
}

// The highlighter writes to RendererOutput, which feeds the text printer, so the decorations and
// the wrapping are applied to text that is already coloured. An invalid definition only causes a
// warning.
void HighlightCommand::printAnsi(InputFile &input, const Definition &definition)
{
    const CommandLine &options = m_commandLine;
    if (!definition.isValid()) {
        warn(QStringLiteral("no syntax definition for %1; printing it as plain text (choose one with --syntax)").arg(shownName(input.name())));
    }
    beginText(input);
    RendererOutput rendered(*m_textPrinter);
    AnsiHighlighter highlighter;
    highlighter.setDefinition(definition);
    highlighter.setTheme(m_theme);
    highlighter.setOutputFile(rendered.file());
    AnsiHighlighter::Options rendererOptions = options.trace;
    if (options.background) {
        rendererOptions |= AnsiHighlighter::Option::EditorColors;
    }
    // Input that comes slowly is shown as it comes.
    if (input.isStream()) {
        rendererOptions |= AnsiHighlighter::Option::FlushEachLine;
    }
    // Sixteen colours are made from the 24-bit ones, entry by entry.
    const auto ansiFormat =
        m_format->depth == AnsiColors::Depth::Palette256 ? AnsiHighlighter::AnsiFormat::Palette256Color : AnsiHighlighter::AnsiFormat::DirectColor;
    // The highlighter reads from the input object itself, so the filter, the last line and the
    // stop condition set in printFile() apply here too.
    highlighter.highlightData(&input, ansiFormat, rendererOptions);
    // Has to come before endFile(), so that the end of the rendered text reaches the printer while
    // the file is still open there.
    rendered.finish();
    m_textPrinter->endFile();
}

// The renderer writes the whole document to m_out by itself. The text printer is not involved, so
// there is no file header and there are no change markers.
void HighlightCommand::printDocument(InputFile &input, const Definition &definition)
{
    const CommandLine &options = m_commandLine;
    if (!definition.isValid()) {
        warn(QStringLiteral("no syntax definition for %1; printing it as plain text (choose one with --syntax)").arg(shownName(input.name())));
    }
    const auto highlighter = m_documentSettings.create();
    highlighter->setDefinition(definition);
    highlighter->setTheme(m_theme);
    OutputStreamDevice device(*m_out);
    highlighter->setOutputDevice(&device);
    // A title that was given is used even if it is empty. Otherwise it is the file name without
    // its folder, or nothing for standard input.
    const QString title = options.hasTitle ? options.title : (input.isStandardInput() ? QString() : QFileInfo(input.name()).fileName());
    highlighter->highlightData(&input, title);
}

// Needs m_theme, so it runs after chooseFormatAndTheme(). The highlighting output is not open yet,
// so the warnings go directly to standard error.
bool HighlightCommand::writeStyleSheet(const Theme &darkTheme)
{
    const CommandLine &options = m_commandLine;
    OutputFile file;
    QString error;
    if (!file.open(options.cssPath, options.inputs, error)) {
        warn(error);
        return false;
    }
    FdOutput out(file.fd());
    out.write(HtmlHighlighter::styleSheet(m_theme, darkTheme).toUtf8());
    // The text may still be in the buffer, so the error is looked at only after the flush, and the
    // file is committed only when everything was written.
    out.flush();
    if (out.error()) {
        file.discard();
        warn(QStringLiteral("cannot write %1: %2").arg(options.cssPath, QString::fromLocal8Bit(std::strerror(out.error()))));
        return false;
    }
    if (!file.commit(error)) {
        warn(error);
        return false;
    }
    return true;
}
