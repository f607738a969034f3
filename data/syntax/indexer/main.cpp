/*
 * Checks the syntax definitions named on the command line and, when they raise no errors, writes
 * their index as CBOR. The checker first takes the files, then checks them, and its entries go to
 * the writer only after an empty error list. Without the output option the run is a pure check
 * whose result is the exit status: 0 for no errors, 1 otherwise.
 */
#include "definitionchecker.h"
#include "indexwriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexora-syntax-indexer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Checks syntax definitions and writes their CBOR index."));
    parser.addHelpOption();
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                          QStringLiteral("Write the index to <file> (only when every definition passes)."),
                                          QStringLiteral("file"));
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("definitions"), QStringLiteral("The definition files."), QStringLiteral("files..."));
    parser.process(app);

    DefinitionChecker checker;
    for (const QString &path : parser.positionalArguments()) {
        checker.addFile(path);
    }
    checker.checkAll();

    const QStringList errors = checker.errors();
    for (const QString &message : errors) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    if (!errors.isEmpty()) {
        std::fprintf(stderr, "%lld problem(s) in the syntax definitions\n", static_cast<long long>(errors.size()));
        return 1;
    }

    if (parser.isSet(outputOption)) {
        IndexWriter writer;
        const auto entries = checker.indexEntries();
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            writer.add(it.key(), it.value());
        }
        QSaveFile out(parser.value(outputOption));
        // QSaveFile writes to a temporary file and replaces the target in commit(), so a failure
        // in any of the three steps leaves an existing index as it was.
        if (!out.open(QIODevice::WriteOnly) || out.write(writer.toCbor()) < 0 || !out.commit()) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(parser.value(outputOption)), qPrintable(out.errorString()));
            return 1;
        }
    }
    return 0;
}
