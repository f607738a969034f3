#include "updatecommand.h"

#include <Lexora/DefinitionDownloader>
#include <Lexora/Repository>

#include <QEventLoop>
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
    std::fflush(stream);
}
}

UpdateCommand::UpdateCommand(Repository &repository)
    : m_repository(repository)
{
}

int UpdateCommand::run()
{
    DefinitionDownloader downloader(&m_repository);
    QEventLoop loop;
    // Every handled update list yields at least one message (an entry's or the
    // "up-to-date" one); a run that ends without any never got its list.
    bool gotList = false;
    QObject::connect(&downloader, &DefinitionDownloader::informationMessage, &loop, [&gotList](const QString &message) {
        gotList = true;
        printLine(stdout, message);
    });
    QObject::connect(&downloader, &DefinitionDownloader::done, &loop, &QEventLoop::quit);
    downloader.start();
    loop.exec();

    if (!gotList) {
        printLine(stderr, QStringLiteral("lexora: could not fetch the list of definition updates"));
        return 1;
    }
    return 0;
}
