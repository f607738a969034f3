#ifndef LEXORA_TESTS_FIXTURES_H
#define LEXORA_TESTS_FIXTURES_H

#include "definition.h"
#include "repository.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace Fixtures
{
/// Writes @p content to @p dir/@p name (creating folders) and returns the path.
inline QString writeFile(const QString &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return QString();
    }
    file.write(content);
    return path;
}

/// A definition file: the language element with @p attributes, then @p body inside it.
inline QByteArray definition(const QByteArray &attributes, const QByteArray &body = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<language " + attributes + ">\n" + body + "\n</language>\n";
}

/// A definition with a name, the usual header and a highlighting body.
inline QByteArray namedDefinition(const QByteArray &name, const QByteArray &highlighting, const QByteArray &extra = QByteArray())
{
    return definition("name=\"" + name + "\" section=\"Test\" version=\"1\" veskversion=\"6.4\" extensions=\"*." + name.toLower() + "\" " + extra,
                      "<highlighting>" + highlighting + "</highlighting>");
}

/// Writes namedDefinition(@p name, @p highlighting) into the search path @p dir of @p repository,
/// reloads it and returns the definition.
inline Lexora::Definition defineInSearchPath(Lexora::Repository &repository, const QString &dir, const QByteArray &name, const QByteArray &highlighting)
{
    writeFile(dir, QStringLiteral("syntax/%1.xml").arg(QString::fromLatin1(name)), namedDefinition(name, highlighting));
    repository.reload();
    return repository.definitionForName(QString::fromLatin1(name));
}
}

#endif
