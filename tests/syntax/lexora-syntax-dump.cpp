// Prints the reference rendering of a file: lexora-syntax-dump [--syntax-path DIR] [--syntax NAME] [--open-at-end] FILE
#include "syntaxdump.h"
#include "definition.h"
#include "repository.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace Lexora;

int main(int argc, char **argv)
{
    // Must exist before process() is called, which takes the command line from it.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption pathOption(QStringLiteral("syntax-path"), QStringLiteral("Extra search root (holding syntax/)."), QStringLiteral("dir"));
    const QCommandLineOption syntaxOption({QStringLiteral("s"), QStringLiteral("syntax")}, QStringLiteral("Definition name."), QStringLiteral("name"));
    const QCommandLineOption openOption(QStringLiteral("open-at-end"),
                                        QStringLiteral("Print the contexts left open after the last line, bottom first, instead of the rendering."));
    parser.addOption(pathOption);
    parser.addOption(syntaxOption);
    parser.addOption(openOption);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to dump."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        // showHelp() ends the process with exit code 1, so past this point there is exactly one
        // file name for constFirst() to return.
        parser.showHelp(1);
    }

    Repository repository;
    // The option may be repeated. Its paths are added before the lookup below, so that definitions
    // found there can be chosen.
    for (const QString &path : parser.values(pathOption)) {
        repository.addCustomSearchPath(path);
    }
    const QString fileName = parser.positionalArguments().constFirst();
    // An explicit name wins over the file name, which helps with files whose name selects no
    // definition or a different one.
    const Definition definition =
        parser.isSet(syntaxOption) ? repository.definitionForName(parser.value(syntaxOption)) : repository.definitionForFileName(fileName);
    if (!definition.isValid()) {
        // Messages go to stderr, so that redirected output holds nothing but the rendering or the
        // context list.
        std::fprintf(stderr, "no definition for %s\n", qPrintable(fileName));
        return 1;
    }
    QFile file(fileName);
    // Opened without the Text flag, so carriage returns stay in the text and show up in the dump.
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(fileName));
        return 1;
    }
    const QString text = QString::fromUtf8(file.readAll());
    if (parser.isSet(openOption)) {
        const QByteArray out = contextsOpenAtEnd(definition, text).join(QLatin1Char('\n')).toUtf8() + '\n';
        // The length is passed explicitly, so a NUL character in the text does not cut the output
        // short.
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        return 0;
    }
    const QByteArray out = dumpHighlighting(repository, definition, text).toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}
