// Cost of choosing a definition from a file's name and content (Repository::definitionForContent),
// once the repository is built: every sample in tests/syntax/input, with its name and without
// (the content alone decides then), and scripts whose "#!" line decides.
//   lexora-detection-bench [--rounds N]
#include <Lexora/Definition>
#include <Lexora/Repository>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <vector>

using namespace Lexora;

namespace
{
struct Input {
    QString fileName;
    QString content;
};

std::vector<Input> inputs()
{
    std::vector<Input> result;
    const QDir samples(QStringLiteral(LEXORA_SOURCE_DIR "/tests/syntax/input"));
    // Hidden files are included, so samples whose names start with a dot are measured too.
    for (const QFileInfo &info : samples.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString content = QString::fromUtf8(file.readAll());
        result.push_back({info.fileName(), content});
        result.push_back({QString(), content});
    }
    // The lines vary in the space after "#!", the use of env, the options and a version in the
    // interpreter's name. Each is followed by 1000 characters of plain body.
    for (const char *line : {"#!/usr/bin/env python3\n", "#! /usr/bin/perl -w\n", "#!/bin/sh -e\n", "#!/usr/bin/env -S ruby3.1 -w\n"}) {
        result.push_back({QStringLiteral("script"), QString::fromLatin1(line) + QStringLiteral("body\n").repeated(200)});
    }
    return result;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 200;
    const QStringList args = app.arguments();
    const qsizetype roundsAt = args.indexOf(QStringLiteral("--rounds"));
    if (roundsAt > 0 && roundsAt + 1 < args.size()) {
        // Text that is not a number converts to 0 and is raised to 1, so there is always a round
        // to divide by.
        rounds = std::max(1, args.at(roundsAt + 1).toInt());
    }

    // The repository and all file contents are ready before the timer starts, so neither loading
    // nor disk access counts.
    Repository repository;
    const std::vector<Input> all = inputs();
    int found = 0;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        for (const Input &input : all) {
            // Any valid definition counts as found; whether it is the right one is not checked.
            found += repository.definitionForContent(input.fileName, input.content).isValid() ? 1 : 0;
        }
    }
    // Both found and lookups run over all rounds, so 75 hits among 100 inputs in 200 rounds give
    // 15000 of 20000, or 75%. The four script inputs keep the divisor above zero even without
    // samples.
    const double lookups = double(rounds) * double(all.size());
    std::printf("%zu inputs, %d rounds: %.2f us per lookup (%.0f%% decided)\n", all.size(), rounds,
                timer.nsecsElapsed() / 1e3 / lookups, 100.0 * found / lookups);
    return 0;
}
