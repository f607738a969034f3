// Adversarial input against every bundled definition, run by hand (not by CTest):
//   lexora-robustness [--filter TEXT] [--case TEXT] [--shard K/N] [--scale F] [--top N]
// Every case is highlighted at size n and at 10n; the time must grow linearly, so a ratio
// above 15 is flagged. Each measurement runs in a child process that is stopped when it takes
// too long (20 s at n, three times the flagged ratio at 10n). The exit status is 1 when anything was flagged.
//   --filter  only definitions whose name contains TEXT     --case   only cases whose name contains TEXT
//   --shard   the K-th of N interleaved slices of the definitions (for parallel runs)
//   --scale   multiplies every n (0.1 for a quick look)     --top    also list the N highest ratios
#include <Lexora/AbstractHighlighter>
#include <Lexora/Definition>
#include <Lexora/Format>
#include <Lexora/Repository>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace Lexora;

namespace
{
constexpr double flagRatio = 15.0;

class NullHighlighter : public AbstractHighlighter
{
public:
    void highlightLines(const QStringList &lines)
    {
        State state;
        for (const QString &line : lines) {
            state = highlightLine(line, state);
        }
    }

protected:
    void applyFormat(int, int, const Format &) override
    {
    }
};

struct Case {
    QString name;
    // n: characters for one-line cases, bytes of text for files, lines for nesting.
    int n;
    std::function<QStringList(int)> make;
};

QStringList oneLine(const QString &unit, int size)
{
    return {unit.repeated(std::max(1, size / int(unit.size())))};
}

// An opener that is never closed on line 1, then ordinary code to fill @p size characters.
QStringList unclosedFile(const QString &opener, int size)
{
    static const QString filler = QStringLiteral("    value = call(name, 42) + other[i] * 3.5; x = \"s\" 'c' <b>");
    QStringList lines{opener + QStringLiteral(" start")};
    for (int total = 0; total < size; total += int(filler.size()) + 1) {
        lines << filler;
    }
    return lines;
}

QStringList manyLines(const QString &line, int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        lines << line;
    }
    return lines;
}

std::vector<Case> cases(double scale)
{
    const int lineChars = int(100000 * scale);
    const int fileChars = int(1000000 * scale);
    const int lineCount = int(10000 * scale);
    std::vector<Case> list;
    for (const char *c : {"a", " ", "\t", "0", "\\", "\"", "'", "`", "(", "[", "{", "<", "/", "*", "#", "-", "=", "$", "%", "@", ":", ";", "&", "|", ".", "!", "?", "^", "~", "+", ",", "_", ">", ")", "}", "]"}) {
        const QString unit = QString::fromLatin1(c);
        list.push_back({QStringLiteral("line of '%1'").arg(unit == QLatin1String("\t") ? QStringLiteral("\\t") : unit), lineChars, [unit](int n) {
                            return oneLine(unit, n);
                        }});
    }
    for (const char *unit : {"a ", "a.", "0x", "1e", "\\\"", "\\'", "/*", "*/", "//", "--", "<!--", "(*", "{-", "${", "#{", "&#", "%%", "a=",
                             "<a>", "<a ", "((", "[(", "{[(", "\"\\", "'\\", "a\\", ",\"", "\"a\" ", "'a' ", "x:", "-x", "@a", "$a"}) {
        const QString u = QString::fromLatin1(unit);
        list.push_back({QStringLiteral("line of \"%1\"").arg(u), lineChars, [u](int n) {
                            return oneLine(u, n);
                        }});
    }
    for (const char *opener : {"\"", "'", "`", "/*", "<!--", "(*", "{-", "\"\"\"", "'''", "<<EOF", "--[[", "#|", "=begin", "%{", "<![CDATA[", "{",
                               "(", "[", "r\"(", "@\"", "#if 0", "<?php /*", "<script>", "<style>", "```", "$$", "\\begin{verbatim}", "%"}) {
        const QString o = QString::fromLatin1(opener);
        list.push_back({QStringLiteral("file opened by \"%1\"").arg(o), fileChars, [o](int n) {
                            return unclosedFile(o, n);
                        }});
    }
    const QString nulAndSurrogates = QStringLiteral("\u0000") + QChar(0xd800) + QStringLiteral("a") + QChar(0xdc00) + QChar(0xdbff) + QStringLiteral("\u0000\" ");
    list.push_back({QStringLiteral("line of NUL and lone surrogates"), lineChars, [nulAndSurrogates](int n) {
                        return oneLine(nulAndSurrogates, n);
                    }});
    list.push_back({QStringLiteral("lines of NUL and lone surrogates"), lineCount, [nulAndSurrogates](int n) {
                        return manyLines(nulAndSurrogates, n);
                    }});
    for (const char *line : {"{", "(", "[", "<a>", "<div>", "begin", "\\begin{x}", "#if 1", "/*", "\"", "- a", "  ", "a\\", "(*", "{-", "<!--", "do", "\"\"\""}) {
        const QString l = QString::fromLatin1(line);
        list.push_back({QStringLiteral("lines of \"%1\"").arg(l), lineCount, [l](int n) {
                            return manyLines(l, n);
                        }});
    }
    return list;
}

// Seconds for one highlighting of @p lines: the best of a few runs after a warm-up run, so that
// neither the first allocations nor a busy machine decide a ratio.
double timeOf(const Definition &def, const QStringList &lines)
{
    NullHighlighter highlighter;
    highlighter.setDefinition(def);
    highlighter.highlightLines(lines);
    QElapsedTimer total;
    total.start();
    double best = 1e9;
    int runs = 0;
    do {
        QElapsedTimer timer;
        timer.start();
        highlighter.highlightLines(lines);
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
        ++runs;
    } while (runs < 5 && (runs < 3 || total.nsecsElapsed() < 20000000) && total.nsecsElapsed() < 500000000);
    return best;
}

// timeOf in a child process that is killed when one run would take more than @p limit seconds
// (a case that does not grow linearly may take hours at 10n): the warm-up and the first timed run
// get twice the limit. Returns a negative value when the limit was reached.
double limitedTimeOf(const Definition &def, const QStringList &lines, double limit)
{
    int channel[2];
    if (pipe(channel) != 0) {
        return timeOf(def, lines);
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const double seconds = timeOf(def, lines);
        const ssize_t written = write(channel[1], &seconds, sizeof seconds);
        _exit(written == sizeof seconds ? 0 : 1);
    }
    close(channel[1]);
    double seconds = -1;
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (timer.elapsed() > qint64(2 * limit * 1000) + 1000) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            close(channel[0]);
            return -1;
        }
        usleep(2000);
    }
    if (read(channel[0], &seconds, sizeof seconds) != sizeof seconds) {
        seconds = -1;
    }
    close(channel[0]);
    return seconds;
}

QString optionValue(const QStringList &args, const QString &name, const QString &fallback)
{
    const auto i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

struct Result {
    QString definition;
    QString caseName;
    double small;
    double large;
    double ratio;
};
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("lexora.debug=false"));
    const QStringList args = app.arguments();
    const QString filter = optionValue(args, QStringLiteral("--filter"), QString());
    const QString caseFilter = optionValue(args, QStringLiteral("--case"), QString());
    const QStringList shard = optionValue(args, QStringLiteral("--shard"), QStringLiteral("1/1")).split(QLatin1Char('/'));
    const int shardIndex = shard.value(0).toInt() - 1;
    const int shardCount = std::max(1, shard.value(1).toInt());
    const double scale = optionValue(args, QStringLiteral("--scale"), QStringLiteral("1")).toDouble();
    const int top = optionValue(args, QStringLiteral("--top"), QStringLiteral("0")).toInt();
    const double smallLimit = 20;

    Repository repository;
    std::vector<Result> results;
    int flagged = 0;
    int index = -1;
    const auto allCases = cases(scale);
    for (const Definition &def : repository.definitions()) {
        if (!def.isValid() || (!filter.isEmpty() && !def.name().contains(filter, Qt::CaseInsensitive))) {
            continue;
        }
        if (++index % shardCount != shardIndex) {
            continue;
        }
        timeOf(def, {QStringLiteral("warm up")});
        for (const Case &c : allCases) {
            if (!caseFilter.isEmpty() && !c.name.contains(caseFilter, Qt::CaseInsensitive)) {
                continue;
            }
            const double small = limitedTimeOf(def, c.make(c.n), smallLimit);
            if (small < 0) {
                ++flagged;
                results.push_back({def.name(), c.name, smallLimit, -1, 1e9});
                std::printf("FLAGGED  %-16s %-36s n: over %.0f s, 10n not tried\n", qPrintable(def.name()), qPrintable(c.name), smallLimit);
                std::fflush(stdout);
                continue;
            }
            // Below a millisecond the timer's noise would decide; such a small size only has to stay small.
            double base = std::max(small, 0.001);
            double limit = std::max(2.0, 3 * flagRatio * base);
            double large = limitedTimeOf(def, c.make(10 * c.n), limit);
            double ratio = large < 0 ? limit / base : large / base;
            if (ratio > flagRatio && large >= 0) {
                // On a busy machine a long line can lose the caches for a moment: a ratio counts only if it holds twice.
                const double smallAgain = std::max(limitedTimeOf(def, c.make(c.n), smallLimit), 0.001);
                const double largeAgain = limitedTimeOf(def, c.make(10 * c.n), limit);
                if (largeAgain >= 0 && largeAgain / smallAgain < ratio) {
                    base = smallAgain;
                    large = largeAgain;
                    ratio = largeAgain / smallAgain;
                }
            }
            results.push_back({def.name(), c.name, base, large, ratio});
            if (ratio > flagRatio) {
                ++flagged;
                if (large < 0) {
                    std::printf("FLAGGED  %-16s %-36s n: %8.4f s  10n: over %.1f s, stopped   ratio > %5.1f\n", qPrintable(def.name()), qPrintable(c.name), base, limit, ratio);
                } else {
                    std::printf("FLAGGED  %-16s %-36s n: %8.4f s  10n: %8.4f s  ratio %6.1f\n", qPrintable(def.name()), qPrintable(c.name), base, large, ratio);
                }
                std::fflush(stdout);
            }
        }
    }
    std::sort(results.begin(), results.end(), [](const Result &a, const Result &b) {
        return a.ratio > b.ratio;
    });
    for (int i = 0; i < std::min<int>(top, int(results.size())); ++i) {
        const Result &r = results[size_t(i)];
        std::printf("ratio %6.1f  %-16s %-36s n: %8.4f s  10n: %8.4f s\n", r.ratio, qPrintable(r.definition), qPrintable(r.caseName), r.small, r.large);
    }
    if (!results.empty()) {
        const Result &worst = results.front();
        std::printf("%d cases, %d flagged; worst ratio %.1f (%s, %s)\n", int(results.size()), flagged, worst.ratio, qPrintable(worst.definition), qPrintable(worst.caseName));
    }
    return flagged > 0 ? 1 : 0;
}
