#ifndef LEXORA_HTMLHIGHLIGHTER_H
#define LEXORA_HTMLHIGHLIGHTER_H

#include "abstracthighlighter.h"
#include "lexora_export.h"

#include <QString>

#include <cstdio>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace Lexora
{
class HtmlHighlighterPrivate;

/**
 * Writes a highlighted file as one self-contained HTML document with inline styles.
 *
 * Set a definition and a theme, name the output with setOutputFile(), then call
 * highlightFile() or highlightData(). Each run consumes the output.
 */
class LEXORA_EXPORT HtmlHighlighter : public AbstractHighlighter
{
public:
    HtmlHighlighter();
    ~HtmlHighlighter() override;

    void highlightFile(const QString &fileName, const QString &title = QString());
    void highlightData(QIODevice *device, const QString &title = QString());

    void setOutputFile(const QString &fileName);
    /// Writes to a stdio stream; the handle stays the caller's and is never closed.
    void setOutputFile(FILE *fileHandle);

protected:
    void applyFormat(int offset, int length, const Format &format) override;

private:
    Q_DECLARE_PRIVATE(HtmlHighlighter)
};
}

#endif
