// The catalogues built into the library, as an application gets them: started
// under a German locale (see CMakeLists.txt), it sees German names and messages,
// and every section of the bundled definitions has a text in each catalogue.
#include <Lexora/Definition>
#include <Lexora/Repository>
#include <Lexora/Theme>

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

using namespace Lexora;

// Goes through the public API alone: names come from Repository, Definition and Theme, messages
// from QCoreApplication::translate(), without the test installing a translator itself. The last
// test is different, as it loads one catalogue file at a time and looks each section up in it
// directly.
class ShippedCataloguesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The expected texts are German, so the locale has to be right first. When initTestCase()
        // fails, Qt Test runs none of the tests, and the cause is reported once instead of in
        // every row.
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
    }

    void definitionNames_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("name");

        QTest::newRow("Alerts") << "Alerts" << "Sonstiges" << "Hinweise";
        // A name that is the same in both languages is checked as well; the section shows that the
        // catalogue is in use.
        QTest::newRow("C") << "C" << "Quelltext" << "C";
        QTest::newRow("INI Files") << "INI Files" << "Konfiguration" << "INI-Dateien";
        QTest::newRow("Python") << "Python" << "Skripte" << "Python";
        QTest::newRow("HTML") << "HTML" << "Auszeichnung" << "HTML";
    }

    void definitionNames()
    {
        QFETCH(QString, definition);
        QFETCH(QString, section);
        QFETCH(QString, name);

        Repository repository;
        const Definition def = repository.definitionForName(definition);
        QVERIFY(def.isValid());
        QCOMPARE(def.translatedSection(), section);
        QCOMPARE(def.translatedName(), name);
    }

    void themeNames()
    {
        Repository repository;
        // One name is translated and the other, a proper name, must come through unchanged.
        QCOMPARE(repository.theme(QStringLiteral("Printing")).translatedName(), QStringLiteral("Druck"));
        QCOMPARE(repository.theme(QStringLiteral("Dracula")).translatedName(), QStringLiteral("Dracula"));
    }

    void downloaderMessages_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("disambiguation");
        QTest::addColumn<QString>("expected");

        // The null byte array says that this message has no disambiguation; the other rows carry
        // one.
        QTest::newRow("up to date") << QByteArray("All syntax definitions are up-to-date.") << QByteArray()
                                    << QStringLiteral("Alle Syntaxdefinitionen sind auf dem neuesten Stand.");
        QTest::newRow("update") << QByteArray("Updating syntax definition for '%1' to version %2…") << QByteArray("@info")
                                << QStringLiteral("Syntaxdefinition für „%1“ wird auf Version %2 aktualisiert…");
        QTest::newRow("new") << QByteArray("Downloading new syntax definition for '%1'…") << QByteArray("@info")
                             << QStringLiteral("Neue Syntaxdefinition für „%1“ wird heruntergeladen…");
    }

    // The downloader looks its messages up in the context "QObject".
    void downloaderMessages()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, disambiguation);
        QFETCH(QString, expected);

        // The disambiguation is part of the key, so a null array is passed on as a null pointer.
        QCOMPARE(QCoreApplication::translate("QObject", source.constData(), disambiguation.isNull() ? nullptr : disambiguation.constData()), expected);
    }

    void everySectionTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
    }

    // A section of the bundled definitions without a text shows up in English amid translated ones.
    void everySectionTranslated()
    {
        QFETCH(QString, language);

        QTranslator catalogue;
        // The catalogue is read from the resources and not installed, so the lookups depend on
        // this file and not on the locale of the process.
        QVERIFY(catalogue.load(QStringLiteral(":/lexora/locale/%1/LC_MESSAGES/lexora6_qt.qm").arg(language)));
        Repository repository;
        QStringList missing;
        const QList<Definition> definitions = repository.definitions();
        QVERIFY(!definitions.isEmpty());
        for (const Definition &def : definitions) {
            if (def.section().isEmpty()) {
                continue;
            }
            // The key is the English section within its context. A QTranslator returns an empty
            // string for a text it does not have.
            const QString text = catalogue.translate("Language Section", def.section().toUtf8().constData());
            // The English catalogue must give back the section itself. For the other languages any
            // text will do, since a translation may equal the original.
            const bool ok = language == QLatin1String("en") ? text == def.section() : !text.isEmpty();
            // Several definitions can share a section, so each one is listed once.
            if (!ok && !missing.contains(def.section())) {
                missing << def.section();
            }
        }
        // Comparing the joined names puts the missing sections into the failure message.
        QCOMPARE(missing.join(QLatin1String(", ")), QString());
    }
};

QTEST_GUILESS_MAIN(ShippedCataloguesTest)

#include "tst_shippedcatalogues.moc"
