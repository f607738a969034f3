// The floor of start-up time and memory for the command-line highlighter: a program that links
// the same Qt libraries as liblexora (Core, Gui, Network), starts a QCoreApplication, reads a file
// and writes it to standard output unchanged. benchmarks/compare-peers runs it beside lexora.
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QNetworkRequest>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // One use of Gui and of Network, so that the linker keeps both libraries, as liblexora does.
    const QColor colour(QStringLiteral("#123456"));
    const QNetworkRequest request;
    if (!colour.isValid() || request.url().isValid() || argc < 2) {
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        return 1;
    }
    const QByteArray content = file.readAll();
    std::fwrite(content.constData(), 1, std::size_t(content.size()), stdout);
    return 0;
}
