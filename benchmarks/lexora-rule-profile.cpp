// Which rules of a definition cost the most on a file: for every regular-expression rule, the time
// its searches take when run over the file the way the line loop runs them (skipping to the learnt
// retry offset), and how often it is tried.
//   lexora-rule-profile DEFINITION FILE [COUNT]
#include "context_p.h"
#include "definition.h"
#include "definition_p.h"
#include "dynamicregexpcache_p.h"
#include "regexpr_p.h"
#include "repository.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

using namespace Lexora;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: lexora-rule-profile DEFINITION FILE [COUNT]\n");
        return 2;
    }
    Repository repository;
    const Definition definition = repository.definitionForName(QString::fromLocal8Bit(argv[1]));
    if (!definition.isValid()) {
        std::fprintf(stderr, "unknown definition %s\n", argv[1]);
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    // Empty lines survive the split but add no attempts, as the offset loop does not run for them.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // atoi gives 0 for text that is not a number, and a count of 0 or less prints the heading
    // alone.
    const int count = argc > 3 ? std::atoi(argv[3]) : 15;

    struct Row {
        double milliseconds;
        qint64 attempts;
        QString where;
    };
    std::vector<Row> rows;
    std::set<const Rule *> seen;
    DynamicRegexpCache cache;
    // Included definitions come before the requested one, and seen keeps a rule's first listing,
    // so a rule object met through several contexts is timed once and credited to the first.
    QList<Definition> definitions = definition.includedDefinitions();
    definitions.append(definition);
    for (const auto &included : std::as_const(definitions)) {
        auto data = DefinitionData::get(included);
        data->ensureLoaded();
        for (const auto &context : data->contexts) {
            for (const auto &rule : context.rules()) {
                const auto *regexp = dynamic_cast<const RegExpr *>(rule.get());
                if (!regexp || !seen.insert(regexp).second) {
                    continue;
                }
                qint64 attempts = 0;
                QElapsedTimer timer;
                timer.start();
                for (const QString &line : lines) {
                    for (int offset = 0; offset < line.size();) {
                        // Positions ruled out by their first character cost time but are not
                        // counted as attempts.
                        if (!regexp->canStartWith(line[offset])) {
                            ++offset;
                            continue;
                        }
                        ++attempts;
                        const RuleMatch match = regexp->tryMatch(line, offset, {}, cache);
                        if (match.end > offset) {
                            // An empty match, with end equal to offset, is not progress; it falls
                            // to the retryAt cases, where a negative value ends the work on this
                            // line.
                            offset = match.end;
                        } else if (match.retryAt < 0) {
                            break;
                        } else {
                            // The offset must grow by at least one or the loop could hang: at
                            // offset 4, a retryAt of 10 jumps to 10, while a retryAt of 4 moves to
                            // 5.
                            offset = std::max(offset + 1, match.retryAt);
                        }
                    }
                }
                // The time covers the whole scan, canStartWith calls included; 2,500,000
                // nanoseconds become 2.5 ms.
                rows.push_back({timer.nsecsElapsed() / 1e6, attempts, included.name() + QStringLiteral(" / ") + context.name() + QStringLiteral(": ") + regexp->pattern()});
            }
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return a.milliseconds > b.milliseconds;
    });
    std::printf("%10s %10s  %s\n", "ms", "attempts", "definition / context (first listing of the rule)");
    for (int i = 0; i < count && i < int(rows.size()); ++i) {
        std::printf("%10.2f %10lld  %s\n", rows[i].milliseconds, static_cast<long long>(rows[i].attempts), qPrintable(rows[i].where));
    }
    return 0;
}
