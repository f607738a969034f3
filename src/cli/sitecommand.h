#ifndef LEXORA_SITECOMMAND_H
#define LEXORA_SITECOMMAND_H

#include "documentsettings.h"

#include <Lexora/Theme>

#include <QString>
#include <QStringList>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

class CommandLine;

/**
 * `lexora --output-dir OUT FILES/DIRS…`: a static site of a source tree. Every file
 * becomes a page at its path as given with ".html" after it, below OUT; an index lists
 * them by folder with their language, and every page links to one shared style sheet.
 * Binary files are left out, files without a definition only listed. Pages are made on
 * several threads, each with a Repository of its own; on a terminal the progress shows.
 *
 * Nothing is written outside OUT: a path with "..", a link out of a folder given, and a
 * link inside OUT are refused with a message.
 */
class SiteCommand
{
public:
    /// @p definitionName names the definition of every file (empty: each file's own, by name and content).
    SiteCommand(const CommandLine &options,
                const DocumentSettings &settings,
                const Lexora::Theme &theme,
                const Lexora::Theme &darkTheme,
                const QString &definitionName);
    ~SiteCommand();

    /// Runs the command; the result is the exit status.
    int run();

private:
    struct File {
        /// Where to read it.
        QString source;
        /// Its path below the site's folder.
        QString path;
        qint64 size = 0;
        enum class Result {
            Pending,
            Page,
            Plain,
            Binary,
            Failed,
        };
        Result result = Result::Pending;
        QString language;
        QString error;
    };

    /// The files of the inputs, with their paths in the site; refusals go to m_messages.
    void collect();
    void addFile(const QString &source, const QString &path, qint64 size);
    /// One thread: takes files until none is left.
    void work(std::shared_future<void> collected, std::atomic<std::size_t> &next, std::atomic<std::size_t> &done);
    void render(File &file, class SiteWorker &worker) const;
    bool writeTopFile(const QString &name, const QByteArray &contents);

    const CommandLine &m_options;
    DocumentSettings m_settings;
    QString m_themeName;
    QString m_definitionName;
    Lexora::Theme m_theme;
    Lexora::Theme m_darkTheme;
    std::unique_ptr<class SiteTree> m_tree;
    std::vector<File> m_files;
    /// The order the files are made in: the largest first, so that no thread is left with one at the end.
    std::vector<std::size_t> m_order;
    QStringList m_messages;
};

#endif
