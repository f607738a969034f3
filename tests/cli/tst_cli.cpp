// The installed lexora command as a user runs it, its output not a terminal: exit codes, messages,
// standard input, output files, format auto-detection, line numbers and ranges, decorations,
// saved defaults and the listings.
#include "../common/fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Starts the command in child processes and compares what comes back, exit code, standard output
// and standard error, with expected values. The run helpers prepare a controlled environment and
// put the fixture definitions in front of the arguments; a few tests start their process
// themselves, because they must act on it or wrap it in a shell. Functions ending in _data fill a
// table, and Qt Test calls the slot of the same name once per row, where QFETCH reads the columns.
// The tests share one temporary folder, so files that must not meet need different names in it.
class CliTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files written for one row are still there for the next.
    // Names that must be new, such as those of symbolic links, therefore include something from
    // the row: QFile::link fails if the name already exists.
    QTemporaryDir m_dir;

    // Standard output stays as bytes, so that escape sequences and line ends can be compared
    // exactly; standard error is decoded from UTF-8 for comparison with message strings.
    struct Result {
        int exitCode;
        QByteArray out;
        QString err;
    };

    static QString fixtures()
    {
        return QStringLiteral(LEXORA_TESTS_ROOT "/renderers/fixtures");
    }
    static QString input()
    {
        return QStringLiteral(LEXORA_TESTS_ROOT "/renderers/input.golden");
    }

    // Removes first and inserts afterwards, so an entry given by a test wins even when its
    // variable is in the list of those removed.
    static QProcessEnvironment environmentWith(const QStringList &environment)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Settings of the person or machine running the tests that would otherwise change colour
        // depth, theme, paging or width and so the expected output.
        for (const char *name : {"COLORTERM", "COLORFGBG", "NO_COLOR", "LEXORA_THEME", "LEXORA_PAGER", "PAGER", "COLUMNS"}) {
            env.remove(QLatin1String(name));
        }
        for (const QString &entry : environment) {
            // The name is what precedes the first "=", the value all that follows it, further "="
            // signs included. "LEXORA_THEME=Golden" gives the value "Golden"; "NO_COLOR=" gives a
            // variable that is set but empty, which noColor relies on.
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        }
        return env;
    }

    // The argument list is taken by value, so prepending to it leaves the caller's list alone.
    // Standard input is closed after the data even if there is none, so a command that reads it
    // meets the end of input instead of waiting.
    Result run(QStringList arguments, const QByteArray &stdinData = QByteArray(), const QStringList &environment = {})
    {
        QProcess process;
        process.setProcessEnvironment(environmentWith(environment));
        // Prepended in reverse: the finished list starts with --syntax-path and the folder, then
        // come the arguments of the test.
        arguments.prepend(fixtures());
        arguments.prepend(QStringLiteral("--syntax-path"));
        process.start(QStringLiteral(LEXORA_INSTALLED_CLI), arguments);
        // write() only queues the data; it is sent while waitForFinished() runs, and the channel
        // closes once the queue is empty.
        process.write(stdinData);
        process.closeWriteChannel();
        process.waitForFinished(30000);
        return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
    }

    // Runs with a prepared process: standard input from a file, limits set in the child.
    Result runProcess(QProcess &process, QStringList arguments, const QStringList &environment = {})
    {
        // Redirections and the child modifier must be set before the call, since they take effect
        // at start. Unlike run(), this neither writes to standard input nor closes it, so a test
        // whose command reads standard input has to redirect it from a file.
        process.setProcessEnvironment(environmentWith(environment));
        arguments.prepend(fixtures());
        arguments.prepend(QStringLiteral("--syntax-path"));
        process.start(QStringLiteral(LEXORA_INSTALLED_CLI), arguments);
        process.waitForFinished(30000);
        return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
    }

    // A file that cannot be opened gives a marker instead of an empty array, so a missing file
    // does not pass for an empty one where a test expects no content.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Five short lines, the third starting with a tab for the tests of tab expansion. Each call
    // writes the same content again, so a test can rely on it whatever ran before.
    QString linesFile()
    {
        return Fixtures::writeFile(m_dir.path(), QStringLiteral("lines.txt"), "one\ntwo\n\tthree\nfour\nfive\n");
    }

    // The text of the pre block of an HTML page.
    static QByteArray preText(const QByteArray &html)
    {
        const qsizetype start = html.indexOf("<pre>\n");
        const qsizetype end = html.indexOf("</pre>");
        // The 6 is the length of "<pre>\n". For "<pre>\none\n</pre>" start is 0 and end is 10, so
        // 4 bytes are taken: "one\n". If either tag is missing the result is empty, because
        // indexOf() gives -1.
        return start < 0 || end < start ? QByteArray() : html.mid(start + 6, end - start - 6);
    }

private Q_SLOTS:
    // Exit code 1 is for a well-formed command line naming something that cannot be found, read or
    // written; 2 is for a command line that is itself wrong. The message column holds only the
    // beginning of the expected text, so a row may stop before a part that it leaves open, such as
    // the system's reason for an unwritable output.
    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown syntax") << QStringList{QStringLiteral("-s"), QStringLiteral("Goldne"), input()} << 1
                                        << QStringLiteral("lexora: unknown syntax \"Goldne\" (did you mean \"Golden\"?)");
        QTest::newRow("unknown theme") << QStringList{QStringLiteral("-t"), QStringLiteral("Nrod"), input()} << 1
                                       << QStringLiteral("lexora: unknown theme \"Nrod\" (did you mean \"Nord\"?)");
        QTest::newRow("unreadable input") << QStringList{QStringLiteral("/nonexistent/file.golden")} << 1
                                          << QStringLiteral("lexora: cannot read /nonexistent/file.golden: No such file or directory");
        QTest::newRow("directory input") << QStringList{QStringLiteral("/")} << 1 << QStringLiteral("lexora: cannot read /: it is a directory");
        // On Linux this file opens normally, but reading from its start fails because nothing is
        // mapped at address 0. The error thus comes from the read and not from the open, unlike in
        // the rows above.
        QTest::newRow("input that fails to read") << QStringList{QStringLiteral("/proc/self/mem")} << 1
                                                  << QStringLiteral("lexora: cannot read /proc/self/mem: Input/output error");
        QTest::newRow("unwritable output") << QStringList{QStringLiteral("-o"), QStringLiteral("/nonexistent/out.html"), input()} << 1
                                           << QStringLiteral("lexora: cannot write /nonexistent/out.html:");
        // Values outside an option's fixed set are usage errors, as unknown options are.
        QTest::newRow("unknown format") << QStringList{QStringLiteral("-f"), QStringLiteral("pdf"), input()} << 2
                                        << QStringLiteral("lexora: unknown format \"pdf\": use ansi, ansi256, ansi16, html, html-fragment, latex, rtf or svg");
        QTest::newRow("unknown trace") << QStringList{QStringLiteral("--trace"), QStringLiteral("colours"), input()} << 2
                                       << QStringLiteral("lexora: unknown trace \"colours\"");
        QTest::newRow("bad color") << QStringList{QStringLiteral("--color=sometimes"), input()} << 2
                                   << QStringLiteral("lexora: --color takes auto, always or never, not \"sometimes\"");
        QTest::newRow("bad paging") << QStringList{QStringLiteral("--paging=later"), input()} << 2
                                    << QStringLiteral("lexora: --paging takes auto, always or never");
        QTest::newRow("bad style") << QStringList{QStringLiteral("--style=numbers,colours"), input()} << 2
                                   << QStringLiteral("lexora: unknown style \"colours\"");
        // Line numbers count from 1, so 0 is rejected instead of being taken as the first line.
        QTest::newRow("range from 0") << QStringList{QStringLiteral("-r"), QStringLiteral("0:3"), input()} << 2
                                      << QStringLiteral("lexora: bad line range \"0:3\"");
        QTest::newRow("range backwards") << QStringList{QStringLiteral("-r"), QStringLiteral("5:2"), input()} << 2
                                         << QStringLiteral("lexora: bad line range \"5:2\": it ends before it starts");
        // Either side of the colon may be left out, as linesAndDecorations_data shows with ":2"
        // and "4:", but not both.
        QTest::newRow("range of nothing") << QStringList{QStringLiteral("-r"), QStringLiteral(":"), input()} << 2
                                          << QStringLiteral("lexora: bad line range \":\"");
        QTest::newRow("bad tabs") << QStringList{QStringLiteral("--tabs"), QStringLiteral("-1"), input()} << 2
                                  << QStringLiteral("lexora: --tabs takes a whole number of at least 0");
        QTest::newRow("bad notation") << QStringList{QStringLiteral("--nonprintable-notation=octal"), input()} << 2
                                      << QStringLiteral("lexora: --nonprintable-notation takes caret, hex or unicode");
        QTest::newRow("trace with a range") << QStringList{QStringLiteral("--trace=formats"), QStringLiteral("-r"), QStringLiteral("2:3"), input()} << 2
                                            << QStringLiteral("lexora: --trace shows every line");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2 << QStringLiteral("lexora: Unknown option 'frobnicate'.");
        QTest::newRow("unknown MIME type") << QStringList{QStringLiteral("--mime"), QStringLiteral("text/x-none"), input()} << 1
                                           << QStringLiteral("lexora: no syntax definition for the MIME type \"text/x-none\"");
    }

    // Checks the message in the same way for both exit codes, then what differs: a usage error
    // adds the usage text and writes nothing to standard output, while any other error is a single
    // line.
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Result result = run(arguments);
        // QTEST compares with the named column of the current row directly, which is why exitCode
        // has no QFETCH.
        QTEST(result.exitCode, "exitCode");
        QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
        // These words would show that the process was aborted by Qt or the C++ runtime after
        // printing the right message.
        QVERIFY(!result.err.contains(QLatin1String("QFATAL")) && !result.err.contains(QLatin1String("terminate")));
        if (result.exitCode == 2) {
            QVERIFY(result.err.contains(QLatin1String("Usage:")));
            QVERIFY(result.out.isEmpty());
        } else {
            QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
        }
    }

    // The first input is good and the second is not, so the test fails if the output file is put
    // in place before the inputs are known to be readable.
    void noOutputFileAfterABadInput()
    {
        const QString out = m_dir.filePath(QStringLiteral("never.html"));
        const Result result = run({QStringLiteral("-o"), out, input(), QStringLiteral("/nonexistent/file")});
        QCOMPARE(result.exitCode, 1);
        QVERIFY(!QFile::exists(out));
    }

    void plainWhenNotATerminal()
    {
        QFile file(input());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // QProcess connects standard output to a pipe, so without a format or colour option the
        // bytes of the file must come out unchanged.
        const Result result = run({input()});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, file.readAll());
    }

    // Each row names bytes that must appear somewhere in the output. "38;5;" starts a foreground
    // colour from the 256-colour palette, "38;2;" one given as red, green and blue.
    // environmentWith() has removed COLORTERM, so the rows that do not set it run without any hint
    // of truecolor.
    void colourDepth_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("contains");
        QTest::newRow("always, 256 colours") << QStringList{QStringLiteral("--color=always")} << QStringList() << QByteArray("\x1b[38;5;");
        QTest::newRow("always, truecolor") << QStringList{QStringLiteral("--color=always")} << QStringList{QStringLiteral("COLORTERM=truecolor")}
                                           << QByteArray("\x1b[38;2;");
        QTest::newRow("always, 24bit") << QStringList{QStringLiteral("--color=always")} << QStringList{QStringLiteral("COLORTERM=24bit")}
                                       << QByteArray("\x1b[38;2;");
        // COLORTERM promises more colours here, but a format named outright is not raised to them.
        QTest::newRow("explicit ansi256") << QStringList{QStringLiteral("-f"), QStringLiteral("ansi256")} << QStringList{QStringLiteral("COLORTERM=truecolor")}
                                          << QByteArray("\x1b[38;5;");
        // 48;2;35;38;41 is the background of the Golden theme as red, green and blue;
        // rangeKeepsHighlighting looks for the same colour.
        QTest::newRow("background") << QStringList{QStringLiteral("-f"), QStringLiteral("ansi"), QStringLiteral("--background"), QStringLiteral("-t"),
                                                   QStringLiteral("Golden")}
                                    << QStringList() << QByteArray("\x1b[48;2;35;38;41m");
        QTest::newRow("trace") << QStringList{QStringLiteral("--trace"), QStringLiteral("formats")} << QStringList() << QByteArray("Keyword");
    }

    void colourDepth()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, contains);
        const Result result = run(arguments << input(), QByteArray(), environment);
        QCOMPARE(result.exitCode, 0);
        // On failure only the first 200 bytes are printed, enough to see which sequences were used
        // without flooding the log.
        QVERIFY2(result.out.contains(contains), result.out.left(200).constData());
    }

    // Standard input is read both when "-" stands for it and when no input is named at all, as in
    // the second run.
    void standardInput()
    {
        const Result result = run({QStringLiteral("-s"), QStringLiteral("golden"), QStringLiteral("-f"), QStringLiteral("ansi"), QStringLiteral("-")}, "if x\n");
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains("if"));
        QVERIFY(result.out.contains("\x1b["));
        // Without a definition the text comes through plain, with a warning.
        const Result plain = run({QStringLiteral("-f"), QStringLiteral("ansi")}, "if x\n");
        QCOMPARE(plain.exitCode, 0);
        QCOMPARE(plain.out, QByteArray("if x\n"));
        QVERIFY(plain.err.contains(QLatin1String("no syntax definition for standard input")));
    }

    // Files and standard input choose their definition by name and content: a mode line wins over
    // the name, the name over a "#!" line, and -s over everything; a mode line past the start of a
    // long file counts too.
    void definitionByContent_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("definition");

        // 20000 lines of 6 bytes make 120000 bytes, which puts the mode line of the last row far
        // from the start of its file.
        const QByteArray longText = QByteArray("x = 1\n").repeated(20000);
        // The name has no extension, so only the first line can decide.
        QTest::newRow("#! of a script") << QStringLiteral("deploy") << QByteArray("#!/usr/bin/env python3\nprint(1)\n") << QStringList() << QStringLiteral("Python");
        // An empty file name tells definitionByContent to send the content through standard input.
        QTest::newRow("#! on standard input") << QString() << QByteArray("#!/bin/sh\necho hi\n") << QStringList() << QStringLiteral("Bash");
        QTest::newRow("content on standard input") << QString() << QByteArray("<?xml version=\"1.0\"?>\n<a/>\n") << QStringList() << QStringLiteral("XML");
        QTest::newRow("mode line over the name") << QStringLiteral("notes.c") << QByteArray("// vim: ft=cpp\nint x;\n") << QStringList() << QStringLiteral("C++");
        QTest::newRow("name over #!") << QStringLiteral("tool.py") << QByteArray("#!/bin/sh\n") << QStringList() << QStringLiteral("Python");
        // Name, mode line and option each point to a different definition, so the result shows
        // which one won.
        QTest::newRow("-s over everything") << QStringLiteral("tool.py") << QByteArray("# vim: ft=ruby\n") << QStringList{QStringLiteral("-s"), QStringLiteral("Bash")}
                                            << QStringLiteral("Bash");
        QTest::newRow("mode line at the end of a long file") << QStringLiteral("settings") << longText + "# vim: set ft=python :\n" << QStringList() << QStringLiteral("Python");
    }

    // The HTML page names the definition used in its generator tag, so the choice can be read from
    // there without judging any colours.
    void definitionByContent()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, options);
        QFETCH(QString, definition);

        QStringList arguments = options;
        arguments << QStringLiteral("-f") << QStringLiteral("html");
        QByteArray input;
        // With a file name the content goes into a file and standard input stays empty; without
        // one no input is named, so the command falls back to standard input.
        if (fileName.isEmpty()) {
            input = content;
        } else {
            arguments << Fixtures::writeFile(m_dir.path(), fileName, content);
        }
        const Result result = run(arguments, input);
        QCOMPARE(result.exitCode, 0);
        const QByteArray generator = "<meta name=\"generator\" content=\"Lexora - Definition (" + definition.toUtf8() + ")";
        QVERIFY2(result.out.contains(generator), result.out.left(400).constData());
    }

    // No -f is given: the HTML page follows from the extension of the output file alone. The title
    // holds "&" to show that it is escaped, and the generator tag shows the theme taken when none
    // is named.
    void outputFile()
    {
        const QString out = m_dir.filePath(QStringLiteral("page.html"));
        const Result result = run({QStringLiteral("-o"), out, QStringLiteral("--title"), QStringLiteral("T&C"), input()});
        QCOMPARE(result.exitCode, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray html = file.readAll();
        QVERIFY(html.startsWith("<!DOCTYPE html>"));
        QVERIFY(html.contains("<title>T&amp;C</title>"));
        QVERIFY(html.contains("Definition (Golden) - Theme (Galeth Light)"));
        // Standard input has no name to go by and "x" says nothing about its syntax, so the
        // definition found can only come from the MIME type.
        const Result byMime = run({QStringLiteral("--mime"), QStringLiteral("text/x-golden"), QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-")}, "x\n");
        QVERIFY(byMime.out.contains("Definition (Golden)"));
    }

    void listings()
    {
        const Result syntaxes = run({QStringLiteral("--list-syntaxes")});
        QCOMPARE(syntaxes.exitCode, 0);
        const QStringList lines = QString::fromUtf8(syntaxes.out).split(QLatin1Char('\n'));
        // The trailing space in the prefix keeps the line of GoldenInner from being taken for that
        // of Golden.
        const auto golden = std::find_if(lines.begin(), lines.end(), [](const QString &l) {
            return l.startsWith(QLatin1String("Golden "));
        });
        QVERIFY(golden != lines.end());
        QVERIFY(golden->contains(QLatin1String("Test")) && golden->contains(QLatin1String("*.golden")) && !golden->contains(QLatin1String("(hidden)")));
        // Hidden definitions are listed like the others, but with a mark at the end of the line.
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString &l) {
            return l.startsWith(QLatin1String("GoldenInner")) && l.endsWith(QLatin1String("(hidden)"));
        }));
        QVERIFY(!syntaxes.out.contains("alternative names:"));
        const Result verbose = run({QStringLiteral("--list-syntaxes"), QStringLiteral("-v")});
        QVERIFY(verbose.out.contains("\n    MIME types: text/x-golden\n"));
        // A dot does not match a line break, so the pattern demands that the alternative names
        // stand on the line directly below that of C++ and contain "cpp".
        QVERIFY(QRegularExpression(QStringLiteral("\n(C\\+\\+ .*\n    alternative names: .*cpp)")).match(QString::fromUtf8(verbose.out)).hasMatch());

        // Each theme is marked light or dark by its background; the command's own ansi16 is listed too.
        const Result themes = run({QStringLiteral("--list-themes")});
        // "(^|\n)" allows this theme to be the very first line; the patterns below need a line
        // above theirs. " +" accepts any amount of padding between the name and the mark, so
        // longer theme names do not break the test.
        QVERIFY(QRegularExpression(QStringLiteral("(^|\n)Galeth Dark +dark\n")).match(QString::fromUtf8(themes.out)).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("\nGaleth Light +light\n")).match(QString::fromUtf8(themes.out)).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("\nGolden +dark\n")).match(QString::fromUtf8(themes.out)).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("\nansi16 +terminal colours\n")).match(QString::fromUtf8(themes.out)).hasMatch());
        // A sample in each theme, only where colours are wanted.
        QVERIFY(!run({QStringLiteral("--list-themes"), QStringLiteral("-v")}).out.contains("\x1b["));
        const Result previews = run({QStringLiteral("--list-themes"), QStringLiteral("-v"), QStringLiteral("--color=always")});
        // COLORTERM is not set, so the backgrounds of the samples come from the 256-colour
        // palette, hence "48;5;" and not "48;2;".
        QVERIFY(previews.out.contains("\x1b[48;5;"));
        QVERIFY(previews.out.contains("return"));
        const Result version = run({QStringLiteral("--version")});
        QCOMPARE(version.out, QByteArray("lexora " LEXORA_VERSION "\n"));
    }
    // The expected bytes are the whole output for the file of linesFile(). "LINES" stands for its
    // path, which is known only at run time and filled in by linesAndDecorations.
    void linesAndDecorations_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        const QStringList none;
        QTest::newRow("numbers") << QStringList{QStringLiteral("-n")} << QByteArray("   1 one\n   2 two\n   3 \tthree\n   4 four\n   5 five\n");
        // Tab stops are counted from the start of the text, not of the screen line: after the five
        // columns of "   3 " the tab still becomes four spaces. Counted from the screen edge it
        // would reach column 8 after only three.
        QTest::newRow("numbers, tabs expanded") << QStringList{QStringLiteral("-n"), QStringLiteral("--tabs=4"), QStringLiteral("-r"), QStringLiteral("3")}
                                                << QByteArray("   3     three\n");
        QTest::newRow("range") << QStringList{QStringLiteral("-r"), QStringLiteral("2:3")} << QByteArray("two\n\tthree\n");
        QTest::newRow("from the start") << QStringList{QStringLiteral("-r"), QStringLiteral(":2")} << QByteArray("one\ntwo\n");
        QTest::newRow("to the end") << QStringList{QStringLiteral("-r"), QStringLiteral("4:")} << QByteArray("four\nfive\n");
        QTest::newRow("several ranges") << QStringList{QStringLiteral("-r"), QStringLiteral("2"), QStringLiteral("-r"), QStringLiteral("4:")}
                                        << QByteArray("two\nfour\nfive\n");
        // A range wholly past the last line is no error: nothing is printed and the exit code is
        // 0.
        QTest::newRow("beyond the end") << QStringList{QStringLiteral("-r"), QStringLiteral("9:20")} << QByteArray();
        QTest::newRow("start number") << QStringList{QStringLiteral("-n"), QStringLiteral("--start-number=10"), QStringLiteral("-r"), QStringLiteral("2:2")}
                                      << QByteArray("  11 two\n");
        QTest::newRow("numbers wider than four") << QStringList{QStringLiteral("-n"), QStringLiteral("--start-number=99999"), QStringLiteral("-r"), QStringLiteral("2:2")}
                                                 << QByteArray("100000 two\n");
        // The grid spans $COLUMNS (20 here) and joins the gutter's bar.
        QTest::newRow("grid") << QStringList{QStringLiteral("--style=numbers,grid"), QStringLiteral("-r"), QStringLiteral("1")}
                              << QByteArray("\u2500\u2500\u2500\u2500\u2500\u252c\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\n"
                                            "   1 \u2502 one\n"
                                            "\u2500\u2500\u2500\u2500\u2500\u2534\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\n");
        QTest::newRow("header") << QStringList{QStringLiteral("--style=header"), QStringLiteral("-r"), QStringLiteral("1")} << QByteArray("File: LINES\none\n");
        // The last of -n, -p and --style counts, so that the command line overrides saved defaults.
        QTest::newRow("plain, then numbers") << QStringList{QStringLiteral("-p"), QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("1")}
                                             << QByteArray("   1 one\n");
        QTest::newRow("numbers, then plain") << QStringList{QStringLiteral("-n"), QStringLiteral("-p"), QStringLiteral("-r"), QStringLiteral("1")}
                                             << QByteArray("one\n");
        QTest::newRow("numbers, then a style") << QStringList{QStringLiteral("-n"), QStringLiteral("--style=header"), QStringLiteral("-r"), QStringLiteral("1")}
                                               << QByteArray("File: LINES\none\n");
    }

    // Standard error is compared before the exit code, so that a failure shows the command's own
    // message and not just a number.
    void linesAndDecorations()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        const QString file = linesFile();
        // There is no terminal to ask for its width, so COLUMNS sets it; the grid row depends on
        // the 20.
        const Result result = run(arguments << file, QByteArray(), {QStringLiteral("COLUMNS=20")});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, expected.replace("LINES", file.toUtf8()));
    }

    void htmlLines()
    {
        const QString file = linesFile();
        // Golden has no colour for line numbers.
        const Result result = run({QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-t"), QStringLiteral("Golden"), QStringLiteral("-n"),
                                   QStringLiteral("-r"), QStringLiteral("2:3"), file});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(preText(result.out),
                 QByteArray("<span style=\"user-select:none\">   2 </span>two\n"
                            "<span style=\"user-select:none\">   3 </span>\tthree\n"));
        // The range stops two lines before the end of the file, yet the page must still be closed
        // properly.
        QVERIFY(result.out.endsWith("</pre></body></html>\n"));
        const Result colored = run({QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-n"), file});
        // With the default theme, which has a colour for line numbers, the colour joins the same
        // style attribute.
        QVERIFY(preText(colored.out).startsWith("<span style=\"color:#8a929b;user-select:none\">   1 </span>one\n"));
        const Result plain = run({QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-r"), QStringLiteral("5:"), file});
        QCOMPARE(preText(plain.out), QByteArray("five\n"));
    }

    // Lines left out are still highlighted, so that those shown keep their state and colours.
    void rangeKeepsHighlighting()
    {
        // Each run below copies this list first, since << would otherwise have to append to it.
        const QStringList ansi{QStringLiteral("-f"), QStringLiteral("ansi"), QStringLiteral("-t"), QStringLiteral("Golden")};
        const QList<QByteArray> all = run(QStringList(ansi) << input()).out.split('\n');
        const Result line5 = run(QStringList(ansi) << QStringLiteral("-r") << QStringLiteral("5") << input());
        // Index 4 is the fifth line. split() removed its line break, so it is added again before
        // comparing.
        QCOMPARE(line5.out, all.at(4) + '\n');
        QVERIFY(line5.out.contains("\x1b[")); // "still) here!" is inside the inner definition

        // The background is set once, before the first line: a range without it must set it again.
        const Result background = run(QStringList(ansi) << QStringLiteral("--background") << QStringLiteral("-r") << QStringLiteral("5") << input());
        // The 0 resets whatever the terminal had set before, then the background follows in the
        // same sequence.
        QVERIFY2(background.out.startsWith("\x1b[0;48;2;35;38;41m"), background.out.constData());
        // The final reset keeps the background from spilling into what the terminal prints next.
        QVERIFY(background.out.endsWith("\x1b[0m"));
    }

    // An input that cannot be read does not keep the others from being shown.
    void badInputAmongSeveral()
    {
        // The same good file stands before and after the two bad ones, so the output shows that
        // reading went on past them.
        const QString file = linesFile();
        const Result result = run({file, QStringLiteral("/nonexistent/file"), QStringLiteral("/"), file});
        // One failed input is enough for exit code 1, although the others were shown in full.
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, readFile(file) + readFile(file));
        QCOMPARE(result.err,
                 QStringLiteral("lexora: cannot read /nonexistent/file: No such file or directory\n"
                                "lexora: cannot read /: it is a directory\n"));
    }

    // Every input is closed before the next one opens: more files than descriptors.
    void manyInputs()
    {
        QStringList files;
        QByteArray expected;
        // The loop builds the files and the expected text together; each file holds one line with
        // its own number, so a lost or swapped file would show.
        for (int i = 0; i < 300; ++i) {
            const QByteArray line = "file " + QByteArray::number(i) + '\n';
            files << Fixtures::writeFile(m_dir.path(), QStringLiteral("many/%1.txt").arg(i), line);
            expected += line;
        }
        QProcess process;
        // The modifier runs in the child between fork and exec, so the limit of 64 descriptors
        // applies to the command and not to the test program.
        process.setChildProcessModifier([] {
            const rlimit limit{64, 64};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
        const Result result = runProcess(process, QStringList{QStringLiteral("-n")} + files);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out.count('\n'), 300);
        // Numbering starts again at 1 for each file, so the 300 lines all carry the number 1.
        QVERIFY(result.out.startsWith("   1 file 0\n   1 file 1\n"));
        QVERIFY(result.out.endsWith("   1 file 299\n"));
    }

    // The column names the way in which input and output come to be the same file. It also goes
    // into the file names, which gives each row its own source and link.
    void outputThatIsAnInput_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("same name") << QStringLiteral("name");
        QTest::newRow("through a symbolic link") << QStringLiteral("link");
        QTest::newRow("standard input") << QStringLiteral("stdin");
        QTest::newRow("standard output appending to it") << QStringLiteral("stdout");
    }

    void outputThatIsAnInput()
    {
        QFETCH(QString, how);
        const QByteArray content = "int v = 1;\n";
        const QString source = Fixtures::writeFile(m_dir.path(), QStringLiteral("v-%1.c").arg(how), content);
        const QString link = m_dir.filePath(QStringLiteral("link-%1.c").arg(how));
        // Made in each row, though only "link" uses it. There the output is named by the link and
        // the input by the real path, so comparing names would not reveal that they are one file.
        QVERIFY(QFile::link(source, link));
        QProcess process;
        QStringList arguments{QStringLiteral("-o"), how == QLatin1String("link") ? link : source};
        // No input is named, so the command reads its standard input, which is the very file given
        // to -o. Without a file name to go by, -s says what the syntax is.
        if (how == QLatin1String("stdin")) {
            process.setStandardInputFile(source);
            arguments << QStringLiteral("-s") << QStringLiteral("C");
        } else if (how == QLatin1String("stdout")) {
            // Opened for appending, because the default mode would empty the file before the
            // command even started. The list is replaced as a whole: this row has no -o, and the
            // output is the redirected standard output.
            process.setStandardOutputFile(source, QIODevice::Append);
            arguments = QStringList{source};
        } else {
            arguments << source;
        }
        const Result result = runProcess(process, arguments);
        QCOMPARE(result.exitCode, 1);
        // The message depends on which side is refused: with standard output it is the input, with
        // -o it is the output file.
        QVERIFY2(result.err.endsWith(how == QLatin1String("stdout") ? QStringLiteral(": it is also the output\n") : QStringLiteral(": it is also an input\n")),
                 qPrintable(result.err));
        // Whatever the route, the source must keep its content; writing to it while reading would
        // destroy it.
        QCOMPARE(readFile(source), content);
    }

    // The output is written in full, then put in place: a symbolic link stays and leads to it; the mode is kept.
    void outputReplacedWhenComplete()
    {
        const QString target = Fixtures::writeFile(m_dir.path(), QStringLiteral("out/page.txt"), "old\n");
        // Gives mode 0640, which differs from what a new file would usually get, so the check
        // below can tell a kept mode from a default one.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QString link = m_dir.filePath(QStringLiteral("out/link.txt"));
        QVERIFY(QFile::link(target, link));
        const QString file = linesFile();
        const Result result = run({QStringLiteral("-o"), link, file});
        QCOMPARE(result.exitCode, 0);
        // Renaming a finished file over the link itself would turn it into a regular file and
        // leave the target with its old content; this check and the next catch that.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(target), readFile(file));
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
        // The mask drops the bits for the file type and leaves the permissions, which must be the
        // 0640 set above.
        QCOMPARE(status.st_mode & 07777, 0640u);
        // Hidden entries are listed too, so a leftover temporary file would be noticed whatever
        // its name.
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{QStringLiteral("link.txt"), QStringLiteral("page.txt")}));
    }

    // A failed write gives the system's reason and removes nothing but the command's own temporary file.
    void failedWrite()
    {
        // A device behind a symbolic link: written directly; neither is removed.
        const QString link = m_dir.filePath(QStringLiteral("full"));
        // On Linux each write to /dev/full fails for lack of space, which gives a dependable write
        // error without filling a disk.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), link));
        const Result full = run({QStringLiteral("-o"), link, input()});
        QCOMPARE(full.exitCode, 1);
        // The message names the path as it was given on the command line, not the device it leads
        // to.
        QCOMPARE(full.err, QStringLiteral("lexora: cannot write %1: No space left on device\n").arg(link));
        QVERIFY(QFileInfo(link).isSymLink());

        // A regular file that cannot grow: the old content stays.
        const QString old = Fixtures::writeFile(m_dir.path(), QStringLiteral("small/old.txt"), "old\n");
        // 100001 bytes, far above the 4096 that the child may write to a file.
        const QString big = Fixtures::writeFile(m_dir.path(), QStringLiteral("big.txt"), QByteArray(100000, 'x') + '\n');
        QProcess process;
        process.setChildProcessModifier([] {
            // Passing the size limit raises SIGXFSZ, which ends a process by default. An ignored
            // signal stays ignored across exec, so the write in the command fails with "File too
            // large" instead and can be reported.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        const Result tooLarge = runProcess(process, {QStringLiteral("-o"), old, big});
        QCOMPARE(tooLarge.exitCode, 1);
        QCOMPARE(tooLarge.err, QStringLiteral("lexora: cannot write %1: File too large\n").arg(old));
        QCOMPARE(readFile(old), QByteArray("old\n"));
        // The command had to start writing somewhere before it met the limit; nothing of that may
        // remain beside the old file.
        QCOMPARE(QDir(QFileInfo(old).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.txt")});

        // Standard output that fails.
        QProcess toFull;
        // Standard output has no path, so its message speaks of "the output" and gives only the
        // reason.
        toFull.setStandardOutputFile(QStringLiteral("/dev/full"));
        const Result stdoutFull = runProcess(toFull, {input()});
        QCOMPARE(stdoutFull.exitCode, 1);
        QCOMPARE(stdoutFull.err, QStringLiteral("lexora: cannot write the output: No space left on device\n"));
    }

    // A run ended by a signal leaves no half-written temporary file behind.
    void interruptedOutput()
    {
        // The folder is used by this test alone, so any file that appears in it comes from the
        // command.
        const QString folder = m_dir.filePath(QStringLiteral("interrupted"));
        QVERIFY(QDir().mkpath(folder));
        QProcess process;
        process.setProcessEnvironment(environmentWith({}));
        process.start(QStringLiteral(LEXORA_INSTALLED_CLI), {QStringLiteral("-s"), QStringLiteral("C"), QStringLiteral("-o"), folder + QStringLiteral("/out.c")});
        // The channel is left open on purpose: the command goes on waiting for more input, which
        // holds it in the middle of its output until the signal arrives.
        process.write("int x;\n");
        // Waits until a file shows up, hidden ones included, so that the signal comes when there
        // is something to clean up. The macro also runs the event loop, which lets the queued
        // input reach the command.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty(), 10000);
        // Sends SIGTERM on Unix, which a process can handle, unlike the SIGKILL of kill().
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
        // Neither the temporary file nor an unfinished out.c may be left.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // `lexora big | head`: the reader goes away; the command ends quietly, and soon.
    void readerGoesAway()
    {
        QByteArray text;
        // 200000 lines of 34 bytes are 6.8 million bytes, far more than a pipe holds, so the
        // command is still writing when head leaves after 100 bytes.
        for (int i = 0; i < 200000; ++i) {
            text += "if (x) { return f(\"a\"); } // line\n";
        }
        const QString big = Fixtures::writeFile(m_dir.path(), QStringLiteral("big.golden"), text);
        const QString status = m_dir.filePath(QStringLiteral("status"));
        const QString err = m_dir.filePath(QStringLiteral("err"));
        QProcess shell;
        shell.setProcessEnvironment(environmentWith({}));
        // The arguments after the script become $0 to $4, which spares quoting the paths inside
        // it. The braces save the exit code of the command itself; the status of the whole
        // pipeline would be that of head.
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("{ \"$0\" --syntax-path \"$1\" -f ansi \"$2\" 2>\"$3\"; echo $? >\"$4\"; } | head -c 100 >/dev/null"),
                     QStringLiteral(LEXORA_INSTALLED_CLI),
                     fixtures(),
                     big,
                     err,
                     status});
        QVERIFY(shell.waitForFinished(30000));
        // A closed pipe counts as success. A command killed by SIGPIPE would leave 141 here, that
        // is 128 + 13.
        QCOMPARE(readFile(status), QByteArray("0\n"));
        QCOMPARE(readFile(err), QByteArray());
    }

    // The rows climb in precedence: built-in default, configuration file, environment variable,
    // command line. Where two or three sources are set they name different themes, so the result
    // shows which one was used.
    void savedDefaults_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("theme");
        QTest::newRow("nothing saved") << QByteArray() << QStringList() << QStringList() << QStringLiteral("Galeth Light");
        // Comment lines and empty lines in the configuration are skipped.
        QTest::newRow("configuration") << QByteArray("# defaults\n\n--theme=Nord\n") << QStringList() << QStringList() << QStringLiteral("Nord");
        // Blanks around the line are dropped and the quotes are not part of the value, so the
        // theme looked up is Monokai.
        QTest::newRow("value after a space, quoted") << QByteArray("  -t \"Monokai\"  \n") << QStringList() << QStringList() << QStringLiteral("Monokai");
        QTest::newRow("variable over configuration") << QByteArray("--theme=Nord\n") << QStringList{QStringLiteral("LEXORA_THEME=Golden")} << QStringList()
                                                     << QStringLiteral("Golden");
        QTest::newRow("option over both") << QByteArray("--theme=Nord\n") << QStringList{QStringLiteral("LEXORA_THEME=Golden")}
                                          << QStringList{QStringLiteral("-t"), QStringLiteral("Monokai")} << QStringLiteral("Monokai");
        QTest::newRow("--no-config") << QByteArray("--theme=Nord\n") << QStringList() << QStringList{QStringLiteral("--no-config")}
                                     << QStringLiteral("Galeth Light");
    }

    void savedDefaults()
    {
        QFETCH(QByteArray, config);
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, theme);
        // Each row gets its own configuration folder, named after its tag with hyphens for spaces:
        // "option over both" becomes "config-option-over-both". No row can thus pick up the file
        // of another.
        const QString home = m_dir.filePath(QStringLiteral("config-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        // With nothing to save no file is written at all, so the first row also covers a
        // configuration that does not exist.
        if (!config.isEmpty()) {
            Fixtures::writeFile(home, QStringLiteral("lexora/config"), config);
        }
        // XDG_CONFIG_HOME is set even in the row without a file; otherwise the saved defaults of
        // the person running the tests could decide the theme.
        const Result result = run(arguments << QStringLiteral("-f") << QStringLiteral("html") << input(), QByteArray(), environment << QStringLiteral("XDG_CONFIG_HOME=") + home);
        QCOMPARE(result.err, QString());
        QVERIFY2(result.out.contains("Theme (" + theme.toUtf8() + ")"), result.out.left(400).constData());
    }

    void badConfiguration_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("message");
        QTest::newRow("not an option") << QByteArray("-n\ntheme Nord\n") << QStringLiteral("config:2: \"theme Nord\" is not an option");
        QTest::newRow("unknown option") << QByteArray("--colour=always\n") << QStringLiteral("config: Unknown option 'colour'.");
        // A bad value gets the same message as on the command line, where errors_data checks it.
        QTest::newRow("bad value") << QByteArray("--paging=sometimes\n") << QStringLiteral("lexora: --paging takes auto, always or never");
    }

    // A bad configuration is a usage error with exit code 2, although the command line itself is
    // fine. --no-config must still work with the same file in place, which gives the user a way
    // past it.
    void badConfiguration()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, message);
        const QString home = m_dir.filePath(QStringLiteral("bad-config-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        Fixtures::writeFile(home, QStringLiteral("lexora/config"), config);
        const QStringList environment{QStringLiteral("XDG_CONFIG_HOME=") + home};
        const Result result = run({input()}, QByteArray(), environment);
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QCOMPARE(run({QStringLiteral("--no-config"), input()}, QByteArray(), environment).exitCode, 0);
    }

    // A value in NO_COLOR turns colours off even for -f ansi, but --color=always wins over it.
    void noColor_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("colors");
        QTest::newRow("always") << QStringList() << QStringList{QStringLiteral("--color=always")} << true;
        QTest::newRow("NO_COLOR") << QStringList{QStringLiteral("NO_COLOR=1")} << QStringList{QStringLiteral("-f"), QStringLiteral("ansi")} << false;
        QTest::newRow("NO_COLOR, always") << QStringList{QStringLiteral("NO_COLOR=1")} << QStringList{QStringLiteral("--color=always")} << true;
        QTest::newRow("NO_COLOR empty") << QStringList{QStringLiteral("NO_COLOR=")} << QStringList{QStringLiteral("--color=always")} << true;
        // This row shows that an empty NO_COLOR counts as not set: with --color=always, as in the
        // row above, colours would appear in any case.
        QTest::newRow("NO_COLOR empty, auto") << QStringList{QStringLiteral("NO_COLOR=")} << QStringList{QStringLiteral("-f"), QStringLiteral("ansi")} << true;
    }

    void noColor()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, colors);
        const Result result = run(arguments << input(), QByteArray(), environment);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out.contains("\x1b["), colors);
    }

    // The sixteen colours of the terminal's palette: 30-37 and 90-97 only, exact for the ansi16 theme.
    void sixteenColors()
    {
        const Result theme = run({QStringLiteral("-t"), QStringLiteral("ansi16"), QStringLiteral("--color=always"), input()});
        QCOMPARE(theme.exitCode, 0);
        // 35 is magenta and 1 is bold: the theme names palette entries itself, so the exact
        // sequence can be expected.
        QVERIFY2(theme.out.startsWith("\x1b[35;1mif\x1b[0m"), theme.out.left(100).constData());
        const Result approximated = run({QStringLiteral("-f"), QStringLiteral("ansi16"), QStringLiteral("-t"), QStringLiteral("Golden"), QStringLiteral("--background"), input()});
        QCOMPARE(approximated.exitCode, 0);
        const QString out = QString::fromUtf8(approximated.out);
        // "38;" and "48;" introduce the 256-colour and truecolor forms; neither may appear once
        // the colours of Golden have been mapped to the sixteen.
        QVERIFY(!out.contains(QLatin1String("38;")) && !out.contains(QLatin1String("48;")));
        // The dark background of Golden, 35, 38, 41, becomes black, which is code 40.
        QVERIFY(out.startsWith(QLatin1String("\x1b[40m")));
        QVERIFY(QRegularExpression(QStringLiteral("\x1b\\[9[0-7]")).match(out).hasMatch());
        // -f ansi16 alone takes the ansi16 theme.
        QCOMPARE(run({QStringLiteral("-f"), QStringLiteral("ansi16"), input()}).out, theme.out);
    }

    // A missing folder is only worth a warning: the exit code stays 0. run() has already put the
    // fixture folder in front, so the definitions for the input are still found.
    void missingSyntaxPath()
    {
        const Result result = run({QStringLiteral("--syntax-path"), QStringLiteral("/nonexistent/folder"), input()});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QStringLiteral("lexora: --syntax-path /nonexistent/folder: no such folder\n"));
    }

    // Markers against the index: added, modified, and removed lines shown on the line below them.
    void gitChanges()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty()) {
            QSKIP("git is not installed");
        }
        const QString repository = m_dir.filePath(QStringLiteral("repository"));
        const QString file = Fixtures::writeFile(repository, QStringLiteral("src/list.txt"), "a\nb\nc\nd\ne\n");
        // True only if git finished within ten seconds with exit code 0, so that a failed
        // preparation stops the test before the markers are compared.
        auto git = [&repository](const QStringList &arguments) {
            QProcess process;
            process.setWorkingDirectory(repository);
            process.start(QStringLiteral("git"), arguments);
            return process.waitForFinished(10000) && process.exitCode() == 0;
        };
        QVERIFY(git({QStringLiteral("init"), QStringLiteral("-q")}));
        // Adding without a commit is enough, since the comparison is with the index; it also means
        // that git needs no user name or address.
        QVERIFY(git({QStringLiteral("add"), QStringLiteral("src/list.txt")}));
        // Against the index "b" has become "B", "new" stands between "c" and "d", and "e" is gone.
        Fixtures::writeFile(repository, QStringLiteral("src/list.txt"), "a\nB\nc\nnew\nd\n");
        const Result result = run({QStringLiteral("--style=numbers,changes"), file});
        if (result.err.contains(QLatin1String("not available"))) {
            QSKIP("this lexora has no change markers");
        }
        QCOMPARE(result.err, QString());
        // A marker column follows the number: "~" for changed, "+" for added, "_" for removed. The
        // removed "e" was the last line and has none below it, so its mark falls on "d".
        QCOMPARE(result.out, QByteArray("   1   a\n   2 ~ B\n   3   c\n   4 + new\n   5 _ d\n"));
        // Standard input and files outside a work tree get no markers.
        QCOMPARE(run({QStringLiteral("--style=changes"), linesFile()}).out.left(4), QByteArray("  on"));
    }
};

// Supplies a main() with a QCoreApplication, so the tests run on machines without a display.
QTEST_GUILESS_MAIN(CliTest)

#include "tst_cli.moc"
