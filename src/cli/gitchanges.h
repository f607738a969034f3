#ifndef LEXORA_GITCHANGES_H
#define LEXORA_GITCHANGES_H

#include <QString>

#include <vector>

/**
 * Which lines of a file in a git work tree differ from the index: added, modified,
 * or followed or preceded by removed lines. libgit2 is loaded on first use, and
 * only for a file below a folder with a ".git" entry, so that it costs nothing
 * when the markers are off or the file is elsewhere.
 */
class GitChanges
{
public:
    enum class Marker : unsigned char {
        None,
        Added,
        Modified,
        /// lines were removed before this one
        RemovedAbove,
        /// lines were removed after this one
        RemovedBelow,
    };

    /// Whether this build can show change markers; when not, @p reason says why.
    static bool isAvailable(QString &reason);

    /// The marker of every line (index 0 is line 1); empty when the file is not in a work
    /// tree, not in the index or unchanged. When libgit2 cannot be loaded, @p error says why.
    static std::vector<Marker> forFile(const QString &path, QString &error);
};

#endif
