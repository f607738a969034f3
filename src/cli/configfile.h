#ifndef LEXORA_CONFIGFILE_H
#define LEXORA_CONFIGFILE_H

#include <QString>
#include <QStringList>

/**
 * The user's saved defaults: $XDG_CONFIG_HOME/lexora/config (~/.config/lexora/config),
 * one command-line option per line, read before the command line. Blank lines and
 * lines starting with "#" are left out. A value follows its option after "=" or
 * white space and runs to the end of the line; quotes around it are removed:
 *
 *     --theme=Solarized Dark
 *     --style numbers,grid
 *     -n
 */
class ConfigFile
{
public:
    static QString path();

    /// The arguments the file holds; a missing file holds none. False with @p error for
    /// an unreadable file or a line that is not an option.
    static bool read(const QString &path, QStringList &arguments, QString &error);
};

#endif
