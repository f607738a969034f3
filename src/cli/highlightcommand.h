#ifndef LEXORA_HIGHLIGHTCOMMAND_H
#define LEXORA_HIGHLIGHTCOMMAND_H

#include <QString>
#include <QStringList>

#include <cstdio>

namespace Lexora
{
class Definition;
class Repository;
class Theme;
}

/**
 * The `lexora` command: highlights files to the terminal (24-bit or
 * 256-colour ANSI), to HTML or as a trace of what the engine does, and lists
 * the available definitions and themes.
 */
class HighlightCommand
{
public:
    /// Runs the command; the result is the process exit status.
    int run(const QStringList &arguments);

private:
    enum class OutputFormat {
        Plain,
        Ansi,
        Ansi256,
        Html,
    };

    int fail(const QString &message) const;
    void listSyntaxes(const Lexora::Repository &repository) const;
    void listThemes(const Lexora::Repository &repository) const;
    bool resolveTheme(const Lexora::Repository &repository, const QString &name, Lexora::Theme &theme);
    bool resolveSyntax(const Lexora::Repository &repository, const QString &name, Lexora::Definition &definition);
    static bool copyPlain(std::FILE *out, std::FILE *in, const QString &name);

    QString m_error;
};

#endif
