#ifndef LEXORA_TEXTBLOCKUSERDATA_P_H
#define LEXORA_TEXTBLOCKUSERDATA_P_H

#include "foldingregion.h"
#include "state.h"

#include <QList>
#include <QTextBlockUserData>

namespace Lexora
{
/// What SyntaxHighlighter keeps with each block it has highlighted; the document owns it.
class TextBlockUserData : public QTextBlockUserData
{
public:
    /// The highlighting state at the end of the block.
    State state;
    /// The begin markers the block leaves open and the end markers of regions opened before it, in order.
    QList<FoldingRegion> foldingRegions;
};
}

#endif
