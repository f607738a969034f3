/*
 * Builds the index of the site as one HTML string and works out the relative paths between its
 * files. page() sorts the entries so that files of one folder lie side by side, then walks them
 * once, opening a heading and a table at each change of folder. Names and titles are HTML-escaped
 * on the way in, and links are percent-encoded by href().
 */
#include "siteindex.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace
{
// A link to a path of the site: each part percent-encoded, the slashes kept.
QString href(const QString &path)
{
    // "a b/c#1.cpp" becomes "a%20b/c%231.cpp". Encoding the path whole would turn its slashes into
    // "%2F".
    QStringList parts = path.split(QLatin1Char('/'));
    for (QString &part : parts) {
        part = QString::fromLatin1(QUrl::toPercentEncoding(part));
    }
    return parts.join(QLatin1Char('/')).toHtmlEscaped();
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}
}

QString SiteIndex::pagePath(const QString &path)
{
    return path + QStringLiteral(".html");
}

// Counts slashes to know how many folders to climb, so the path must have no leading "/" and no
// doubled one.
QString SiteIndex::fromPage(const QString &path, const QString &topFile)
{
    return QStringLiteral("../").repeated(path.count(QLatin1Char('/'))) + topFile;
}

QString SiteIndex::page(const QString &title, std::vector<Entry> entries)
{
    // Folders in order, each followed by its files.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        // Comparing whole paths would put "a/c/x.c" between "a/b.c" and "a/d.c", and the loop
        // below would then give folder "a" two headings.
        const QString folderA = folderOf(a.path);
        const QString folderB = folderOf(b.path);
        return folderA != folderB ? folderA < folderB : a.path < b.path;
    });
    const qsizetype pages = std::count_if(entries.begin(), entries.end(), [](const Entry &entry) {
        return !entry.language.isEmpty();
    });

    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head>\n<meta charset=\"UTF-8\"/>\n<meta name=\"viewport\" content=\"width=device-width\"/>\n<title>%1</title>\n"
        "<link rel=\"stylesheet\" href=\"style.css\"/>\n"
        "<style>\nbody{margin:0;font-family:system-ui,sans-serif;line-height:1.4}\nmain{max-width:60em;margin:0 auto;padding:1em 2em}\n"
        "h2{font-size:1.05em;margin:1.6em 0 .4em;font-family:monospace}\ntable{border-collapse:collapse;width:100%}\n"
        "td{padding:.15em .6em .15em 0;vertical-align:top}\ntd.language{opacity:.7;white-space:nowrap;width:12em}\na{color:inherit}\n</style>\n"
        "</head><body class=\"lexora\"><main>\n<h1>%1</h1>\n<p>%2 files, %3 highlighted.</p>\n")
                       // One pass, so that a "%2" in the title stays as it is.
                       .arg(title.toHtmlEscaped(), QString::number(entries.size()), QString::number(pages));
    QString folder;
    bool first = true;
    for (const Entry &entry : entries) {
        const QString entryFolder = folderOf(entry.path);
        // Files at the top have an empty folder, the same as the starting value, so only the flag
        // gets them a heading.
        if (first || entryFolder != folder) {
            if (!first) {
                html += QStringLiteral("</table>\n");
            }
            folder = entryFolder;
            first = false;
            html += QStringLiteral("<h2>%1/</h2>\n<table>\n").arg(folder.toHtmlEscaped());
        }
        // For "src/cli/a.cpp" the folder has 7 characters and the name starts at 8. Without a
        // folder there is no slash to step over.
        const QString name = entry.path.mid(folder.isEmpty() ? 0 : folder.size() + 1).toHtmlEscaped();
        if (entry.language.isEmpty()) {
            html += QStringLiteral("<tr><td>%1</td><td class=\"language\">plain</td></tr>\n").arg(name);
        } else {
            // All three are filled in by one arg() call, so that a "%20" in the link is not taken
            // for a place marker.
            html += QStringLiteral("<tr><td><a href=\"%1\">%2</a></td><td class=\"language\">%3</td></tr>\n")
                        .arg(href(pagePath(entry.path)), name, entry.language.toHtmlEscaped());
        }
    }
    if (!first) {
        html += QStringLiteral("</table>\n");
    }
    html += QStringLiteral("</main></body></html>\n");
    return html;
}
