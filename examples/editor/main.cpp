// A small editor built on Lexora: syntax highlighting of a QPlainTextEdit, a definition and
// a theme chooser, and code folding from the gutter.
#include "codeeditor.h"
#include "editorwindow.h"

#include <Lexora/Repository>

#include <QApplication>
#include <QCommandLineParser>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lexora-editor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Edits a file with syntax highlighting and code folding."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to open (default: the sample file)."));
    const QCommandLineOption syntaxOption({QStringLiteral("s"), QStringLiteral("syntax")}, QStringLiteral("Definition to use instead of the one for the file name."), QStringLiteral("name"));
    const QCommandLineOption themeOption({QStringLiteral("t"), QStringLiteral("theme")}, QStringLiteral("Theme to use instead of the one that fits the palette."), QStringLiteral("name"));
    const QCommandLineOption foldOption(QStringLiteral("fold"), QStringLiteral("Fold the region that starts on this line (1 is the first; may be repeated)."), QStringLiteral("line"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"), QStringLiteral("Save a picture of the window to this PNG file and quit."), QStringLiteral("file"));
    parser.addOptions({syntaxOption, themeOption, foldOption, screenshotOption});
    parser.process(app);

    // Declared before the window, which keeps a pointer to it, so that it is destroyed after the
    // window.
    Lexora::Repository repository;
    EditorWindow window(&repository);

    // LEXORA_EXAMPLE_SAMPLE has to be defined as a string literal when this is compiled; it is
    // used when no file is named.
    const QString fileName = parser.positionalArguments().value(0, QStringLiteral(LEXORA_EXAMPLE_SAMPLE));
    if (!window.openFile(fileName)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(fileName));
        return 1;
    }
    // Must follow openFile(), which picks a definition from the file name and text and would
    // override this one.
    if (parser.isSet(syntaxOption) && !window.selectDefinition(parser.value(syntaxOption))) {
        std::fprintf(stderr, "No definition named %s\n", qPrintable(parser.value(syntaxOption)));
        return 1;
    }
    if (parser.isSet(themeOption) && !window.selectTheme(parser.value(themeOption))) {
        std::fprintf(stderr, "No theme named %s\n", qPrintable(parser.value(themeOption)));
        return 1;
    }
    window.show();

    // Highlighting runs as the document is filled; folding needs its result, so it waits for the event loop.
    const QStringList folds = parser.values(foldOption);
    // Empty when the option is not given; the window then stays open until the user closes it.
    const QString screenshot = parser.value(screenshotOption);
    // The lambdas capture locals of main() by reference. These stay alive while the timers can
    // fire, because main() does not return before app.exec() does.
    QTimer::singleShot(0, &window, [&] {
        for (const auto &line : folds) {
            const QTextBlock block = window.editor()->document()->findBlockByNumber(line.toInt() - 1);
            if (!window.editor()->toggleFold(block)) {
                std::fprintf(stderr, "Line %s opens no region\n", qPrintable(line));
            }
        }
        if (!screenshot.isEmpty()) {
            // The second timer starts only after the folds are done, so the picture shows them,
            // and the event loop has 100 ms to handle what they caused.
            QTimer::singleShot(100, &window, [&] {
                const bool saved = window.grab().save(screenshot, "PNG");
                if (!saved) {
                    std::fprintf(stderr, "Cannot write %s\n", qPrintable(screenshot));
                }
                // The status given here is what app.exec() returns, so a picture that cannot be
                // saved ends the program with 1.
                QApplication::exit(saved ? 0 : 1);
            });
        }
    });
    return app.exec();
}
