/*
 * Prints the repository's definitions and themes as aligned columns. syntaxes() goes through
 * stdio, while themes() sends names and samples through one FdOutput, which keeps them in order.
 * For a preview, each theme renders a fixed line of C++ along the path from AnsiHighlighter to
 * RendererOutput to TextPrinter to that output.
 */
#include "listings.h"

#include "decorations.h"
#include "fdoutput.h"
#include "rendereroutput.h"
#include "textprinter.h"

#include <Lexora/Definition>
#include <Lexora/Repository>
#include <Lexora/Theme>

#include <QBuffer>

#include <unistd.h>

#include <cstdio>

using namespace Lexora;

namespace
{
void printLine(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

QString themeKind(const Theme &theme)
{
    if (theme.name() == QLatin1String("ansi16")) {
        return QStringLiteral("terminal colours");
    }
    // Lightness runs from 0 to 255, so 128 is the middle: a background of #202020 has 32 and
    // counts as dark, white has 255 and counts as light.
    return QColor::fromRgba(theme.editorColor(Theme::BackgroundColor)).lightness() < 128 ? QStringLiteral("dark") : QStringLiteral("light");
}
}

Listings::Listings(const Repository &repository)
    : m_repository(repository)
{
}

void Listings::syntaxes(bool verbose) const
{
    const auto definitions = m_repository.definitions();
    int width = 0;
    int sectionWidth = 0;
    // A first pass finds the widest name and section, which the second pads to, plus two spaces.
    // Both passes leave out invalid definitions, so that these do not widen the columns.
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
        printLine(line);
        if (!verbose) {
            continue;
        }
        if (!def.alternativeNames().isEmpty()) {
            printLine(QStringLiteral("    alternative names: ") + def.alternativeNames().join(QLatin1String(", ")));
        }
        if (!def.mimeTypes().isEmpty()) {
            printLine(QStringLiteral("    MIME types: ") + def.mimeTypes().join(QLatin1String(", ")));
        }
    }
}

void Listings::themes(std::optional<AnsiHighlighter::AnsiFormat> preview) const
{
    const auto themes = m_repository.themes();
    int width = 0;
    for (const auto &theme : themes) {
        width = std::max(width, int(theme.name().size()));
    }
    // Looked up once for all themes; without a preview the loop goes on before it would be used.
    const Definition sampleDefinition = preview ? m_repository.definitionForName(QStringLiteral("C++")) : Definition();
    FdOutput out(STDOUT_FILENO);
    const Decorations noDecorations(DecorationStyle::Component::None, Theme(), std::nullopt, false, 80, 0);
    for (const auto &theme : themes) {
        out.write((theme.name().leftJustified(width + 2) + themeKind(theme) + QLatin1Char('\n')).toLocal8Bit());
        if (!preview) {
            continue;
        }
        // The sample in the theme's colours on its background; ansi16 in the terminal's own colours, on its own background.
        const bool ownColors = theme.name() == QLatin1String("ansi16");
        TextPrinter::Settings settings;
        settings.layout.sequences = true;
        settings.layout.toPalette16 = ownColors;
        // A new printer for each theme, so that no colour state is carried from one sample into
        // the next.
        TextPrinter printer(settings, noDecorations, out);
        RendererOutput rendered(printer);
        QByteArray sample("    int main() { return 42; } // \"sample\", TODO\n");
        // QBuffer reads from the byte array it points to, so sample has to live as long as the
        // device.
        QBuffer device(&sample);
        device.open(QIODevice::ReadOnly);
        AnsiHighlighter highlighter;
        highlighter.setDefinition(sampleDefinition);
        highlighter.setTheme(theme);
        highlighter.setOutputFile(rendered.file());
        // For ansi16 the highlighter writes direct colours, which the layout then moves to the
        // sixteen-colour palette through toPalette16. Leaving EditorColors out keeps the
        // terminal's own background.
        highlighter.highlightData(&device,
                                  ownColors ? AnsiHighlighter::AnsiFormat::DirectColor : *preview,
                                  ownColors ? AnsiHighlighter::Options() : AnsiHighlighter::Options(AnsiHighlighter::Option::EditorColors));
        // Has to follow highlightData(), which still writes to the file, and stays inside the loop
        // so that the sample is closed off before the next theme's name.
        rendered.finish();
    }
}
