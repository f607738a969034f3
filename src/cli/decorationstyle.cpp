/*
 * Translates the names of a --style value into component flags. One table serves both parse() and
 * names(), so an entry added there is accepted and listed in messages alike. "auto" is kept out of
 * the table because it has no fixed flags: parse() just reports it, and automaticComponents()
 * supplies its meaning from the output and the file count.
 */
#include "decorationstyle.h"

#include <QStringList>

namespace
{
using Component = DecorationStyle::Component;

const struct {
    const char *name;
    DecorationStyle::Components components;
} componentNames[] = {
    {"numbers", Component::Numbers},
    {"changes", Component::Changes},
    {"header", Component::Header},
    {"grid", Component::Grid},
    {"rule", Component::Rule},
    {"full", Component::Numbers | Component::Changes | Component::Header | Component::Grid},
    {"plain", Component::None},
};
}

bool DecorationStyle::parse(const QString &value, Components &components, bool &automatic, QString &error)
{
    // Both results are cleared first, so an empty value yields no components and no "auto".
    components = Component::None;
    automatic = false;
    for (const QString &item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = item.trimmed();
        if (name == QLatin1String("auto")) {
            automatic = true;
            continue;
        }
        bool known = false;
        for (const auto &entry : componentNames) {
            if (name == QLatin1String(entry.name)) {
                // Names add up and none takes flags away: "numbers,plain" still gives Numbers.
                components |= entry.components;
                known = true;
            }
        }
        if (!known) {
            error = QStringLiteral("unknown style \"%1\": use %2").arg(name, names());
            return false;
        }
    }
    return true;
}

DecorationStyle::Components DecorationStyle::automaticComponents(bool terminal, int fileCount)
{
    return terminal && fileCount > 1 ? Components(Component::Header | Component::Rule) : Components(Component::None);
}

QString DecorationStyle::names()
{
    QStringList list;
    for (const auto &entry : componentNames) {
        list << QLatin1String(entry.name);
    }
    list << QStringLiteral("auto");
    return list.join(QLatin1String(", "));
}
