#ifndef LEXORA_CSSSTYLE_P_H
#define LEXORA_CSSSTYLE_P_H

#include "theme.h"

#include <QString>

namespace Lexora
{
class Format;

/**
 * What CSS says about a piece of text: colours and font attributes, written as
 * declarations for a style attribute or a rule. HTML's inline styles, its
 * classes and the style sheet of a theme are all written from it.
 */
class CssStyle
{
public:
    /// How a format looks in @p theme, with only the colours that differ from the normal text.
    static CssStyle ofFormat(const Format &format, const Theme &theme);
    /// How the theme paints a text style, as a style sheet gives it to the style's class.
    static CssStyle ofTextStyle(const Theme &theme, Theme::TextStyle style);

    /// Declarations separated by ";": without @p reference those of every property set (in the
    /// order colour, background, weight, style, decoration); with it, those of every property
    /// that differs, written out in full so that they override the reference.
    QString declarations(const CssStyle *reference = nullptr) const;

    bool hasColor = false;
    QRgb color = 0;
    bool hasBackground = false;
    QRgb background = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThrough = false;
};
}

#endif
