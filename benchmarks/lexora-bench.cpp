// Timing harness for the engine, run by hand (not by CTest):
//   lexora-bench engine [--size MB] [--filter TEXT]   MB/s and lines/s per definition, over its sample
//   lexora-bench longline [--size MB]                 one long line of n, 2n, 4n MB: time grows linearly
//   lexora-bench startup                              constructing a Repository against loading every definition
#include <Lexora/AbstractHighlighter>
#include <Lexora/Definition>
#include <Lexora/Format>
#include <Lexora/Repository>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Lexora;

namespace
{
// Highlights and throws the result away, so that only the engine is measured.
class NullHighlighter : public AbstractHighlighter
{
public:
    // Returns the object's running total, not the count for this call: m_ranges is never reset, so
    // the ranges of a warm-up run are included.
    qint64 highlightLines(const QStringList &lines)
    {
        // Each call starts from a fresh State, and each line's end state is passed to the next
        // line, so a construct that spans lines is followed as it would be in a real file.
        State state;
        for (const QString &line : lines) {
            state = highlightLine(line, state);
        }
        return m_ranges;
    }

protected:
    void applyFormat(int, int, const Format &) override
    {
        // The position and format are ignored, which keeps the cost of a reported range to one
        // increment.
        ++m_ranges;
    }

private:
    qint64 m_ranges = 0;
};

QString optionValue(const QStringList &args, const QString &name, const QString &fallback)
{
    // An option given as the last argument has no value and yields the fallback: for "lexora-bench
    // engine --size", i is 2 and i + 1 equals the list size of 3. Only the first occurrence of a
    // name counts.
    const auto i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

QString samplesDir()
{
    // LEXORA_SOURCE_DIR has to be a string literal, since the compiler joins it to the path. The
    // samples are therefore read from that fixed source tree, whatever the working directory.
    return QStringLiteral(LEXORA_SOURCE_DIR "/tests/syntax/input");
}

// The samples whose file name does not select their definition name it in this table,
// which the reference test reads as well: sample file name -> definition name.
QHash<QString, QString> sampleDefinitions()
{
    QHash<QString, QString> table;
    QFile file(QStringLiteral(LEXORA_SOURCE_DIR "/tests/syntax/sample-definitions.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        // Without the table every sample is matched by its file name alone.
        return table;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Only lines with exactly one tab count, and those starting with '#' are left out. If a
        // file name occurs twice, the later line wins.
        if (!line.startsWith(QLatin1Char('#')) && fields.size() == 2) {
            table.insert(fields.at(0), fields.at(1));
        }
    }
    return table;
}

int engine(const QStringList &args)
{
    const double sizeMB = optionValue(args, QStringLiteral("--size"), QStringLiteral("4")).toDouble();
    const QString filter = optionValue(args, QStringLiteral("--filter"), QString());
    Repository repository;
    struct Row {
        QString name;
        double mbPerSecond;
        double linesPerSecond;
    };
    std::vector<Row> rows;
    const auto samples = QDir(samplesDir()).entryInfoList(QDir::Files, QDir::Name);
    const auto chosen = sampleDefinitions();
    for (const QFileInfo &sample : samples) {
        const QString name = chosen.value(sample.fileName());
        // An entry in the table takes precedence over the file name. The filter below is compared
        // with the name of the definition, not with that of the sample.
        const Definition def = name.isEmpty() ? repository.definitionForFileName(sample.fileName()) : repository.definitionForName(name);
        if (!def.isValid() || (!filter.isEmpty() && !def.name().contains(filter, Qt::CaseInsensitive))) {
            continue;
        }
        QFile file(sample.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QStringList sampleLines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QStringList lines;
        qint64 bytes = 0;
        // Whole copies of the sample are appended until the size is reached, so a 3 MB sample with
        // --size 4 gives 6 MB. Splitting an empty file still yields one empty line, so every pass
        // adds at least one byte and the loop ends.
        while (bytes < sizeMB * 1024 * 1024) {
            for (const QString &line : sampleLines) {
                lines << line;
                // Counts the UTF-8 size, as on disk, plus one for the newline that split()
                // removed.
                bytes += line.toUtf8().size() + 1;
            }
        }
        NullHighlighter highlighter;
        highlighter.setDefinition(def);
        highlighter.highlightLines(sampleLines); // load the definition outside the measurement
        QElapsedTimer timer;
        timer.start();
        highlighter.highlightLines(lines);
        // The lower bound keeps the divisions below defined if the timer reads zero.
        const double seconds = std::max(timer.nsecsElapsed() / 1e9, 1e-9);
        // The rate uses the bytes really built, not the size asked for: 6291456 bytes in 0.5 s are
        // 12 MB/s.
        rows.push_back({def.name() + QStringLiteral(" (") + sample.fileName() + QLatin1Char(')'), bytes / 1048576.0 / seconds, lines.size() / seconds});
    }
    // Slowest first, so the definitions most in need of attention head the table.
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return a.mbPerSecond < b.mbPerSecond;
    });
    std::printf("%-48s %10s %14s\n", "definition (sample)", "MB/s", "lines/s");
    for (const Row &row : rows) {
        std::printf("%-48s %10.1f %14.0f\n", qPrintable(row.name), row.mbPerSecond, row.linesPerSecond);
    }
    return 0;
}

int longLine(const QStringList &args)
{
    const double sizeMB = optionValue(args, QStringLiteral("--size"), QStringLiteral("1")).toDouble();
    Repository repository;
    const QString name = optionValue(args, QStringLiteral("--syntax"), QStringLiteral("C++"));
    Definition def = repository.definitionForName(name);
    if (!def.isValid()) {
        // C stands in when the requested definition is missing. The heading prints def.name(), so
        // it shows which one was measured.
        def = repository.definitionForName(QStringLiteral("C"));
    }
    if (!def.isValid()) {
        std::fprintf(stderr, "no definition %s\n", qPrintable(name));
        return 1;
    }
    const QString snippet = QStringLiteral("int x = foo(42, \"text\\n\", 'c') + 0x1F * 3.5e2; /* comment */ if (x) { return y; } ");
    std::printf("%s, one line:\n%10s %12s %12s\n", qPrintable(def.name()), "MB", "seconds", "s per MB");
    // The last column is the one to read: if 1 MB takes 0.1 s, linear growth gives 0.8 s at 8 MB
    // and still 0.1 s per MB, while quadratic growth gives 6.4 s and 0.8 s per MB.
    for (int factor : {1, 2, 4, 8}) {
        QString line;
        const qint64 wanted = qint64(sizeMB * factor * 1024 * 1024);
        // The last snippet may run past the wanted length, so room for one more keeps the appends
        // from reallocating.
        line.reserve(wanted + snippet.size());
        while (line.size() < wanted) {
            line += snippet;
        }
        NullHighlighter highlighter;
        highlighter.setDefinition(def);
        highlighter.highlightLines({QStringLiteral("x")});
        QElapsedTimer timer;
        timer.start();
        highlighter.highlightLines({line});
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("%10.1f %12.4f %12.4f\n", sizeMB * factor, seconds, seconds / (sizeMB * factor));
    }
    return 0;
}

int startup()
{
    constexpr int runs = 20;
    QElapsedTimer timer;
    timer.start();
    int count = 0;
    for (int i = 0; i < runs; ++i) {
        Repository repository;
        // The repository is destroyed at the end of each pass, so its destruction is part of the
        // measured time.
        count = int(repository.definitions().size());
    }
    const double construct = timer.nsecsElapsed() / 1e6 / runs;

    timer.restart();
    // Each pass builds a new repository, because definitions loaded in an earlier one would hide
    // the cost of loading.
    for (int i = 0; i < 3; ++i) {
        Repository repository;
        for (const auto &def : repository.definitions()) {
            def.formats(); // the full load
        }
    }
    const double loadAll = timer.nsecsElapsed() / 1e6 / 3;
    std::printf("Repository construction: %.2f ms (%d definitions)\n", construct, count);
    std::printf("Construction and full load of every definition: %.2f ms\n", loadAll);
    // loadAll contains a construction too, so 5 ms against 100 ms gives 0.05. The limit is only
    // printed and does not affect the exit status.
    std::printf("Ratio: %.3f (the construction must stay below 0.1)\n", construct / loadAll);
    return 0;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // value() returns an empty string when there is no command, which leads to the usage text
    // instead of an out-of-range access.
    const QString command = args.value(1);
    if (command == QLatin1String("engine")) {
        return engine(args);
    }
    if (command == QLatin1String("longline")) {
        return longLine(args);
    }
    if (command == QLatin1String("startup")) {
        return startup();
    }
    std::fprintf(stderr, "usage: lexora-bench engine [--size MB] [--filter TEXT] | longline [--size MB] [--syntax NAME] | startup\n");
    return 2;
}
