#ifndef LEXORA_REPOSITORY_H
#define LEXORA_REPOSITORY_H

#include "definition.h"
#include "lexora_export.h"
#include "theme.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

QT_BEGIN_NAMESPACE
class QPalette;
QT_END_NAMESPACE

namespace Lexora
{
class RepositoryData;

/**
 * @brief The registry of syntax definitions and themes.
 *
 * Construction discovers every definition and theme in the search roots, in this
 * order: the generic data locations ("lexora/syntax" and "lexora/themes" below each
 * of them, for example `~/.local/share/lexora/syntax`), the built-in bundles, the
 * "-addons" resource prefixes (":/lexora/syntax-addons", ":/lexora/themes-addons",
 * for an application's own resources) and the custom search paths. Of two
 * definitions with the same name the higher version wins, of two themes the higher
 * revision; at a tie, the first found. Discovery reads only the metadata of each
 * file, so a repository is cheap to create; definitions load on first use.
 *
 * @snippet render/main.cpp choose
 *
 * A program needs one repository; create it before the highlighters and keep it
 * until the last of them, of the definitions and of the downloaders is gone. A
 * repository with everything that came from it is used from one thread at a time;
 * a program that highlights on several threads gives each thread its own.
 */
class LEXORA_EXPORT Repository : public QObject
{
    Q_OBJECT
    /// Every definition, as definitions() returns it; changes when the repository reloads.
    Q_PROPERTY(QList<Lexora::Definition> definitions READ definitions NOTIFY reloaded)
    /// Every theme, as themes() returns it; changes when the repository reloads.
    Q_PROPERTY(QList<Lexora::Theme> themes READ themes NOTIFY reloaded)

public:
    /// The two default themes, for light and for dark surroundings.
    enum DefaultTheme {
        /// "Galeth Light", dark text on a white background.
        LightTheme = 0,
        /// "Galeth Dark", light text on a dark background.
        DarkTheme = 1,
    };
    Q_ENUM(DefaultTheme)

    /// Discovers every definition and theme in the search roots.
    Repository();
    /// Invalidates every definition it holds; highlighters that still use one highlight nothing.
    ~Repository() override;

    /// The definition named @p defName or with it as an alternative name, in any letter case; invalid when unknown.
    Q_INVOKABLE Lexora::Definition definitionForName(const QString &defName) const;
    /**
     * The best match of the file name (its last path component) against the
     * definitions' file-name patterns: of several, the one with the highest
     * priority. Invalid when no pattern matches. Only the name is looked at;
     * definitionForContent() also reads the text.
     */
    Q_INVOKABLE Lexora::Definition definitionForFileName(const QString &fileName) const;
    /// All definitions whose patterns match the file name, highest priority first.
    Q_INVOKABLE QList<Lexora::Definition> definitionsForFileName(const QString &fileName) const;
    /// The definition for the MIME type @p mimeType (an exact name such as "text/x-python"), highest priority first; invalid when none claims it.
    Q_INVOKABLE Lexora::Definition definitionForMimeType(const QString &mimeType) const;
    /// All definitions that claim the MIME type @p mimeType, highest priority first.
    Q_INVOKABLE QList<Lexora::Definition> definitionsForMimeType(const QString &mimeType) const;
    /// All definitions, sorted by translated section and name, including the "None" placeholder.
    Q_INVOKABLE QList<Lexora::Definition> definitions() const;
    /// All themes, sorted by name.
    Q_INVOKABLE QList<Lexora::Theme> themes() const;
    /// The theme of exactly this name (letter case counts), or an invalid theme.
    Q_INVOKABLE Lexora::Theme theme(const QString &themeName) const;
    /// The default light or dark theme; invalid only when the built-in themes were replaced by nothing.
    Q_INVOKABLE Lexora::Theme defaultTheme(Lexora::Repository::DefaultTheme t = LightTheme) const;
    /**
     * The definition for a file, decided by its name and its content, in this order:
     * an editor mode line (vim's "vim: set ft=python :", Emacs's "-*- mode: python -*-")
     * in the first or last five lines; the file name, as definitionForFileName() decides;
     * the program a "#!" line names, through the definitions' interpreters(); a fixed
     * opening of a few formats (an XML declaration, an HTML doctype, "<?php", YAML,
     * a JSON value, a patch, a mail message, a LaTeX document, a systemd unit).
     *
     * @p fileName may be empty, as for standard input. @p content is the text or its
     * start; at most the first 8 KB and the last five lines of it are read. A caller
     * with a large file may pass its first 8 KB, a line break and its last lines.
     * Invalid when nothing decides: nothing is guessed.
     */
    Q_INVOKABLE Lexora::Definition definitionForContent(const QString &fileName, const QString &content) const;
    /**
     * The theme that fits @p palette: one whose background is the palette's Base
     * colour and whose selection is its Highlight colour, else the first whose
     * background matches, else the default dark theme for a dark Base colour and the
     * light one otherwise.
     */
    Theme themeForPalette(const QPalette &palette) const;

    /**
     * Discards every loaded definition and discovers everything again, for example
     * after definition files were installed. Emits aboutToReload() before and
     * reloaded() after. Definitions obtained before become invalid; highlighters
     * look theirs up again by name at their next line.
     */
    void reload();
    /// Adds a search root, whose "syntax" and "themes" folders are searched after all others, and reloads.
    void addCustomSearchPath(const QString &path);
    /// The search roots added with addCustomSearchPath(), in order.
    QList<QString> customSearchPaths() const;

Q_SIGNALS:
    /// The repository is about to reload: the definitions and themes it handed out are still valid.
    void aboutToReload();
    /// The repository has reloaded: look up definitions and themes again.
    void reloaded();

private:
    Q_DISABLE_COPY(Repository)
    friend class RepositoryData;
    std::unique_ptr<RepositoryData> d;
};
}

#endif
