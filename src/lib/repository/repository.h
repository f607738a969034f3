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
 * The registry of syntax definitions and themes. Construction discovers every
 * definition and theme in the search roots: the generic data locations
 * ("lexora/syntax", "lexora/themes"), the built-in bundles, the "-addons"
 * resource prefixes and the custom search paths.
 *
 * A repository must outlive the definitions, highlighters and downloaders that
 * use it. It is used from one thread at a time.
 */
class LEXORA_EXPORT Repository : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<Lexora::Definition> definitions READ definitions NOTIFY reloaded)
    Q_PROPERTY(QList<Lexora::Theme> themes READ themes NOTIFY reloaded)

public:
    enum DefaultTheme {
        LightTheme = 0,
        DarkTheme = 1,
    };
    Q_ENUM(DefaultTheme)

    Repository();
    ~Repository() override;

    /// By name or alternative name, ignoring case; invalid when unknown.
    Q_INVOKABLE Lexora::Definition definitionForName(const QString &defName) const;
    /// The best match of the file name (its last path component) against the definitions' patterns.
    Q_INVOKABLE Lexora::Definition definitionForFileName(const QString &fileName) const;
    /// All definitions matching the file name, highest priority first.
    Q_INVOKABLE QList<Lexora::Definition> definitionsForFileName(const QString &fileName) const;
    Q_INVOKABLE Lexora::Definition definitionForMimeType(const QString &mimeType) const;
    Q_INVOKABLE QList<Lexora::Definition> definitionsForMimeType(const QString &mimeType) const;
    /// All definitions, sorted by translated section and name, including the "None" placeholder.
    Q_INVOKABLE QList<Lexora::Definition> definitions() const;
    /// All themes, sorted by name.
    Q_INVOKABLE QList<Lexora::Theme> themes() const;
    /// The theme of exactly this name, or an invalid theme.
    Q_INVOKABLE Lexora::Theme theme(const QString &themeName) const;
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
     * Invalid when nothing decides.
     */
    Q_INVOKABLE Lexora::Definition definitionForContent(const QString &fileName, const QString &content) const;
    /// A theme whose background (and preferably selection) matches the palette, else a default by lightness.
    Theme themeForPalette(const QPalette &palette) const;

    /// Discards every loaded definition and discovers everything again.
    void reload();
    /// Adds a search root (its "syntax" and "themes" folders are searched) and reloads.
    void addCustomSearchPath(const QString &path);
    QList<QString> customSearchPaths() const;

Q_SIGNALS:
    void aboutToReload();
    void reloaded();

private:
    Q_DISABLE_COPY(Repository)
    friend class RepositoryData;
    std::unique_ptr<RepositoryData> d;
};
}

#endif
