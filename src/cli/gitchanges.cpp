/*
 * Compares one file on disk with the git index and turns the hunks of the diff into one marker per
 * line. forFile() first looks for a ".git" entry with plain file checks, then takes the table of
 * functions from Libgit2::instance(), and runs a diff without context whose hunks onHunk() writes
 * into the vector that is returned. In a build without LEXORA_HAVE_LIBGIT2 the result stays empty
 * and isAvailable() gives the reason.
 */
#include "gitchanges.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if LEXORA_HAVE_LIBGIT2
#include <dlfcn.h>
#include <git2.h>
#endif

namespace
{
#if LEXORA_HAVE_LIBGIT2
// True when a folder at or above @p path has a ".git" entry (a folder, or a file for a linked work tree).
bool insideWorkTree(const QString &path)
{
    QDir dir = QFileInfo(path).absoluteDir();
    for (;;) {
        if (QFileInfo::exists(dir.filePath(QStringLiteral(".git")))) {
            return true;
        }
        // cdUp() fails at the root, which ends the loop.
        if (!dir.cdUp()) {
            return false;
        }
    }
}

// The few libgit2 functions in use, resolved from the shared library at run time.
struct Libgit2 {
    // decltype takes the signatures from the libgit2 header without linking to the library. A null
    // init also marks the table as not loaded.
    decltype(&::git_libgit2_init) init = nullptr;
    decltype(&::git_repository_open_ext) openRepository = nullptr;
    decltype(&::git_repository_workdir) workdir = nullptr;
    decltype(&::git_repository_free) freeRepository = nullptr;
    decltype(&::git_diff_options_init) initDiffOptions = nullptr;
    decltype(&::git_diff_index_to_workdir) diffIndexToWorkdir = nullptr;
    decltype(&::git_diff_foreach) diffForeach = nullptr;
    decltype(&::git_diff_free) freeDiff = nullptr;
    QString error;

    // Loads once per process, and a failure is remembered as well: later calls get the same error
    // without another attempt.
    static const Libgit2 &instance()
    {
        static const Libgit2 library = load();
        return library;
    }

    bool isLoaded() const
    {
        return init != nullptr;
    }

private:
    template<typename Function>
    static bool resolve(void *handle, const char *name, Function &function)
    {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        return function != nullptr;
    }

    static Libgit2 load()
    {
        Libgit2 library;
        void *handle = dlopen(LEXORA_LIBGIT2_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            library.error = QString::fromLocal8Bit(dlerror());
            return library;
        }
        // Filled apart from the object that carries the error, so a table with a non-null init has
        // all its functions.
        Libgit2 resolved;
        if (!resolve(handle, "git_libgit2_init", resolved.init) || !resolve(handle, "git_repository_open_ext", resolved.openRepository)
            || !resolve(handle, "git_repository_workdir", resolved.workdir) || !resolve(handle, "git_repository_free", resolved.freeRepository)
            || !resolve(handle, "git_diff_options_init", resolved.initDiffOptions)
            || !resolve(handle, "git_diff_index_to_workdir", resolved.diffIndexToWorkdir) || !resolve(handle, "git_diff_foreach", resolved.diffForeach)
            || !resolve(handle, "git_diff_free", resolved.freeDiff)) {
            // The chain of || stops at the first missing symbol, so dlerror() describes that one.
            library.error = QString::fromLocal8Bit(dlerror());
            return library;
        }
        // libgit2 must be initialised before its other functions are called. The handle stays open
        // because the table points into the library.
        resolved.init();
        return resolved;
    }
};

int onHunk(const git_diff_delta *, const git_diff_hunk *hunk, void *payload)
{
    using Marker = GitChanges::Marker;
    auto &markers = *static_cast<std::vector<Marker> *>(payload);
    auto mark = [&markers](int line, Marker marker) {
        if (line < 1) {
            return;
        }
        if (markers.size() < std::size_t(line)) {
            markers.resize(std::size_t(line), Marker::None);
        }
        Marker &slot = markers[std::size_t(line - 1)];
        // An added or modified line says more than a removal next to it.
        if (slot == Marker::None || marker == Marker::Added || marker == Marker::Modified) {
            slot = marker;
        }
    };
    if (hunk->new_lines == 0) {
        // Without context the hunk starts at the line before the removed ones (0: at the top).
        if (hunk->new_start == 0) {
            mark(1, Marker::RemovedAbove);
        } else {
            mark(hunk->new_start, Marker::RemovedBelow);
        }
        return 0;
    }
    const Marker marker = hunk->old_lines == 0 ? Marker::Added : Marker::Modified;
    for (int line = hunk->new_start; line < hunk->new_start + hunk->new_lines; ++line) {
        mark(line, marker);
    }
    return 0;
}
#endif
}

bool GitChanges::isAvailable(QString &reason)
{
#if LEXORA_HAVE_LIBGIT2
    Q_UNUSED(reason)
    return true;
#else
    reason = QStringLiteral("this lexora was built without libgit2");
    return false;
#endif
}

// Only a failed load sets the error; other failures give an empty result.
std::vector<GitChanges::Marker> GitChanges::forFile(const QString &path, QString &error)
{
    std::vector<Marker> markers;
#if LEXORA_HAVE_LIBGIT2
    if (!insideWorkTree(path)) {
        return markers;
    }
    const Libgit2 &git = Libgit2::instance();
    if (!git.isLoaded()) {
        error = QStringLiteral("libgit2 cannot be loaded (%1)").arg(git.error);
        return markers;
    }
    // Symbolic links are followed, so a linked file is compared in the repository of its target.
    // The path is empty when the file does not exist.
    const QString file = QFileInfo(path).canonicalFilePath();
    git_repository *repository = nullptr;
    if (file.isEmpty() || git.openRepository(&repository, QFile::encodeName(QFileInfo(file).absolutePath()).constData(), 0, nullptr) != 0) {
        return markers;
    }
    const char *workdir = git.workdir(repository);
    if (workdir) {
        // Both paths are canonical, or a work tree reached through a link would seem not to
        // contain the file.
        const QString relative = QDir(QFileInfo(QFile::decodeName(workdir)).canonicalFilePath()).relativeFilePath(file);
        QByteArray relativeBytes = QFile::encodeName(relative);
        char *pathspec[] = {relativeBytes.data()};
        git_diff_options options;
        git.initDiffOptions(&options, GIT_DIFF_OPTIONS_VERSION);
        // Takes the path literally, so that a name such as "a[1].c" is not read as a pattern.
        options.flags |= GIT_DIFF_DISABLE_PATHSPEC_MATCH;
        // onHunk() marks every new line of a hunk, so context lines would be marked as changed.
        options.context_lines = 0;
        options.pathspec = {pathspec, 1};
        git_diff *diff = nullptr;
        if (!relative.startsWith(QLatin1String("../")) && git.diffIndexToWorkdir(&diff, repository, nullptr, &options) == 0) {
            git.diffForeach(diff, nullptr, nullptr, onHunk, nullptr, &markers);
            git.freeDiff(diff);
        }
    }
    git.freeRepository(repository);
#else
    Q_UNUSED(path)
    Q_UNUSED(error)
#endif
    return markers;
}
