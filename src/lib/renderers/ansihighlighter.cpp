#include "ansihighlighter.h"
#include "ansihighlighter_p.h"
#include "ansipalette_p.h"
#include "debugsyntaxhighlighter_p.h"
#include "definition.h"
#include "format.h"
#include "lexora_logging.h"
#include "state.h"
#include "theme.h"

#include <QIODevice>

using namespace Lexora;

namespace
{
// The terminating ";" of an assembled sequence becomes the final "m".
void finishSequence(QString &sequence)
{
    sequence[sequence.size() - 1] = QLatin1Char('m');
}
}

void AnsiHighlighterPrivate::appendColorParameters(QString &out, QRgb color)
{
    if (ansiFormat == AnsiHighlighter::AnsiFormat::Palette256Color) {
        auto it = paletteCache.constFind(color);
        if (it == paletteCache.constEnd()) {
            it = paletteCache.insert(color, AnsiPalette::nearestColor(color));
        }
        out += QStringLiteral("5;") + QString::number(*it) + QLatin1Char(';');
        return;
    }
    out += QStringLiteral("2;") + QString::number(qRed(color)) + QLatin1Char(';') + QString::number(qGreen(color)) + QLatin1Char(';')
        + QString::number(qBlue(color)) + QLatin1Char(';');
}

void AnsiHighlighterPrivate::buildStyleTable(AnsiHighlighter::Options options)
{
    const bool editorColors = options.testFlag(AnsiHighlighter::Option::EditorColors);
    const Theme &theme = m_theme;

    defaultForeground.clear();
    backgroundSequence.clear();
    backgroundPart.clear();
    if (editorColors) {
        defaultForeground = QStringLiteral("38;");
        appendColorParameters(defaultForeground, theme.textColor(Theme::Normal));
        backgroundPart = QStringLiteral("48;");
        appendColorParameters(backgroundPart, theme.editorColor(Theme::BackgroundColor));
        backgroundSequence = QStringLiteral("\x1b[") + backgroundPart;
    }

    QList<Definition> definitions = m_definition.includedDefinitions();
    definitions.append(m_definition);
    int maxId = 0;
    for (const auto &definition : std::as_const(definitions)) {
        for (const auto &format : definition.formats()) {
            maxId = std::max(maxId, format.id());
        }
    }
    styleTable.assign(std::size_t(maxId) + 1, {});

    QString buffer;
    buffer.reserve(128);
    for (const auto &definition : std::as_const(definitions)) {
        for (const auto &format : definition.formats()) {
            buffer = QStringLiteral("\x1b[");
            const bool ownBackground = format.hasBackgroundColor(theme);
            if (format.hasTextColor(theme)) {
                buffer += QStringLiteral("38;");
                appendColorParameters(buffer, format.textColor(theme).rgb());
            } else {
                buffer += defaultForeground;
            }
            if (ownBackground) {
                buffer += QStringLiteral("48;");
                appendColorParameters(buffer, format.backgroundColor(theme).rgb());
            }
            const bool bold = format.isBold(theme);
            const bool italic = format.isItalic(theme);
            const bool underline = format.isUnderline(theme);
            const bool strikeThrough = format.isStrikeThrough(theme);
            if (bold) {
                buffer += QStringLiteral("1;");
            }
            if (italic) {
                buffer += QStringLiteral("3;");
            }
            if (underline) {
                buffer += QStringLiteral("4;");
            }
            if (strikeThrough) {
                buffer += QStringLiteral("9;");
            }
            auto &entry = styleTable[std::size_t(format.id())];
            if (buffer.size() == 2) {
                entry = {};
                continue;
            }
            finishSequence(buffer);
            entry.first = buffer;

            const bool anyAttribute = bold || italic || underline || strikeThrough;
            if (!editorColors) {
                entry.second = QStringLiteral("\x1b[0m");
            } else if (ownBackground) {
                entry.second = (anyAttribute ? QStringLiteral("\x1b[0;") : QStringLiteral("\x1b[")) + backgroundPart;
                finishSequence(entry.second);
            } else if (anyAttribute) {
                // Undo only the attributes; the next range sets its own colours.
                QString closing = QStringLiteral("\x1b[");
                if (bold) {
                    closing += QStringLiteral("22;");
                }
                if (italic) {
                    closing += QStringLiteral("23;");
                }
                if (underline) {
                    closing += QStringLiteral("24;");
                }
                if (strikeThrough) {
                    closing += QStringLiteral("29;");
                }
                finishSequence(closing);
                entry.second = closing;
            } else {
                entry.second.clear();
            }
        }
    }
}

const std::pair<QString, QString> &AnsiHighlighterPrivate::sequences(int formatId) const
{
    static const std::pair<QString, QString> none;
    // A format outside the table (of no definition this one includes) is written without sequences.
    return formatId >= 0 && std::size_t(formatId) < styleTable.size() ? styleTable[std::size_t(formatId)] : none;
}

AnsiHighlighter::AnsiHighlighter()
    : AbstractHighlighter(new AnsiHighlighterPrivate)
{
}

AnsiHighlighter::~AnsiHighlighter() = default;

void AnsiHighlighter::setOutputFile(const QString &fileName)
{
    Q_D(AnsiHighlighter);
    if (d->file.isOpen()) {
        d->file.close();
    }
    d->file.setFileName(fileName);
    if (!d->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(Log) << "Failed to open output file" << fileName << ":" << d->file.errorString();
        return;
    }
    d->out.setDevice(&d->file);
}

void AnsiHighlighter::setOutputFile(FILE *fileHandle)
{
    Q_D(AnsiHighlighter);
    // Closing first lets a handle replace an earlier output file.
    if (d->file.isOpen()) {
        d->file.close();
    }
    d->file.open(fileHandle, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    d->out.setDevice(&d->file);
}

void AnsiHighlighter::highlightFile(const QString &fileName, AnsiFormat format, Options options)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(Log) << "Failed to open input file" << fileName << ":" << file.errorString();
        return;
    }
    highlightData(&file, format, options);
}

void AnsiHighlighter::highlightData(QIODevice *device, AnsiFormat format, Options options)
{
    Q_D(AnsiHighlighter);
    if (!d->out.device()) {
        qCWarning(Log) << "No output stream defined!";
        return;
    }

    d->ansiFormat = format == AnsiFormat::Palette256Color ? AnsiFormat::Palette256Color : AnsiFormat::DirectColor;
    d->paletteCache.clear();
    d->buildStyleTable(options);

    const bool editorColors = options.testFlag(Option::EditorColors);
    if (editorColors) {
        QString background = d->backgroundSequence;
        finishSequence(background);
        d->out << background;
    }

    QTextStream in(device);
    constexpr int traceMask = 0x3c;
    if (int(options) & traceMask) {
        DebugSyntaxHighlighter::renderTrace(*d, in, options);
    } else {
        const QString lineEnd = editorColors ? QStringLiteral("\x1b[K\n") : QStringLiteral("\n");
        const bool flushEachLine = options.testFlag(Option::FlushEachLine);
        QString line;
        State state;
        while (in.readLineInto(&line)) {
            d->currentLine = line;
            d->lineBuffer.resize(0);
            state = highlightLine(line, state);
            d->lineBuffer += lineEnd;
            d->out << d->lineBuffer;
            if (flushEachLine) {
                d->out.flush();
            }
        }
    }

    if (editorColors) {
        d->out << "\x1b[0m";
    }
    d->out.flush();
    d->out.setDevice(nullptr);
    d->file.close();
    d->styleTable.clear();
    d->paletteCache.clear();
    d->currentLine = QStringView();
}

void AnsiHighlighter::applyFormat(int offset, int length, const Format &format)
{
    Q_D(AnsiHighlighter);
    const auto &sequence = d->sequences(format.id());
    d->lineBuffer += sequence.first;
    d->lineBuffer += d->currentLine.mid(offset, length);
    d->lineBuffer += sequence.second;
}
