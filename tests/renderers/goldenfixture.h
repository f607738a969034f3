#ifndef LEXORA_TESTS_GOLDENFIXTURE_H
#define LEXORA_TESTS_GOLDENFIXTURE_H

#include "definition.h"
#include "repository.h"
#include "theme.h"

#include "../common/referencefiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

/**
 * What the renderer tests render: the fixture language "Golden" (with the language it
 * includes) and the theme "Golden" on the sample input, compared with reviewed references;
 * outputs that differ are kept in a temporary folder for a look.
 */
class GoldenFixture
{
public:
    static inline const QString fixtureDir = QStringLiteral(LEXORA_TEST_DIR "/fixtures");
    static inline const QString inputFile = QStringLiteral(LEXORA_TEST_DIR "/input.golden");
    static inline const QString referenceDir = QStringLiteral(LEXORA_TEST_DIR "/reference");

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    GoldenFixture()
        : m_repository(std::make_unique<Lexora::Repository>())
    {
        m_repository->addCustomSearchPath(fixtureDir);
    }

    Lexora::Repository &repository() const
    {
        return *m_repository;
    }
    Lexora::Definition golden() const
    {
        return m_repository->definitionForName(QStringLiteral("Golden"));
    }
    Lexora::Theme theme() const
    {
        return m_repository->theme(QStringLiteral("Golden"));
    }
    /// The temporary folder, and a file in it.
    QString outDir() const
    {
        return m_out.path();
    }
    QString outPath(const QString &name) const
    {
        return m_out.filePath(name);
    }

    void compareWithReference(const QString &name, const QByteArray &actual) const
    {
        const QString failure = ReferenceFiles::compare(referenceDir, name, actual, m_out.path());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    std::unique_ptr<Lexora::Repository> m_repository;
    QTemporaryDir m_out;
};

#endif
