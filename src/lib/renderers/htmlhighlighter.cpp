#include "htmlhighlighter.h"
#include "abstracthighlighter_p.h"
#include "definition.h"
#include "format.h"
#include "lexora_logging.h"
#include "state.h"
#include "theme.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTextStream>

#include <memory>
#include <vector>

using namespace Lexora;

class Lexora::HtmlHighlighterPrivate : public AbstractHighlighterPrivate
{
public:
    std::unique_ptr<QTextStream> out;
    std::unique_ptr<QFile> file;
    QString currentLine;
    // The markup of the current line, written to the stream in one piece when the line is done.
    QString lineBuffer;
    // The complete opening tag per format id, empty where a format needs no styling.
    std::vector<QString> styleTable;
};

namespace
{
// Six digits for opaque colours, else eight with the alpha last, as CSS reads them.
QString colorText(QRgb rgba)
{
    if (qAlpha(rgba) == 255) {
        return QColor::fromRgba(rgba).name();
    }
    static const char digits[] = "0123456789abcdef";
    QString result(9, QLatin1Char('#'));
    const int components[] = {qRed(rgba), qGreen(rgba), qBlue(rgba), qAlpha(rgba)};
    for (int i = 0; i < 4; ++i) {
        result[1 + 2 * i] = QLatin1Char(digits[components[i] >> 4]);
        result[2 + 2 * i] = QLatin1Char(digits[components[i] & 0xf]);
    }
    return result;
}

QList<Definition> definitionsWithIncludes(const Definition &definition)
{
    QList<Definition> definitions = definition.includedDefinitions();
    definitions.append(definition);
    return definitions;
}
}

HtmlHighlighter::HtmlHighlighter()
    : AbstractHighlighter(new HtmlHighlighterPrivate)
{
}

HtmlHighlighter::~HtmlHighlighter() = default;

void HtmlHighlighter::setOutputFile(const QString &fileName)
{
    Q_D(HtmlHighlighter);
    // A stream writing to our previous file goes with it; one on a caller's FILE handle stays until replaced.
    if (d->out && d->file && d->out->device() == d->file.get()) {
        d->out.reset();
    }
    d->file = std::make_unique<QFile>(fileName);
    if (!d->file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(Log) << "Failed to open output file" << fileName << ":" << d->file->errorString();
        return;
    }
    d->out = std::make_unique<QTextStream>(d->file.get());
    d->out->setEncoding(QStringConverter::Utf8);
}

void HtmlHighlighter::setOutputFile(FILE *fileHandle)
{
    Q_D(HtmlHighlighter);
    d->out = std::make_unique<QTextStream>(fileHandle, QIODevice::WriteOnly);
    d->out->setEncoding(QStringConverter::Utf8);
}

void HtmlHighlighter::highlightFile(const QString &fileName, const QString &title)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(Log) << "Failed to open input file" << fileName << ":" << file.errorString();
        return;
    }
    highlightData(&file, title.isEmpty() ? QFileInfo(fileName).fileName() : title);
}

void HtmlHighlighter::highlightData(QIODevice *device, const QString &title)
{
    Q_D(HtmlHighlighter);
    if (!d->out) {
        qCWarning(Log) << "No output stream defined!";
        return;
    }

    const QString htmlTitle = title.isEmpty() ? QStringLiteral("LexoraHighlighter") : title.toHtmlEscaped();
    const Theme theme = d->m_theme;

    // Style table: one finished opening tag per format id, built once per run.
    const QList<Definition> definitions = definitionsWithIncludes(d->m_definition);
    int maxId = 0;
    for (const auto &definition : definitions) {
        for (const auto &format : definition.formats()) {
            maxId = std::max(maxId, format.id());
        }
    }
    d->styleTable.assign(std::size_t(maxId) + 1, QString());
    for (const auto &definition : definitions) {
        for (const auto &format : definition.formats()) {
            QString style;
            if (format.hasTextColor(theme)) {
                style += QStringLiteral("color:") + colorText(format.textColor(theme).rgba()) + QLatin1Char(';');
            }
            if (format.hasBackgroundColor(theme)) {
                style += QStringLiteral("background-color:") + colorText(format.backgroundColor(theme).rgba()) + QLatin1Char(';');
            }
            if (format.isBold(theme)) {
                style += QStringLiteral("font-weight:bold;");
            }
            if (format.isItalic(theme)) {
                style += QStringLiteral("font-style:italic;");
            }
            if (format.isUnderline(theme)) {
                style += QStringLiteral("text-decoration:underline;");
            }
            if (format.isStrikeThrough(theme)) {
                style += QStringLiteral("text-decoration:line-through;");
            }
            if (!style.isEmpty()) {
                style.chop(1);
                style = QStringLiteral("<span style=\"") + style + QStringLiteral("\">");
            }
            d->styleTable[std::size_t(format.id())] = style;
        }
    }

    QTextStream &out = *d->out;
    out << "<!DOCTYPE html>\n";
    out << "<html><head>\n";
    out << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\n";
    out << "<title>" << htmlTitle << "</title>\n";
    out << "<meta name=\"generator\" content=\"Lexora - Definition (" << d->m_definition.name() << ") - Theme (" << theme.name() << ")\"/>\n";
    out << "</head><body";
    out << " style=\"background-color:" << colorText(theme.editorColor(Theme::BackgroundColor));
    if (theme.textColor(Theme::Normal)) {
        out << ";color:" << colorText(theme.textColor(Theme::Normal));
    }
    out << "\"><pre>\n";

    QTextStream in(device);
    State state;
    while (in.readLineInto(&d->currentLine)) {
        d->lineBuffer.resize(0);
        state = highlightLine(d->currentLine, state);
        d->lineBuffer += QLatin1Char('\n');
        out << d->lineBuffer;
    }

    out << "</pre></body></html>\n";
    out.flush();
    d->out.reset();
    d->file.reset();
}

void HtmlHighlighter::applyFormat(int offset, int length, const Format &format)
{
    if (length == 0) {
        return;
    }
    Q_D(HtmlHighlighter);
    QString &out = d->lineBuffer;
    const auto id = std::size_t(format.id());
    // A format outside the table (not of this definition or one it includes) is written unstyled.
    const QString *tag = id < d->styleTable.size() && !d->styleTable[id].isEmpty() ? &d->styleTable[id] : nullptr;
    if (tag) {
        out += *tag;
    }
    const QStringView text = QStringView(d->currentLine).mid(offset, length);
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'&' || c == u'<') {
            out += text.mid(plainStart, i - plainStart);
            out += c == u'&' ? QLatin1String("&amp;") : QLatin1String("&lt;");
            plainStart = i + 1;
        }
    }
    out += text.mid(plainStart);
    if (tag) {
        out += QLatin1String("</span>");
    }
}
