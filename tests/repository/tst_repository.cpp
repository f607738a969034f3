// Discovery, header reading, registration by version, lookups by name, reload and destruction.
#include "definition.h"
#include "definition_p.h"
#include "repository.h"
#include "repository_p.h"

#include "../common/fixtures.h"
#include "../common/messagecapture.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lexora;

// Checks how a Repository finds, reads, ranks and lists syntax definitions by giving it real
// files. A typical test writes definition XML below syntax/ in a temporary directory, adds that
// directory as a custom search path, which makes the repository reload, and then queries by name.
// The bundled definitions are present in these repositories too, so tests that walk the list
// filter by name or path. Files placed in the user data location outlive a test function, so
// cleanup() has to remove them before the next test builds its Repository.
class RepositoryTest : public QObject
{
    Q_OBJECT

private:
    // Names the user data directory that a Repository reads without being told to. Definition
    // files lie directly in it, whereas below a custom search path they lie in a syntax/
    // subdirectory.
    static QString dataLocationSyntaxDir()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lexora/syntax");
    }

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also when a check failed and
    // returned early. Without it, an alerts.xml left behind by registrationByVersionAndRoot()
    // would be found by the repositories of later tests.
    void cleanup()
    {
        QDir(dataLocationSyntaxDir()).removeRecursively();
    }

    // A handle that came from no repository must still answer each query with a neutral value
    // instead of failing: the name "None", version 0 and empty lists.
    void defaultDefinition()
    {
        const Definition def;
        QCOMPARE(def.name(), QStringLiteral("None"));
        QVERIFY(!def.isValid());
        QCOMPARE(def.version(), 0);
        // Word delimiters have a default even with no definition file behind the handle, and the
        // space belongs to it.
        QVERIFY(def.isWordDelimiter(QLatin1Char(' ')));
        QVERIFY(def.keywordLists().isEmpty());
        QVERIFY(def.formats().isEmpty());
        QVERIFY(def.includedDefinitions().isEmpty());
        // Equal by (empty) file path although the two share no data.
        QVERIFY(Definition() == Definition());
    }

    // Rows give the XML attributes first, then the expected name, version, priority, hidden flag,
    // extensions, MIME types and alternative names. An attribute left out of a row is expected as
    // 0, false or an empty list.
    void header_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("priority");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QStringList>("mimeTypes");
        QTest::addColumn<QStringList>("alternativeNames");

        // The common part passes the veskversion check and sets the section that header() compares
        // for each row. Its trailing space separates it from the attributes appended to it.
        const QByteArray base = "veskversion=\"6.4\" section=\"Sources\" ";
        QTest::newRow("plain") << (base + "name=\"A\" version=\"3\" extensions=\"*.a\" mimetype=\"text/x-a\"") << QStringLiteral("A") << 3 << 0
                               << false << QStringList{QStringLiteral("*.a")} << QStringList{QStringLiteral("text/x-a")} << QStringList();
        // "2.9" has to become 2: neither rounded to 3 nor rejected as 0, which is what the text
        // "abc" in the next row gives.
        QTest::newRow("version truncated") << (base + "name=\"A\" version=\"2.9\"") << QStringLiteral("A") << 2 << 0 << false << QStringList()
                                           << QStringList() << QStringList();
        QTest::newRow("version not a number") << (base + "name=\"A\" version=\"abc\"") << QStringLiteral("A") << 0 << 0 << false << QStringList()
                                              << QStringList() << QStringList();
        QTest::newRow("priority") << (base + "name=\"A\" priority=\"10\"") << QStringLiteral("A") << 0 << 10 << false << QStringList() << QStringList()
                                  << QStringList();
        QTest::newRow("priority not a number") << (base + "name=\"A\" priority=\"ten\"") << QStringLiteral("A") << 0 << 0 << false << QStringList()
                                               << QStringList() << QStringList();
        // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647. The expected
        // result is 0, the same as for text, and not a clamped or wrapped number.
        QTest::newRow("priority out of range") << (base + "name=\"A\" priority=\"99999999999\"") << QStringLiteral("A") << 0 << 0 << false
                                               << QStringList() << QStringList() << QStringList();
        // The value is matched without regard to case, but it has to be the word "true"; "yes" in
        // the next row leaves the definition visible.
        QTest::newRow("hidden TRUE") << (base + "name=\"A\" hidden=\"TRUE\"") << QStringLiteral("A") << 0 << 0 << true << QStringList() << QStringList()
                                     << QStringList();
        QTest::newRow("hidden yes is false") << (base + "name=\"A\" hidden=\"yes\"") << QStringLiteral("A") << 0 << 0 << false << QStringList()
                                             << QStringList() << QStringList();
        // "*.c; *.h;;" splits at the semicolons into "*.c", " *.h" and two empty strings. The
        // empty ones go and the space before "*.h" stays. In the same way "x;;y" leaves "x" and
        // "y".
        QTest::newRow("list items not trimmed, empty dropped")
            << (base + "name=\"A\" extensions=\"*.c; *.h;;\" alternativeNames=\"x;;y\"") << QStringLiteral("A") << 0 << 0 << false
            << QStringList{QStringLiteral("*.c"), QStringLiteral(" *.h")} << QStringList() << QStringList{QStringLiteral("x"), QStringLiteral("y")};
    }

    // Runs once for each row of header_data(). The lookup uses the fixed name "A", so a new row
    // has to keep that name or the definition is not found.
    void header()
    {
        QFETCH(QByteArray, attributes);
        QTemporaryDir dir;
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/a.xml"), Fixtures::definition(attributes));
        Repository repository;
        repository.addCustomSearchPath(dir.path());
        const Definition def = repository.definitionForName(QStringLiteral("A"));
        QVERIFY(def.isValid());
        QTEST(def.name(), "name");
        QTEST(def.version(), "version");
        QTEST(def.priority(), "priority");
        QTEST(def.isHidden(), "hidden");
        QTEST(def.extensions(), "extensions");
        QTEST(def.mimeTypes(), "mimeTypes");
        QTEST(def.alternativeNames(), "alternativeNames");
        // The section and the path do not vary between rows, so they are compared with constants
        // rather than with a data column.
        QCOMPARE(def.section(), QStringLiteral("Sources"));
        QCOMPARE(def.filePath(), dir.path() + QStringLiteral("/syntax/a.xml"));
    }

    void headerWithoutName()
    {
        // The header read succeeds, but the definition is invalid and sits under an empty name.
        QTemporaryDir dir;
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/a.xml"), Fixtures::definition("veskversion=\"6.4\" extensions=\"*.a\""));
        Repository repository;
        repository.addCustomSearchPath(dir.path());
        const auto defs = repository.definitions();
        // The search goes through the list because the entry has no name to ask for. The
        // placeholder definition is called "None", so the test for an empty name does not pick it
        // up by mistake.
        const auto it = std::find_if(defs.begin(), defs.end(), [](const Definition &d) {
            return d.name().isEmpty();
        });
        QVERIFY(it != defs.end());
        QVERIFY(!it->isValid());
    }

    // Versions up to 6.4 pass. "5.99" passes because its major number is lower, whatever the minor
    // one is, and "x.1" is expected to pass although its major part is not a number. "6" and ".5"
    // lack one side of the dot and count as having no valid version, which is a different message
    // from being too new. The warning column holds the end of that message.
    void versionGate_data()
    {
        QTest::addColumn<QByteArray>("veskversion");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("warning");
        QTest::newRow("6.4") << QByteArray("6.4") << true << QString();
        QTest::newRow("5.99") << QByteArray("5.99") << true << QString();
        QTest::newRow("x.1") << QByteArray("x.1") << true << QString();
        QTest::newRow("6.5") << QByteArray("6.5") << false << QStringLiteral("due to being too new, version: \"6.5\"");
        QTest::newRow("7.0") << QByteArray("7.0") << false << QStringLiteral("due to being too new, version: \"7.0\"");
        QTest::newRow("6") << QByteArray("6") << false << QStringLiteral("due to having no valid veskversion attribute: \"6\"");
        QTest::newRow(".5") << QByteArray(".5") << false << QStringLiteral("due to having no valid veskversion attribute: \".5\"");
        // A null byte array stands for a file without the attribute, and the message then quotes
        // an empty string.
        QTest::newRow("absent") << QByteArray() << false << QStringLiteral("due to having no valid veskversion attribute: \"\"");
    }

    // Checks for each version both whether the definition is registered and what is logged about
    // it.
    void versionGate()
    {
        QFETCH(QByteArray, veskversion);
        QFETCH(bool, accepted);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        // Testing for null, not for empty, lets the data tell a missing attribute from one with an
        // empty value. For "6.5" this builds veskversion="6.5" and a space, ready for the name to
        // follow.
        const QByteArray attribute = veskversion.isNull() ? QByteArray() : "veskversion=\"" + veskversion + "\" ";
        const QString path = Fixtures::writeFile(dir.path(), QStringLiteral("syntax/a.xml"), Fixtures::definition(attribute + "name=\"A\" extensions=\"*.a\""));
        // The capture has to exist before the repository, so that messages from its construction
        // and from the scan are both recorded.
        MessageCapture messages;
        Repository repository;
        repository.addCustomSearchPath(dir.path());
        QCOMPARE(repository.definitionForName(QStringLiteral("A")).isValid(), accepted);
        if (accepted) {
            QVERIFY(messages.warnings().isEmpty());
        } else {
            // Comparing the complete list also proves that the file is reported once and that
            // nothing else is logged.
            QCOMPARE(messages.warnings(), QStringList{QStringLiteral("Skipping \"%1\" %2").arg(path, warning)});
        }
    }

    // Puts one file for each reason to be left out next to a good one, and checks that the scan
    // carries on past the bad ones.
    void badFilesAreSkipped()
    {
        QTemporaryDir dir;
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/broken.xml"), "<language name=\"Broken\" veskversion=\"6.4\"");
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/empty.xml"), "");
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/noxml.xml"), "\x01\x02 this is not XML at all");
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/other-root.xml"), "<root><child/></root>");
        // The upper-case suffix is deliberate: the file has to be picked up as a definition all
        // the same.
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/good.XML"), Fixtures::definition("name=\"Good\" veskversion=\"6.4\" extensions=\"*.g\""));
        // This file and the dot file after it have acceptable headers, so their file names are
        // what keeps them out.
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/ignored.txt"), Fixtures::definition("name=\"Ignored\" veskversion=\"6.4\""));
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/.hidden.xml"), Fixtures::definition("name=\"Hidden\" veskversion=\"6.4\""));
        Fixtures::writeFile(dir.path(), QStringLiteral("themes/empty.theme"), "");
        const MessageCapture messages;
        Repository repository;
        repository.addCustomSearchPath(dir.path());
        // Of the definition files that are left out, only the empty one is worth a word, once; an empty
        // theme file has the parse warning of every theme file without metadata.
        QCOMPARE(messages.warnings(),
                 (QStringList{QStringLiteral("Skipping empty definition file ") + dir.path() + QStringLiteral("/syntax/empty.xml"),
                              QStringLiteral("Failed to parse theme file \"") + dir.path() + QStringLiteral("/themes/empty.theme\" : no metadata object found")}));
        // A missing directory must not disturb what is already found. Adding a path scans the
        // other ones again as well, so the captured warnings had to be compared before this step.
        repository.addCustomSearchPath(dir.path() + QStringLiteral("/does-not-exist"));
        QVERIFY(repository.definitionForName(QStringLiteral("Good")).isValid());
        // A truncated start tag is an XML error before the attributes are complete.
        QVERIFY(!repository.definitionForName(QStringLiteral("Broken")).isValid());
        QVERIFY(!repository.definitionForName(QStringLiteral("Ignored")).isValid());
        QVERIFY(!repository.definitionForName(QStringLiteral("Hidden")).isValid());
    }

    // Walks through the ranking of the three roots, with a new Repository in each block. The files
    // in the custom directory stay from one block to the next, so the last block overwrites the
    // version 1 file there with version 5.
    void registrationByVersionAndRoot()
    {
        // The same name in the data location, a custom path and the built-in bundle ("Alerts", version 1).
        QTemporaryDir custom;
        const QByteArray alertsV1 = Fixtures::definition("name=\"Alerts\" version=\"1\" veskversion=\"6.4\" extensions=\"\"");
        const QByteArray alertsV5 = Fixtures::definition("name=\"Alerts\" version=\"5\" veskversion=\"6.4\" extensions=\"\"");
        {
            // With no other file around, the bundled definition answers; a path that starts with
            // ":/" is a Qt resource.
            Repository repository;
            QVERIFY(repository.definitionForName(QStringLiteral("Alerts")).filePath().startsWith(QStringLiteral(":/lexora/syntax/")));
        }
        {
            // Equal versions: the data location beats the bundle, the bundle beats a custom path.
            const QString dataFile = Fixtures::writeFile(dataLocationSyntaxDir(), QStringLiteral("alerts.xml"), alertsV1);
            Fixtures::writeFile(custom.path(), QStringLiteral("syntax/alerts.xml"), alertsV1);
            Repository repository;
            repository.addCustomSearchPath(custom.path());
            QCOMPARE(repository.definitionForName(QStringLiteral("Alerts")).filePath(), dataFile);
            // Once the data location file is gone, the bundle and the custom path are tied at
            // version 1. Only after the reload can the answer change, and it has to be the bundled
            // file.
            QFile::remove(dataFile);
            repository.reload();
            QVERIFY(repository.definitionForName(QStringLiteral("Alerts")).filePath().startsWith(QStringLiteral(":/lexora/syntax/")));
        }
        {
            // A higher version wins from any root.
            const QString customFile = Fixtures::writeFile(custom.path(), QStringLiteral("syntax/alerts.xml"), alertsV5);
            // Version 1 now sits in the data location and in the bundle. The custom file ranks
            // last in a tie, but its version 5 wins against both.
            Fixtures::writeFile(dataLocationSyntaxDir(), QStringLiteral("alerts.xml"), alertsV1);
            Repository repository;
            repository.addCustomSearchPath(custom.path());
            QCOMPARE(repository.definitionForName(QStringLiteral("Alerts")).filePath(), customFile);
            QCOMPARE(repository.definitionForName(QStringLiteral("Alerts")).version(), 5);
        }
    }

    // Looks up one definition under its name and its two alternative names in varying case. The
    // result reports the name as spelt in the file, whichever key was used.
    void lookupByName()
    {
        QTemporaryDir dir;
        Fixtures::writeFile(dir.path(),
                            QStringLiteral("syntax/a.xml"),
                            Fixtures::definition("name=\"Alpha Lang\" alternativeNames=\"al;ALX\" veskversion=\"6.4\" extensions=\"*.al\""));
        Repository repository;
        repository.addCustomSearchPath(dir.path());
        for (const char *name : {"Alpha Lang", "alpha lang", "ALPHA LANG", "al", "AL", "alx", "Alx"}) {
            QCOMPARE(repository.definitionForName(QLatin1String(name)).name(), QStringLiteral("Alpha Lang"));
        }
        // "alpha" is only the beginning of "Alpha Lang". A key has to match as a whole, so the
        // lookup returns the invalid "None" definition.
        const Definition unknown = repository.definitionForName(QStringLiteral("alpha"));
        QVERIFY(!unknown.isValid());
        QCOMPARE(unknown.name(), QStringLiteral("None"));
        // The placeholder is listed but not valid.
        QVERIFY(!repository.definitionForName(QStringLiteral("none")).isValid());
        // The list is kept in a variable because begin() and end() must come from the same
        // container, not from two separate calls.
        const auto defs = repository.definitions();
        QVERIFY(std::any_of(defs.begin(), defs.end(), [](const Definition &d) {
            return d.name() == QLatin1String("None") && !d.isValid();
        }));
    }

    // "Shared" and "shared" collide because lookups ignore case. One of the two definitions has to
    // win, and this test pins down which.
    void sharedAlternativeNameGoesToTheLaterDefinition()
    {
        // Sorted by section then name: "B" comes after "A", so it answers for the shared key.
        QTemporaryDir dir;
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/a.xml"), Fixtures::definition("name=\"A\" section=\"S\" alternativeNames=\"Shared\" veskversion=\"6.4\""));
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/b.xml"), Fixtures::definition("name=\"B\" section=\"S\" alternativeNames=\"shared\" veskversion=\"6.4\""));
        Repository repository;
        repository.addCustomSearchPath(dir.path());
        QCOMPARE(repository.definitionForName(QStringLiteral("SHARED")).name(), QStringLiteral("B"));
    }

    // The order is by section, then by name, both without regard to case. "B" and "b" are the same
    // section, so "Beta" comes before "zeta". A case-sensitive sort would put section "B" first
    // and give zeta, alpha, Beta. The file names 1 to 3 run the opposite way, so scan order cannot
    // pass for the right result.
    void definitionsInDisplayOrder()
    {
        QTemporaryDir dir;
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/1.xml"), Fixtures::definition("name=\"zeta\" section=\"B\" veskversion=\"6.4\""));
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/2.xml"), Fixtures::definition("name=\"Beta\" section=\"b\" veskversion=\"6.4\""));
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/3.xml"), Fixtures::definition("name=\"alpha\" section=\"a\" veskversion=\"6.4\""));
        Repository repository;
        repository.addCustomSearchPath(dir.path());
        QStringList names;
        for (const auto &def : repository.definitions()) {
            // The bundled definitions and the placeholder are in the list as well; the path prefix
            // keeps just the three files of this test.
            if (def.filePath().startsWith(dir.path())) {
                names << def.name();
            }
        }
        QCOMPARE(names, (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("zeta")}));
    }

    // Follows one definition through a reload: both signals fire once per reload, the old handle
    // loses its validity, and a new lookup gives a working one.
    void reload()
    {
        QTemporaryDir dir;
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/a.xml"), Fixtures::namedDefinition("Reload", "<contexts><context name=\"c\"/></contexts>"));
        Repository repository;
        // The spies are attached after construction and before the search path is added, so the
        // first counts of 1 belong to addCustomSearchPath() alone.
        QSignalSpy aboutToReload(&repository, &Repository::aboutToReload);
        QSignalSpy reloaded(&repository, &Repository::reloaded);
        repository.addCustomSearchPath(dir.path());
        QCOMPARE(aboutToReload.count(), 1);
        QCOMPARE(reloaded.count(), 1);

        const Definition old = repository.definitionForName(QStringLiteral("Reload"));
        QVERIFY(old.isValid());
        // Loads the complete definition first, so that the reload has to invalidate a handle with
        // parsed contents and not just a header.
        QVERIFY(DefinitionData::get(old)->ensureLoaded());
        repository.reload();
        QCOMPARE(aboutToReload.count(), 2);
        QCOMPARE(reloaded.count(), 2);
        QVERIFY(!old.isValid());
        // The name survives while path and section are cleared. That lets a holder of an outdated
        // handle look up its successor, as the next lookup does.
        QCOMPARE(old.name(), QStringLiteral("Reload"));
        QVERIFY(old.filePath().isEmpty());
        QVERIFY(old.section().isEmpty());
        const Definition fresh = repository.definitionForName(old.name());
        QVERIFY(fresh.isValid());
        // Both handles stem from the same file, but the old one has lost its path, so they must no
        // longer compare equal.
        QVERIFY(fresh != old);

        // The same path twice scans it twice; the result is the same.
        repository.addCustomSearchPath(dir.path());
        // Search paths are kept as given, without removing duplicates.
        QCOMPARE(repository.customSearchPaths().size(), 2);
        QVERIFY(repository.definitionForName(QStringLiteral("Reload")).isValid());
    }

    // The handle is declared outside the block so that it outlives the repository it came from.
    // Destruction has the same effect as a reload: the handle turns invalid but still knows its
    // name.
    void destructionInvalidatesHandles()
    {
        Definition def;
        {
            Repository repository;
            def = repository.definitionForName(QStringLiteral("Alerts"));
            QVERIFY(def.isValid());
        }
        QVERIFY(!def.isValid());
        QCOMPARE(def.name(), QStringLiteral("Alerts"));
    }

    // Format ids count up from 1. Folding region ids depend on the pair of definition and region
    // name: "Brace" in "A" gets 1, "Brace" in "B" gets 2, and asking for the first pair again
    // returns 1.
    void idServices()
    {
        Repository repository;
        auto data = RepositoryData::get(&repository);
        QCOMPARE(data->nextFormatId(), 1);
        QCOMPARE(data->nextFormatId(), 2);
        QCOMPARE(data->foldingRegionId(QStringLiteral("A"), QStringLiteral("Brace")), 1);
        QCOMPARE(data->foldingRegionId(QStringLiteral("B"), QStringLiteral("Brace")), 2);
        QCOMPARE(data->foldingRegionId(QStringLiteral("A"), QStringLiteral("Brace")), 1);
        // A reload starts both counters afresh and forgets the pairs, so "Brace" in "B", which had
        // id 2, now gets 1. The data pointer is used across the reload, so the object behind it
        // has to stay the same.
        repository.reload();
        QCOMPARE(data->nextFormatId(), 1);
        QCOMPARE(data->foldingRegionId(QStringLiteral("B"), QStringLiteral("Brace")), 1);
    }

    // Pins the interface that is visible through the meta-object. Adding, renaming or reordering a
    // signal or invokable in Repository means updating the list here.
    void metaObjectInterface()
    {
        Repository repository;
        const QMetaObject *mo = repository.metaObject();
        // Skips what is inherited from QObject, such as destroyed() and deleteLater().
        const int offset = mo->methodOffset();
        const QStringList expected = {
            QStringLiteral("aboutToReload()"),
            QStringLiteral("reloaded()"),
            QStringLiteral("definitionForName(QString)"),
            QStringLiteral("definitionForFileName(QString)"),
            QStringLiteral("definitionsForFileName(QString)"),
            QStringLiteral("definitionForMimeType(QString)"),
            QStringLiteral("definitionsForMimeType(QString)"),
            QStringLiteral("definitions()"),
            QStringLiteral("themes()"),
            QStringLiteral("theme(QString)"),
            QStringLiteral("defaultTheme(Lexora::Repository::DefaultTheme)"),
            QStringLiteral("defaultTheme()"),
            QStringLiteral("definitionForContent(QString,QString)"),
        };
        QStringList actual;
        for (int i = offset; i < mo->methodCount(); ++i) {
            actual << QString::fromLatin1(mo->method(i).methodSignature());
        }
        // The order counts too. moc puts signals before other methods and adds a second entry
        // without the parameter for a default argument, which is why defaultTheme() follows the
        // form that takes an enum.
        QCOMPARE(actual, expected);
        QVERIFY(repository.property("definitions").canConvert<QList<Definition>>());
        QVERIFY(mo->indexOfEnumerator("DefaultTheme") >= 0);

        // Meta-object clients can call the invokables and iterate the lists.
        Definition def;
        QVERIFY(QMetaObject::invokeMethod(&repository, "definitionForName", Q_RETURN_ARG(Lexora::Definition, def), Q_ARG(QString, QStringLiteral("alerts"))));
        QCOMPARE(def.name(), QStringLiteral("Alerts"));
        const QVariant list = repository.property("definitions");
        QVERIFY(list.canConvert<QVariantList>());
        QCOMPARE(list.value<QVariantList>().size(), repository.definitions().size());
    }
};

// Nothing here needs a GUI, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(RepositoryTest)

#include "tst_repository.moc"
