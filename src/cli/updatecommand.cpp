/*
 * Runs a definition download to its end on the command line: a local event loop delivers the
 * downloader's signals, progress goes to stdout, errors go to stderr and are counted, and any
 * error makes the exit status 1.
 */
#include "updatecommand.h"

#include <Lexora/DefinitionDownloader>
#include <Lexora/Repository>

#include <QEventLoop>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <cstdio>

using namespace Lexora;

namespace
{
void printLine(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
    // Flushed line by line, so that progress on stdout and errors on stderr appear in the order
    // they were reported even when stdout is buffered.
    std::fflush(stream);
}
}

UpdateCommand::UpdateCommand(Repository &repository)
    : m_repository(repository)
{
}

int UpdateCommand::run()
{
    // Every failure comes as an error message with its reason; the library's own warnings
    // about the same events would only repeat them.
    QLoggingCategory::setFilterRules(QStringLiteral("lexora.warning=false"));

    DefinitionDownloader downloader(&m_repository);
    QEventLoop loop;
    int failures = 0;
    QObject::connect(&downloader, &DefinitionDownloader::informationMessage, &loop, [](const QString &message) {
        printLine(stdout, message);
    });
    QObject::connect(&downloader, &DefinitionDownloader::errorMessage, &loop, [&failures](const QString &message) {
        ++failures;
        printLine(stderr, QStringLiteral("lexora: ") + message);
    });
    // exec() below returns on this signal and not on an error, so one run can count several
    // errors.
    QObject::connect(&downloader, &DefinitionDownloader::done, &loop, &QEventLoop::quit);
    downloader.start();
    loop.exec();
    QLoggingCategory::setFilterRules(QString());

    if (failures > 0) {
        printLine(stderr, QStringLiteral("lexora: %1 problem(s) while updating the syntax definitions").arg(failures));
        return 1;
    }
    return 0;
}
