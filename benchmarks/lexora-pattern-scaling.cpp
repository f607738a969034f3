// Whether one regular expression is searched in linear time, measured rather than judged: the
// pattern is run over generated lines the way the line loop runs a rule that is alone in its
// context (search, step to the match or past it, search again) at n and 10n characters, and the
// lines whose time grows more than 15 times are listed. The lines are every probe character
// repeated, every pair of probe characters repeated (alone and followed by a space and every
// printable character), and a repeated character followed by one other
// and then every printable character.
// For checking what the definition checker reports about a pattern, and its cure.
//   lexora-pattern-scaling [-i] [--minimal] [--size N] PATTERN...
#include "dynamicregexpcache_p.h"
#include "pcreexpression_p.h"
#include "regexpr_p.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Lexora;

namespace
{
const QString &probes()
{
    static const QString chars = QStringLiteral("aZk09_ \t-.,:;()[]{}<>\"'`#$%&*+/=?@\\^|~!") + QChar(0xe9);
    return chars;
}

// Seconds for the searches over @p line; gives up (returns a negative value) after @p limit seconds.
double scan(const PcreExpression &regexp, const QString &line, DynamicRegexpCache &cache, double limit)
{
    QElapsedTimer timer;
    timer.start();
    int offset = 0;
    while (offset < line.size()) {
        int end = offset;
        const int start = regexp.search(line, offset, end, cache.matchContext, true);
        if (start < 0) {
            break;
        }
        offset = std::max(end, start + 1);
        if (timer.nsecsElapsed() > qint64(limit * 1e9)) {
            return -1;
        }
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

struct Line {
    QString name;
    QString unit;
    QString tail;
};

QString build(const Line &line, int size)
{
    return line.unit.repeated(std::max(1, size / int(line.unit.size()))) + line.tail;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool caseInsensitive = false;
    bool minimal = false;
    // Above the length at which a search is compiled to machine code at once, as on the long lines that matter.
    int size = 5000;
    QStringList patterns;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-i")) {
            caseInsensitive = true;
        } else if (args[i] == QLatin1String("--minimal")) {
            minimal = true;
        } else if (args[i] == QLatin1String("--size") && i + 1 < args.size()) {
            size = args[++i].toInt();
        } else {
            patterns << args[i];
        }
    }
    if (patterns.isEmpty()) {
        std::fprintf(stderr, "usage: lexora-pattern-scaling [-i] [--minimal] [--size N] PATTERN...\n");
        return 2;
    }
    // After the run: every printable character, so that a character the pattern requires is there.
    QString printable = probes();
    for (char16_t c = 0x21; c < 0x7f; ++c) {
        printable += QChar(c);
    }
    std::vector<Line> lines;
    for (const QChar a : probes()) {
        lines.push_back({QString(a), QString(a), QString()});
        for (const QChar b : probes()) {
            if (a != b) {
                lines.push_back({QString(a) + b, QString(a) + b, QString()});
                lines.push_back({QString(a) + b + QStringLiteral("… "), QString(a) + b, QStringLiteral(" ") + printable});
                // The run ends at b, and every probe follows: what a match needs further on is there.
                lines.push_back({QString(a) + QStringLiteral("…") + b, QString(a), QString(b) + printable});
            }
        }
    }
    const auto options = RegExpr::patternOptions(caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive, minimal);
    int status = 0;
    for (const QString &pattern : std::as_const(patterns)) {
        const PcreExpression regexp(pattern, options);
        if (!regexp.isValid()) {
            std::printf("%s: does not compile: %s\n", qPrintable(pattern), qPrintable(regexp.errorString()));
            status = 2;
            continue;
        }
        DynamicRegexpCache cache;
        double worst = 0;
        QString worstLine;
        int quadratic = 0;
        for (const Line &line : lines) {
            if (quadratic >= 3) {
                break; // shown: the rest would only take time
            }
            const QString small = build(line, size);
            const QString large = build(line, 10 * size);
            // A ratio above the flag is measured twice more and the best kept: a busy machine only ever makes a run slower.
            double a = 1e9;
            double b = 1e9;
            for (int run = 0; run < 3 && (run == 0 || b < 0 || b / std::max(a, 20e-6) > 15); ++run) {
                a = std::min(a, scan(regexp, small, cache, 1.0));
                const double t = scan(regexp, large, cache, std::max(0.05, 30 * a));
                b = t < 0 ? -1 : std::min(b, t);
                if (b < 0) {
                    break;
                }
            }
            const double ratio = b < 0 ? 1e9 : b / std::max(a, 20e-6);
            if (ratio > worst) {
                worst = ratio;
                worstLine = line.name;
            }
            if (ratio > 15) {
                ++quadratic;
                std::printf("%s: line \"%s\": %.5f s at %d, %s at %d\n", qPrintable(pattern), qPrintable(line.name), a, size,
                            b < 0 ? "stopped" : qPrintable(QString::number(b, 'f', 5) + QStringLiteral(" s")), 10 * size);
                std::fflush(stdout);
            }
        }
        std::printf("%s: %s (worst ratio %.1f, line \"%s\")\n", qPrintable(pattern), quadratic ? "QUADRATIC" : "linear", worst, qPrintable(worstLine));
        if (quadratic) {
            status = 1;
        }
    }
    return status;
}
