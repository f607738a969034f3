/*
 * Turns library values into what QML can use directly: a list of names and plain colours. An
 * invalid theme gives black text on white; the two fallbacks belong together, so change them as a
 * pair.
 */
#include "viewersupport.h"

using namespace Lexora;

QStringList ViewerSupport::userDefinitionNames(const QList<Definition> &definitions) const
{
    // "None" first: plain text, for a file no definition claims.
    QStringList names{QStringLiteral("None")};
    for (const auto &definition : definitions) {
        if (definition.isValid() && !definition.isHidden()) {
            names << definition.name();
        }
    }
    return names;
}

QColor ViewerSupport::backgroundColor(const Theme &theme) const
{
    return theme.isValid() ? QColor::fromRgba(theme.editorColor(Theme::BackgroundColor)) : QColor(Qt::white);
}

QColor ViewerSupport::textColor(const Theme &theme) const
{
    return theme.isValid() ? QColor::fromRgba(theme.textColor(Theme::Normal)) : QColor(Qt::black);
}
