/*
 * Gives the fuzz targets their common ground: a message handler that turns the loop guard's log
 * message into a flag, scratch files, one lazily built repository, seed files and line splitting.
 * initialise() must run before guardFired() can report anything, because only the installed
 * handler sets the flag.
 */
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace
{
std::atomic<bool> s_guardFired{false};
QtMessageHandler s_previousHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "lexora") == 0) {
        // The guard is recognised by the start of its message text alone, so a change of that
        // wording must be made here too.
        if (message.startsWith(QLatin1String("Endless state transitions"))) {
            s_guardFired = true;
        }
        return;
    }
    // Qt's own messages about malformed input are expected too; only fatal ones matter.
    if (type == QtFatalMsg && s_previousHandler) {
        s_previousHandler(type, context, message);
    }
}
}

namespace LexoraFuzz
{
void initialise()
{
    // The static initialiser runs once, however many inputs call this function.
    static const bool done = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("lexora.debug=true"));
        s_previousHandler = qInstallMessageHandler(messageHandler);
        return true;
    }();
    Q_UNUSED(done)
}

bool guardFired()
{
    return s_guardFired;
}

void resetGuard()
{
    s_guardFired = false;
}

QString scratchDir()
{
    // Created on first use and removed with its contents when the static is destroyed at normal
    // exit.
    static QTemporaryDir dir;
    return dir.path();
}

QString writeScratchFile(const QString &relativePath, QByteArrayView data)
{
    const QString path = scratchDir() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(data.data(), data.size());
    }
    return path;
}

Lexora::Repository &bundledRepository()
{
    static Lexora::Repository repository;
    return repository;
}

const QList<Lexora::Definition> &selectableDefinitions()
{
    static const QList<Lexora::Definition> definitions = bundledRepository().definitions();
    return definitions;
}

void writeSelectorSeeds(const QString &dir, int selectorBytes)
{
    QDir().mkpath(dir);
    const auto &definitions = selectableDefinitions();
    const auto samples = QDir(QStringLiteral(LEXORA_SOURCE_DIR "/tests/syntax/input")).entryInfoList(QDir::Files, QDir::Name);
    int n = 0;
    for (const QFileInfo &sample : samples) {
        const auto index = definitions.indexOf(bundledRepository().definitionForFileName(sample.fileName()));
        QFile in(sample.absoluteFilePath());
        if (index < 0 || !in.open(QIODevice::ReadOnly)) {
            continue;
        }
        // The first byte selects the definition by its position in selectableDefinitions(), so
        // seeds depend on the order of that list.
        QByteArray seed(1, char(index));
        if (selectorBytes == 3) {
            // Every output and option combination turns up across the samples.
            seed += char((n * 37) & 0xff);
            // With n = 7 the two bytes are 259 & 0xff = 3 and 7. Skipped samples do not advance n.
            seed += char(n & 0x7f);
        }
        seed += in.readAll();
        QFile out(dir + QLatin1Char('/') + sample.fileName());
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            out.write(seed);
        }
        ++n;
    }
}

QStringList splitLines(QByteArrayView data, bool utf16)
{
    QString text;
    if (utf16) {
        // Two bytes make one unit, low byte first: 0x41 0x00 gives "A". An odd last byte is
        // dropped, so 5 bytes give 2 units.
        text.resize(data.size() / 2);
        for (qsizetype i = 0; i < text.size(); ++i) {
            text[i] = QChar(char16_t(uchar(data[2 * i]) | (uchar(data[2 * i + 1]) << 8)));
        }
    } else {
        text = QString::fromUtf8(data);
    }
    // Empty input still gives one empty line.
    return text.split(QLatin1Char('\n'));
}
}
