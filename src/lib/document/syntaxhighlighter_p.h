#ifndef LEXORA_SYNTAXHIGHLIGHTER_P_H
#define LEXORA_SYNTAXHIGHLIGHTER_P_H

#include "abstracthighlighter_p.h"
#include "foldingregion.h"
#include "format.h"
#include "format_p.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QTextCharFormat>

#include <vector>

namespace Lexora
{
class SyntaxHighlighterPrivate : public AbstractHighlighterPrivate
{
public:
    struct CachedFormat {
        QTextCharFormat charFormat;
        // The shared data of the format the entry was built from, null for an id no format has.
        // Holding a reference keeps the identity unambiguous for as long as the entry lives.
        QExplicitlySharedDataPointer<FormatData> source;
    };

    /// The format as a character format in the current theme.
    QTextCharFormat toCharFormat(const Format &format) const;
    /// Fills the cache with every format of the definition and the ones it includes.
    void buildFormatCache();
    /// The cached character format of @p format, or null when the cache does not hold this very format.
    const QTextCharFormat *cachedCharFormat(const Format &format) const;

    // Folding markers of the block being highlighted that are not matched within it.
    QList<FoldingRegion> foldingRegions;
    // Indexed by format id; empty until the first formatted range after a definition or theme change.
    std::vector<CachedFormat> formatCache;
};
}

#endif
