#ifndef LEXORA_NAMESUGGESTER_H
#define LEXORA_NAMESUGGESTER_H

#include <QString>
#include <QStringList>

/// Finds the known name closest to a mistyped one, for "did you mean" hints.
class NameSuggester
{
public:
    explicit NameSuggester(const QStringList &knownNames);

    /// The closest known name, or an empty string when none is close enough.
    QString suggestionFor(const QString &name) const;

private:
    QStringList m_names;
};

#endif
