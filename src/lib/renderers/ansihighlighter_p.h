#ifndef LEXORA_ANSIHIGHLIGHTER_P_H
#define LEXORA_ANSIHIGHLIGHTER_P_H

#include "abstracthighlighter_p.h"
#include "ansihighlighter.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QTextStream>

#include <utility>
#include <vector>

namespace Lexora
{
class AnsiHighlighterPrivate : public AbstractHighlighterPrivate
{
public:
    /// "2;R;G;B;" or "5;N;" for a colour; the palette choice is cached for the run.
    void appendColorParameters(QString &out, QRgb color);
    /// Builds the opening and closing sequences of every format; also the background parts.
    void buildStyleTable(AnsiHighlighter::Options options);
    const std::pair<QString, QString> &sequences(int formatId) const;

    QTextStream out;
    QFile file;
    QStringView currentLine;
    // The output of the current line, written to the stream in one piece when the line is done.
    QString lineBuffer;
    std::vector<std::pair<QString, QString>> styleTable;

    // Per run.
    AnsiHighlighter::AnsiFormat ansiFormat = AnsiHighlighter::AnsiFormat::DirectColor;
    QHash<QRgb, int> paletteCache;
    QString defaultForeground;
    QString backgroundSequence;
    QString backgroundPart;
};
}

#endif
