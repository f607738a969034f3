#ifndef LEXORA_STREAMHIGHLIGHTER_P_H
#define LEXORA_STREAMHIGHLIGHTER_P_H

#include "abstracthighlighter_p.h"
#include "format.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QTextStream>

#include <memory>
#include <utility>
#include <vector>

namespace Lexora
{
/**
 * The output and the run of a StreamHighlighter. A run builds the markup of every
 * format once, writes the header, then each line as the engine reports its ranges
 * (collected in lineBuffer and written in one piece), then the footer. The
 * formats fill in the hooks.
 */
class StreamHighlighterPrivate : public AbstractHighlighterPrivate
{
public:
    /// The markup written before and after a range of a format; both may be empty.
    using Style = std::pair<QString, QString>;

    StreamHighlighterPrivate();
    ~StreamHighlighterPrivate() override;

    /// A new output stream on @p device (UTF-8), replacing the previous one.
    void useOutputDevice(QIODevice *device);
    /// Opens @p file to be written from the start; warns and returns false when it cannot.
    static bool openOutputFile(QFile &file);
    void releaseOutput();

    /// Every format of the definition and of the definitions it includes.
    QList<Format> allFormats() const;
    /// The markup of a format of this run; built on first use where the format allows it.
    const Style &style(int formatId);
    /// Builds the markup of every format of the run that is not built yet.
    void completeStyleTable();
    /// The markup of a format once completeStyleTable() has run.
    const Style &builtStyle(int formatId) const;

    /// "#rrggbb" for an opaque colour, else "#rrggbbaa", as CSS and SVG read them.
    static QString colorText(QRgb rgba);

    // The hooks of a run, in the order they are called.
    virtual void prepareRun();
    virtual Style rangeStyle(const Format &format) = 0;
    /// Whether rangeStyle() may wait until a run meets the format: only where it has no side
    /// effects (a colour table the header lists must see every format first). A one-line file
    /// meets a few of the hundred formats a definition and its includes have.
    virtual bool buildsStylesOnDemand() const
    {
        return false;
    }
    virtual void writeHeader(QTextStream &out);
    /// Draws every line itself (as the ANSI trace does); false leaves them to the common loop.
    virtual bool writeOwnLines(QTextStream &in, QTextStream &out);
    /// Starts line @p number (counted from 1) in lineBuffer; false leaves the line out of the output.
    virtual bool beginLine(int number);
    /// One range of the line, with the markup of its format around it.
    virtual void appendRange(int formatId, QStringView text);
    virtual void appendText(QStringView text);
    virtual void endLine();
    virtual void writeLine(QTextStream &out);
    virtual void writeFooter(QTextStream &out);
    virtual void finishRun();

    std::unique_ptr<QTextStream> out;
    /// The output named by file name (or, for the ANSI renderer, opened on a handle).
    std::unique_ptr<QFile> file;

    // One run.
    QString currentLine;
    QString lineBuffer;
    std::vector<Style> styleTable;
    /// By format id: the formats of the run, and whether the markup of each is built yet.
    std::vector<Format> formatTable;
    enum class StyleState : unsigned char { NoFormat, Pending, Built };
    std::vector<StyleState> styleStates;
    bool lineShown = true;
    /// A range of length 0 still gets the markup of its format.
    bool marksEmptyRanges = false;
};
}

#endif
