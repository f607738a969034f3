#ifndef LEXORA_DEFINITIONFILECHECK_P_H
#define LEXORA_DEFINITIONFILECHECK_P_H

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Lexora
{
/**
 * What a downloaded file holds, checked in memory before anything is written: the
 * whole document must be well-formed XML with a "language" element that the header
 * reader accepts (version gate included), a name, and at least one context.
 */
struct DefinitionFileCheck {
    /// Checks @p content; @p origin names it in the version gate's warning.
    static DefinitionFileCheck check(const QByteArray &content, const QString &origin);

    /// Whether the definition is the one an update list entry announced: its name or one of
    /// its alternative names is the entry's name (in any case) and its version is the one offered.
    bool isAnnounced(const QString &entryName, const QString &entryVersion) const;

    bool isDefinition = false;
    /// Why it is not a definition, for a message.
    QString problem;
    QString name;
    QStringList alternativeNames;
    QString versionText;
};
}

#endif
