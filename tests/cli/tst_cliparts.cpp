// The command's building blocks where a fault hides behind the whole program: UTF-8 decoding,
// binary detection at the edge of a sample, control characters cut across reads, the layout of
// rows with colours, tabs and wide characters, the saved-defaults syntax and the pager command.
#include "binarydetector.h"
#include "configfile.h"
#include "linelayout.h"
#include "nonprintablefilter.h"
#include "pager.h"
#include "sgrstate.h"
#include "utf8.h"

#include "../common/fixtures.h"

#include <QTemporaryDir>
#include <QTest>

// Calls the command's parts directly with small byte strings, so that a failing row points at one
// part and one input. Most tests are a table in a _data slot and a short body that feeds a row to
// the part and compares the result with the expected column. The filter for control characters and
// the colour state carry what they have seen from one call to the next, so their tests make
// several calls on a single object and the order of the pieces matters.
class CliPartsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void utf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The number of bytes the first character takes, or one of the decoder's codes for input
        // it can't decode.
        QTest::addColumn<int>("length");
        QTest::newRow("ASCII") << QByteArray("a") << 1;
        QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80") << 4;
        // U+0000 spread over two bytes; UTF-8 allows only the shortest form of a character.
        QTest::newRow("overlong") << QByteArray("\xc0\x80") << int(Utf8::Invalid);
        QTest::newRow("overlong, three bytes") << QByteArray("\xe0\x80\x80") << int(Utf8::Invalid);
        // Invalid rather than Truncated: after E0 the next byte must be A0 or higher, so no
        // further byte could make this a character.
        QTest::newRow("overlong, cut short") << QByteArray("\xe0\x80") << int(Utf8::Invalid);
        // These bytes would give U+D800, the first surrogate, which isn't a character by itself.
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << int(Utf8::Invalid);
        // The first value past the end of Unicode, 0x110000.
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << int(Utf8::Invalid);
        QTest::newRow("continuation alone") << QByteArray("\x80") << int(Utf8::Invalid);
        QTest::newRow("no continuation") << QByteArray("\xe2(\xa1") << int(Utf8::Invalid);
        // A correct beginning of a three-byte character, so the caller can still complete it with
        // the next read.
        QTest::newRow("cut short") << QByteArray("\xe2\x82") << int(Utf8::Truncated);
    }

    void utf8()
    {
        QFETCH(QByteArray, bytes);
        char32_t codePoint = 0;
        QTEST(Utf8::decode(bytes.constBegin(), bytes.constEnd(), codePoint), "length");
    }

    void binarySample_data()
    {
        QTest::addColumn<QByteArray>("sample");
        // False when the sample is only the beginning of a file, so a character may be cut at its
        // end through no fault of the file.
        QTest::addColumn<bool>("wholeFile");
        QTest::addColumn<bool>("binary");
        QTest::newRow("text") << QByteArray("int main();\n") << true << false;
        // The length is given so that the final NUL becomes part of the sample.
        QTest::newRow("NUL at the end") << QByteArray("text\0", 5) << true << true;
        QTest::newRow("character cut by the sample's end") << QByteArray("abc \xf0\x9f\x98") << false << false;
        QTest::newRow("three stray bytes") << QByteArray("a\xff\xfe\xfdz") << true << false;
        // One byte more than the row above, and the verdict turns: the two rows hold the limit for
        // samples this short.
        QTest::newRow("four stray bytes") << QByteArray("a\xff\xfe\xfd\xfcz") << true << true;
        // The letter "a" in little-endian UTF-32 after its byte order mark. The mark has to be
        // considered before the NULs, which would otherwise make the file binary.
        QTest::newRow("UTF-32 mark") << QByteArray("\xff\xfe\0\0a\0\0\0", 8) << true << false;
    }

    void binarySample()
    {
        QFETCH(QByteArray, sample);
        QFETCH(bool, wholeFile);
        QTEST(BinaryDetector::looksBinary(sample, wholeFile), "binary");
    }

    void nonprintable_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<int>("notation");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QByteArray>("expected");
        const int caret = int(NonprintableFilter::Notation::Caret);
        const int hex = int(NonprintableFilter::Notation::Hex);
        // A CR LF pair, a character and a lone CR, each cut between two reads.
        QTest::newRow("cut between reads") << QList<QByteArray>{"a\r", "\nb\xe6", "\x97\xa5\r", "x\r"} << caret << false << QByteArray("a\r\nb\xe6\x97\xa5^Mx^M");
        // C2 9B is U+009B: less 0x80 it is 0x1B, written ^[ with M- in front. DEL becomes ^? in
        // the same notation.
        QTest::newRow("C1 and DEL") << QList<QByteArray>{"\xc2\x9b\x7f"} << caret << false << QByteArray("M-^[^?");
        QTest::newRow("C1 and DEL, hex") << QList<QByteArray>{"\xc2\x9b\x7f"} << hex << false << QByteArray("\\u009b\\x7f");
        // Bytes that form no character are shown in hex even in caret notation. The second chunk
        // ends within a character, and as no more input follows, its bytes are stray too.
        QTest::newRow("stray bytes") << QList<QByteArray>{"\xff", "\xe6\x97"} << caret << false << QByteArray("\\xff\\xe6\\x97");
        // With everything shown, even the CR of a CR LF pair becomes visible, while the LF stays a
        // line break.
        QTest::newRow("everything") << QList<QByteArray>{QByteArray("\t\0\r\n", 4), QByteArray("\0", 1)} << caret << true << QByteArray("^I^@^M\n^@");
        // Long printable runs are scanned several bytes at a time: a byte just outside the printable
        // range at every offset of such a scan must still be caught, and the bytes at its edges kept.
        const QByteArray run("~ 0123456789abcdefghij ~");
        // The byte goes to positions 2 to 11, which covers every offset within a group of eight.
        // The second copy starts at position 26 of the input, so it meets the scan at another
        // alignment.
        for (int at = 0; at < 10; ++at) {
            // 0x1F and 0x7F lie directly below and above the printable range, whose own ends,
            // space and tilde, are in the run and must come through unchanged.
            for (const auto &[byte, shown] : {std::pair<char, QByteArray>{'\x1f', "^_"}, {'\x7f', "^?"}, {'\x1b', "^["}}) {
                QByteArray input = run;
                input.insert(at + 2, byte);
                QByteArray expected = run;
                expected.insert(at + 2, shown);
                QTest::addRow("run, %s at %d", shown.constData(), at) << QList<QByteArray>{input + "\n" + input} << caret << false
                                                                     << QByteArray(expected + "\n" + expected);
            }
        }
        QTest::newRow("run, tab shown") << QList<QByteArray>{run + "\t" + run} << caret << true << QByteArray(run + "^I" + run);
        // é is printable and stays, while C2 85 right after it is the control character U+0085 and
        // becomes M-^E.
        QTest::newRow("run, UTF-8 inside") << QList<QByteArray>{run + "\xc3\xa9\xc2\x85" + run} << caret << false << QByteArray(run + "\xc3\xa9M-^E" + run);
    }

    void nonprintable()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(int, notation);
        QFETCH(bool, showAll);
        NonprintableFilter filter(NonprintableFilter::Notation(notation), showAll);
        QByteArray out;
        for (qsizetype i = 0; i < chunks.size(); ++i) {
            // One filter takes the chunks in turn. With "a\r" and then "\nb", it can judge the CR
            // only once the LF arrives. The last argument is true for the final chunk alone, where
            // a CR or part of a character still held back has to be written out.
            filter.convert(chunks.at(i), out, i == chunks.size() - 1);
        }
        QTEST(out, "expected");
    }

    void layout_data()
    {
        QTest::addColumn<int>("tabWidth");
        // The cells of a row without its start: with a width of 4, "> efg" is still one row. 0
        // means that rows aren't broken.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("toPalette16");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("expected");
        // Rows end with the colours reset; the next takes them up again after its start ("> ").
        QTest::newRow("colours across rows") << 0 << 4 << false << QByteArray("\x1b[38;2;1;2;3;1mabcdef\x1b[0mg")
                                             << QByteArray("\x1b[38;2;1;2;3;1mabcd\x1b[0m\n> \x1b[0;1;38;2;1;2;3mef\x1b[0mg");
        // The tab runs from column 1 to column 4, three cells. Two fit into the first row and the
        // third opens the next.
        QTest::newRow("tab across rows") << 4 << 3 << false << QByteArray("a\tb") << QByteArray("a  \n>  b");
        // Stops are at 4, 8 and 12, so c is followed by three cells and then four.
        QTest::newRow("tab stops") << 4 << 0 << false << QByteArray("ab\tc\t\td") << QByteArray("ab  c       d");
        // The character takes two cells and only one is left, so it moves down whole and the row
        // stays one cell short.
        QTest::newRow("wide character at the edge") << 0 << 3 << false << QByteArray("ab\xe6\x97\xa5") << QByteArray("ab\n> \xe6\x97\xa5");
        QTest::newRow("combining mark at the edge") << 0 << 2 << false << QByteArray("abe\xcc\x81") << QByteArray("ab\n> e\xcc\x81");
        // The colours become the nearest of the sixteen, 35 and 40, and bold keeps its place
        // between them.
        QTest::newRow("sixteen colours") << 0 << 0 << true << QByteArray("\x1b[38;2;205;0;205;1;48;2;0;0;0mx\x1b[0m") << QByteArray("\x1b[35;1;40mx\x1b[0m");
        // A sequence takes no cells, so the erase stays at the end of the first row although that
        // row is already full.
        QTest::newRow("other sequences stay") << 0 << 2 << false << QByteArray("\x1b[48;5;235mab\x1b[Kc") << QByteArray("\x1b[48;5;235mab\x1b[K\x1b[0m\n> \x1b[0;48;5;235mc");
    }

    void layout()
    {
        QFETCH(int, tabWidth);
        QFETCH(int, width);
        QFETCH(bool, toPalette16);
        QFETCH(QByteArray, line);
        LineLayout::Settings settings;
        settings.tabWidth = tabWidth;
        settings.width = width;
        settings.sequences = true;
        settings.toPalette16 = toPalette16;
        LineLayout layout(settings);
        QByteArray out;
        // Called after each break and before the colours are taken up again, which keeps the row's
        // start uncoloured.
        layout.append(line, out, [](QByteArray &row) {
            row += "> ";
        });
        QTEST(out, "expected");
    }

    // What a decoration puts back: the sum of every sequence so far, whatever undid what.
    void restoredColors()
    {
        SgrState state;
        // The 100 belongs to 38;5 and must not be read as a code of its own, while the 1 and 3
        // after it are bold and italic. Italic, strike-through and underline are each switched off
        // again, so only bold, the last foreground and the background remain.
        for (const char *parameters : {"48;2;1;1;1", "38;5;100;1;3", "23", "9", "29;4", "24;38;2;9;8;7"}) {
            state.apply(parameters);
        }
        // The leading 0 clears whatever a decoration has set, so the sequence is right in any
        // state of the terminal.
        QCOMPARE(state.sequence(AnsiColors::Depth::Direct), QByteArray("\x1b[0;1;38;2;9;8;7;48;2;1;1;1m"));
        QCOMPARE(state.sequence(AnsiColors::Depth::Palette16), QByteArray("\x1b[0;1;30;40m"));
        state.apply("0");
        QVERIFY(state.isDefault());
    }

    void configFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("arguments");
        // Comments and empty lines give nothing, and blanks around an option are dropped. An
        // option with "=" stays a single argument, spaces included; otherwise the first blank
        // parts it from its value. Quotes around a value go, and so does the CR of a Windows line
        // end.
        QTest::newRow("forms") << QByteArray("# comment\n\n  -n  \n--theme=Solarized Dark\n--style numbers,grid\n-t 'Nord'\n--title=\"a b\"\r\n")
                               << QStringList{QStringLiteral("-n"), QStringLiteral("--theme=Solarized Dark"), QStringLiteral("--style"), QStringLiteral("numbers,grid"),
                                              QStringLiteral("-t"), QStringLiteral("Nord"), QStringLiteral("--title=a b")};
        // The blank comes before the "=", so it is what divides the line, and the value keeps its
        // equals sign.
        QTest::newRow("a value with an equals sign") << QByteArray("--title a=b\n") << QStringList{QStringLiteral("--title"), QStringLiteral("a=b")};
    }

    void configFile()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QStringList arguments;
        QString error;
        QVERIFY(ConfigFile::read(Fixtures::writeFile(dir.path(), QStringLiteral("config"), content), arguments, error));
        QCOMPARE(error, QString());
        QTEST(arguments, "arguments");
        // A missing file counts as read: having no saved defaults isn't an error.
        QVERIFY(ConfigFile::read(dir.filePath(QStringLiteral("missing")), arguments, error));
    }

    void pagerCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("arguments");
        // Runs of spaces and tabs divide the words, and blanks at the ends give no empty
        // arguments.
        QTest::newRow("words") << QStringLiteral(" less  -R\t-X ") << QStringList{QStringLiteral("less"), QStringLiteral("-R"), QStringLiteral("-X")};
        QTest::newRow("shell syntax") << QStringLiteral("less -R | cat")
                                      << QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("less -R | cat")};
        // Splitting at blanks would tear the quoted option in two, so the command goes to the
        // shell unsplit, as one argument.
        QTest::newRow("quotes") << QStringLiteral("less '-Ps x'") << QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("less '-Ps x'")};
    }

    void pagerCommand()
    {
        QFETCH(QString, command);
        QTEST(Pager::commandArguments(command), "arguments");
    }
};

QTEST_GUILESS_MAIN(CliPartsTest)

#include "tst_cliparts.moc"
