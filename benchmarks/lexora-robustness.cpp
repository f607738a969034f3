// Adversarial input against every bundled definition, run by hand (not by CTest):
//   lexora-robustness [--filter TEXT] [--case TEXT] [--shard K/N] [--scale F] [--top N]
// Every case is highlighted at size n and at 10n, and the cases of random text and of unclosed
// or long runs of brackets also at 100n (20 KB, 200 KB and 2 MB); the time must grow linearly,
// so a ratio above 15 between one size and the next is flagged, and so is a 2 MB case that takes
// longer than 2 s. Each measurement runs in a child process that is stopped when it takes too long
// (20 s at n, three times the flagged ratio at the larger sizes). The exit status is 1 when
// anything was flagged.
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
#include <random>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace Lexora;

namespace
{
constexpr double flagRatio = 15.0;
// Below this a time says nothing of growth: the timer's noise decides, and a ten times larger input
// no longer fits the caches that the smaller one fitted (a million characters of UTF-16 take 2 MB).
constexpr double timeFloor = 0.002;
// The largest size of the three-size cases must take less than this.
constexpr double largestLimit = 2.0;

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
    // The sizes measured, as multiples of n: each must take at most flagRatio times the one before.
    std::vector<int> factors = {1, 10};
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

// Printable ASCII at random, the same text on every run: lines of up to 120 characters filling
// @p size characters, or one line of @p size characters.
QStringList randomText(int size, bool oneLine)
{
    std::mt19937 generator(20261221);
    std::uniform_int_distribution<int> character(0x20, 0x7e);
    std::uniform_int_distribution<int> length(0, 120);
    QStringList lines;
    QString line;
    int wanted = oneLine ? size : length(generator);
    for (int total = 0; total < size; ++total) {
        if (line.size() >= wanted) {
            lines << line;
            line.clear();
            wanted = length(generator);
            continue;
        }
        line += QChar(char16_t(character(generator)));
    }
    lines << line;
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
    // Three sizes: 20 KB, 200 KB, 2 MB.
    const int tripleChars = int(20000 * scale);
    const std::vector<int> three = {1, 10, 100};
    list.push_back({QStringLiteral("random printable lines"), tripleChars, [](int n) {
                        return randomText(n, false);
                    }, three});
    list.push_back({QStringLiteral("random printable long line"), tripleChars, [](int n) {
                        return randomText(n, true);
                    }, three});
    for (const char *pair : {"()", "[]", "{}", "<>"}) {
        const QChar open = QLatin1Char(pair[0]);
        const QChar close = QLatin1Char(pair[1]);
        // An opener that is never closed, then words: a search for its closer must not restart at every word.
        for (const char *words : {"word ", "a a ", "x:hover ", "-x "}) {
            const QString unit = QString::fromLatin1(words);
            list.push_back({QStringLiteral("unclosed \"%1\" then \"%2\"").arg(open, unit), tripleChars, [open, unit](int n) {
                                return QStringList{open + unit.repeated(std::max(1, n / int(unit.size())))};
                            }, three});
        }
        list.push_back({QStringLiteral("run of \"%1\" then \"%2\"").arg(open, close), tripleChars, [open, close](int n) {
                            return QStringList{QString(n, open) + close};
                        }, three});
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

// Seconds at each size of @p c; negative where the measurement was stopped at its limit, after
// which the larger sizes are not tried. On a busy machine a long line can lose the caches for a
// moment: a ratio above the flag is measured once more, both sizes, and counts only if it holds.
std::vector<double> measure(const Definition &def, const Case &c, double firstLimit)
{
    std::vector<double> times;
    for (std::size_t i = 0; i < c.factors.size(); ++i) {
        const int size = c.n * c.factors[i];
        if (i == 0) {
            times.push_back(limitedTimeOf(def, c.make(size), firstLimit));
        } else {
            const double base = std::max(times[i - 1], timeFloor);
            const double limit = std::max(2.0, 3 * flagRatio * base);
            double seconds = limitedTimeOf(def, c.make(size), limit);
            if (seconds >= 0 && seconds / base > flagRatio) {
                const double baseAgain = std::max(limitedTimeOf(def, c.make(c.n * c.factors[i - 1]), limit), timeFloor);
                const double again = limitedTimeOf(def, c.make(size), limit);
                if (again >= 0 && again / baseAgain < seconds / base) {
                    times[i - 1] = baseAgain;
                    seconds = again;
                }
            }
            times.push_back(seconds);
        }
        if (times.back() < 0) {
            break;
        }
    }
    return times;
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
            const std::vector<double> times = measure(def, c, smallLimit);
            for (std::size_t i = 0; i < times.size(); ++i) {
                const double seconds = times[i];
                const int size = c.n * c.factors[i];
                if (i == 0 && seconds < 0) {
                    ++flagged;
                    results.push_back({def.name(), c.name, smallLimit, -1, 1e9});
                    std::printf("FLAGGED  %-16s %-40s n: over %.0f s, larger sizes not tried\n", qPrintable(def.name()), qPrintable(c.name), smallLimit);
                    break;
                }
                if (i == 0) {
                    continue;
                }
                const double base = std::max(times[i - 1], timeFloor);
                const double ratio = seconds < 0 ? 1e9 : seconds / base;
                const bool tooSlow = i + 1 == c.factors.size() && c.factors.size() > 2 && (seconds < 0 || seconds > largestLimit);
                results.push_back({def.name(), c.name + QStringLiteral(" (%1x)").arg(c.factors[i]), base, seconds, ratio});
                if (ratio > flagRatio || tooSlow) {
                    ++flagged;
                    if (seconds < 0) {
                        std::printf("FLAGGED  %-16s %-40s %9d: stopped, %8.4f s before\n", qPrintable(def.name()), qPrintable(c.name), size, base);
                    } else {
                        std::printf("FLAGGED  %-16s %-40s %9d: %8.4f s, %8.4f s before, ratio %6.1f%s\n", qPrintable(def.name()), qPrintable(c.name), size, seconds, base,
                                    ratio, tooSlow ? " (over 2 s)" : "");
                    }
                }
                if (seconds < 0) {
                    break;
                }
            }
            std::fflush(stdout);
        }
    }
    std::sort(results.begin(), results.end(), [](const Result &a, const Result &b) {
        return a.ratio > b.ratio;
    });
    for (int i = 0; i < std::min<int>(top, int(results.size())); ++i) {
        const Result &r = results[size_t(i)];
        std::printf("ratio %6.1f  %-16s %-44s %8.4f s, %8.4f s before\n", r.ratio, qPrintable(r.definition), qPrintable(r.caseName), r.large, r.small);
    }
    if (!results.empty()) {
        const Result &worst = results.front();
        std::printf("%d cases, %d flagged; worst ratio %.1f (%s, %s)\n", int(results.size()), flagged, worst.ratio, qPrintable(worst.definition), qPrintable(worst.caseName));
    }
    return flagged > 0 ? 1 : 0;
}
