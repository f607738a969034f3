// The installed lexora command on a terminal (a pseudo-terminal of a known size): what it does
// by default there, binary files, paging, wrapping, and input that comes slowly.
#include "../common/fixtures.h"
#include "terminalsession.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Runs the installed command on a pseudo-terminal and compares the screen, the error output and
// the exit code with exact expected values. The slots write their input with file() or
// numberedLines() into one shared temporary directory, and run() then builds the arguments and a
// controlled environment, starts a TerminalSession and returns what finish() gives. Expected texts
// are compared after withoutColors() unless the escape sequences themselves matter. slowInput()
// drives a session itself because it has to write between waits.
class CliTerminalTest : public QObject
{
    Q_OBJECT

private:
    // Shared by every slot and data row and removed with the test object. Files of earlier rows
    // stay, so a test that checks whether a file exists needs a name of its own for each row,
    // which tag() provides.
    QTemporaryDir m_dir;

    static QString fixtures()
    {
        return QStringLiteral(LEXORA_TESTS_ROOT "/renderers/fixtures");
    }

    // Keeps the system environment but removes the variables that could change colours, pager or
    // size, so the result does not depend on the developer's shell. The extra entries go in last,
    // so a test can set a removed variable again, as with NO_COLOR=1.
    static QProcessEnvironment environment(const QStringList &extra = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"COLORTERM", "COLORFGBG", "NO_COLOR", "LEXORA_THEME", "LEXORA_PAGER", "PAGER", "LESS", "COLUMNS", "LINES"}) {
            env.remove(QLatin1String(name));
        }
        env.insert(QStringLiteral("TERM"), QStringLiteral("xterm-256color"));
        for (const QString &entry : extra) {
            // Splits at the first equals sign only: the second section() call runs to the end of
            // the entry. The pager command in paging() needs this, because its value itself
            // contains "LESS=$LESS".
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        }
        return env;
    }

    // The fixture definitions are put before the caller's arguments, so each run can use them. A
    // failed start returns a default-constructed Result, which the caller notices only through its
    // own comparisons.
    static TerminalSession::Result run(const QStringList &arguments, const QStringList &extraEnvironment = {}, int columns = 80, int rows = 24)
    {
        TerminalSession session;
        if (!session.start(QStringLiteral(LEXORA_INSTALLED_CLI),
                           QStringList{QStringLiteral("--syntax-path"), fixtures()} + arguments,
                           environment(extraEnvironment),
                           columns,
                           rows)) {
            return {};
        }
        return session.finish();
    }

    // The text as the terminal shows it: without the colour sequences.
    static QByteArray withoutColors(QByteArray screen)
    {
        // Matches only sequences that end in "m", the ones that set colours and text attributes.
        // Any other escape sequence stays in the text and makes an exact comparison fail.
        static const QRegularExpression sgr(QStringLiteral("\x1b\\[[0-9;]*m"));
        return QString::fromUtf8(screen).remove(sgr).toUtf8();
    }

    // The current data row's tag, usable in a file name.
    static QString tag()
    {
        // "NUL byte" becomes "NUL-byte". Two tags that differ only in punctuation would give the
        // same name.
        return QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("-"));
    }

    QString file(const QString &name, const QByteArray &content)
    {
        return Fixtures::writeFile(m_dir.path(), name, content);
    }

    // Lines count from 1 and each ends in a newline, so the last one is "line N", which paging()
    // looks for at the end of the output.
    QString numberedLines(const QString &name, int count)
    {
        QByteArray text;
        for (int i = 1; i <= count; ++i) {
            text += "line " + QByteArray::number(i) + '\n';
        }
        return file(name, text);
    }

private Q_SLOTS:
    // In the terminal tabs are expanded and control characters shown, so that no file can send the terminal
    // escape sequences of its own.
    void textIsSafe()
    {
        const QString text = file(QStringLiteral("safe.txt"), "\tindented\nesc \x1b]0;pwned\x07 and \x1b[2J cleared\ncrlf\r\n");
        const TerminalSession::Result result = run({text});
        QCOMPARE(result.exitCode, 0);
        // Looks at the raw screen, but only for the sequences that come from the file: the
        // command's own colours also begin with ESC and a bracket, so a search for ESC alone would
        // fail.
        QVERIFY(!result.screen.contains("\x1b]") && !result.screen.contains("\x1b[2J") && !result.screen.contains('\a'));
        // The tab at column 0 becomes four spaces. Caret notation adds 0x40 to the code: ESC is
        // 0x1b and gives 0x5b, "[", while BEL is 0x07 and gives 0x47, "G".
        QCOMPARE(withoutColors(result.screen), QByteArray("    indented\nesc ^[]0;pwned^G and ^[[2J cleared\ncrlf\n"));
        // With --show-all, tabs and the carriage return too; in the notation asked for.
        const TerminalSession::Result all = run({QStringLiteral("-A"), QStringLiteral("--nonprintable-notation=unicode"), text});
        // The Unicode notation adds 0x2400 to the code, so tab 0x09 is shown as U+2409 and
        // carriage return 0x0d as U+240D. The tab is now one symbol, no longer four spaces.
        QCOMPARE(withoutColors(all.screen), QByteArray("\u2409indented\nesc \u241b]0;pwned\u2407 and \u241b[2J cleared\ncrlf\u240d\n"));
        const TerminalSession::Result hex = run({QStringLiteral("--color=never"), QStringLiteral("--nonprintable-notation=hex"), text});
        QCOMPARE(hex.screen, QByteArray("    indented\nesc \\x1b]0;pwned\\x07 and \\x1b[2J cleared\ncrlf\r\n"));
    }

    void binaryFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("binary");
        // The length is needed because of the embedded NUL: without it the QByteArray would end
        // after "ELF" and the row would hold plain text.
        QTest::newRow("NUL byte") << QByteArray("ELF\0\1\2", 6) << true;
        QTest::newRow("run of stray bytes") << QByteArray("abc\xff\xfe\xfd\xfc\n") << true;
        // Each stray byte here stands alone between ASCII characters, unlike the run of four in
        // the row above, so the file still counts as text.
        QTest::newRow("Latin-1 text") << QByteArray("caf\xe9 cr\xe8me\n") << false;
        // Eight bytes: the mark FF FE, then "h", "i" and a newline with a zero byte after each.
        // The zero bytes do not make it binary when the mark comes first.
        QTest::newRow("UTF-16 with its mark") << QByteArray("\xff\xfeh\0i\0\n\0", 8) << false;
    }

    // A binary file is reported and left out; the other files are still shown.
    void binaryFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, binary);
        const QString before = file(QStringLiteral("before.txt"), "before\n");
        const QString data = file(QStringLiteral("data-%1").arg(tag()), content);
        const QString after = file(QStringLiteral("after.txt"), "after\n");
        const TerminalSession::Result result = run({QStringLiteral("-p"), QStringLiteral("-s"), QStringLiteral("golden"), before, data, after});
        const QByteArray screen = withoutColors(result.screen);
        // Holds for text and binary rows alike: the file in the middle must not stop the one after
        // it.
        QVERIFY(screen.startsWith("before\n") && screen.endsWith("after\n"));
        if (binary) {
            // One file left out is enough for exit code 1, although both others were shown.
            QCOMPARE(result.exitCode, 1);
            QCOMPARE(QString::fromUtf8(result.err), QStringLiteral("lexora: %1: binary file, not shown (use --show-all)\n").arg(data));
            QCOMPARE(screen, QByteArray("before\nafter\n"));
            const TerminalSession::Result shown = run({QStringLiteral("-A"), QStringLiteral("-s"), QStringLiteral("golden"), data});
            QCOMPARE(shown.exitCode, 0);
            // The NUL row shows "^@", the row of stray bytes "\xff"; one check serves both.
            QVERIFY(shown.screen.contains("^@") || shown.screen.contains("\\xff"));
        } else {
            QCOMPARE(result.exitCode, 0);
            QCOMPARE(result.err, QByteArray());
            // In the Latin-1 row the byte E9 is no valid UTF-8 and appears as the four characters
            // "\xe9"; the UTF-16 row is decoded to "hi".
            QVERIFY(screen.contains("caf\\xe9") || screen.contains("hi\n"));
        }
    }

    // Several files get a header each and a rule between them; one file gets neither.
    void headers()
    {
        const QString a = file(QStringLiteral("a.txt"), "alpha\n");
        const QString b = file(QStringLiteral("b.txt"), "beta\n");
        // The rule fills the 30 columns given to run(). The character takes three bytes in UTF-8,
        // so repeated(30) yields 90 bytes but 30 columns.
        const QByteArray rule = QByteArray("\u2500").repeated(30) + '\n';
        const TerminalSession::Result several = run({a, b}, {}, 30);
        QCOMPARE(withoutColors(several.screen), "File: " + a.toUtf8() + "\nalpha\n" + rule + "File: " + b.toUtf8() + "\nbeta\n");
        QCOMPARE(withoutColors(run({a}, {}, 30).screen), QByteArray("alpha\n"));
    }

    void paging_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pagerVariable");
        QTest::addColumn<bool>("paged");
        // The screen has 10 rows.
        QTest::newRow("short") << 5 << QStringList() << QStringLiteral("LEXORA_PAGER") << false;
        QTest::newRow("longer than the screen") << 30 << QStringList() << QStringLiteral("LEXORA_PAGER") << true;
        // The boundary case: 10 lines on 10 rows already go to the pager.
        QTest::newRow("as long as the screen") << 10 << QStringList() << QStringLiteral("LEXORA_PAGER") << true;
        // Works because environment() has removed LEXORA_PAGER, so PAGER is the only pager
        // variable set.
        QTest::newRow("PAGER") << 30 << QStringList() << QStringLiteral("PAGER") << true;
        QTest::newRow("never") << 30 << QStringList{QStringLiteral("--paging=never")} << QStringLiteral("LEXORA_PAGER") << false;
        QTest::newRow("always") << 5 << QStringList{QStringLiteral("--paging=always")} << QStringLiteral("LEXORA_PAGER") << true;
        // OUT is a placeholder that paging() replaces with a path of its own for the row.
        QTest::newRow("to a file") << 30 << QStringList{QStringLiteral("-o"), QStringLiteral("OUT")} << QStringLiteral("LEXORA_PAGER") << false;
    }

    void paging()
    {
        QFETCH(int, lines);
        QFETCH(QStringList, arguments);
        QFETCH(QString, pagerVariable);
        QFETCH(bool, paged);
        const QString text = numberedLines(QStringLiteral("lines-%1.txt").arg(lines), lines);
        const QString pagerFile = m_dir.filePath(QStringLiteral("paged-%1").arg(tag()));
        const QString output = m_dir.filePath(QStringLiteral("output-%1").arg(tag()));
        arguments.replaceInStrings(QStringLiteral("OUT"), output);
        // The pager records what it gets, and the LESS it was given.
        const QString pager = QStringLiteral("echo \"LESS=$LESS\" > '%1'; cat >> '%1'").arg(pagerFile);
        const TerminalSession::Result result = run(arguments << QStringLiteral("-p") << text, {pagerVariable + QLatin1Char('=') + pager}, 80, 10);
        QCOMPARE(result.exitCode, 0);
        // The pager command creates this file with its first redirection, so the file exists
        // exactly when the pager was run.
        QCOMPARE(QFile::exists(pagerFile), paged);
        const QByteArray last = "line " + QByteArray::number(lines) + '\n';
        if (paged) {
            QFile recorded(pagerFile);
            QVERIFY(recorded.open(QIODevice::ReadOnly));
            const QByteArray got = recorded.readAll();
            // environment() removed LESS, so the value FRX must come from the command itself.
            QVERIFY2(got.startsWith("LESS=FRX\nline 1\n") && got.endsWith(last), got.constData());
            // The pager writes only to its file, so text on the screen would mean that the command
            // had also written directly.
            QVERIFY(!result.screen.contains("line 1"));
        } else if (!QFile::exists(output)) {
            // Reached only when no output file exists; with -o the text is not expected on the
            // screen.
            QVERIFY(withoutColors(result.screen).endsWith(last));
        }
    }

    // A pager that cannot be started is reported; the text comes directly.
    void pagerThatFails()
    {
        const QString text = numberedLines(QStringLiteral("forty.txt"), 40);
        const TerminalSession::Result result =
            run({QStringLiteral("-p"), QStringLiteral("-s"), QStringLiteral("golden"), text}, {QStringLiteral("LEXORA_PAGER=/nonexistent/pager -R")}, 80, 10);
        QCOMPARE(result.exitCode, 0);
        // The message quotes the whole pager setting with its -R argument, not just the program.
        QCOMPARE(QString::fromUtf8(result.err),
                 QStringLiteral("lexora: cannot start the pager \"/nonexistent/pager -R\": No such file or directory; writing directly\n"));
        QVERIFY(withoutColors(result.screen).startsWith("line 1\n") && withoutColors(result.screen).endsWith("line 40\n"));
    }

    // Long lines are wrapped at the terminal's width, after a gutter that stays; wide characters count twice.
    void wrapping()
    {
        // Twelve words take 60 columns and the twelve wide characters 24, so the line needs 84
        // columns.
        const QByteArray longLine = QByteArray("word ").repeated(12) + "\u65e5\u672c\u8a9e\u65e5\u672c\u8a9e\u65e5\u672c\u8a9e\u65e5\u672c\u8a9e" + '\n';
        const QString text = file(QStringLiteral("long.golden"), "if x\n" + longLine);
        const TerminalSession::Result result = run({QStringLiteral("-n"), QStringLiteral("--wrap"), text}, {}, 30, 40);
        QCOMPARE(result.exitCode, 0);
        const QList<QByteArray> rows = withoutColors(result.screen).split('\n');
        // The gutter takes 5 of the 30 columns and leaves 25, exactly five times "word ". The
        // third row holds two words and seven wide characters, 10 + 14 = 24; the next character
        // needs two columns and moves down. The empty last entry comes from splitting after the
        // final newline.
        QCOMPARE(rows,
                 (QList<QByteArray>{"   1 if x",
                                    "   2 word word word word word ",
                                    "     word word word word word ",
                                    "     word word \u65e5\u672c\u8a9e\u65e5\u672c\u8a9e\u65e5",
                                    "     \u672c\u8a9e\u65e5\u672c\u8a9e",
                                    ""}));
        const TerminalSession::Result unwrapped = run({QStringLiteral("-n"), text}, {}, 30, 40);
        QCOMPARE(withoutColors(unwrapped.screen).split('\n').at(1), "   2 " + longLine.chopped(1));
    }

    // Input that comes slowly is shown as it comes, even while the pager waits for a screenful.
    void slowInput()
    {
        // Does not use run(), which would call finish() before anything could be written.
        TerminalSession session;
        QVERIFY(session.start(QStringLiteral(LEXORA_INSTALLED_CLI),
                              {QStringLiteral("--syntax-path"), fixtures(), QStringLiteral("-s"), QStringLiteral("golden")},
                              environment({QStringLiteral("LEXORA_PAGER=cat > /dev/null")}),
                              80,
                              24,
                              true));
        session.write("if first\n");
        // The pager discards its input, so "first" can be seen only if the command wrote it
        // directly. The second line is sent after this wait, which shows that the first did not
        // need it.
        QVERIFY(session.waitFor("first", 5000));
        session.write("return second\n");
        QVERIFY(session.waitFor("second", 5000));
        const TerminalSession::Result result = session.finish();
        QCOMPARE(result.exitCode, 0);
    }

    void noColorInTheTerminal()
    {
        const QString text = file(QStringLiteral("colors.golden"), "if x { return 1; }\n");
        // Shows that colours are on by default here; without this the NO_COLOR comparison would
        // prove nothing.
        QVERIFY(run({text}).screen.contains("\x1b["));
        const TerminalSession::Result result = run({text}, {QStringLiteral("NO_COLOR=1")});
        QCOMPARE(result.screen, QByteArray("if x { return 1; }\n"));
    }
};

// The main function uses QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(CliTerminalTest)

#include "tst_cliterminal.moc"
