/*
 * Loads arbitrary bytes as a theme and asks it for its colours and text attributes, first by style
 * and editor role, then through the formats of the C++ definition. An input whose metadata does
 * not load ends the run early. The returned string is empty in both cases, so a problem shows
 * itself as a crash, a hang or a memory error.
 */
#include "definition_p.h"
#include "fuzzsupport.h"
#include "fuzztargets.h"
#include "themedata_p.h"

#include <Lexora/Format>
#include <Lexora/Theme>

#include <QMetaEnum>

#include <memory>

using namespace Lexora;

namespace LexoraFuzz
{
QString themeFile(QByteArrayView data)
{
    initialise();
    const QString path = writeScratchFile(QStringLiteral("themes/fuzz.theme"), data);

    // Held by a unique_ptr so that the early return below frees it.
    auto themeData = std::make_unique<ThemeData>();
    if (!themeData->loadMetadata(path)) {
        return QString();
    }
    // release() gives up ownership, so from here on the data is reached through the theme.
    const Theme theme = ThemeData::fromData(themeData.release());
    theme.name();
    theme.translatedName();
    theme.isReadOnly();
    theme.isValid();

    // Walking the meta-enum covers enumerators added later without a change here. value(i) is used
    // because a key's position need not equal its value.
    const QMetaEnum styles = QMetaEnum::fromType<Theme::TextStyle>();
    for (int i = 0; i < styles.keyCount(); ++i) {
        const auto style = Theme::TextStyle(styles.value(i));
        theme.textColor(style);
        theme.selectedTextColor(style);
        theme.backgroundColor(style);
        theme.selectedBackgroundColor(style);
        theme.isBold(style);
        theme.isItalic(style);
        theme.isUnderline(style);
        theme.isStrikeThrough(style);
    }
    const QMetaEnum roles = QMetaEnum::fromType<Theme::EditorColorRole>();
    for (int i = 0; i < roles.keyCount(); ++i) {
        theme.editorColor(Theme::EditorColorRole(roles.value(i)));
    }
    // Empty definition and format names ask for an override under a key that no real format uses;
    // the loop below repeats the lookup with real names.
    ThemeData::get(theme)->textStyleOverride(QString(), QString());

    // Formats resolve against the theme, custom styles included: those of a definition with many formats.
    static const Definition def = bundledRepository().definitionForName(QStringLiteral("C++"));
    for (const Format &format : def.formats()) {
        ThemeData::get(theme)->textStyleOverride(def.name(), format.name());
        format.isDefaultTextStyle(theme);
        format.hasTextColor(theme);
        format.textColor(theme);
        format.selectedTextColor(theme);
        format.hasBackgroundColor(theme);
        format.backgroundColor(theme);
        format.selectedBackgroundColor(theme);
        format.isBold(theme);
        format.isItalic(theme);
        format.isUnderline(theme);
        format.isStrikeThrough(theme);
    }
    return QString();
}
}
