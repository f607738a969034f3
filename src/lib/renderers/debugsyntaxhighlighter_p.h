#ifndef LEXORA_DEBUGSYNTAXHIGHLIGHTER_P_H
#define LEXORA_DEBUGSYNTAXHIGHLIGHTER_P_H

#include "abstracthighlighter.h"
#include "ansihighlighter.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

QT_BEGIN_NAMESPACE
class QTextStream;
QT_END_NAMESPACE

namespace Lexora
{
class AnsiHighlighterPrivate;
class Context;
class DefinitionData;

/**
 * The trace rendering of the ANSI renderer: records what the engine reports for
 * a line, then draws the folding regions above the line and the format,
 * context and stack depth of every range below it.
 */
class DebugSyntaxHighlighter : public AbstractHighlighter
{
public:
    /// Re-runs the engine on prefixes of a line to learn the state at a position.
    class ContextCaptureHighlighter : public AbstractHighlighter
    {
    public:
        using AbstractHighlighter::highlightLine;

    protected:
        void applyFormat(int offset, int length, const Format &format) override;
    };

    /// Renders every line of @p in to @p out with the trace options of @p options.
    static void renderTrace(AnsiHighlighterPrivate &renderer, QTextStream &in, QTextStream &out, AnsiHighlighter::Options options);

    explicit DebugSyntaxHighlighter(AnsiHighlighter::Options options);
    void setDefinition(const Definition &def) override;

protected:
    void applyFormat(int offset, int length, const Format &format) override;
    void applyFolding(int offset, int length, FoldingRegion region) override;

private:
    struct FormatCapture {
        QString name;
        int offset;
        int length;
        int formatId;
    };
    struct RegionMark {
        int level;
        int offset;
        int partner;
        int regionId;
        quint8 kind;
    };
    struct TraceRow {
        QString bars;
        QString labels;
        int barsColumn = 0;
        int labelsColumn = 0;
        int labelsEnd = 0;
    };
    enum RegionKind : quint8 {
        Begin = 0,
        End = 1,
        Carried = 2,
    };

    static int placeLabel(std::vector<TraceRow> &rows, int column, int width, const QString &text);
    void drawBar(std::vector<TraceRow> &rows, const QString &color, int column, int lastRow, bool skipCoveredBars) const;
    QString paletteColor(int level) const;
    void writeRegionDrawing(QTextStream &out, int lineLength);
    void writeFormatDrawing(QTextStream &out, const AnsiHighlighterPrivate &renderer, QStringView line, const State &lineStartState);

    bool m_traceFormats;
    bool m_traceRegions;
    bool m_traceStackSizes;
    bool m_traceContexts;
    std::vector<FormatCapture> m_captures;
    std::vector<TraceRow> m_formatRows;
    ContextCaptureHighlighter m_contextCapture;
    int m_depth = 0;
    std::vector<RegionMark> m_regionMarks;
    std::vector<TraceRow> m_regionRows;
    std::vector<QStringView> m_palette;
    QHash<const Context *, DefinitionData *> m_contextOwners;

    // Set up per run.
    QString m_labelBackground;
    QString m_resetText;
};
}

#endif
