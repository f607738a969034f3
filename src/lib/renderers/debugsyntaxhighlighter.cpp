/*
 * Draws a trace around each line: folding regions above the text, and labels with format names,
 * contexts and stack depths below it. renderTrace() runs the loop; highlightLine() reports ranges
 * and folding through applyFormat() and applyFolding(), which only collect them, and the two
 * drawing methods lay them out in rows. Captures last for one line, whereas open region marks,
 * their depth and the state go on to the next. Rows grow from left to right, so marks have to
 * arrive in the order of their offsets.
 */
#include "debugsyntaxhighlighter_p.h"
#include "ansihighlighter_p.h"
#include "context_p.h"
#include "definition_p.h"
#include "format.h"
#include "state_p.h"
#include "textescaper_p.h"

#include <QTextStream>

#include <algorithm>

using namespace Lexora;

namespace
{
const QString barText = QStringLiteral("\x1b[22;23;24m|");

QString repeated(QChar c, int count)
{
    return count > 0 ? QString(count, c) : QString();
}

// Names come from definition files: their control characters (a line feed, a C1 CSI) are shown,
// not sent to the terminal, and each takes the columns the label is measured with.
QString visibleName(const QString &name)
{
    static const TextEscaper escaper({{u'\t', "^I"}}, true);
    return escaper.escaped(name);
}
}

// Does nothing: this highlighter is run only for the state that highlightLine() returns.
void DebugSyntaxHighlighter::ContextCaptureHighlighter::applyFormat(int, int, const Format &)
{
}

DebugSyntaxHighlighter::DebugSyntaxHighlighter(AnsiHighlighter::Options options)
    : m_traceFormats(options.testFlag(AnsiHighlighter::Option::TraceFormats))
    , m_traceRegions(options.testFlag(AnsiHighlighter::Option::TraceRegions))
    , m_traceStackSizes(options.testFlag(AnsiHighlighter::Option::TraceStackSizes))
    , m_traceContexts(options.testFlag(AnsiHighlighter::Option::TraceContexts))
{
}

void DebugSyntaxHighlighter::setDefinition(const Definition &def)
{
    AbstractHighlighter::setDefinition(def);
    m_contextCapture.setDefinition(def);
    m_contextOwners.clear();
    for (const auto &included : def.includedDefinitions()) {
        auto data = DefinitionData::get(included);
        for (const auto &context : data->contexts) {
            m_contextOwners.insert(&context, data);
        }
    }
}

void DebugSyntaxHighlighter::applyFormat(int offset, int length, const Format &format)
{
    // The range is kept even when names are not traced, because renderTrace() writes the text
    // itself from these captures.
    m_captures.push_back({m_traceFormats ? visibleName(format.name()) : QString(), offset, length, format.id()});
}

void DebugSyntaxHighlighter::applyFolding(int offset, int length, FoldingRegion region)
{
    Q_UNUSED(length)
    if (!m_traceRegions) {
        return;
    }
    if (region.type() == FoldingRegion::BeginMarker) {
        // Partner -1 means that the region is still open. The level is the depth outside the
        // region, so an outermost one has level 0.
        m_regionMarks.push_back({m_depth, offset, -1, region.id(), Begin});
        const auto count = m_regionMarks.size();
        if (count >= 2) {
            RegionMark &previous = m_regionMarks[count - 2];
            if (previous.kind == End && previous.offset == offset) {
                // The begin comes first in the drawing.
                std::swap(m_regionMarks[count - 2], m_regionMarks[count - 1]);
                // The end has moved up by one index, so the mark it closes must point to its new
                // place.
                const RegionMark &movedEnd = m_regionMarks[count - 1];
                if (movedEnd.partner >= 0) {
                    m_regionMarks[std::size_t(movedEnd.partner)].partner = int(count - 1);
                }
            }
        }
        ++m_depth;
        return;
    }

    int nesting = 0;
    int match = -1;
    // Looks back for the innermost open mark of the same id, begun on this line or carried from an
    // earlier one. Finished pairs are skipped: after begin, begin, end, a second end passes over
    // the inner pair and finds the outer begin.
    for (int k = int(m_regionMarks.size()) - 1; k >= 0; --k) {
        const RegionMark &mark = m_regionMarks[std::size_t(k)];
        if (mark.regionId != region.id() || mark.partner >= 0) {
            continue;
        }
        if (mark.kind == End) {
            ++nesting;
        } else if (nesting == 0) {
            match = k;
            break;
        } else {
            --nesting;
        }
    }
    if (match >= 0) {
        m_regionMarks[std::size_t(match)].partner = int(m_regionMarks.size());
        m_regionMarks.push_back({m_regionMarks[std::size_t(match)].level, offset, match, region.id(), End});
    } else {
        m_regionMarks.push_back({-1, offset, -1, region.id(), End});
    }
    // An end without a begin must not push the depth below zero, or later regions would get
    // shifted colours.
    m_depth = std::max(m_depth - 1, 0);
}

int DebugSyntaxHighlighter::placeLabel(std::vector<TraceRow> &rows, int column, int width, const QString &text)
{
    auto it = std::find_if(rows.begin(), rows.end(), [column](const TraceRow &row) {
        // A free column must remain between labels: one of width 3 at column 0 ends at 3, so the
        // next fits this row from column 4 on and otherwise goes to a further row.
        return row.labelsEnd < column;
    });
    if (it == rows.end()) {
        rows.emplace_back();
        it = rows.end() - 1;
    }
    it->labels += repeated(QLatin1Char(' '), column - it->labelsColumn) + text;
    // The width is passed in because the text also holds escape sequences. drawBar() moves
    // labelsColumn too, but labelsEnd follows labels alone.
    it->labelsColumn = it->labelsEnd = column + width;
    return int(it - rows.begin());
}

void DebugSyntaxHighlighter::drawBar(std::vector<TraceRow> &rows, const QString &color, int column, int lastRow, bool skipCoveredBars) const
{
    const QString bar = color + barText + m_labelBackground;
    // Goes through the rows from the text to the label's own, which links the label with its
    // column. A label already covering the column is left whole.
    for (int r = 0; r <= lastRow && r < int(rows.size()); ++r) {
        TraceRow &row = rows[std::size_t(r)];
        if (!(skipCoveredBars && column < row.barsColumn)) {
            row.bars += repeated(QLatin1Char(' '), column - row.barsColumn) + bar;
            row.barsColumn = column + 1;
        }
        if (column >= row.labelsColumn) {
            row.labels += repeated(QLatin1Char(' '), column - row.labelsColumn) + bar;
            row.labelsColumn = column + 1;
        }
    }
}

QString DebugSyntaxHighlighter::paletteColor(int level) const
{
    // With 5 colours level 7 takes index 2 and level -1 index 4; n is added because % keeps the
    // sign of a negative level.
    const int n = int(m_palette.size());
    if (n == 0) {
        return QString();
    }
    // An end without a begin (level -1) takes the last colour of the palette.
    return m_palette[std::size_t(((level % n) + n) % n)].toString();
}

void DebugSyntaxHighlighter::writeRegionDrawing(QTextStream &out, int lineLength)
{
    m_regionRows.clear();
    const bool hasCarried = std::any_of(m_regionMarks.begin(), m_regionMarks.end(), [](const RegionMark &mark) {
        return mark.kind == Carried;
    });

    for (std::size_t i = 0; i < m_regionMarks.size(); ++i) {
        RegionMark &mark = m_regionMarks[i];
        if (mark.kind == Carried) {
            continue;
        }
        const QString number = QString::number(mark.regionId);
        const int numberLength = int(number.size());
        QString label;
        int start = mark.offset;
        if (mark.kind == Begin && mark.partner < 0) {
            // Runs one column past the text: with 20 characters, offset 4 and id 1 it has 15
            // dashes and covers columns 4 to 20.
            label = QLatin1Char('(') + number + repeated(QLatin1Char('-'), lineLength - mark.offset - numberLength);
        } else if (mark.kind == Begin) {
            const int endOffset = m_regionMarks[std::size_t(mark.partner)].offset;
            // For a one-digit id the ")" lands on the end's offset: offsets 4 and 10 give
            // "(1----)", columns 4 to 10.
            label = QLatin1Char('(') + number + repeated(QLatin1Char('-'), endOffset - mark.offset - 2) + QLatin1Char(')');
        } else if (mark.partner < 0) {
            label = number + QLatin1Char('>');
        } else if (m_regionMarks[std::size_t(mark.partner)].kind == Carried) {
            label = repeated(QLatin1Char('-'), mark.offset - numberLength) + number + QLatin1Char(')');
            start = 0;
        } else {
            // Closes a region of this line: a bar down to the row of the begin's label.
            const RegionMark &begin = m_regionMarks[std::size_t(mark.partner)];
            // begin.offset is no longer a column here but the row of its label, stored when the
            // begin was handled; a begin precedes its end in the list.
            drawBar(m_regionRows, paletteColor(begin.level), mark.offset, begin.offset, true);
            continue;
        }
        const QString color = paletteColor(mark.level);
        const int row = placeLabel(m_regionRows, start, int(label.size()), color + QStringLiteral("\x1b[7m") + label + m_labelBackground);
        drawBar(m_regionRows, color, mark.offset, row, true);
        if (mark.kind == Begin && mark.partner >= 0) {
            // The end of this region draws its bar down to this row.
            mark.offset = row;
        }
    }

    out << m_labelBackground;
    if (hasCarried) {
        for (const RegionMark &mark : m_regionMarks) {
            if (mark.kind == Carried && mark.partner < 0) {
                // Carried regions that this line does not close are drawn as dashes over its full
                // width; an empty line gets five so that they still show.
                out << paletteColor(mark.level) << "\x1b[7m" << repeated(QLatin1Char('-'), lineLength == 0 ? 5 : lineLength) << m_labelBackground
                    << "\x1b[K\n";
            }
        }
    }
    // This drawing stands above the text, so the rows go out in reverse: row 0 comes last, next to
    // the line, and each row's bars follow its labels.
    for (int r = int(m_regionRows.size()) - 1; r >= 0; --r) {
        const TraceRow &row = m_regionRows[std::size_t(r)];
        out << row.labels << "\x1b[K\n" << row.bars << (r == 0 ? "\x1b[K\x1b[0m\n" : "\x1b[K\n");
    }

    // Regions still open are carried to the next line.
    std::vector<RegionMark> open;
    // Level and id are kept, which gives the region the same colour on the next line. Ends are
    // dropped.
    for (const RegionMark &mark : m_regionMarks) {
        if (mark.partner < 0 && mark.kind != End) {
            open.push_back({mark.level, 0, -1, mark.regionId, Carried});
        }
    }
    m_regionMarks = std::move(open);
}

void DebugSyntaxHighlighter::writeFormatDrawing(QTextStream &out, const AnsiHighlighterPrivate &renderer, QStringView line, const State &lineStartState)
{
    if (m_traceStackSizes || m_traceContexts) {
        State state = lineStartState;
        for (FormatCapture &capture : m_captures) {
            QString prefix;
            const StateData *data = StateData::get(state);
            if (m_traceStackSizes) {
                prefix = QLatin1Char('(') + QString::number(data ? data->frameCount() : 0) + QLatin1Char(')');
            }
            if (m_traceContexts) {
                if (data && !data->isEmpty()) {
                    const Context *context = data->topContext();
                    const auto owner = m_contextOwners.constFind(context);
                    if (owner != m_contextOwners.constEnd()) {
                        prefix += QLatin1Char('<') + visibleName((*owner)->name) + QLatin1Char('>');
                    }
                    prefix += QLatin1Char('[') + visibleName(context->name()) + QLatin1Char(']');
                } else {
                    prefix += QStringLiteral("[???]");
                }
            }
            // Highlights the line again from its start to one character past this range; the
            // result labels the next range. At the end of the line left() simply returns all of
            // it. The work grows with the number of ranges times the line length.
            state = m_contextCapture.highlightLine(line.left(capture.offset + capture.length + 1), lineStartState);
            capture.name = prefix + capture.name;
        }
    }

    m_formatRows.clear();
    for (const FormatCapture &capture : m_captures) {
        const QString &opening = renderer.builtStyle(capture.formatId).first;
        const int row = placeLabel(m_formatRows,
                                   capture.offset,
                                   int(capture.name.size()),
                                   opening + QStringLiteral("\x1b[7m") + capture.name + m_labelBackground);
        drawBar(m_formatRows, opening, capture.offset, row, false);
    }

    out << m_labelBackground;
    // Below the text the order is the reverse of the region drawing: row 0 first, and bars before
    // labels.
    for (std::size_t r = 0; r < m_formatRows.size(); ++r) {
        const TraceRow &row = m_formatRows[r];
        out << row.bars << "\x1b[K\n" << row.labels << (r + 1 == m_formatRows.size() ? "\x1b[K\x1b[0m\n" : "\x1b[K\n");
    }
    out << m_resetText;
}

void DebugSyntaxHighlighter::renderTrace(AnsiHighlighterPrivate &renderer, QTextStream &in, QTextStream &out, AnsiHighlighter::Options options)
{
    const bool editorColors = options.testFlag(AnsiHighlighter::Option::EditorColors);
    const Theme &theme = renderer.m_theme;

    DebugSyntaxHighlighter highlighter(options);
    // Starts with 0, so each use also ends the colours and attributes before it.
    highlighter.m_labelBackground = QStringLiteral("\x1b[0;48;");
    renderer.appendColorParameters(highlighter.m_labelBackground,
                                   theme.editorColor(editorColors ? Theme::TemplateBackground : Theme::BackgroundColor));
    highlighter.m_labelBackground[highlighter.m_labelBackground.size() - 1] = QLatin1Char('m');
    // prepareRun() fills backgroundSequence only with EditorColors; otherwise it is empty and has
    // no last character to replace.
    if (editorColors) {
        highlighter.m_resetText = renderer.backgroundSequence;
        highlighter.m_resetText[highlighter.m_resetText.size() - 1] = QLatin1Char('m');
    } else {
        highlighter.m_resetText = QStringLiteral("\x1b[0m");
    }
    highlighter.setDefinition(renderer.m_definition);

    // Needed before the loop: the palette is taken from this table, and the drawing looks up
    // finished styles with builtStyle().
    renderer.completeStyleTable();
    for (const auto &entry : renderer.styleTable) {
        highlighter.m_palette.push_back(entry.first);
    }
    std::sort(highlighter.m_palette.begin(), highlighter.m_palette.end());
    highlighter.m_palette.erase(std::unique(highlighter.m_palette.begin(), highlighter.m_palette.end()), highlighter.m_palette.end());

    const bool labels = highlighter.m_traceFormats || highlighter.m_traceContexts || highlighter.m_traceStackSizes;
    const bool separators = highlighter.m_traceRegions && labels;
    const bool flushEachLine = options.testFlag(AnsiHighlighter::Option::FlushEachLine);

    State state;
    QString line;
    bool firstLine = true;
    while (in.readLineInto(&line)) {
        // writeFormatDrawing() replays the line from this state, so it is kept before
        // highlightLine() replaces it.
        const State lineStartState = state;
        state = highlighter.highlightLine(line, state);

        if (separators && !firstLine) {
            out << "\x1b[0m" << QString(52, QChar(0x2500)) << "\x1b[K\n";
        }
        firstLine = false;

        // Carried marks count too, so a line inside an open region gets a drawing without any
        // folding of its own.
        if (!highlighter.m_regionMarks.empty()) {
            highlighter.writeRegionDrawing(out, int(line.size()));
            out << highlighter.m_resetText;
        }

        for (const FormatCapture &capture : highlighter.m_captures) {
            const auto &sequence = renderer.builtStyle(capture.formatId);
            out << sequence.first << QStringView(line).mid(capture.offset, capture.length) << sequence.second;
        }
        out << "\x1b[K\n";

        if (labels && !highlighter.m_captures.empty()) {
            highlighter.writeFormatDrawing(out, renderer, line, lineStartState);
        }
        // Region marks are not cleared here; writeRegionDrawing() has already replaced them with
        // the open ones.
        highlighter.m_captures.clear();
        if (flushEachLine) {
            out.flush();
        }
    }
}
