/*
 * Declares the terminal renderer's hooks into the stream renderer, together with the settings and
 * derived colour strings that one run shares between them.
 */
#ifndef LEXORA_ANSIHIGHLIGHTER_P_H
#define LEXORA_ANSIHIGHLIGHTER_P_H

#include "ansihighlighter.h"
#include "streamhighlighter_p.h"

#include <QHash>
#include <QString>

namespace Lexora
{
class AnsiHighlighterPrivate : public StreamHighlighterPrivate
{
public:
    /// "2;R;G;B;" or "5;N;" for a colour; the palette choice is cached for the run.
    void appendColorParameters(QString &out, QRgb color);

    void prepareRun() override;
    Style rangeStyle(const Format &format) override;
    bool buildsStylesOnDemand() const override
    {
        return true;
    }
    void writeHeader(QTextStream &out) override;
    bool writeOwnLines(QTextStream &in, QTextStream &out) override;
    void appendRange(int formatId, QStringView text) override;
    void endLine() override;
    void writeLine(QTextStream &out) override;
    void writeFooter(QTextStream &out) override;
    void finishRun() override;

    // Per run.
    AnsiHighlighter::AnsiFormat ansiFormat = AnsiHighlighter::AnsiFormat::DirectColor;
    AnsiHighlighter::Options options;
    // Colour to terminal palette index, 16 to 255.
    QHash<QRgb, int> paletteCache;
    // Unfinished "38;...;" for ranges without a text colour; this and the two below are empty
    // without EditorColors.
    QString defaultForeground;
    QString backgroundSequence;
    // The same parameters as backgroundSequence without the "\x1b[" in front.
    QString backgroundPart;
};
}

#endif
