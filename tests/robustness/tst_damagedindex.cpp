// A syntax index that the CBOR decoder rejects registers nothing, whatever it decoded before the error.
#include "definition_p.h"
#include "repository.h"
#include "repository_p.h"

#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <QTest>

using namespace Lexora;

namespace
{
// Encodes a CBOR text string whose length sits in the low five bits of the header byte, so "a.xml"
// becomes 0x65 and five bytes. This short form holds at most 23 bytes; a longer text would need a
// separate length field.
QByteArray text(const QByteArray &bytes)
{
    return char(0x60 + bytes.size()) + bytes;
}

// A map of file name to an entry that holds only a name (given as an already encoded CBOR item).
QByteArray index(const QList<QPair<QByteArray, QByteArray>> &entries)
{
    // The map header carries its pair count the same way, 0xa2 for two entries, so this too stops
    // at 23.
    QByteArray result(1, char(0xa0 + entries.size()));
    for (const auto &entry : entries) {
        // The name's value is appended as it comes, which lets a row plant a malformed item inside
        // an otherwise correct index.
        result += text(entry.first) + char(0xa1) + text("name") + entry.second;
    }
    return result;
}
}

// Qt Test pairs each slot with its _data function by name and runs it once per row, so both must
// be renamed together.
class DamagedIndexTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readIndex_data();
    void readIndex();
    void numbers_data();
    void numbers();
};

void DamagedIndexTest::readIndex_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("names");
    const QByteArray valid = index({{"a.xml", text("A")}, {"b.xml", text("B")}});
    QTest::newRow("valid") << valid << QStringList{QStringLiteral("A"), QStringLiteral("B")};
    // Before the fix the first entry was registered from the partial result, and reading names of
    // such a result ran past the end of Qt's buffers.
    QTest::newRow("invalid UTF-8 in a later text") << index({{"a.xml", text("A")}, {"b.xml", QByteArray("\x63\xff\xfe\x41", 4)}}) << QStringList();
    // Cuts off the "B", leaving a header that announces one byte with nothing behind it.
    QTest::newRow("truncated") << valid.left(valid.size() - 1) << QStringList();
    QTest::newRow("invalid UTF-8 in a value that is not read")
        << QByteArray("\xa1", 1) + text("a.xml") + char(0xa2) + text("name") + text("A") + text("other") + QByteArray("\x62\xff\xfe", 3) << QStringList();
    // 0x45 announces five bytes and only two follow.
    QTest::newRow("byte string beside the name cut short")
        << QByteArray("\xa1", 1) + text("a.xml") + char(0xa2) + text("name") + text("A") + text("nameUtf8") + (char(0x45) + QByteArray("ab")) << QStringList();
    // The complete byte string comes first here, under a key that merely begins with "name"; it
    // must not stand in for the real one.
    QTest::newRow("byte string beside the name")
        << QByteArray("\xa1", 1) + text("a.xml") + char(0xa2) + text("nameUtf8") + (char(0x42) + QByteArray("ab")) + text("name") + text("A") << QStringList{QStringLiteral("A")};
    // 0xbf opens a map without a count and 0xff closes it, here straight after a key.
    QTest::newRow("indefinite map without its last value") << QByteArray("\xbf", 1) + text("a.xml") + QByteArray("\xff", 1) << QStringList();

    // Shapes that are valid CBOR but not what the indexer writes read as a decoded tree reads them.
    QTest::newRow("top level no map") << QByteArray("\x81", 1) + text("A") << QStringList();
    // The array [1, 2] takes the place of the first entry's map; only that entry is dropped.
    QTest::newRow("entry no map") << QByteArray("\xa2", 1) + text("a.xml") + QByteArray("\x82\x01\x02", 3) + text("b.xml") + char(0xa1) + text("name") + text("B")
                                  << QStringList{QStringLiteral("B")};
    QTest::newRow("first of a key given twice") << QByteArray("\xa1", 1) + text("a.xml") + char(0xa2) + text("name") + text("A") + text("name") + text("Z")
                                                << QStringList{QStringLiteral("A")};
    // 0x7f starts a text made of chunks up to the 0xff, and the name is their concatenation.
    QTest::newRow("text in chunks") << index({{"a.xml", QByteArray("\x7f", 1) + text("Ab") + text("c") + QByteArray("\xff", 1)}}) << QStringList{QStringLiteral("Abc")};
    // The entry itself still registers, but under an empty name, hence one empty string and not an
    // empty list.
    QTest::newRow("tagged text is no text") << index({{"a.xml", QByteArray("\xc0", 1) + text("A")}}) << QStringList{QString()};
    // 0x44 makes the first key a byte string, which does not equal the text key "name", so "Z" is
    // passed over.
    QTest::newRow("name key as bytes") << QByteArray("\xa1", 1) + text("a.xml") + char(0xa2) + char(0x44) + QByteArray("name") + text("Z") + text("name") + text("A")
                                       << QStringList{QStringLiteral("A")};
}

void DamagedIndexTest::readIndex()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("index.vesksyntax")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the content to disk before the index is read back by path.
    file.close();

    Repository repository;
    RepositoryData registry;
    // True is expected for the rejected rows as well, so the result does not tell whether anything
    // was registered; the names below do.
    QVERIFY(registry.readDefinitionIndex(&repository, dir.path()));
    QCOMPARE(registry.definitionsByName.keys(), names);
}

void DamagedIndexTest::numbers_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("expected");
    // Builds a 64-bit CBOR float: header 0xfb, then the value's bits in big-endian order whatever
    // the host uses.
    auto doubleItem = [](double value) {
        QByteArray item(1, char(0xfb));
        const auto bits = qToBigEndian(qFromUnaligned<quint64>(&value));
        item.append(reinterpret_cast<const char *>(&bits), sizeof bits);
        return item;
    };
    QTest::newRow("integer") << QByteArray(1, char(0x03)) << 3;
    // The fraction is dropped: rounding would give 3.
    QTest::newRow("double, truncated") << doubleItem(2.9) << 2;
    // Beyond 64 bits and NaN have no integer value; Qt's own conversion of them is undefined.
    QTest::newRow("double beyond 64 bits") << doubleItem(1.3e190) << 0;
    QTest::newRow("NaN") << doubleItem(qQNaN()) << 0;
}

void DamagedIndexTest::numbers()
{
    QFETCH(QByteArray, version);
    QFETCH(int, expected);
    const QByteArray entry = char(0xa2) + text("name") + text("A") + text("version") + version;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("index.vesksyntax")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(char(0xa1) + text("a.xml") + entry);
    file.close();

    Repository repository;
    RepositoryData registry;
    QVERIFY(registry.readDefinitionIndex(&repository, dir.path()));
    QCOMPARE(registry.definitionsByName.value(QStringLiteral("A")).version(), expected);
}

QTEST_GUILESS_MAIN(DamagedIndexTest)
#include "tst_damagedindex.moc"
