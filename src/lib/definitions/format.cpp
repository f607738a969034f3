/*
 * Turns the itemData elements of a definition into shared format data and answers how such a
 * format looks under a given theme. readFromXml() fills a data object of its own; the queries
 * later merge it with the theme's custom style and the theme's text style. A colour of 0 counts as
 * unset, while font attributes carry a separate has-flag, so false can be a real setting. Merged
 * results are not stored, so each query looks the theme up again.
 */
#include "format.h"
#include "contextdata_p.h"
#include "definition_p.h"
#include "format_p.h"
#include "repository_p.h"
#include "themedata_p.h"

#include <QColor>
#include <QMetaEnum>
#include <QXmlStreamReader>

using namespace Lexora;

namespace
{
struct DefaultFormatData {
    // One nameless instance shared by default-constructed formats, which therefore allocate
    // nothing of their own.
    QExplicitlySharedDataPointer<FormatData> data{new FormatData};
};
Q_GLOBAL_STATIC(DefaultFormatData, s_defaultFormatData)

Theme::TextStyle textStyleFromName(QStringView value)
{
    // The prefix is cut off before the enum lookup: "dsNormal" is looked up as "Normal". A missing
    // prefix or an unknown key falls back to Normal.
    if (!value.startsWith(u"ds")) {
        return Theme::Normal;
    }
    bool ok = false;
    const int style = QMetaEnum::fromType<Theme::TextStyle>().keyToValue(value.mid(2).toLatin1().constData(), &ok);
    return ok && style >= 0 ? Theme::TextStyle(style) : Theme::Normal;
}
}

Format::Format()
    : d(s_defaultFormatData()->data)
{
}

// Defaulted here because copying and releasing the pointer need the complete FormatData, which
// format.h only declares.
Format::Format(const Format &other) = default;
Format::~Format() = default;
Format &Format::operator=(const Format &other) = default;

Format FormatData::readFromXml(DefinitionData &definition, QXmlStreamReader &reader)
{
    Format format;
    // A new Format still points at the shared default data, and an explicitly shared pointer does
    // not copy on write. Without this call the assignments below would change every
    // default-constructed format.
    format.d.detach();
    FormatData &data = *format.d;
    data.definitionName = definition.name;

    const auto attrs = reader.attributes();
    data.name = attrs.value(QLatin1String("name")).toString();
    data.textStyle = textStyleFromName(attrs.value(QLatin1String("defStyleNum")));

    auto readColor = [&attrs](QLatin1String key, QRgb &target) {
        const auto value = attrs.value(key);
        if (!value.isEmpty()) {
            // The alpha channel is kept. A fully transparent black gives 0 and so counts as unset
            // in resolveColor().
            target = QColor::fromString(value).rgba();
        }
    };
    readColor(QLatin1String("color"), data.style.textColor);
    readColor(QLatin1String("selColor"), data.style.selectedTextColor);
    readColor(QLatin1String("backgroundColor"), data.style.backgroundColor);
    readColor(QLatin1String("selBackgroundColor"), data.style.selectedBackgroundColor);

    // Bit-fields cannot be bound to references; read each attribute by hand.
    auto flag = [&attrs](QLatin1String key, bool &present) {
        const auto value = attrs.value(key);
        // Absent and empty attributes both count as not given. With italic="false" this is true
        // while the returned value is false, so the definition can switch off an italic that the
        // theme's text style sets.
        present = !value.isEmpty();
        return present && xmlBoolean(value);
    };
    bool present = false;
    bool value = flag(QLatin1String("italic"), present);
    if (present) {
        data.style.hasItalic = true;
        data.style.italic = value;
    }
    value = flag(QLatin1String("bold"), present);
    if (present) {
        data.style.hasBold = true;
        data.style.bold = value;
    }
    value = flag(QLatin1String("underline"), present);
    if (present) {
        data.style.hasUnderline = true;
        data.style.underline = value;
    }
    value = flag(QLatin1String("strikeOut"), present);
    if (present) {
        data.style.hasStrikeThrough = true;
        data.style.strikeThrough = value;
    }
    value = flag(QLatin1String("spellChecking"), present);
    if (present) {
        data.spellCheck = value;
    }

    // Without a repository there is no id counter, so the format keeps 0, the id of an invalid
    // format.
    data.id = definition.repository ? RepositoryData::get(definition.repository)->nextFormatId() : 0;
    return format;
}

TextStyleData FormatData::styleOverride(const Theme &theme) const
{
    return ThemeData::get(theme)->textStyleOverride(definitionName, name);
}

bool Format::isValid() const
{
    // An itemData element without a name also ends up invalid, even though it received an id.
    return !d->name.isEmpty();
}

QString Format::name() const
{
    return d->name;
}

int Format::id() const
{
    return d->id;
}

Theme::TextStyle Format::textStyle() const
{
    return d->textStyle;
}

bool Format::spellCheck() const
{
    return d->spellCheck;
}

namespace
{
// Custom style of the theme first (forced opaque), then the definition's own value, then the theme's style.
QColor resolveColor(QRgb overrideColor, QRgb ownColor, QRgb themeColor)
{
    // fromRgb() ignores alpha: an override of 0x80ff0000 gives opaque red, whereas the same value
    // from the definition stays half transparent through fromRgba().
    if (overrideColor) {
        return QColor::fromRgb(overrideColor);
    }
    return QColor::fromRgba(ownColor ? ownColor : themeColor);
}
}

QColor Format::textColor(const Theme &theme) const
{
    return resolveColor(d->styleOverride(theme).textColor, d->style.textColor, theme.textColor(d->textStyle));
}

QColor Format::selectedTextColor(const Theme &theme) const
{
    return resolveColor(d->styleOverride(theme).selectedTextColor, d->style.selectedTextColor, theme.selectedTextColor(d->textStyle));
}

QColor Format::backgroundColor(const Theme &theme) const
{
    return resolveColor(d->styleOverride(theme).backgroundColor, d->style.backgroundColor, theme.backgroundColor(d->textStyle));
}

QColor Format::selectedBackgroundColor(const Theme &theme) const
{
    return resolveColor(d->styleOverride(theme).selectedBackgroundColor,
                        d->style.selectedBackgroundColor,
                        theme.selectedBackgroundColor(d->textStyle));
}

bool Format::hasTextColor(const Theme &theme) const
{
    const QColor color = textColor(theme);
    if (color == QColor::fromRgba(theme.textColor(Theme::Normal))) {
        return false;
    }
    // The colour can differ from Normal merely because no layer sets one: with 0 in all three it
    // resolves to transparent. That must not count as having a colour.
    return d->style.textColor || theme.textColor(d->textStyle) || d->styleOverride(theme).textColor;
}

bool Format::hasBackgroundColor(const Theme &theme) const
{
    const QColor color = backgroundColor(theme);
    if (color == QColor::fromRgba(theme.backgroundColor(Theme::Normal))) {
        return false;
    }
    return d->style.backgroundColor || theme.backgroundColor(d->textStyle) || d->styleOverride(theme).backgroundColor;
}

bool Format::isBold(const Theme &theme) const
{
    const auto o = d->styleOverride(theme);
    // The flag decides, not the value: a custom style with bold set to false wins over a
    // definition that says bold. The other font attributes resolve the same way.
    if (o.hasBold) {
        return o.bold;
    }
    return d->style.hasBold ? d->style.bold : theme.isBold(d->textStyle);
}

bool Format::isItalic(const Theme &theme) const
{
    const auto o = d->styleOverride(theme);
    if (o.hasItalic) {
        return o.italic;
    }
    return d->style.hasItalic ? d->style.italic : theme.isItalic(d->textStyle);
}

bool Format::isUnderline(const Theme &theme) const
{
    const auto o = d->styleOverride(theme);
    if (o.hasUnderline) {
        return o.underline;
    }
    return d->style.hasUnderline ? d->style.underline : theme.isUnderline(d->textStyle);
}

bool Format::isStrikeThrough(const Theme &theme) const
{
    const auto o = d->styleOverride(theme);
    if (o.hasStrikeThrough) {
        return o.strikeThrough;
    }
    return d->style.hasStrikeThrough ? d->style.strikeThrough : theme.isStrikeThrough(d->textStyle);
}

bool Format::isDefaultTextStyle(const Theme &theme) const
{
    // The first two checks also accept colours that no layer sets, while the selection colours
    // must equal those of Normal exactly, alpha included.
    return !hasTextColor(theme) && !hasBackgroundColor(theme) //
        && selectedTextColor(theme).rgba() == theme.selectedTextColor(Theme::Normal)
        && selectedBackgroundColor(theme).rgba() == theme.selectedBackgroundColor(Theme::Normal) //
        && isBold(theme) == theme.isBold(Theme::Normal) //
        && isItalic(theme) == theme.isItalic(Theme::Normal) //
        && isUnderline(theme) == theme.isUnderline(Theme::Normal) //
        && isStrikeThrough(theme) == theme.isStrikeThrough(Theme::Normal);
}

bool Format::hasTextColorOverride() const
{
    return d->style.textColor;
}

bool Format::hasBackgroundColorOverride() const
{
    return d->style.backgroundColor;
}

bool Format::hasSelectedTextColorOverride() const
{
    return d->style.selectedTextColor;
}

bool Format::hasSelectedBackgroundColorOverride() const
{
    return d->style.selectedBackgroundColor;
}

bool Format::hasBoldOverride() const
{
    // Tests whether the attribute was given, so bold="false" also returns true.
    return d->style.hasBold;
}

bool Format::hasItalicOverride() const
{
    return d->style.hasItalic;
}

bool Format::hasUnderlineOverride() const
{
    return d->style.hasUnderline;
}

bool Format::hasStrikeThroughOverride() const
{
    return d->style.hasStrikeThrough;
}
