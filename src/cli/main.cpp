#include "highlightcommand.h"

#include <QCoreApplication>

#include <Lexora/lexora_version.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION_STRING));
    return HighlightCommand().run(QCoreApplication::arguments());
}
