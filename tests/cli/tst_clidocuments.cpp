// The installed lexora command writing documents: the formats by -f and by the -o name, line
// numbers, ranges and marked lines in each, style sheets, their errors; and a source tree as a
// static site: its pages, index and sheet, what it leaves out, what it refuses to write outside its
// folder, the same site from one thread as from several, and its progress on a terminal.
#include "../common/fixtures.h"
#include "terminalsession.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Runs the installed lexora binary as a child process and judges it from outside: by its exit
// code, its standard output and error, and the files it leaves behind. A test writes its input
// into a shared temporary folder, calls run() with names relative to it and reads the results back
// through path(), readFile() and treeOf(). run() adds the fixture options and a cleaned
// environment, so that the caller's own settings don't decide the outcome. What one test leaves in
// the folder is there for the next, so output names and the order of the slots matter.
class CliDocumentsTest : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object goes. The slots share it, so an input that
    // two of them use, such as page.golden, is written anew by each.
    QTemporaryDir m_dir;

    // Documents stay raw bytes, because the tests look for exact byte sequences in them; messages
    // are decoded from UTF-8 to be compared with QString literals.
    struct Result {
        int exitCode;
        QByteArray out;
        QString err;
    };

    static QString fixtures()
    {
        // The compiler joins the macro to the rest of the path, so LEXORA_TESTS_ROOT has to expand
        // to a plain string literal, not to an expression.
        return QStringLiteral(LEXORA_TESTS_ROOT "/renderers/fixtures");
    }

    // Data folders of its own: other tests put files into the shared ones while this one runs.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The rest of the caller's environment is kept. A NO_COLOR or COLUMNS set in a developer's
        // shell would otherwise reach the command and could change what it writes.
        for (const char *name : {"COLORTERM", "COLORFGBG", "NO_COLOR", "LEXORA_THEME", "LEXORA_PAGER", "PAGER", "COLUMNS"}) {
            env.remove(QLatin1String(name));
        }
        // Nothing here fills these two folders, so definitions installed for the user or the
        // system aren't picked up through them.
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("xdg-data-home")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), m_dir.filePath(QStringLiteral("xdg-data-dirs")));
        return env;
    }

    static QStringList withFixtures(const QStringList &arguments)
    {
        // The common options go ahead of the test's own. Without --no-config, saved defaults of
        // the account running the tests could add options to every command line.
        return QStringList{QStringLiteral("--no-config"), QStringLiteral("--syntax-path"), fixtures()} + arguments;
    }

    // Runs in @p folder (the test's folder by default).
    Result run(const QStringList &arguments, const QString &folder = QString())
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(folder.isEmpty() ? m_dir.path() : folder);
        process.start(QStringLiteral(LEXORA_INSTALLED_CLI), withFixtures(arguments));
        // Gives the child an end of input at once: if it came to read standard input, it would
        // finish instead of waiting for the timeout below.
        process.closeWriteChannel();
        // While it waits, QProcess also collects both output channels, so a long document can't
        // fill a pipe and stall the child.
        process.waitForFinished(60000);
        return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
    }

    // The child works inside the folder and gets relative names, but the test process works
    // elsewhere and needs the full path to look at the same file.
    QString path(const QString &name) const
    {
        return m_dir.filePath(name);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // A file that can't be opened gives a marker instead of an empty array, so a missing
        // output shows up in the failed comparison and isn't taken for an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Every file below @p root with its contents, by relative path.
    static QMap<QString, QByteArray> treeOf(const QString &root)
    {
        // The map keeps its keys sorted, so lists of expected names are written in sorted order
        // and don't depend on the order in which the file system returns entries.
        QMap<QString, QByteArray> files;
        // Hidden files count too, so a leftover dot file would be noticed. Without FollowSymlinks
        // the iterator doesn't enter linked folders, though a link to a file is listed and read.
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Relative keys make trees under different roots comparable, as site() does with
            // "site" and "site1".
            files.insert(QDir(root).relativeFilePath(file), readFile(file));
        }
        return files;
    }

    // A tree with what a site takes, leaves out and refuses; a link in it points to a file outside.
    void writeTree()
    {
        // Of the files below tree, a.golden and b.golden are ordinary sources that get pages,
        // while notes.unknown has no definition and is only listed in the index.
        Fixtures::writeFile(path(QStringLiteral("tree/src")), QStringLiteral("a.golden"), "if (x) { return 1; }\n");
        Fixtures::writeFile(path(QStringLiteral("tree/src/deep")), QStringLiteral("b.golden"), "else { }\n");
        Fixtures::writeFile(path(QStringLiteral("tree/src")), QStringLiteral("notes.unknown"), "just words\n");
        // The length is given because the data starts with a NUL, where a plain string constructor
        // would stop and leave the file empty. The name ends in .golden, so only the contents can
        // mark it as binary.
        Fixtures::writeFile(path(QStringLiteral("tree/src")), QStringLiteral("blob.golden"), QByteArray("\0\1\2\3", 4));
        Fixtures::writeFile(path(QStringLiteral("tree/.hidden")), QStringLiteral("c.golden"), "return\n");
        Fixtures::writeFile(path(QStringLiteral("outside")), QStringLiteral("secret.golden"), "if\n");
        // Its page would be called index.html at the root of the site, the very name of the site's
        // own index.
        Fixtures::writeFile(m_dir.path(), QStringLiteral("index"), "if\n");
        // QFile::link() takes the target first and the link's name second. It doesn't replace an
        // existing name, so when a later test calls writeTree() again, the links from the first
        // call stay in place.
        QFile::link(path(QStringLiteral("outside/secret.golden")), path(QStringLiteral("tree/src/out.golden")));
        // A relative target is resolved from the link's own folder, so this one leads to
        // tree/src/a.golden, stays inside the tree and gets a page.
        QFile::link(QStringLiteral("a.golden"), path(QStringLiteral("tree/src/in.golden")));
    }

private Q_SLOTS:
    void formats_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Empty when the document is expected on standard output, otherwise the name of the file
        // that -o writes.
        QTest::addColumn<QString>("output");
        // Only the two ends of a document are checked, enough to tell the formats apart and to see
        // that the document was finished.
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("end");
        const QString lines = QStringLiteral("lines.golden");
        QTest::newRow("html fragment") << QStringList{QStringLiteral("-f"), QStringLiteral("html-fragment"), lines} << QString()
                                       << QByteArray("<pre style=\"background-color:") << QByteArray("</pre>\n");
        QTest::newRow("latex") << QStringList{QStringLiteral("-f"), QStringLiteral("latex"), lines} << QString() << QByteArray("% Lexora - Definition (Golden)")
                               << QByteArray("\\end{Verbatim}\n\\end{document}\n");
        // The capitals are deliberate: the format has to be recognised as it is under its
        // lower-case name.
        QTest::newRow("rtf") << QStringList{QStringLiteral("-f"), QStringLiteral("RTF"), lines} << QString() << QByteArray("{\\rtf1") << QByteArray("\\par\n}\n");
        QTest::newRow("svg") << QStringList{QStringLiteral("-f"), QStringLiteral("svg"), lines} << QString() << QByteArray("<?xml") << QByteArray("</svg>\n");
        // The name of the output chooses the format.
        QTest::newRow(".tex") << QStringList{QStringLiteral("-o"), QStringLiteral("out.tex"), lines} << QStringLiteral("out.tex")
                              << QByteArray("% Lexora") << QByteArray("\\end{document}\n");
        QTest::newRow(".rtf") << QStringList{QStringLiteral("-o"), QStringLiteral("out.rtf"), lines} << QStringLiteral("out.rtf") << QByteArray("{\\rtf1")
                              << QByteArray("}\n");
        QTest::newRow(".svg") << QStringList{QStringLiteral("-o"), QStringLiteral("out.svg"), lines} << QStringLiteral("out.svg") << QByteArray("<?xml")
                              << QByteArray("</svg>\n");
    }

    void formats()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        Fixtures::writeFile(m_dir.path(), QStringLiteral("lines.golden"), "if one\ntwo\n");
        const Result result = run(arguments);
        // Compared before the exit code, so that a failure shows the command's own message and not
        // just a number.
        QCOMPARE(result.err, QString());
        QCOMPARE(result.exitCode, 0);
        const QByteArray text = output.isEmpty() ? result.out : readFile(path(output));
        QVERIFY2(text.startsWith(start) && text.endsWith(end), text.constData());
    }

    // Numbers, ranges and marked lines reach every document format.
    void lines_data()
    {
        QTest::addColumn<QString>("format");
        // Has to be text that the format writes for a marked line and nowhere else, since lines()
        // expects to find it exactly once.
        QTest::addColumn<QByteArray>("marked");
        QTest::newRow("html") << QStringLiteral("html") << QByteArray("<span style=\"display:inline-block;min-width:100%;background-color:#ffec9e\">");
        QTest::newRow("html-fragment") << QStringLiteral("html-fragment") << QByteArray("background-color:#ffec9e\">");
        QTest::newRow("latex") << QStringLiteral("latex") << QByteArray("\\colorbox{lxffec9e}{");
        // RTF names a colour by its place in the document's colour table, so the mark appears as
        // entry 2. The space ends the control word and keeps a number such as 20 from matching.
        QTest::newRow("rtf") << QStringLiteral("rtf") << QByteArray("\\cbpat2 ");
        QTest::newRow("svg") << QStringLiteral("svg") << QByteArray("width=\"100%\" height=\"18\" fill=\"#ffec9e\"/>");
    }

    void lines()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, marked);
        Fixtures::writeFile(m_dir.path(), QStringLiteral("five.golden"), "alpha\nbravo\ncharlie\ndelta\nfoxtrot\n");
        // The range and the marks count lines of the file, not the printed numbers. 2:3 takes
        // bravo and charlie, which print as 11 and 12 because the first line is numbered 10. Of
        // the marks, 3 is charlie, and "5:" runs from foxtrot to the end, outside the range.
        // Measured against the printed numbers, "5:" would mark both lines.
        const Result result = run({QStringLiteral("-f"), format, QStringLiteral("-n"), QStringLiteral("--start-number"), QStringLiteral("10"), QStringLiteral("-r"),
                                   QStringLiteral("2:3"), QStringLiteral("--highlight-lines"), QStringLiteral("3,5:"), QStringLiteral("five.golden")});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains("  11 ") && result.out.contains("  12 ") && result.out.contains("bravo") && result.out.contains("charlie"), result.out.constData());
        // The neighbours on both sides must be gone, and with them the number 13 that delta would
        // have carried.
        QVERIFY(!result.out.contains("alpha") && !result.out.contains("delta") && !result.out.contains("  13 "));
        // One mark, on charlie: none would mean that the marks were counted from the start of the
        // range, two that they were taken as printed numbers.
        QCOMPARE(result.out.count(marked), 1);
    }

    void styleSheets()
    {
        Fixtures::writeFile(m_dir.path(), QStringLiteral("page.golden"), "if (x) { }\n");
        QDir(m_dir.path()).mkpath(QStringLiteral("css"));
        QDir(m_dir.path()).mkpath(QStringLiteral("pages"));
        // A page links to the sheet from where it is written.
        Result result = run({QStringLiteral("--css"), QStringLiteral("css/code.css"), QStringLiteral("-o"), QStringLiteral("pages/page.html"),
                             QStringLiteral("page.golden")});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.exitCode, 0);
        // The sheet was named from the working folder, but the link has to work from pages/, hence
        // the "../" in the expected address.
        const QByteArray page = readFile(path(QStringLiteral("pages/page.html")));
        QVERIFY2(page.contains("<link rel=\"stylesheet\" href=\"../css/code.css\"/>") && page.contains("<span class=\"lx-keyword\">if</span>"), page.constData());
        // With a linked sheet the page must carry no colours of its own, neither in a style
        // element nor in attributes.
        QVERIFY(!page.contains("<style>") && !page.contains("style=\""));
        // No theme was named in this run, so these are the colours of the default one.
        QVERIFY(readFile(path(QStringLiteral("css/code.css"))).startsWith(".lexora{background-color:#ffffff;"));

        // Without files only the sheet is written; a second theme goes in for dark systems.
        result = run({QStringLiteral("--css"), QStringLiteral("both.css"), QStringLiteral("-t"), QStringLiteral("Golden Light"), QStringLiteral("--dark-theme"),
                      QStringLiteral("golden")});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QByteArray());
        const QByteArray sheet = readFile(path(QStringLiteral("both.css")));
        // The light rules come first and apply everywhere; the dark ones follow inside the media
        // query, where they override them on a system set to dark.
        QVERIFY(sheet.startsWith(".lexora{background-color:#fdfdf8;") && sheet.contains("@media (prefers-color-scheme: dark) {\n.lexora{background-color:#232629;"));

        // Classes can also be had without --css, for a fragment that goes into a page with a sheet
        // already. The code must then carry class names where it would carry colours.
        result = run({QStringLiteral("--html-classes"), QStringLiteral("-f"), QStringLiteral("html-fragment"), QStringLiteral("page.golden")});
        QVERIFY(result.out.startsWith("<pre class=\"lexora\">\n<span class=\"lx-keyword\">if</span>"));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // In these rows 2 stands for options that are wrong or don't go together, and 1 for the
        // second input file of a single document and for the unknown theme.
        QTest::addColumn<int>("exitCode");
        // Only the start of the message, so a row may stop before any further text.
        QTest::addColumn<QString>("message");
        const QString file = QStringLiteral("page.golden");
        QTest::newRow("classes for LaTeX") << QStringList{QStringLiteral("--html-classes"), QStringLiteral("-f"), QStringLiteral("latex"), file} << 2
                                           << QStringLiteral("lexora: --html-classes and --css are for html and html-fragment output, not latex");
        QTest::newRow("marked lines in the terminal") << QStringList{QStringLiteral("--highlight-lines"), QStringLiteral("2"), QStringLiteral("-f"), QStringLiteral("ansi"), file}
                                                      << 2 << QStringLiteral("lexora: --highlight-lines marks lines in html, html-fragment, latex, rtf and svg output, not in ansi");
        // The first entry of the list is good; the message must quote the bad one alone.
        QTest::newRow("bad marked lines") << QStringList{QStringLiteral("--highlight-lines"), QStringLiteral("2,x"), file} << 2
                                          << QStringLiteral("lexora: --highlight-lines: bad line range \"x\"");
        // Naming the same file twice is enough, since the command counts inputs and not different
        // files.
        QTest::newRow("two files to one document") << QStringList{QStringLiteral("-f"), QStringLiteral("svg"), file, file} << 1
                                                   << QStringLiteral("lexora: svg output takes one input file at a time");
        QTest::newRow("trace to a document") << QStringList{QStringLiteral("--trace"), QStringLiteral("formats"), QStringLiteral("-f"), QStringLiteral("rtf"), file}
                                             << 2 << QStringLiteral("lexora: --trace writes terminal output; it cannot be combined with --format rtf");
        QTest::newRow("site of LaTeX") << QStringList{QStringLiteral("--output-dir"), QStringLiteral("site"), QStringLiteral("-f"), QStringLiteral("latex"), file}
                                       << 2 << QStringLiteral("lexora: --output-dir writes HTML pages");
        QTest::newRow("site without files") << QStringList{QStringLiteral("--output-dir"), QStringLiteral("site")} << 2
                                            << QStringLiteral("lexora: --output-dir needs the files and folders");
        QTest::newRow("site and -o") << QStringList{QStringLiteral("--output-dir"), QStringLiteral("site"), QStringLiteral("-o"), QStringLiteral("x.html"), file}
                                     << 2 << QStringLiteral("lexora: --output-dir writes a site of its own; it cannot be combined with --output");
        QTest::newRow("no jobs") << QStringList{QStringLiteral("--output-dir"), QStringLiteral("site"), QStringLiteral("-j"), QStringLiteral("0"), file} << 2
                                 << QStringLiteral("lexora: --jobs takes a whole number of at least 1");
        // No input file is needed here, because --css alone is a complete job, as styleSheets()
        // shows.
        QTest::newRow("unknown dark theme") << QStringList{QStringLiteral("--css"), QStringLiteral("x.css"), QStringLiteral("--dark-theme"), QStringLiteral("Nrod")} << 1
                                            << QStringLiteral("lexora: unknown theme \"Nrod\" (did you mean \"Nord\"?)");
    }

    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // The input exists, so an error can't come from a missing file.
        Fixtures::writeFile(m_dir.path(), QStringLiteral("page.golden"), "if\n");
        const Result result = run(arguments);
        QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
        QCOMPARE(result.exitCode, exitCode);
        // A refused command must not leave even an empty output folder. The check holds only while
        // no earlier slot has made "site"; Qt Test runs slots in the order they are declared, so
        // site() has to stay below this one.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("site"))));
    }

    void site()
    {
        writeTree();
        const Result result = run({QStringLiteral("--output-dir"), QStringLiteral("site"), QStringLiteral("-n"), QStringLiteral("tree"), QStringLiteral("../x.golden"),
                                   QStringLiteral("index")});
        // Leaving out an input that can't be placed gives exit code 1, though the rest of the site
        // is written. The file behind ../x.golden isn't created by this test: its path alone is
        // the reason to refuse it.
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QByteArray());
        // One line for each of the three refusals; the binary file and the hidden folder are
        // passed over without a message.
        QVERIFY2(result.err.count(QLatin1Char('\n')) == 3, qPrintable(result.err));
        QCOMPARE(result.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("lexora: tree/src/out.golden: a link out of tree; left out"),
                              QStringLiteral("lexora: ../x.golden: a path with \"..\" would be written outside site; left out"),
                              QStringLiteral("lexora: index: its page would be the site's index; left out")}));

        const QMap<QString, QByteArray> site = treeOf(path(QStringLiteral("site")));
        // The link inside the tree has a page of its own. The link out of it, notes.unknown, the
        // binary file and the hidden folder have none.
        QCOMPARE(site.keys(),
                 (QStringList{QStringLiteral("index.html"), QStringLiteral("style.css"), QStringLiteral("tree/src/a.golden.html"),
                              QStringLiteral("tree/src/deep/b.golden.html"), QStringLiteral("tree/src/in.golden.html")}));
        // Pages link to the one sheet, and every line has an anchor.
        const QByteArray deep = site.value(QStringLiteral("tree/src/deep/b.golden.html"));
        // The page lies three folders down, in tree, src and deep, so the link needs three "../"
        // to reach the sheet at the root.
        QVERIFY2(deep.contains("<title>tree/src/deep/b.golden</title>") && deep.contains("<link rel=\"stylesheet\" href=\"../../../style.css\"/>")
                     && deep.contains("<span id=\"L1\"><span class=\"lx-line-number\">   1 </span><span class=\"lx-keyword\">else</span>"),
                 deep.constData());
        QVERIFY(site.value(QStringLiteral("style.css")).startsWith(".lexora{"));
        // The index lists the files by folder with their language; a file without a definition is plain, a binary one is not there.
        const QByteArray index = site.value(QStringLiteral("index.html"));
        // notes.unknown appears without a link because it has no page to point to.
        QVERIFY2(index.contains("<h2>tree/src/</h2>\n<table>\n"
                                "<tr><td><a href=\"tree/src/a.golden.html\">a.golden</a></td><td class=\"language\">Golden</td></tr>\n"
                                "<tr><td><a href=\"tree/src/in.golden.html\">in.golden</a></td><td class=\"language\">Golden</td></tr>\n"
                                "<tr><td>notes.unknown</td><td class=\"language\">plain</td></tr>\n"
                                "</table>\n<h2>tree/src/deep/</h2>\n"),
                 index.constData());
        QVERIFY(!index.contains("blob") && !index.contains("hidden"));

        // One thread makes the same site as several.
        QCOMPARE(run({QStringLiteral("--output-dir"), QStringLiteral("site1"), QStringLiteral("-n"), QStringLiteral("-j"), QStringLiteral("1"), QStringLiteral("tree"),
                      QStringLiteral("../x.golden"), QStringLiteral("index")})
                     .exitCode,
                 1);
        // Only the folder's name and -j differ between the two runs, so the trees match only if
        // neither the order in which threads finish nor the output folder's name gets into a page.
        QCOMPARE(treeOf(path(QStringLiteral("site1"))), site);

        // A site written into a folder it is made of leaves out what it wrote there before.
        Fixtures::writeFile(path(QStringLiteral("self")), QStringLiteral("a.golden"), "if\n");
        // The second round finds the pages of the first below self. Taking them as sources would
        // add pages for index.html and the others, which the list after the loop would show.
        for (int run = 0; run < 2; ++run) {
            // The loop counter hides the method of the same name, so the call needs this->.
            QCOMPARE(this->run({QStringLiteral("--output-dir"), QStringLiteral("self/site"), QStringLiteral("self")}).exitCode, 0);
        }
        QCOMPARE(treeOf(path(QStringLiteral("self/site"))).keys(),
                 (QStringList{QStringLiteral("index.html"), QStringLiteral("self/a.golden.html"), QStringLiteral("style.css")}));
    }

    // Links and other names in the output folder are not written through.
    void siteStaysInItsFolder()
    {
        writeTree();
        QDir().mkpath(path(QStringLiteral("guarded/tree/src")));
        // Each trap sits where a page is due. Here the folder for b.golden's page is a link, so
        // following it would create a new file in outside.
        QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("guarded/tree/src/deep")));
        // Writing a.golden's page through this link would overwrite secret.golden.
        QFile::link(path(QStringLiteral("outside/secret.golden")), path(QStringLiteral("guarded/tree/src/a.golden.html")));
        QVERIFY(QFile::copy(path(QStringLiteral("outside/secret.golden")), path(QStringLiteral("outside/other.txt"))));
        // A hard link, made with the POSIX call because QFile offers only symbolic ones. It looks
        // like an ordinary file, yet writing into it in place would change outside/other.txt as
        // well.
        QCOMPARE(::link(QFile::encodeName(path(QStringLiteral("outside/other.txt"))).constData(),
                        QFile::encodeName(path(QStringLiteral("guarded/tree/src/in.golden.html"))).constData()),
                 0);
        // Taken after the traps are laid, so that it includes other.txt, and before the command
        // runs.
        const QMap<QString, QByteArray> outside = treeOf(path(QStringLiteral("outside")));

        const Result result = run({QStringLiteral("--output-dir"), QStringLiteral("guarded"), QStringLiteral("tree/src")});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(QStringLiteral("lexora: cannot write guarded/tree/src/deep/b.golden.html: deep in the output folder is a link or a file")),
                 qPrintable(result.err));
        QVERIFY(result.err.contains(QStringLiteral("lexora: cannot write guarded/tree/src/a.golden.html: it is a link in the output folder")));
        QVERIFY(result.err.contains(QStringLiteral("lexora: cannot write guarded/tree/src/in.golden.html: it is not a file of the output folder alone")));
        // Names and contents are both compared, so a page added to the folder fails the test just
        // as a changed file does.
        QCOMPARE(treeOf(path(QStringLiteral("outside"))), outside);
        // A refused page doesn't stop the rest: the index is still written.
        QVERIFY(QFileInfo::exists(path(QStringLiteral("guarded/index.html"))));
    }

    void siteProgressOnATerminal()
    {
        writeTree();
        TerminalSession session;
        // The paths are absolute because the session is given no working folder.
        QVERIFY(session.start(QStringLiteral(LEXORA_INSTALLED_CLI),
                              withFixtures({QStringLiteral("--output-dir"), path(QStringLiteral("shown")), path(QStringLiteral("tree"))}),
                              environment(),
                              80,
                              24));
        const TerminalSession::Result result = session.finish();
        // The link out of the tree is left out here as well, which makes the exit code 1.
        QCOMPARE(result.exitCode, 1);
        // The three pages are a.golden, in.golden and deep/b.golden; the plain file is
        // notes.unknown and the binary one blob.golden.
        QVERIFY2(result.screen.contains("3 pages, 1 files without a definition (listed as plain), 1 binary files left out, in "), result.screen.constData());
        // The path of the index must be the last thing shown. A terminal usually turns a newline
        // into CR LF on output, so either ending is accepted.
        QVERIFY(result.screen.endsWith(QFile::encodeName(path(QStringLiteral("shown/index.html"))) + "\r\n")
                || result.screen.endsWith(QFile::encodeName(path(QStringLiteral("shown/index.html"))) + "\n"));
    }
};

// Sets up a core application without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(CliDocumentsTest)

#include "tst_clidocuments.moc"
