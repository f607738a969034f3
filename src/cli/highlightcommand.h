#ifndef LEXORA_HIGHLIGHTCOMMAND_H
#define LEXORA_HIGHLIGHTCOMMAND_H

#include "commandline.h"
#include "decorations.h"
#include "documentsettings.h"
#include "textprinter.h"

#include <Lexora/Definition>
#include <Lexora/Theme>

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>

namespace Lexora
{
class Repository;
}
class InputFile;
class OutputFormat;
class OutputStream;

/**
 * The `lexora` command: highlights files to the terminal (24-bit, 256 or 16
 * colours, through a pager when long), to plain text, to HTML, LaTeX, RTF or SVG,
 * or as a trace of what the engine does, with line numbers, line ranges and other
 * decorations; writes a static site of a source tree; lists the available
 * definitions and themes.
 */
class HighlightCommand
{
public:
    HighlightCommand();
    ~HighlightCommand();

    /// Runs the command; the result is the process exit status.
    int run(const QStringList &arguments);

private:
    int highlight(Lexora::Repository &repository);
    bool chooseFormatAndTheme(const Lexora::Repository &repository);
    void prepareLayout(int inputCount);
    /// Highlights one input; false when it could not be shown.
    bool printFile(const QString &name);
    /// The header, and the change markers of the file's lines.
    void beginText(const InputFile &input);
    void printPlain(InputFile &input);
    void printAnsi(InputFile &input, const Lexora::Definition &definition);
    /// HTML, LaTeX, RTF and SVG, through the library's renderers.
    void printDocument(InputFile &input, const Lexora::Definition &definition);
    /// The --css file; false after a failure has been reported.
    bool writeStyleSheet(const Lexora::Theme &darkTheme);

    /// The definition for an input: the one of --syntax or --mime, else the one its file name
    /// matches. @p start is the beginning of the input.
    Lexora::Definition definitionFor(const Lexora::Repository &repository, const QString &name, QByteArrayView start) const;
    bool resolveTheme(const Lexora::Repository &repository, const QString &name, Lexora::Theme &theme);
    bool resolveSyntax(const Lexora::Repository &repository, const QString &name, Lexora::Definition &definition);

    /// Reports on standard error, in order with output that is held back.
    void warn(const QString &message);
    int fail(const QString &message);

    CommandLine m_commandLine;
    QString m_error;

    // The settings of a highlighting run.
    const OutputFormat *m_format = nullptr;
    Lexora::Theme m_theme;
    Lexora::Definition m_forcedDefinition;
    bool m_hasForcedDefinition = false;
    bool m_terminal = false;
    bool m_checkBinary = false;
    bool m_visibleControls = false;
    int m_numberWidth = 0;
    bool m_gitErrorShown = false;
    std::unique_ptr<Decorations> m_decorations;
    TextPrinter::Settings m_textSettings;
    OutputStream *m_out = nullptr;
    std::unique_ptr<TextPrinter> m_textPrinter;
    DocumentSettings m_documentSettings;
    const Lexora::Repository *m_repository = nullptr;
};

#endif
