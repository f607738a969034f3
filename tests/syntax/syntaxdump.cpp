/*
 * Renders highlighted text as tagged plain text and finds the contexts left open at its end. Both
 * functions feed the text line by line to a highlighter subclass, handing the state returned for
 * one line to the next. During a line, its callbacks queue folding markers and write tagged
 * ranges, and the queue is emptied as the output reaches each marker's offset. Dumping takes two
 * highlighters, because the region names are collected from the repository after the definition is
 * loaded.
 */
#include "syntaxdump.h"
#include "abstracthighlighter.h"
#include "definition.h"
#include "format.h"
#include "format_p.h"
#include "repository.h"
#include "repository_p.h"
#include "state_p.h"
#include "context_p.h"

#include <QHash>
#include <QStringList>

using namespace Lexora;

namespace
{
// Replaces just the two characters that could be taken for the start of an entity or a tag; a
// closing angle bracket stays as it is.
QString escaped(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&') {
            result += QStringLiteral("&amp;");
        } else if (c == u'<') {
            result += QStringLiteral("&lt;");
        } else {
            result += c;
        }
    }
    return result;
}

// Meant for one dump per object: the result is appended to and not cleared between calls.
class DumpHighlighter : public AbstractHighlighter
{
public:
    DumpHighlighter(const Definition &definition, const QHash<int, QString> &regionNames)
        : m_regionNames(regionNames)
        , m_mainDefinition(definition.name())
    {
        setDefinition(definition);
    }

    State lastState() const
    {
        return m_state;
    }

    QString dump(const QString &text)
    {
        State state;
        const QStringList lines = text.split(QLatin1Char('\n'));
        // A final line break leaves an empty last piece that is not a line: "a\nb\n" splits into
        // three pieces but counts as two lines. An empty text counts as one empty line.
        const int count = text.endsWith(QLatin1Char('\n')) ? int(lines.size()) - 1 : int(lines.size());
        for (int i = 0; i < count; ++i) {
            // Set before highlightLine(), because applyFormat() gets only offsets and cuts the
            // text out of this member.
            m_line = lines.at(i);
            m_markers.clear();
            m_out.clear();
            m_position = 0;
            state = highlightLine(m_line, state);
            m_state = state;
            // The limit lies past the end of the line, so markers at the very end are written
            // before the line break instead of being lost when the next line clears the queue.
            flushMarkers(int(m_line.size()) + 1);
            m_result += m_out + QLatin1Char('\n');
        }
        return m_result;
    }

protected:
    void applyFormat(int offset, int length, const Format &format) override
    {
        if (length == 0) {
            return;
        }
        // Markers inside a range split it, so that each shows where it was reported.
        int start = offset;
        const int end = offset + length;
        while (start < end) {
            flushMarkers(start);
            int pieceEnd = end;
            // Finds the nearest marker strictly inside the rest of the range. For a range from 0
            // to 10 and a marker at 4, it writes 0 to 4, then the marker, then 4 to 10. Markers at
            // the start were flushed just before, so each piece has at least one character.
            for (const auto &marker : std::as_const(m_markers)) {
                if (marker.first > start && marker.first < pieceEnd) {
                    pieceEnd = marker.first;
                }
            }
            m_out += QLatin1Char('<') + formatName(format) + QLatin1Char('>') + escaped(QStringView(m_line).mid(start, pieceEnd - start))
                + QStringLiteral("</>");
            start = pieceEnd;
        }
        m_position = end;
    }

    // Queues the marker instead of writing it, since the text before it may not be out yet. One
    // reported after its range was written appears before the next range or at the end of the
    // line.
    void applyFolding(int offset, int length, FoldingRegion region) override
    {
        Q_UNUSED(length)
        m_markers.push_back({offset, region});
    }

private:
    QString formatName(const Format &format) const
    {
        if (!format.isValid()) {
            return QStringLiteral("(none)");
        }
        const QString &definitionName = FormatData::get(format)->definitionName;
        if (definitionName != m_mainDefinition) {
            return definitionName + QLatin1Char(':') + format.name();
        }
        return format.name();
    }

    void flushMarkers(int upTo)
    {
        for (auto it = m_markers.begin(); it != m_markers.end();) {
            if (it->first <= upTo) {
                const FoldingRegion region = it->second;
                // A region without a known name is shown by its number.
                const QString name = m_regionNames.value(region.id(), QString::number(region.id()));
                m_out += (region.type() == FoldingRegion::BeginMarker ? QStringLiteral("<beginfold '") : QStringLiteral("<endfold '")) + name
                    + QStringLiteral("'>");
                it = m_markers.erase(it);
            } else {
                ++it;
            }
        }
    }

    QHash<int, QString> m_regionNames;
    QString m_mainDefinition;
    State m_state;
    QString m_line;
    QString m_out;
    QString m_result;
    QList<QPair<int, FoldingRegion>> m_markers;
    int m_position = 0;
};
}

QString Lexora::dumpHighlighting(Repository &repository, const Definition &definition, const QString &text)
{
    DumpHighlighter highlighter(definition, {});
    // Load first, so that the folding region names are known for the dump.
    definition.formats();
    QHash<int, QString> regionNames;
    const auto &ids = RepositoryData::get(&repository)->foldingRegionIds;
    for (auto it = ids.constBegin(); it != ids.constEnd(); ++it) {
        const QString name = it.key().first == definition.name() ? it.key().second : it.key().first + QLatin1Char(':') + it.key().second;
        // flushMarkers() looks names up by region id, and the key here is the low 16 bits of the
        // stored one: 65539 would be filed under 3.
        regionNames.insert(it.value() & 0xffff, name);
    }
    DumpHighlighter named(definition, regionNames);
    return named.dump(text);
}

QStringList Lexora::contextsOpenAtEnd(const Definition &definition, const QString &text)
{
    DumpHighlighter highlighter(definition, {});
    // Run only for the state it leaves behind; the rendering is dropped.
    highlighter.dump(text);
    QStringList names;
    const StateData *data = StateData::get(highlighter.lastState());
    if (data == nullptr) {
        return names;
    }
    // The frames are linked from the top down, so prepending puts the bottom one first: C, B, A
    // becomes A, B, C.
    for (const StateFrame *frame = data->topFrame(); frame; frame = frame->below.get()) {
        names.prepend(frame->context->name());
    }
    return names;
}
