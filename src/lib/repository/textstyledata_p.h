#ifndef LEXORA_TEXTSTYLEDATA_P_H
#define LEXORA_TEXTSTYLEDATA_P_H

#include <QColor>

namespace Lexora
{
/**
 * Colours and font attributes of one text style or one overridden format.
 * A colour of 0 means "not set"; each attribute has a value bit and a bit that
 * says whether it was given at all.
 */
class TextStyleData
{
public:
    QRgb textColor = 0;
    QRgb backgroundColor = 0;
    QRgb selectedTextColor = 0;
    QRgb selectedBackgroundColor = 0;
    bool bold : 1;
    bool italic : 1;
    bool underline : 1;
    bool strikeThrough : 1;
    bool hasBold : 1;
    bool hasItalic : 1;
    bool hasUnderline : 1;
    bool hasStrikeThrough : 1;

    TextStyleData()
        : bold(false)
        , italic(false)
        , underline(false)
        , strikeThrough(false)
        , hasBold(false)
        , hasItalic(false)
        , hasUnderline(false)
        , hasStrikeThrough(false)
    {
    }
};
}

#endif
