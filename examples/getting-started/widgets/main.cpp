// A window with a CodeView: lexora-getting-started-widgets FILE [--fold LINE] [--screenshot FILE.png]
#include "codeview.h"

#include <Lexora/Repository>

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

//! [main]
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to show."));
    const QCommandLineOption foldOption(QStringLiteral("fold"), QStringLiteral("Fold the region that starts in this line."), QStringLiteral("line"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"), QStringLiteral("Save a picture and quit."), QStringLiteral("png"));
    parser.addOptions({foldOption, screenshotOption});
    parser.addHelpOption();
    parser.process(app);

    // One repository for the whole program, made before the views that use it.
    Lexora::Repository repository;
    CodeView view(&repository);
    if (parser.positionalArguments().isEmpty() || !view.openFile(parser.positionalArguments().constFirst())) {
        std::fprintf(stderr, "usage: lexora-getting-started-widgets FILE\n");
        return 1;
    }
    view.resize(800, 600);
    view.show();
//! [main]

    if (parser.isSet(foldOption)) {
        // The highlighter works through the event loop; fold once the text is highlighted.
        QTimer::singleShot(0, &view, [&view, &parser, &foldOption] {
            if (!view.toggleFold(parser.value(foldOption).toInt() - 1)) {
                std::fprintf(stderr, "no folding region starts in line %s\n", qPrintable(parser.value(foldOption)));
                QCoreApplication::exit(1);
            }
        });
    }
    if (parser.isSet(screenshotOption)) {
        QTimer::singleShot(200, &view, [&view, &parser, &screenshotOption] {
            QCoreApplication::exit(view.grab().save(parser.value(screenshotOption), "PNG") ? 0 : 1);
        });
    }
    return app.exec();
}
