#ifndef LEXORA_SITETREE_H
#define LEXORA_SITETREE_H

#include <QString>

/**
 * The output folder of a static site. Files are created below it by relative
 * paths one folder at a time, never through a symbolic link and never into a file
 * that has other names, so that nothing outside the folder is ever written, whatever
 * the folder already holds. Safe to use from several threads at once.
 */
class SiteTree
{
public:
    /// Creates @p root (and the folders above it) when it is missing.
    explicit SiteTree(const QString &root);
    ~SiteTree();
    SiteTree(const SiteTree &) = delete;
    SiteTree &operator=(const SiteTree &) = delete;

    /// Empty when the folder is usable, else why not.
    QString error() const;

    /// A descriptor open for writing on the empty file @p relativePath, creating the folders on the
    /// way; -1 with @p error set when it cannot be (a link or a file in the way, a part "..").
    int createFile(const QString &relativePath, QString &error) const;

private:
    int m_root = -1;
    QString m_error;
};

#endif
