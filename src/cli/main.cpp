#include "highlightcommand.h"

#include <QCoreApplication>

#include <Lexora/lexora_version.h>

#include <csignal>

int main(int argc, char **argv)
{
    // A reader that goes away (a pager that quits, `| head`) shows as EPIPE and ends the command quietly.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION_STRING));
    return HighlightCommand().run(QCoreApplication::arguments());
}
