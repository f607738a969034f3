// The programs of docs/getting-started.md do what the guide says they do.
#include "codeview.h"

#include <Lexora/Definition>
#include <Lexora/Repository>
#include <Lexora/SyntaxHighlighter>
#include <Lexora/Theme>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// Checks the widget inside this process and the console and QML programs as child processes,
// comparing what they print, save or paint with fixed expectations. Qt Test calls the private
// slots in order of declaration, each data-driven one once per row of its _data() partner. Input
// travels through writeFile() into m_dir, on to a child started by run(), and comes back as
// standard output, an exit code or a result file. The slots share m_dir, so initTestCase() has to
// confirm it first, and each test uses file names of its own there.
class GettingStartedTest : public QObject
{
    Q_OBJECT

private:
    // Blocks until the child ends, for at most 60 seconds. Only standard output is returned; what
    // the child writes to standard error is not part of the result.
    static QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(60000)) {
            process.kill();
            qWarning() << program << arguments << "did not finish";
        }
        // QProcess defines the exit code only for a normal exit, so a crash is reported as -1 and
        // cannot pass a comparison with 0.
        if (exitCode) {
            *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        }
        return process.readAllStandardOutput();
    }

    static QString render()
    {
        return QStringLiteral(LEXORA_GETTING_STARTED_RENDER);
    }

    QTemporaryDir m_dir;

    // QVERIFY leaves the calling function with a plain return, which does not suit a function that
    // returns a path, so a failed write ends the whole test program through qFatal.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        // The QFile is destroyed on return, which flushes and closes it, so a child process
        // started with this path reads the full content.
        return path;
    }

    static const QByteArray &cProgram()
    {
        static const QByteArray text("int main(void)\n{\n    return 0; // done\n}\n");
        return text;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    // The widget: highlighted text, the palette of the theme, folding of a region and back.
    void codeView()
    {
        Lexora::Repository repository;
        CodeView view(&repository);
        QVERIFY(view.openFile(QStringLiteral(LEXORA_SOURCE_DIR "/examples/sample.cpp")));
        QCOMPARE(view.highlighter()->definition().name(), QStringLiteral("C++"));

        const Lexora::Theme dark = repository.theme(QStringLiteral("Galeth Dark"));
        view.useTheme(dark);
        QCOMPARE(view.palette().color(QPalette::Base).rgba(), dark.editorColor(Lexora::Theme::BackgroundColor));

        // Line 7 is "namespace demo": the keyword has a format of its own, in the theme's keyword colour.
        const QTextBlock namespaceLine = view.document()->findBlockByNumber(6);
        QVERIFY(namespaceLine.text().startsWith(QLatin1String("namespace")));
        const auto formats = namespaceLine.layout()->formats();
        QVERIFY(!formats.isEmpty());
        QCOMPARE(formats.constFirst().start, 0);
        QCOMPARE(formats.constFirst().format.foreground().color().rgba(), dark.textColor(Lexora::Theme::Keyword));

        // Line 17 opens the body of topWords, line 25 closes it.
        QVERIFY(view.toggleFold(16));
        for (int line = 18; line <= 24; ++line) {
            QVERIFY2(!view.document()->findBlockByNumber(line - 1).isVisible(), qPrintable(QString::number(line)));
        }
        QVERIFY(view.document()->findBlockByNumber(24).isVisible());
        QVERIFY(view.toggleFold(16));
        QVERIFY(view.document()->findBlockByNumber(17).isVisible());
        // A line that opens no region folds nothing.
        QVERIFY(!view.toggleFold(0));
    }

    void choose_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("definition");
        // This row can be decided by its extension. The other names have none, so the content has
        // to decide, and the last row gives it nothing to go by.
        QTest::newRow("file name") << "main.cpp" << QByteArray("int x;\n") << "C++";
        QTest::newRow("#! line") << "deploy" << QByteArray("#!/usr/bin/env python3\nprint(1)\n") << "Python";
        QTest::newRow("opening") << "data" << QByteArray("<?xml version=\"1.0\"?>\n<a/>\n") << "XML";
        QTest::newRow("mode line") << "notes" << QByteArray("echo hi\n# vim: set ft=sh :\n") << "Bash";
        QTest::newRow("nothing decides") << "notes" << QByteArray("just words\n") << "None";
    }

    void choose()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, definition);
        // A directory per row keeps the two rows that both write "notes" apart.
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the buffered content before the child process opens the file.
        file.close();
        int exitCode = -1;
        QCOMPARE(QString::fromUtf8(run(render(), {QStringLiteral("choose"), path}, &exitCode)).trimmed(), definition);
        QCOMPARE(exitCode, 0);
    }

    void outputs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ansi") << "ansi" << QStringList{QStringLiteral("\x1b[38;5;"), QStringLiteral("return")};
        QTest::newRow("latex") << "latex"
                               << QStringList{QStringLiteral("\\definecolor{"), QStringLiteral("\\begin{Verbatim}"), QStringLiteral("\\textbf{return}")};
        // These strings tie each format name to the exact text it covers, so a range that is off
        // by one character no longer matches.
        QTest::newRow("ranges") << "ranges"
                                << QStringList{QStringLiteral("[Control Flow:return]"), QStringLiteral("[Comment:// done]"), QStringLiteral("{1@0[Normal Text:{]"), QStringLiteral("}1@0[Normal Text:}]")};
    }

    void outputs()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, expected);
        int exitCode = -1;
        const QString output = QString::fromUtf8(run(render(), {command, writeFile(QStringLiteral("done.c"), cProgram())}, &exitCode));
        QCOMPARE(exitCode, 0);
        for (const QString &text : std::as_const(expected)) {
            // On failure the message shows the missing text followed by the whole output of the
            // program.
            QVERIFY2(output.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + output));
        }
    }

    void htmlPage()
    {
        const QString page = m_dir.filePath(QStringLiteral("page.html"));
        int exitCode = -1;
        // The page is written to the path given as the third argument, so the returned standard
        // output is ignored and the file is read instead.
        run(render(), {QStringLiteral("html"), writeFile(QStringLiteral("page.c"), cProgram()), page}, &exitCode);
        QCOMPARE(exitCode, 0);
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray html = file.readAll();
        QVERIFY(html.startsWith("<!DOCTYPE html>"));
        QVERIFY(html.contains("id=\"L4\""));
        QVERIFY(html.contains(">return</span>"));
    }

    // Every thread renders its own file with its own repository.
    void threads()
    {
        QStringList files;
        for (int i = 0; i < 6; ++i) {
            files << writeFile(QStringLiteral("thread%1.c").arg(i), cProgram());
        }
        int exitCode = -1;
        // One process gets all six files. Each page is expected beside its source with ".html"
        // appended, so thread0.c gives thread0.c.html.
        run(render(), QStringList{QStringLiteral("site")} + files, &exitCode);
        QCOMPARE(exitCode, 0);
        for (const QString &file : std::as_const(files)) {
            QFile page(file + QStringLiteral(".html"));
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
            QVERIFY(page.readAll().contains(">return</span>"));
        }
    }

    void qml()
    {
#ifdef LEXORA_GETTING_STARTED_QML
        const QString picture = m_dir.filePath(QStringLiteral("qml.png"));
        // run() is not used here because the child needs a changed environment and its standard
        // error is wanted for the failure message.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The software backend of Qt Quick draws without a graphics card or OpenGL.
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LEXORA_GETTING_STARTED_QML), {QStringLiteral("--screenshot"), picture});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QImage image(picture);
        QVERIFY(!image.isNull());
        // The comment of the second line is painted in the theme's comment colour, not in black.
        Lexora::Repository repository;
        const QColor comment = QColor::fromRgba(repository.theme(QStringLiteral("Galeth Light")).textColor(Lexora::Theme::Comment));
        bool found = false;
        // Searches the top left 200 by 60 pixels and stops at the first hit. The match is exact
        // apart from alpha, so blended pixels at the edges of the glyphs do not count and one
        // fully covered pixel is enough.
        for (int y = 0; y < 60 && !found; ++y) {
            for (int x = 0; x < 200 && !found; ++x) {
                found = image.pixelColor(x, y).rgb() == comment.rgb();
            }
        }
        QVERIFY(found);
#else
        QSKIP("the QML module is not built");
#endif
    }
};

// With Qt Widgets in use this macro creates a QApplication, which the widget in codeView() cannot
// do without.
QTEST_MAIN(GettingStartedTest)

#include "tst_getting_started.moc"
