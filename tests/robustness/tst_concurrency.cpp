// Several repositories, each used on its own thread, highlight at the same time: what is
// process-wide (definition ids, the default format and theme, the resource bundles, the
// logging category, the per-thread expression resources) must not mix their results up.
// Run under ThreadSanitizer by tools/tsan-check.sh.
#include <Lexora/AbstractHighlighter>
#include <Lexora/Definition>
#include <Lexora/FoldingRegion>
#include <Lexora/Format>
#include <Lexora/HtmlHighlighter>
#include <Lexora/Repository>
#include <Lexora/Theme>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

using namespace Lexora;

namespace
{
// Everything the engine reports, with format names and colours instead of repository-specific ids.
class RecordingHighlighter : public AbstractHighlighter
{
public:
    QString record(const QStringList &lines)
    {
        m_record.clear();
        State state;
        for (const QString &line : lines) {
            state = highlightLine(line, state);
            m_record += QLatin1Char('\n');
        }
        return m_record;
    }

protected:
    void applyFormat(int offset, int length, const Format &format) override
    {
        m_record += QStringLiteral("%1+%2 %3 %4;").arg(offset).arg(length).arg(format.name()).arg(format.textColor(theme()).rgba(), 0, 16);
    }
    void applyFolding(int offset, int, FoldingRegion region) override
    {
        m_record += QStringLiteral("f%1%2;").arg(offset).arg(region.type() == FoldingRegion::BeginMarker ? QLatin1Char('(') : QLatin1Char(')'));
    }

private:
    QString m_record;
};

struct Sample {
    QString fileName;
    QStringList lines;
};

QList<Sample> samples()
{
    QList<Sample> result;
    const QDir dir(QStringLiteral(LEXORA_TESTS_ROOT "/syntax/input"));
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(info.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly)) {
            result.push_back({info.fileName(), QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))});
        }
    }
    return result;
}

// One thread's whole job: its own repository, every sample with its definition, with a theme
// and with the default one, and one HTML rendering (the renderers keep their own state).
QStringList highlightAll(const QList<Sample> &inputs, const QString &htmlPath)
{
    Repository repository;
    QStringList records;
    const Theme themes[] = {repository.defaultTheme(Repository::DarkTheme), Theme()};
    for (const Theme &theme : themes) {
        RecordingHighlighter highlighter;
        highlighter.setTheme(theme);
        for (const Sample &sample : inputs) {
            highlighter.setDefinition(repository.definitionForFileName(sample.fileName));
            records << sample.fileName + QLatin1Char('\n') + highlighter.record(sample.lines);
        }
    }
    HtmlHighlighter html;
    html.setDefinition(repository.definitionForName(QStringLiteral("C++")));
    html.setTheme(themes[0]);
    html.setOutputFile(htmlPath);
    html.highlightFile(QStringLiteral(LEXORA_TESTS_ROOT "/syntax/input/sample.cpp"));
    QFile out(htmlPath);
    records << (out.open(QIODevice::ReadOnly) ? QString::fromUtf8(out.readAll()) : QString());
    return records;
}
}

class ConcurrencyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repositoriesOnSeveralThreads();
};

void ConcurrencyTest::repositoriesOnSeveralThreads()
{
    const QList<Sample> inputs = samples();
    QVERIFY(!inputs.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList reference = highlightAll(inputs, dir.filePath(QStringLiteral("reference.html")));

    constexpr int threadCount = 4;
    std::vector<QStringList> results(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            results[size_t(i)] = highlightAll(inputs, dir.filePath(QStringLiteral("thread%1.html").arg(i)));
        });
    }
    for (auto &thread : threads) {
        thread.join();
    }
    for (int i = 0; i < threadCount; ++i) {
        const QStringList &result = results[size_t(i)];
        QCOMPARE(result.size(), reference.size());
        for (qsizetype j = 0; j < result.size(); ++j) {
            // Compared line by line first so that a failure names the sample.
            if (result.at(j) != reference.at(j)) {
                QFAIL(qPrintable(QStringLiteral("thread %1 differs in %2").arg(i).arg(result.at(j).section(QLatin1Char('\n'), 0, 0))));
            }
        }
    }
}

QTEST_GUILESS_MAIN(ConcurrencyTest)
#include "tst_concurrency.moc"
