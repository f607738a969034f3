/*
 * Answers what formats exist and which one a name, a suffix or a colour depth selects, by walking
 * one constant table from the top. The pointers and references handed out lead to static entries,
 * so callers need not free them. The plain format lies outside the table, so neither the lookups
 * nor the help texts come upon it.
 */
#include "outputformat.h"

#include <QStringList>

namespace
{
// The order counts: ansi() falls back to the first entry, and names() puts the last one after
// "or".
const OutputFormat formats[] = {
    {"ansi", OutputFormat::Kind::Ansi, AnsiColors::Depth::Direct, "", "terminal colours, 24-bit"},
    {"ansi256", OutputFormat::Kind::Ansi, AnsiColors::Depth::Palette256, "", "terminal colours, the nearest of the 256-colour palette"},
    {"ansi16", OutputFormat::Kind::Ansi, AnsiColors::Depth::Palette16, "", "the terminal's own sixteen colours (with the theme ansi16 unless -t is given)"},
    {"html", OutputFormat::Kind::Html, AnsiColors::Depth::Direct, "html htm", "a self-contained HTML page"},
    {"html-fragment", OutputFormat::Kind::HtmlFragment, AnsiColors::Depth::Direct, "", "only the pre element, to put into a page of one's own"},
    {"latex", OutputFormat::Kind::Latex, AnsiColors::Depth::Direct, "tex latex", "a LaTeX document (fancyvrb and xcolor)"},
    {"rtf", OutputFormat::Kind::Rtf, AnsiColors::Depth::Direct, "rtf", "an RTF document for word processors"},
    {"svg", OutputFormat::Kind::Svg, AnsiColors::Depth::Direct, "svg", "an SVG picture"},
};

const OutputFormat plainFormat = {"plain", OutputFormat::Kind::Plain, AnsiColors::Depth::Direct, "", "the text as it is"};
}

bool OutputFormat::isDocument() const
{
    return kind != Kind::Plain && kind != Kind::Ansi;
}

const OutputFormat *OutputFormat::find(const QString &name)
{
    for (const OutputFormat &format : formats) {
        if (name.compare(QLatin1String(format.name), Qt::CaseInsensitive) == 0) {
            return &format;
        }
    }
    return nullptr;
}

const OutputFormat *OutputFormat::forFileName(const QString &fileName)
{
    const QString suffix = fileName.section(QLatin1Char('.'), -1).toLower();
    // Without a dot section() returns the whole name, and a file called just "svg" would pass for
    // an SVG suffix.
    if (!fileName.contains(QLatin1Char('.'))) {
        return nullptr;
    }
    for (const OutputFormat &format : formats) {
        // The suffixes are compared as whole words, so "page.HTM" finds html but "page.ht" finds
        // nothing.
        if (QString::fromLatin1(format.suffixes).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(suffix)) {
            return &format;
        }
    }
    return nullptr;
}

const OutputFormat &OutputFormat::plain()
{
    return plainFormat;
}

const OutputFormat &OutputFormat::ansi(AnsiColors::Depth depth)
{
    for (const OutputFormat &format : formats) {
        if (format.kind == Kind::Ansi && format.depth == depth) {
            return format;
        }
    }
    return formats[0];
}

QString OutputFormat::names()
{
    QStringList list;
    for (const OutputFormat &format : formats) {
        list << QLatin1String(format.name);
    }
    // takeLast() needs a list that is not empty, which the table guarantees.
    const QString last = list.takeLast();
    return list.join(QLatin1String(", ")) + QStringLiteral(" or ") + last;
}

QString OutputFormat::descriptions()
{
    QString text;
    for (const OutputFormat &format : formats) {
        // The longest name, "html-fragment", has 13 characters, so a width of 14 keeps the
        // descriptions in one column.
        text += QStringLiteral("  %1 %2\n").arg(QString::fromLatin1(format.name).leftJustified(14), QLatin1String(format.description));
    }
    return text;
}
