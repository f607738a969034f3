/*
 * Resolves the look of a format or a theme style into plain colours and flags, and writes such a
 * look as CSS. The two factory functions read the theme once and record for each colour whether it
 * counts, so that renderers need not compare with the normal text themselves. cssDeclarations()
 * then lists either the properties that are set or, given a reference, those that differ from it.
 */
#include "renderstyle_p.h"
#include "format.h"
#include "streamhighlighter_p.h"

#include <QStringList>

using namespace Lexora;

// A colour that does not count is stored as 0 next to its false flag, so callers have to look at
// the flag before they use the value.
RenderStyle RenderStyle::ofFormat(const Format &format, const Theme &theme)
{
    RenderStyle style;
    style.hasColor = format.hasTextColor(theme);
    style.color = style.hasColor ? format.textColor(theme).rgba() : 0;
    style.hasBackground = format.hasBackgroundColor(theme);
    style.background = style.hasBackground ? format.backgroundColor(theme).rgba() : 0;
    style.bold = format.isBold(theme);
    style.italic = format.isItalic(theme);
    style.underline = format.isUnderline(theme);
    style.strikeThrough = format.isStrikeThrough(theme);
    return style;
}

RenderStyle RenderStyle::ofTextStyle(const Theme &theme, Theme::TextStyle textStyle)
{
    RenderStyle style;
    style.color = theme.textColor(textStyle);
    // A colour of 0 is one the theme does not set. A style other than Normal also drops a colour
    // equal to Normal's: if both are 0xff202020, hasColor is false and the text takes the colour
    // from its surroundings. The stored value stays, only the flag tells.
    style.hasColor = style.color != 0 && (textStyle == Theme::Normal || style.color != theme.textColor(Theme::Normal));
    style.background = theme.backgroundColor(textStyle);
    style.hasBackground = style.background != 0 && (textStyle == Theme::Normal || style.background != theme.backgroundColor(Theme::Normal));
    style.bold = theme.isBold(textStyle);
    style.italic = theme.isItalic(textStyle);
    style.underline = theme.isUnderline(textStyle);
    style.strikeThrough = theme.isStrikeThrough(textStyle);
    return style;
}

QString RenderStyle::cssDeclarations(const RenderStyle *reference) const
{
    QStringList list;
    // With a reference, a property differs when only one side has it or both have it with
    // different values; values are ignored when neither side has it. Without a reference, having
    // it is enough.
    const auto differs = [reference](bool has, QRgb value, bool referenceHas, QRgb referenceValue) {
        return reference ? has != referenceHas || (has && value != referenceValue) : has;
    };
    if (differs(hasColor, color, reference && reference->hasColor, reference ? reference->color : 0)) {
        // A colour that only the reference has must be undone, not left out, hence "inherit" here
        // and "transparent" for the background.
        list << QStringLiteral("color:") + (hasColor ? StreamHighlighterPrivate::colorText(color) : QStringLiteral("inherit"));
    }
    if (differs(hasBackground, background, reference && reference->hasBackground, reference ? reference->background : 0)) {
        list << QStringLiteral("background-color:") + (hasBackground ? StreamHighlighterPrivate::colorText(background) : QStringLiteral("transparent"));
    }
    if (reference ? bold != reference->bold : bold) {
        list << (bold ? QStringLiteral("font-weight:bold") : QStringLiteral("font-weight:normal"));
    }
    if (reference ? italic != reference->italic : italic) {
        list << (italic ? QStringLiteral("font-style:italic") : QStringLiteral("font-style:normal"));
    }
    if (reference ? underline != reference->underline || strikeThrough != reference->strikeThrough : underline || strikeThrough) {
        // One declaration for both: a second text-decoration would replace the first.
        QString decoration = underline && strikeThrough ? QStringLiteral("underline line-through")
            : underline                                  ? QStringLiteral("underline")
            : strikeThrough                              ? QStringLiteral("line-through")
                                                         : QStringLiteral("none");
        list << QStringLiteral("text-decoration:") + decoration;
    }
    // Against a bold reference, an italic look that is not bold gives
    // "font-weight:normal;font-style:italic". When nothing is set or differs the result is empty.
    return list.join(QLatin1Char(';'));
}
