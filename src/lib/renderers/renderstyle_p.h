#ifndef LEXORA_RENDERSTYLE_P_H
#define LEXORA_RENDERSTYLE_P_H

#include "theme.h"

#include <QString>

namespace Lexora
{
class Format;

/**
 * How a piece of text looks: its colours and font attributes, as the document
 * formats write them. For HTML they are written as CSS declarations, for a style
 * attribute or a rule of a style sheet.
 */
class RenderStyle
{
public:
    /// How a format looks in @p theme, with only the colours that differ from the normal text.
    static RenderStyle ofFormat(const Format &format, const Theme &theme);
    /// How the theme paints a text style, as a style sheet gives it to the style's class.
    static RenderStyle ofTextStyle(const Theme &theme, Theme::TextStyle style);

    /// Declarations separated by ";": without @p reference those of every property set (in the
    /// order colour, background, weight, style, decoration); with it, those of every property
    /// that differs, written out in full so that they override the reference.
    QString cssDeclarations(const RenderStyle *reference = nullptr) const;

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
