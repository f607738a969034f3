#ifndef LEXORA_SITEINDEX_H
#define LEXORA_SITEINDEX_H

#include <QString>

#include <vector>

/**
 * The index page of a static site: the files by folder, each with its language;
 * a page's name links to it, a file without a definition is listed as plain.
 */
class SiteIndex
{
public:
    struct Entry {
        /// The path below the site's folder, with "/" between folders.
        QString path;
        /// The name of the language; empty for a file without a definition, which has no page.
        QString language;
    };

    /// The page; @p entries are in any order.
    static QString page(const QString &title, std::vector<Entry> entries);

    /// The page of @p path: @p path with ".html" after it.
    static QString pagePath(const QString &path);
    /// How a page at @p path reaches a file at the top of the site ("../../style.css" two folders down).
    static QString fromPage(const QString &path, const QString &topFile);
};

#endif
