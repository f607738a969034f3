// Replays the inputs that once broke a fuzz target (fuzz/regressions/<target>/) through the
// same target code, without libFuzzer, so that every fixed fault stays fixed.
#include "fuzztargets.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

class FuzzRegressionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replay_data();
    void replay();
};

namespace
{
using Target = std::function<QString(QByteArrayView)>;

const QList<QPair<QString, Target>> &targets()
{
    static const QList<QPair<QString, Target>> list = {
        {QStringLiteral("definition-file"), LexoraFuzz::definitionFile},
        {QStringLiteral("theme-file"), LexoraFuzz::themeFile},
        {QStringLiteral("index-file"), LexoraFuzz::indexFile},
        {QStringLiteral("highlight-text"), LexoraFuzz::highlightText},
        {QStringLiteral("renderers"), LexoraFuzz::renderers},
    };
    return list;
}
}

void FuzzRegressionsTest::replay_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("path");
    const QDir root(QStringLiteral(LEXORA_SOURCE_DIR "/fuzz/regressions"));
    // Each target folder must be one the replay knows: an input saved under a misspelt name would never run.
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto known = std::find_if(targets().cbegin(), targets().cend(), [&folder](const auto &target) {
            return target.first == folder;
        });
        QVERIFY2(known != targets().cend(), qPrintable(QStringLiteral("unknown fuzz target folder ") + folder));
    }
    for (int i = 0; i < targets().size(); ++i) {
        const QDir dir(root.filePath(targets().at(i).first));
        for (const QFileInfo &input : dir.entryInfoList(QDir::Files, QDir::Name)) {
            QTest::addRow("%s/%s", qPrintable(targets().at(i).first), qPrintable(input.fileName())) << i << input.absoluteFilePath();
        }
    }
}

void FuzzRegressionsTest::replay()
{
    QFETCH(int, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    const QString problem = targets().at(target).second(input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(FuzzRegressionsTest)
#include "tst_fuzzregressions.moc"
