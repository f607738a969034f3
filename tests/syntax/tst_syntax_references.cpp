// Every sample in input/ is highlighted with the definition its file name selects (or the
// one sample-definitions.txt names for it) and compared with its reviewed reference
// rendering in reference/<name>.ref.
#include "definition.h"
#include "repository.h"
#include "syntaxdump.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTest>

using namespace Lexora;

class SyntaxReferencesTest : public QObject
{
    Q_OBJECT

private:
    Repository m_repository;

    static QString readFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return QString();
        }
        return QString::fromUtf8(file.readAll());
    }

    // Samples of definitions that no file name selects by default (an alternative for a
    // shared pattern, or no pattern at all): sample file name -> definition name.
    static QHash<QString, QString> sampleDefinitions()
    {
        QHash<QString, QString> table;
        const QStringList lines = readFile(QStringLiteral(LEXORA_TEST_DIR "/sample-definitions.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (!line.startsWith(QLatin1Char('#')) && fields.size() == 2) {
                table.insert(fields.at(0), fields.at(1));
            }
        }
        return table;
    }

private Q_SLOTS:
    void references_data()
    {
        QTest::addColumn<QString>("input");
        const QDir inputs(QStringLiteral(LEXORA_TEST_DIR "/input"));
        const auto files = inputs.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo &file : files) {
            QTest::newRow(qPrintable(file.fileName())) << file.absoluteFilePath();
        }
        if (files.isEmpty()) {
            QTest::newRow("no samples") << QString();
        }
    }

    void references()
    {
        QFETCH(QString, input);
        if (input.isEmpty()) {
            QSKIP("no samples");
        }
        const QString name = QFileInfo(input).fileName();
        const QString chosen = sampleDefinitions().value(name);
        const Definition definition = chosen.isEmpty() ? m_repository.definitionForFileName(name) : m_repository.definitionForName(chosen);
        QVERIFY2(definition.isValid(), qPrintable(QStringLiteral("no definition for ") + name));
        if (!chosen.isEmpty()) {
            // The name must reach that definition, not another one that lists it as an alternative name.
            QCOMPARE(definition.name(), chosen);
        }

        const QString actual = dumpHighlighting(m_repository, definition, readFile(input));
        const QString referencePath = QStringLiteral(LEXORA_TEST_DIR "/reference/") + name + QStringLiteral(".ref");
        const QString expected = readFile(referencePath);
        if (actual != expected) {
            const QString outPath = QDir::temp().absoluteFilePath(name + QStringLiteral(".actual"));
            QFile out(outPath);
            if (out.open(QIODevice::WriteOnly)) {
                out.write(actual.toUtf8());
            }
            const QStringList actualLines = actual.split(QLatin1Char('\n'));
            const QStringList expectedLines = expected.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < std::max(actualLines.size(), expectedLines.size()); ++i) {
                const QString a = actualLines.value(i);
                const QString e = expectedLines.value(i);
                if (a != e) {
                    QFAIL(qPrintable(QStringLiteral("%1 line %2 differs (actual written to %3)\n  expected: %4\n  actual:   %5")
                                         .arg(name)
                                         .arg(i + 1)
                                         .arg(outPath, e, a)));
                }
            }
        }
    }

    // A definition's own name reaches it, not another definition that lists the name among its
    // alternative names (code blocks of the markup languages include definitions by name).
    void namesReachTheirDefinitions()
    {
        QStringList shadowed;
        for (const Definition &definition : m_repository.definitions()) {
            const QString found = m_repository.definitionForName(definition.name()).name();
            if (found != definition.name()) {
                shadowed << definition.name() + QStringLiteral(" -> ") + found;
            }
        }
        QCOMPARE(shadowed.join(QStringLiteral(", ")), QString());
    }

    // Real file names pick the definition people expect.
    void fileNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("definitionName");
        const QDir tables(QStringLiteral(LEXORA_TEST_DIR "/filenames"));
        for (const QFileInfo &table : tables.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            const QStringList lines = readFile(table.absoluteFilePath()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString &line : lines) {
                if (line.startsWith(QLatin1Char('#'))) {
                    continue;
                }
                const QStringList fields = line.split(QLatin1Char('\t'));
                if (fields.size() == 2) {
                    QTest::newRow(qPrintable(table.baseName() + QLatin1Char(':') + fields.at(0))) << fields.at(0) << fields.at(1);
                }
            }
        }
        if (tables.entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty()) {
            QTest::newRow("no tables") << QString() << QString();
        }
    }

    void fileNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, definitionName);
        if (fileName.isEmpty()) {
            QSKIP("no file-name tables");
        }
        QCOMPARE(m_repository.definitionForFileName(fileName).name(), definitionName);
    }

    // A definition's own name finds it: no other definition may list that name among its
    // alternative names, or lookups by name (and "##Name" includes) would reach the other one.
    void ownNames_data()
    {
        QTest::addColumn<QString>("name");
        for (const Definition &def : m_repository.definitions()) {
            if (def.isValid()) {
                QTest::newRow(qPrintable(def.name())) << def.name();
            }
        }
    }

    void ownNames()
    {
        QFETCH(QString, name);
        QCOMPARE(m_repository.definitionForName(name).name(), name);
    }
};

QTEST_GUILESS_MAIN(SyntaxReferencesTest)

#include "tst_syntax_references.moc"
