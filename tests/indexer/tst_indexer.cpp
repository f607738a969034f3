// The definition checker and index writer of the build: each broken fixture is caught with
// a clear message (file, line, what), and the index is written in the agreed CBOR form.
#include <QCborStreamReader>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the indexer as a separate process and judges it by its exit code, its error output and the
// index file it leaves. One group of rows gives it a broken fixture at a time, and the index is
// then read back element by element with a stream reader, so that types and order are checked and
// not just values.
class IndexerTest : public QObject
{
    Q_OBJECT

private:
    static QString fixture(const char *name)
    {
        return QStringLiteral(LEXORA_TEST_DIR "/fixtures/") + QLatin1String(name);
    }

    // Whole text and byte strings from a stream reader, chunk by chunk.
    static QString readString(QCborStreamReader &reader)
    {
        QString result;
        auto chunk = reader.readString();
        // A CBOR string can come in several chunks. The call that returns no further chunk also
        // moves the reader on to the next element, so the loop has to run until the status is no
        // longer Ok.
        while (chunk.status == QCborStreamReader::Ok) {
            result += chunk.data;
            chunk = reader.readString();
        }
        return result;
    }
    static QByteArray readBytes(QCborStreamReader &reader)
    {
        QByteArray result;
        auto chunk = reader.readByteArray();
        while (chunk.status == QCborStreamReader::Ok) {
            result += chunk.data;
            chunk = reader.readByteArray();
        }
        return result;
    }

    struct Result {
        int exitCode;
        QString errors;
    };
    // Starts the indexer and waits up to 30 seconds. Errors are read from standard error as UTF-8,
    // since messages can quote names from the definitions.
    static Result run(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(LEXORA_INDEXER), arguments);
        process.waitForFinished(30000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

private Q_SLOTS:
    void checks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        // The file name serves as the name of the row too, so a failure names its fixture.
        auto row = [](const char *file, int line, const char *message) {
            QTest::newRow(file) << fixture(file) << line << QString::fromUtf8(message);
        };
        row("malformed.xml", 0, "XML error:");
        row("no-name.xml", 2, "lacks the attribute name");
        row("too-new.xml", 2, "veskversion is newer than this library reads: 6.5");
        row("no-extensions.xml", 2, "lacks the attributes extensions and mimetype");
        row("unknown-context.xml", 7, "names the unknown context \"Strung\"");
        row("unknown-format.xml", 8, "rule attribute names the unknown itemData \"Kwx\"");
        row("unknown-list.xml", 7, "keyword rule names the unknown list \"missing\"");
        row("unknown-definition.xml", 9, "IncludeRules names the unknown definition \"NoSuchDefinition\"");
        row("bad-char.xml", 11, "char must be exactly one character, not \"ab\"");
        row("empty-string.xml", 9, "<StringDetect> needs a non-empty String");
        row("bad-regexp.xml", 9, "regular expression \"(unclosed\" does not compile");
        row("empty-match.xml", 9, "can match the empty string");
        row("unused-itemdata.xml", 18, "itemData \"Spare\" is never used");
        row("unreachable.xml", 13, "context \"Island\" is never reached");
        row("unused-list.xml", 5, "keyword list \"spare\" is never used");
        row("bad-style.xml", 16, "unknown defStyleNum \"dsStrings\"");
        row("lookahead-stays.xml", 9, "a lookAhead rule must switch context");
        row("fallthrough-loop.xml", 10, "fall-through switches starting in context \"String\" loop without end");
        row("lineend-loop.xml", 10, "line-end switches starting in context \"String\" loop without end");
        row("unknown-rule.xml", 9, "unknown rule element <detectChar>");
        row("lookahead-empty.xml", 9, "look-ahead regular expression \"(?=[A-Z])\" matches only empty text");
        row("quadratic.xml", 9, "the unbounded repeat \\w* can be entered again from a later start");
    }

    void checks()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, message);
        // A clean definition goes along with the broken one, to see that the errors are laid to
        // the right file.
        const Result result = run({fixture("clean.xml"), file});
        QCOMPARE(result.exitCode, 1);
        // For no-name.xml the line has to start with the path followed by ":2: error: ".
        const QString prefix = line > 0 ? file + QLatin1Char(':') + QString::number(line) + QStringLiteral(": error: ") : file + QLatin1Char(':');
        const auto lines = result.errors.split(QLatin1Char('\n'));
        // Place and text must be on the same line; a message at the wrong line does not count.
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString &l) {
            return l.startsWith(prefix) && l.contains(message);
        });
        QVERIFY2(found, qPrintable(QStringLiteral("expected %1 … %2 in:\n%3").arg(prefix, message, result.errors)));
        // The clean definition must not be mentioned anywhere in the output.
        QVERIFY(!result.errors.contains(fixture("clean.xml")));
    }

    void indexFormat()
    {
        QTemporaryDir dir;
        QFile::copy(fixture("clean.xml"), dir.filePath(QStringLiteral("clean.xml")));
        QFile extra(dir.filePath(QStringLiteral("b.xml")));
        QVERIFY(extra.open(QIODevice::WriteOnly));
        // This definition sets the optional attributes to telling values: non-ASCII letters in
        // name and section, a negative priority, a version with a fraction and a list of
        // interpreters.
        extra.write("<language name=\"Bé\" section=\"Sectión\" version=\"2.9\" priority=\"-5\" hidden=\"true\" veskversion=\"6.4\" extensions=\"*.b;*.bb\" "
                    "mimetype=\"text/x-b\" alternativeNames=\"bee\" author=\"A\" license=\"MIT\" style=\"s\" indenter=\"i\" interpreters=\"bee;b\"><highlighting><contexts>"
                    "<context name=\"c\" attribute=\"N\"/></contexts><itemDatas><itemData name=\"N\"/></itemDatas></highlighting></language>");
        extra.close();
        const QString index = dir.filePath(QStringLiteral("index.vesksyntax"));
        // The files are given in the order clean.xml, b.xml, while the index is expected in sorted
        // order, so the order of the arguments cannot pass for it.
        const Result result = run({QStringLiteral("--output"), index, dir.filePath(QStringLiteral("clean.xml")), dir.filePath(QStringLiteral("b.xml"))});
        QCOMPARE(result.exitCode, 0);

        QFile file(index);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCborStreamReader reader(file.readAll());
        // The length must be written at the start of the map. A map of indefinite length would
        // hold the same data but is not the agreed form.
        QVERIFY(reader.isMap() && reader.isLengthKnown());
        QCOMPARE(reader.length(), quint64(2));
        reader.enterContainer();
        QStringList fileKeys;
        while (reader.hasNext()) {
            QVERIFY(reader.isString());
            fileKeys << readString(reader);
            // Only a definition that claims interpreters carries the fifteenth key.
            const bool claimsInterpreters = fileKeys.constLast() == QLatin1String("b.xml");
            QVERIFY(reader.isMap() && reader.isLengthKnown());
            QCOMPARE(reader.length(), quint64(claimsInterpreters ? 15 : 14));
            reader.enterContainer();
            QStringList keys;
            while (reader.hasNext()) {
                QVERIFY(reader.isString());
                const QString key = readString(reader);
                keys << key;
                // Keys that end in Utf8 hold byte strings and not text. The name "Bé" has to
                // arrive as the three bytes 42 C3 A9.
                if (key.endsWith(QLatin1String("Utf8"))) {
                    QVERIFY(reader.isByteArray());
                    const QByteArray bytes = readBytes(reader);
                    if (fileKeys.constLast() == QLatin1String("b.xml")) {
                        QCOMPARE(bytes, key == QLatin1String("nameUtf8") ? QByteArray("B\xc3\xa9") : QByteArray("Secti\xc3\xb3n"));
                    }
                } else if (key == QLatin1String("hidden")) {
                    QVERIFY(reader.isBool());
                    // Unlike the string readers, isBool() and toInteger() leave the reader where
                    // it is, so these branches move on with next().
                    reader.next();
                } else if (key == QLatin1String("priority") || key == QLatin1String("version")) {
                    QVERIFY(reader.isInteger());
                    if (fileKeys.constLast() == QLatin1String("b.xml")) {
                        // Both are numbers in the index: the priority is -5, and of the version
                        // "2.9" only the whole part 2 is kept.
                        QCOMPARE(reader.toInteger(), key == QLatin1String("priority") ? -5 : 2);
                        // The type is checked as well, because CBOR has separate types for
                        // negative and unsigned integers.
                        QCOMPARE(reader.type(), key == QLatin1String("priority") ? QCborStreamReader::NegativeInteger : QCborStreamReader::UnsignedInteger);
                    }
                    reader.next();
                } else {
                    QVERIFY(reader.isString());
                    const QString value = readString(reader);
                    if (key == QLatin1String("interpreters")) {
                        QCOMPARE(value, QStringLiteral("bee;b"));
                    }
                }
            }
            // The inner map has been read to its end by now, which leaveContainer() requires.
            reader.leaveContainer();
            // The keys must already stand in sorted order, so they are compared with a sorted copy
            // of themselves.
            QStringList sorted = keys;
            sorted.sort();
            QCOMPARE(keys, sorted);
            // The key is left out of a definition without interpreters and not written with an
            // empty value.
            QCOMPARE(keys.contains(QLatin1String("interpreters")), claimsInterpreters);
        }
        reader.leaveContainer();
        QCOMPARE(fileKeys, (QStringList{QStringLiteral("b.xml"), QStringLiteral("clean.xml")}));
    }

    void noIndexWhenAnyDefinitionFails()
    {
        QTemporaryDir dir;
        const QString index = dir.filePath(QStringLiteral("index.vesksyntax"));
        // One definition is clean and one is not. The clean one must not lead to an index that
        // holds only a part of the definitions.
        const Result result = run({QStringLiteral("--output"), index, fixture("clean.xml"), fixture("bad-regexp.xml")});
        QCOMPARE(result.exitCode, 1);
        QVERIFY(!QFile::exists(index));
    }
};

// The indexer is started through QProcess, which needs the QCoreApplication that this main()
// creates.
QTEST_GUILESS_MAIN(IndexerTest)

#include "tst_indexer.moc"
