// Loads Main.qml: lexora-getting-started-qml [--screenshot FILE.png]
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    // The module as built in this tree; an installed module is found on Qt's own import path.
    engine.addImportPath(QStringLiteral(LEXORA_QML_IMPORT_DIR));
    engine.load(QUrl(QStringLiteral("qrc:/getting-started/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    const QStringList args = app.arguments();
    const qsizetype screenshot = args.indexOf(QStringLiteral("--screenshot"));
    if (screenshot > 0 && screenshot + 1 < args.size()) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QTimer::singleShot(500, window, [window, file = args[screenshot + 1]] {
            QCoreApplication::exit(window->grabWindow().save(file, "PNG") ? 0 : 1);
        });
    }
    return app.exec();
}
