// The QML module in use: a TextArea with the SyntaxHighlighter element, and choosers
// filled from the Repository singleton.
#include "viewersupport.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("lexora-qmlviewer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows a file highlighted by the Lexora QML module."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to show (default: the sample file)."));
    // No default value here: without the option initialDefinition is an empty string, whereas the
    // theme falls back to "Galeth Light".
    const QCommandLineOption syntaxOption({QStringLiteral("s"), QStringLiteral("syntax")}, QStringLiteral("Definition to start with (default: chosen by the file's name and content)."), QStringLiteral("name"));
    const QCommandLineOption themeOption({QStringLiteral("t"), QStringLiteral("theme")}, QStringLiteral("Theme to start with."), QStringLiteral("name"), QStringLiteral("Galeth Light"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"), QStringLiteral("Save a picture of the window to this PNG file and quit."), QStringLiteral("file"));
    parser.addOptions({syntaxOption, themeOption, screenshotOption});
    parser.process(app);

    const QString fileName = parser.positionalArguments().value(0, QStringLiteral(LEXORA_EXAMPLE_SAMPLE));
    QFile file(fileName);
    // Checked before the engine exists, so an unreadable file ends the program with 1 and no
    // window appears. Text mode turns "\r\n" into "\n" on reading.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(fileName));
        return 1;
    }

    // Declared before the engine, so that it outlives the bindings that use it.
    ViewerSupport support;
    QQmlApplicationEngine engine;
    // The module as built in this tree; an installed one is found on Qt's own import path.
    engine.addImportPath(QStringLiteral(LEXORA_QML_IMPORT_DIR));
    // Both this and the initial properties must be set before load(), which creates the root
    // object and evaluates its bindings.
    engine.rootContext()->setContextProperty(QStringLiteral("viewerSupport"), &support);
    engine.setInitialProperties({
        {QStringLiteral("initialText"), QTextStream(&file).readAll()},
        {QStringLiteral("initialFileName"), QFileInfo(fileName).fileName()},
        {QStringLiteral("initialDefinition"), parser.value(syntaxOption)},
        {QStringLiteral("initialTheme"), parser.value(themeOption)},
    });
    engine.load(QUrl(QStringLiteral("qrc:/lexora-qmlviewer/main.qml")));
    // load() returns nothing; a failure shows only as an empty list of root objects.
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }

    const QString screenshot = parser.value(screenshotOption);
    if (!screenshot.isEmpty()) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        // The delay lets the event loop show and render the window before it is grabbed. With the
        // window as context object, the call is dropped if the window is destroyed first.
        QTimer::singleShot(500, window, [window, screenshot] {
            const bool saved = window->grabWindow().save(screenshot, "PNG");
            if (!saved) {
                std::fprintf(stderr, "Cannot write %s\n", qPrintable(screenshot));
            }
            QGuiApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
