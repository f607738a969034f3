/*
 * Turns source files into HTML pages on several threads, then writes a style sheet and an index
 * for them. run() starts the threads first; each builds a SiteWorker and waits while collect()
 * fills m_files on the calling thread. Setting the promise releases them: from then on m_files and
 * m_order keep their size, and an atomic counter hands each index to one thread. render() leaves
 * its outcome in the File it was given, and run() reads those only after the join. m_messages is
 * touched by the calling thread alone.
 */
#include "sitecommand.h"

#include "binarydetector.h"
#include "commandline.h"
#include "contentsample.h"
#include "fdoutput.h"
#include "inputfile.h"
#include "siteindex.h"
#include "sitetree.h"
#include "terminal.h"

#include <Lexora/HtmlHighlighter>
#include <Lexora/Repository>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <numeric>
#include <thread>
#include <unistd.h>

using namespace Lexora;

namespace
{
// SiteIndex::page() spells this name out in its own markup, so the two must be changed together.
const QString styleSheetName = QStringLiteral("style.css");
const QString indexName = QStringLiteral("index.html");

void writeError(const QString &text)
{
    FdOutput::writeAll(STDERR_FILENO, (QStringLiteral("lexora: ") + text + QLatin1Char('\n')).toLocal8Bit());
}
}

/// What one thread renders with: a repository and a renderer of its own.
class SiteWorker
{
public:
    // The search paths are added before the definition is looked up by name, so that one from
    // those folders can be found.
    SiteWorker(const CommandLine &options, const DocumentSettings &settings, const QString &themeName, const QString &definitionName)
    {
        for (const QString &path : options.syntaxPaths) {
            repository.addCustomSearchPath(QFileInfo(path).absoluteFilePath());
        }
        if (!definitionName.isEmpty()) {
            forced = repository.definitionForName(definitionName);
        }
        // static_cast checks nothing: the settings must be ones for which create() gives an
        // HtmlHighlighter.
        highlighter.reset(static_cast<HtmlHighlighter *>(settings.create().release()));
        highlighter->setTheme(repository.theme(themeName));
    }

    Definition definitionFor(const QString &path, QByteArrayView start) const
    {
        return forced.isValid() ? forced : repository.definitionForContent(path, ContentSample::of(path, start));
    }

    // Declared first and so destroyed last, after the definition and the renderer set up from it.
    Repository repository;
    Definition forced;
    std::unique_ptr<HtmlHighlighter> highlighter;
};

// Keeps a reference to the options, which must outlive the command. The threads get the theme's
// name and look it up in their own repositories; the two Theme objects serve the style sheet.
SiteCommand::SiteCommand(const CommandLine &options,
                         const DocumentSettings &settings,
                         const Theme &theme,
                         const Theme &darkTheme,
                         const QString &definitionName)
    : m_options(options)
    , m_settings(settings)
    , m_themeName(theme.name())
    , m_definitionName(definitionName)
    , m_theme(theme)
    , m_darkTheme(darkTheme)
{
    // Set on the command's own copy, before a thread starts. Pages carry classes instead of
    // colours, since one style sheet serves them all.
    m_settings.cssClasses = true;
    m_settings.anchorPrefix = QStringLiteral("L");
}

// Defined here because deleting m_tree needs the whole SiteTree type, which the header only
// declares.
SiteCommand::~SiteCommand() = default;

void SiteCommand::addFile(const QString &source, const QString &path, qint64 size)
{
    // A file "index" at the top would get the page "index.html", which run() writes last;
    // "src/index" gives "src/index.html" and is kept.
    if (SiteIndex::pagePath(path) == indexName) {
        m_messages << QStringLiteral("%1: its page would be the site's index; left out").arg(source);
        return;
    }
    File file;
    file.source = source;
    file.path = path;
    file.size = size;
    m_files.push_back(std::move(file));
}

void SiteCommand::collect()
{
    // A site written into a folder it is made of is not made of itself. Folders are walked without
    // following links, so the folder's real path and an entry's path below it tell.
    const QFileInfo out(m_options.outputDir);
    // canonicalFilePath() is empty for a folder that does not exist yet, hence the absolute path.
    // The closing slash keeps "/src/out" from matching "/src/out2".
    const QString outPath = (out.exists() ? out.canonicalFilePath() : out.absoluteFilePath()) + QLatin1Char('/');
    QSet<QString> seen;
    const auto add = [&](const QString &source, const QString &path, qint64 size) {
        // The first input to claim a path wins: "/a/b.c" and "a/b.c" both come to "a/b.c" and
        // would share one page.
        if (!seen.contains(path)) {
            seen.insert(path);
            addFile(source, path, size);
        }
    };
    for (const QString &input : m_options.inputs) {
        // The path as given is the path in the site: cleaned, without a leading "/".
        QString path = QDir::cleanPath(input);
        while (path.startsWith(QLatin1Char('/'))) {
            path.remove(0, 1);
        }
        if (path == QLatin1String(".")) {
            path.clear();
        }
        // cleanPath() has already resolved "a/../b" to "b". Whole parts are compared, which lets a
        // name such as "a..b" through.
        if (path.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
            m_messages << QStringLiteral("%1: a path with \"..\" would be written outside %2; left out").arg(input, m_options.outputDir);
            continue;
        }
        const QFileInfo info(input);
        if (!info.exists()) {
            m_messages << QStringLiteral("cannot read %1: No such file or directory").arg(input);
            continue;
        }
        if (!info.isDir()) {
            add(input, path, info.size());
            continue;
        }
        const QString root = info.canonicalFilePath();
        const QDir base(info.absoluteFilePath());
        // Hidden files and folders (.git) are left out; links to folders are not followed.
        QDirIterator it(input, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo entry = it.fileInfo();
            const QString relative = base.relativeFilePath(entry.absoluteFilePath());
            // With root "/src" and output "/src/out/", the entry "out" becomes "/src/out/" and
            // "out/a.html" becomes "/src/out/a.html/"; both are skipped.
            if (QString(root + QLatin1Char('/') + relative + QLatin1Char('/')).startsWith(outPath)) {
                continue;
            }
            const QString entryPath = (path.isEmpty() ? QString() : path + QLatin1Char('/')) + relative;
            if (entry.isSymLink()) {
                // Empty for a link whose target does not exist. A link to a file inside the folder
                // is kept under the link's own path.
                const QString target = entry.canonicalFilePath();
                if (target.isEmpty() || !QString(target + QLatin1Char('/')).startsWith(root + QLatin1Char('/'))) {
                    m_messages << QStringLiteral("%1: a link out of %2; left out").arg(entry.filePath(), input);
                    continue;
                }
                if (QFileInfo(target).isDir()) {
                    continue;
                }
            } else if (!entry.isFile()) {
                // The filters also let through folders, sockets and FIFOs; of the entries that are
                // not links, only regular files go on.
                continue;
            }
            add(entry.filePath(), entryPath, entry.size());
        }
    }
}

// Runs on a worker thread. Each way out sets a result, with an error text when it is Failed, which
// run() collects later.
void SiteCommand::render(File &file, SiteWorker &worker) const
{
    InputFile input(file.source);
    if (!input.openInput()) {
        file.result = File::Result::Failed;
        file.error = QStringLiteral("cannot read %1: %2").arg(file.source, input.errorText());
        return;
    }
    if (BinaryDetector::looksBinary(input.sample(), input.sampleIsWholeFile())) {
        file.result = File::Result::Binary;
        return;
    }
    const Definition definition = worker.definitionFor(file.source, input.sample());
    if (!definition.isValid()) {
        file.result = File::Result::Plain;
        return;
    }
    const QString pagePath = SiteIndex::pagePath(file.path);
    QString error;
    const int fd = m_tree->createFile(pagePath, error);
    if (fd < 0) {
        file.result = File::Result::Failed;
        file.error = QStringLiteral("cannot write %1/%2: %3").arg(m_options.outputDir, pagePath, error);
        return;
    }
    QFile page;
    page.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    HtmlHighlighter &highlighter = *worker.highlighter;
    highlighter.setDefinition(definition);
    highlighter.setStyleSheetUrl(SiteIndex::fromPage(file.path, styleSheetName));
    highlighter.setOutputDevice(&page);
    highlighter.highlightData(&input, file.path);
    page.close();
    // Looked at after close(), since the last buffered bytes may be written only then. A read
    // error is reported ahead of a write error.
    if (page.error() != QFileDevice::NoError || !input.errorText().isEmpty()) {
        file.result = File::Result::Failed;
        file.error = !input.errorText().isEmpty() ? QStringLiteral("cannot read %1: %2").arg(file.source, input.errorText())
                                                  : QStringLiteral("cannot write %1/%2: %3").arg(m_options.outputDir, pagePath, page.errorString());
        return;
    }
    file.result = File::Result::Page;
    file.language = definition.name();
}

void SiteCommand::work(std::shared_future<void> collected, std::atomic<std::size_t> &next, std::atomic<std::size_t> &done)
{
    // The repository is built while the files are still being found.
    SiteWorker worker(m_options, m_settings, m_themeName, m_definitionName);
    // Besides holding the thread back, the wait makes m_files, m_order and m_tree visible here as
    // run() left them; none may be read before it.
    collected.wait();
    // With three files and two threads, 0, 1 and 2 are rendered, and 3 and 4 end the loops.
    // Failures count as done too, or the progress loop in run() would not end.
    for (std::size_t i = next++; i < m_order.size(); i = next++) {
        render(m_files[m_order[i]], worker);
        ++done;
    }
}

// Prints its own error instead of adding to m_messages, so run() has to take the result into
// account.
bool SiteCommand::writeTopFile(const QString &name, const QByteArray &contents)
{
    QString error;
    const int fd = m_tree->createFile(name, error);
    if (fd >= 0) {
        const int writeError = FdOutput::writeAll(fd, contents);
        ::close(fd);
        if (!writeError) {
            return true;
        }
        error = QString::fromLocal8Bit(std::strerror(writeError));
    }
    writeError(QStringLiteral("cannot write %1/%2: %3").arg(m_options.outputDir, name, error));
    return false;
}

int SiteCommand::run()
{
    QElapsedTimer timer;
    timer.start();

    // The threads start building their repositories at once; the files are shared out as the
    // threads ask for them, and each file is touched by one thread.
    const int jobs = m_options.jobs > 0 ? m_options.jobs : std::max(1, QThread::idealThreadCount());
    std::promise<void> collecting;
    const std::shared_future<void> collected = collecting.get_future().share();
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < jobs; ++i) {
        threads.emplace_back([this, collected, &next, &done] {
            work(collected, next, done);
        });
    }
    collect();
    m_tree = std::make_unique<SiteTree>(m_options.outputDir);
    if (m_tree->error().isEmpty()) {
        m_order.resize(m_files.size());
        std::iota(m_order.begin(), m_order.end(), 0);
        // Only indexes are sorted; m_files keeps the order found. Sizes 5, 90 and 20 give the
        // order 1, 2, 0, and files of equal size stay as they came.
        std::stable_sort(m_order.begin(), m_order.end(), [this](std::size_t a, std::size_t b) {
            return m_files[a].size > m_files[b].size;
        });
    } else {
        // Nothing to write to: the threads find no files.
        m_files.clear();
    }
    // Needed on both branches: without it the threads would go on waiting and join() would not
    // return.
    collecting.set_value();

    // The site goes to files: standard output, when it is a terminal, shows how far it got.
    const bool progress = Terminal::isTerminal(STDOUT_FILENO);
    const auto showProgress = [&] {
        FdOutput::writeAll(STDOUT_FILENO,
                           QStringLiteral("\r\x1b[Klexora: %1/%2 files, %3 s")
                               .arg(QString::number(done.load()), QString::number(m_files.size()), QString::number(timer.elapsed() / 1000.0, 'f', 1))
                               .toLocal8Bit());
    };
    // Redraws about ten times a second until the last file is counted. Without a terminal the loop
    // is not entered, and the joins do the waiting.
    while (progress && done.load() < m_files.size()) {
        showProgress();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (auto &thread : threads) {
        thread.join();
    }
    if (progress) {
        FdOutput::writeAll(STDOUT_FILENO, "\r\x1b[K");
    }
    if (!m_tree->error().isEmpty()) {
        for (const QString &message : std::as_const(m_messages)) {
            writeError(message);
        }
        writeError(m_tree->error());
        return 1;
    }

    std::vector<SiteIndex::Entry> entries;
    int pages = 0;
    int plain = 0;
    int binary = 0;
    for (const File &file : m_files) {
        switch (file.result) {
        case File::Result::Page:
            ++pages;
            entries.push_back({file.path, file.language});
            break;
        case File::Result::Plain:
            ++plain;
            entries.push_back({file.path, QString()});
            break;
        case File::Result::Binary:
            ++binary;
            break;
        default:
            m_messages << file.error;
            break;
        }
    }
    bool written = writeTopFile(styleSheetName, HtmlHighlighter::styleSheet(m_theme, m_darkTheme).toUtf8());
    const QString title = m_options.hasTitle ? m_options.title : m_options.inputs.join(QStringLiteral(", "));
    // The call stands before && so that the index is tried even when the style sheet could not be
    // written.
    written = writeTopFile(indexName, SiteIndex::page(title, std::move(entries)).toUtf8()) && written;

    for (const QString &message : std::as_const(m_messages)) {
        writeError(message);
    }
    if (progress) {
        FdOutput::writeAll(STDOUT_FILENO,
                           QStringLiteral("%1 pages, %2 files without a definition (listed as plain), %3 binary files left out, in %4 s: %5\n")
                               .arg(QString::number(pages), QString::number(plain), QString::number(binary), QString::number(timer.elapsed() / 1000.0, 'f', 1),
                                    QDir(m_options.outputDir).filePath(indexName))
                               .toLocal8Bit());
    }
    // Files left out with a message or failed make the status 1, while binary and plain ones do
    // not.
    return m_messages.isEmpty() && written ? 0 : 1;
}
