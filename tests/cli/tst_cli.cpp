// The installed lexora command as a user runs it: exit codes, messages, standard input,
// output files, format auto-detection and the listings.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CliTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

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

    Result run(QStringList arguments, const QByteArray &stdinData = QByteArray(), const QStringList &environment = {})
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("COLORTERM"));
        env.remove(QStringLiteral("COLORFGBG"));
        for (const QString &entry : environment) {
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        }
        process.setProcessEnvironment(env);
        arguments.prepend(fixtures());
        arguments.prepend(QStringLiteral("--syntax-path"));
        process.start(QStringLiteral(LEXORA_INSTALLED_CLI), arguments);
        process.write(stdinData);
        process.closeWriteChannel();
        process.waitForFinished(30000);
        return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
    }

private Q_SLOTS:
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
        QTest::newRow("unwritable output") << QStringList{QStringLiteral("-o"), QStringLiteral("/nonexistent/out.html"), input()} << 1
                                           << QStringLiteral("lexora: cannot write /nonexistent/out.html:");
        QTest::newRow("unknown format") << QStringList{QStringLiteral("-f"), QStringLiteral("pdf"), input()} << 1
                                        << QStringLiteral("lexora: unknown format \"pdf\"");
        QTest::newRow("unknown trace") << QStringList{QStringLiteral("--trace"), QStringLiteral("colours"), input()} << 1
                                       << QStringLiteral("lexora: unknown trace \"colours\"");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2 << QStringLiteral("lexora: Unknown option 'frobnicate'.");
        QTest::newRow("unknown MIME type") << QStringList{QStringLiteral("--mime"), QStringLiteral("text/x-none"), input()} << 1
                                           << QStringLiteral("lexora: no syntax definition for the MIME type \"text/x-none\"");
    }

    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Result result = run(arguments);
        QTEST(result.exitCode, "exitCode");
        QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
        QVERIFY(!result.err.contains(QLatin1String("QFATAL")) && !result.err.contains(QLatin1String("terminate")));
        if (result.exitCode == 2) {
            QVERIFY(result.err.contains(QLatin1String("Usage:")));
        } else {
            QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
        }
    }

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
        const Result result = run({input()});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, file.readAll());
    }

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
        QTest::newRow("explicit ansi256") << QStringList{QStringLiteral("-f"), QStringLiteral("ansi256")} << QStringList{QStringLiteral("COLORTERM=truecolor")}
                                          << QByteArray("\x1b[38;5;");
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
        QVERIFY2(result.out.contains(contains), result.out.left(200).constData());
    }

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
        const Result byMime = run({QStringLiteral("--mime"), QStringLiteral("text/x-golden"), QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-")}, "x\n");
        QVERIFY(byMime.out.contains("Definition (Golden)"));
    }

    void listings()
    {
        const Result syntaxes = run({QStringLiteral("--list-syntaxes")});
        QCOMPARE(syntaxes.exitCode, 0);
        const QStringList lines = QString::fromUtf8(syntaxes.out).split(QLatin1Char('\n'));
        const auto golden = std::find_if(lines.begin(), lines.end(), [](const QString &l) {
            return l.startsWith(QLatin1String("Golden "));
        });
        QVERIFY(golden != lines.end());
        QVERIFY(golden->contains(QLatin1String("Test")) && golden->contains(QLatin1String("*.golden")) && !golden->contains(QLatin1String("(hidden)")));
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString &l) {
            return l.startsWith(QLatin1String("GoldenInner")) && l.endsWith(QLatin1String("(hidden)"));
        }));
        const Result themes = run({QStringLiteral("--list-themes")});
        QVERIFY(themes.out.contains("Galeth Dark\n"));
        QVERIFY(themes.out.contains("Golden\n"));
        const Result version = run({QStringLiteral("--version")});
        QCOMPARE(version.out, QByteArray("lexora " LEXORA_VERSION "\n"));
    }
};

QTEST_GUILESS_MAIN(CliTest)

#include "tst_cli.moc"
