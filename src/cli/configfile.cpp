/*
 * Finds the user's option file and turns its lines into arguments in command-line form. read()
 * appends to the caller's list, so entries already there stay in front. It stops at the first bad
 * line, and arguments taken from earlier lines remain in the list even though it returns false.
 */
#include "configfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace
{
QString unquoted(const QString &value)
{
    // The size test keeps a lone quote character from serving as both the opening and the closing
    // quote.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) && value.back() == value.front()) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}
}

QString ConfigFile::path()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative directory counts as unset, so the result does not depend on the current
    // directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/lexora/config");
}

bool ConfigFile::read(const QString &path, QStringList &arguments, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (file.error() == QFileDevice::OpenError && !file.exists()) {
            return true;
        }
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (!line.startsWith(QLatin1Char('-')) || line == QLatin1String("-") || line == QLatin1String("--")) {
            error = QStringLiteral("%1:%2: \"%3\" is not an option; the file holds one option per line").arg(path).arg(lineNumber).arg(line);
            return false;
        }
        const qsizetype space = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Whichever separator comes first wins: "--style a=b" has its space before the "=", so it
        // becomes the two arguments "--style" and "a=b".
        if (equals > 0 && (space < 0 || equals < space)) {
            arguments << line.left(equals + 1) + unquoted(line.mid(equals + 1).trimmed());
        } else if (space > 0) {
            arguments << line.left(space) << unquoted(line.mid(space).trimmed());
        } else {
            arguments << line;
        }
    }
    return true;
}
