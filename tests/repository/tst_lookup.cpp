// Lookups by file name and MIME type, the wildcard matcher, the syntax index and the built-in bundles.
#include "definition.h"
#include "definition_p.h"
#include "modeline_p.h"
#include "repository.h"
#include "repository_p.h"
#include "theme.h"
#include "wildcardmatcher.h"

#include "../common/fixtures.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace Lexora;

// The slots go from the inside out. The wildcard table tests the matcher alone, fileNameAndMime()
// tests lookups over definitions written to a temporary directory, and indexEntries() feeds a
// handmade index straight to the repository's private data. The last two check the bundled files
// against their index and against the table of mode names. Each slot that needs a repository
// creates its own, so definitions added in one do not reach another.
class LookupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wildcard_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("wildcard");
        QTest::addColumn<bool>("result");
        auto row = [](const char *candidate, const char *wildcard, bool result) {
            // The tag is built from both strings, so a failing row shows the candidate and the
            // pattern it was tried with.
            QTest::addRow("%s ~ %s", candidate, wildcard) << QString::fromLatin1(candidate) << QString::fromLatin1(wildcard) << result;
        };
        row("", "", true);
        row("", "*", true);
        row("a", "*", true);
        // A "?" takes exactly one character, so unlike "*" it cannot match an empty candidate.
        row("", "?", false);
        row("a", "", false);
        row("Makefile", "Makefile", true);
        // Matching is case-sensitive, for plain names as for suffixes.
        row("makefile", "Makefile", false);
        row("x.CPP", "*.cpp", false);
        row("a.tar.gz", "*.gz", true);
        row("abc", "a*c", true);
        row("abc", "a?c", true);
        // The last star matches the empty rest after "b".
        row("ab", "a*b*", true);
        row("abc", "a?", false);
        // Brackets are ordinary characters here, not a set as in a shell: the pattern matches
        // itself but not a single "c".
        row("[ch]", "[ch]", true);
        row("c", "[ch]", false);
        row("CMakeLists.txt", "CMakeLists.txt", true);
        row("x.txt", "*a*b*c*", false);
        row("aXbYc", "*a*b*c*", true);
        // The only "a" is the last character, which leaves nothing for the "?".
        row("ba", "*a?", false);
        // Stopping at the first "ab" would leave two characters over. The star has to grow to take
        // them, so that the pattern ends where the candidate ends.
        row("abab", "*ab", true);
        row("a?b", "a?b", true);
        // Many stars: trying every run of every star would take hours, a definition may hold any pattern.
        row("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b", false);
        // The same kind of load with a match at the end, so a matcher that merely gives up early
        // does not pass.
        row("baaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "b*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a", true);
        row("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?x", false);
    }

    void wildcard()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, wildcard);
        // The candidate comes first and the pattern second; swapped, a row such as "a" with "*"
        // would fail.
        QTEST(WildcardMatcher::exactMatch(candidate, wildcard), "result");
    }

    // Writes six small definitions, registers their directory and then asks for them by file name
    // and MIME type. The singular lookups return the best match, the plural ones the full list
    // with the best first.
    void fileNameAndMime()
    {
        QTemporaryDir dir;
        auto write = [&dir](const char *file, const QByteArray &name, const QByteArray &extra) {
            // Only the header attributes vary between the files, since the lookups depend on
            // nothing else.
            Fixtures::writeFile(dir.path(), QString::fromLatin1(file), Fixtures::definition("name=\"" + name + "\" veskversion=\"6.4\" " + extra));
        };
        write("syntax/a.xml", "Low", "extensions=\"*.foo;*.bar\" mimetype=\"text/x-foo\"");
        // Shares *.foo and text/x-foo with Low, so only the priority can decide between them. The
        // upper-case MIME type is there for the case checks below.
        write("syntax/b.xml", "High", "extensions=\"*.foo\" mimetype=\"text/x-foo;TEXT/X-UP\" priority=\"5\"");
        write("syntax/c.xml", "Alpha", "extensions=\"*.eq\" mimetype=\"text/x-eq\"");
        write("syntax/d.xml", "Beta", "extensions=\"*.eq\" mimetype=\"text/x-eq\"");
        // This is the smallest value a 32-bit int can hold, so no priority can rank below it.
        write("syntax/e.xml", "Bottom", "extensions=\"*.min\" mimetype=\"text/x-min\" priority=\"-2147483648\"");
        // The pattern contains a slash, which a bare file name never has.
        write("syntax/f.xml", "Slashed", "extensions=\"dir/*.lexoraslash\"");
        Repository repository;
        repository.addCustomSearchPath(dir.path());

        QCOMPARE(repository.definitionForFileName(QStringLiteral("x.foo")).name(), QStringLiteral("High"));
        // The directories are cut off before matching, so the result is the same as for x.foo
        // alone.
        QCOMPARE(repository.definitionForFileName(QStringLiteral("/some/path/to/x.foo")).name(), QStringLiteral("High"));
        QCOMPARE(repository.definitionForFileName(QStringLiteral("x.bar")).name(), QStringLiteral("Low"));
        const auto both = repository.definitionsForFileName(QStringLiteral("x.foo"));
        QCOMPARE(both.size(), 2);
        QCOMPARE(both[0].name(), QStringLiteral("High"));
        QCOMPARE(both[1].name(), QStringLiteral("Low"));
        // Equal priorities: name order decides, for both lookups.
        QCOMPARE(repository.definitionForFileName(QStringLiteral("x.eq")).name(), QStringLiteral("Alpha"));
        QCOMPARE(repository.definitionsForFileName(QStringLiteral("x.eq"))[0].name(), QStringLiteral("Alpha"));
        // The lowest priority is never the best match, but is listed.
        QVERIFY(!repository.definitionForFileName(QStringLiteral("x.min")).isValid());
        QCOMPARE(repository.definitionsForFileName(QStringLiteral("x.min")).size(), 1);
        QVERIFY(!repository.definitionForMimeType(QStringLiteral("text/x-min")).isValid());
        QCOMPARE(repository.definitionsForMimeType(QStringLiteral("text/x-min")).size(), 1);
        // Only the last path component is matched.
        QVERIFY(!repository.definitionForFileName(QStringLiteral("dir/x.lexoraslash")).isValid());

        QCOMPARE(repository.definitionForMimeType(QStringLiteral("text/x-foo")).name(), QStringLiteral("High"));
        QCOMPARE(repository.definitionsForMimeType(QStringLiteral("text/x-foo")).size(), 2);
        // MIME types are compared with their case: the definition spells this one in capitals, and
        // only that spelling finds it.
        QVERIFY(!repository.definitionForMimeType(QStringLiteral("text/x-up")).isValid());
        QCOMPARE(repository.definitionForMimeType(QStringLiteral("TEXT/X-UP")).name(), QStringLiteral("High"));

        const Definition none = repository.definitionForFileName(QStringLiteral("x.unknown"));
        QVERIFY(!none.isValid());
        // A failed lookup still returns a usable object, which is invalid and calls itself "None".
        QCOMPARE(none.name(), QStringLiteral("None"));
        QVERIFY(repository.definitionsForFileName(QString()).isEmpty());
    }

    // Builds an index with sound, mistyped and misplaced values, reads it back through
    // RepositoryData and checks what each value became. Neither c.xml nor texty.xml is written, so
    // what is checked can come from the index alone.
    void indexEntries()
    {
        QTemporaryDir dir;
        QCborMap entryC;
        entryC.insert(QStringLiteral("name"), QStringLiteral("C-ish"));
        // The doubled semicolon leaves an empty part, which must not turn into an empty pattern.
        entryC.insert(QStringLiteral("extensions"), QStringLiteral("*.c;;*.h"));
        entryC.insert(QStringLiteral("alternativeNames"), QStringLiteral("c1;c2"));
        entryC.insert(QStringLiteral("mimetype"), QStringLiteral("text/x-c"));
        entryC.insert(QStringLiteral("section"), QStringLiteral("Sources"));
        // A fractional number is cut, not rounded, so 2.9 is read back as 2.
        entryC.insert(QStringLiteral("version"), 2.9);
        entryC.insert(QStringLiteral("priority"), -3);
        entryC.insert(QStringLiteral("hidden"), true);
        QCborMap entryTextVersion;
        entryTextVersion.insert(QStringLiteral("name"), QStringLiteral("Texty"));
        // A value of the wrong type gives the default instead of being converted: the text "3"
        // becomes version 0, and the number 1 for hidden becomes false.
        entryTextVersion.insert(QStringLiteral("version"), QStringLiteral("3"));
        entryTextVersion.insert(QStringLiteral("hidden"), 1);
        QCborMap index;
        index.insert(QStringLiteral("c.xml"), entryC);
        index.insert(QStringLiteral("texty.xml"), entryTextVersion);
        // An entry has to be a map. Were this array taken as one, it would register a definition
        // without a name, which the check for an empty key below would catch.
        index.insert(QStringLiteral("skipped.xml"), QCborArray{1, 2});
        Fixtures::writeFile(dir.path(), QStringLiteral("index.vesksyntax"), index.toCborValue().toCbor());

        Repository repository;
        auto data = RepositoryData::get(&repository);
        QVERIFY(data->readDefinitionIndex(&repository, dir.path()));
        const Definition c = data->definitionsByName.value(QStringLiteral("C-ish"));
        QVERIFY(c.isValid());
        // The key of an entry is its file name, relative to the directory of the index.
        QCOMPARE(c.filePath(), dir.path() + QStringLiteral("/c.xml"));
        QCOMPARE(c.extensions(), (QStringList{QStringLiteral("*.c"), QStringLiteral("*.h")}));
        QCOMPARE(c.alternativeNames(), (QStringList{QStringLiteral("c1"), QStringLiteral("c2")}));
        QCOMPARE(c.version(), 2);
        QCOMPARE(c.priority(), -3);
        QVERIFY(c.isHidden());
        const Definition texty = data->definitionsByName.value(QStringLiteral("Texty"));
        QCOMPARE(texty.version(), 0);
        QVERIFY(!texty.isHidden());
        QVERIFY(!data->definitionsByName.contains(QString()));

        // Not CBOR at all: nothing registered, but the file counts as read; no file: false.
        QTemporaryDir corrupt;
        // The byte 0xff is CBOR's break code, which cannot start a value, so parsing fails at
        // once.
        Fixtures::writeFile(corrupt.path(), QStringLiteral("index.vesksyntax"), "\xff\xff not cbor");
        // The entries read earlier are still registered, so the size is compared with its earlier
        // value and not with zero.
        const auto before = data->definitionsByName.size();
        QVERIFY(data->readDefinitionIndex(&repository, corrupt.path()));
        QCOMPARE(data->definitionsByName.size(), before);
        QVERIFY(!data->readDefinitionIndex(&repository, corrupt.path() + QStringLiteral("/missing")));
    }

    // Compares the bundle in three steps: the index with the directory listing, each loaded
    // definition with the header of its file, and the number of valid definitions with the number
    // of index keys.
    void builtinBundles()
    {
        // Registered at library load, before any repository exists.
        QVERIFY(QFile::exists(QStringLiteral(":/lexora/syntax/index.vesksyntax")));
        QVERIFY(QDir(QStringLiteral(":/lexora/themes")).exists());

        QFile indexFile(QStringLiteral(":/lexora/syntax/index.vesksyntax"));
        QVERIFY(indexFile.open(QIODevice::ReadOnly));
        const QCborMap index = QCborValue::fromCbor(indexFile.readAll()).toMap();
        QStringList keys;
        for (auto it = index.constBegin(); it != index.constEnd(); ++it) {
            keys << it.key().toString();
        }
        QStringList files = QDir(QStringLiteral(":/lexora/syntax")).entryList(QDir::Files, QDir::Name);
        // The index does not list itself, so it is taken out before the comparison.
        files.removeOne(QStringLiteral("index.vesksyntax"));
        // The map need not hold its keys in the order of the directory listing, which is sorted by
        // name; without sorting, equal sets could compare as different.
        keys.sort();
        QCOMPARE(keys, files);

        Repository repository;
        int valid = 0;
        for (const auto &def : repository.definitions()) {
            // The list may include the invalid placeholder, which has no file to compare. It is
            // recognised by its name and not counted.
            if (!def.isValid()) {
                QCOMPARE(def.name(), QStringLiteral("None"));
                continue;
            }
            ++valid;
            const QString key = def.filePath().mid(QStringLiteral(":/lexora/syntax/").size());
            // The key was cut off by length alone, so the prefix is checked too; otherwise a path
            // from elsewhere could leave a matching tail.
            QVERIFY2(def.filePath().startsWith(QStringLiteral(":/lexora/syntax/")) && keys.contains(key), qPrintable(def.filePath()));
            // The index agrees with the header of its file.
            auto fromFile = std::make_shared<DefinitionData>();
            QVERIFY(fromFile->readHeaderFromFile(def.filePath()));
            QCOMPARE(fromFile->name, def.name());
            QCOMPARE(fromFile->section, def.section());
            QCOMPARE(fromFile->version, def.version());
            QCOMPARE(fromFile->priority, def.priority());
            QCOMPARE(fromFile->extensions, def.extensions());
            QCOMPARE(fromFile->mimeTypes, def.mimeTypes());
            QCOMPARE(fromFile->alternativeNames, def.alternativeNames());
            QCOMPARE(fromFile->hidden, def.isHidden());
        }
        // Each definition counted has its file in the index, so equal numbers mean that no entry
        // was dropped on loading.
        QCOMPARE(valid, int(keys.size()));
        for (const auto &theme : repository.themes()) {
            QVERIFY(theme.isReadOnly());
        }
    }

    void modeAliasesNameBundledDefinitions()
    {
        // The table of editors' mode names must follow renames and removals of definitions.
        Repository repository;
        // The hash maps an editor's mode name to the name of a definition, so the value is what
        // gets looked up. The failure message gives both, to show which entry to change.
        const QHash<QString, QString> &aliases = ModeLine::modeAliases();
        for (auto it = aliases.cbegin(); it != aliases.cend(); ++it) {
            QVERIFY2(repository.definitionForName(it.value()).isValid(),
                     qPrintable(QStringLiteral("mode %1 names %2, which is no bundled definition").arg(it.key(), it.value())));
        }
    }
};

QTEST_GUILESS_MAIN(LookupTest)

#include "tst_lookup.moc"
