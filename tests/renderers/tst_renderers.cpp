// The HTML and ANSI renderers and the trace rendering: exact output for a fixture language and
// theme compared with reviewed references, the palette approximation, and the failure paths.
#include "ansihighlighter.h"
#include "ansipalette_p.h"
#include "definition.h"
#include "htmlhighlighter.h"
#include "repository.h"
#include "theme.h"

#include "../common/messagecapture.h"
#include "goldenfixture.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Lexora;

namespace
{
const QString &inputFile = GoldenFixture::inputFile;

QByteArray readAll(const QString &path)
{
    return GoldenFixture::readAll(path);
}
}

// Qt Test runs the private slots of one object in declaration order, so the tests share the
// fixture but build their own highlighters. A rendering test writes to a file named through the
// fixture, reads it back and compares bytes.
class RenderersTest : public QObject
{
    Q_OBJECT

private:
    GoldenFixture m_fixture;

    Definition golden() const
    {
        return m_fixture.golden();
    }
    Theme theme() const
    {
        return m_fixture.theme();
    }

    // Runs one complete ANSI rendering and returns the bytes that reached the file. The file is
    // read while the highlighter still exists, so the result is complete only if highlightData has
    // written everything out by the time it returns. Calls ask the fixture for the same file name,
    // which is why the content is returned as a byte array and not as a path.
    QByteArray renderAnsi(AnsiHighlighter::AnsiFormat format, AnsiHighlighter::Options options, const QByteArray &input)
    {
        AnsiHighlighter highlighter;
        highlighter.setDefinition(golden());
        highlighter.setTheme(theme());
        const QString path = m_fixture.outPath(QStringLiteral("ansi.out"));
        highlighter.setOutputFile(path);
        QBuffer buffer;
        // The data has to be set before the buffer is opened, because QBuffer refuses setData on
        // an open device.
        buffer.setData(input);
        buffer.open(QIODevice::ReadOnly);
        highlighter.highlightData(&buffer, format, options);
        return readAll(path);
    }

private Q_SLOTS:
    // Qt Test calls this before the other tests and skips them if it fails, so a broken definition
    // or theme shows up here once instead of as a mismatch in each reference.
    void initTestCase()
    {
        QVERIFY(golden().isValid());
        QVERIFY(theme().isValid());
    }

    void html()
    {
        HtmlHighlighter highlighter;
        highlighter.setDefinition(golden());
        highlighter.setTheme(theme());
        const QString path = m_fixture.outPath(QStringLiteral("golden.html"));
        highlighter.setOutputFile(path);
        highlighter.highlightFile(inputFile);
        m_fixture.compareWithReference(QStringLiteral("golden.html"), readAll(path));
    }

    // Format and options travel as plain ints, and ansi() casts them back to the enum and flags
    // types. The column types here must match the QFETCH types there.
    void ansi_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("options");
        using O = AnsiHighlighter::Option;
        QTest::newRow("24-bit") << QStringLiteral("golden.ansi24") << int(AnsiHighlighter::AnsiFormat::DirectColor) << 0;
        QTest::newRow("24-bit editor colours") << QStringLiteral("golden.ansi24-editor") << int(AnsiHighlighter::AnsiFormat::DirectColor) << int(O::EditorColors);
        QTest::newRow("256") << QStringLiteral("golden.ansi256") << int(AnsiHighlighter::AnsiFormat::Palette256Color) << 0;
        QTest::newRow("256 editor colours") << QStringLiteral("golden.ansi256-editor") << int(AnsiHighlighter::AnsiFormat::Palette256Color)
                                            << int(O::EditorColors);
        QTest::newRow("trace all") << QStringLiteral("golden.trace-all") << int(AnsiHighlighter::AnsiFormat::DirectColor) << int(O::TraceAll);
        QTest::newRow("trace regions") << QStringLiteral("golden.trace-regions") << int(AnsiHighlighter::AnsiFormat::DirectColor) << int(O::TraceRegions);
        // Combines a trace mode with editor colours and the 256-colour palette, so the two options
        // are also checked acting together.
        QTest::newRow("trace formats, editor colours, 256") << QStringLiteral("golden.trace-formats-editor")
                                                            << int(AnsiHighlighter::AnsiFormat::Palette256Color) << int(O::TraceFormats | O::EditorColors);
    }

    void ansi()
    {
        QFETCH(QString, reference);
        QFETCH(int, format);
        QFETCH(int, options);
        const QByteArray out = renderAnsi(AnsiHighlighter::AnsiFormat(format), AnsiHighlighter::Options(options), readAll(inputFile));
        m_fixture.compareWithReference(reference, out);
    }

    void ansiLineEnds()
    {
        using O = AnsiHighlighter::Option;
        // Without options an empty input writes nothing; with editor colours only the background and the reset.
        QCOMPARE(renderAnsi(AnsiHighlighter::AnsiFormat::DirectColor, {}, QByteArray()), QByteArray());
        QCOMPARE(renderAnsi(AnsiHighlighter::AnsiFormat::DirectColor, O::EditorColors, QByteArray()), QByteArray("\x1b[48;2;35;38;41m\x1b[0m"));
        // Every line, the last one included, ends with "\x1b[K\n" with editor colours, "\n" without.
        const QByteArray plain = renderAnsi(AnsiHighlighter::AnsiFormat::DirectColor, {}, "a\nb");
        QVERIFY(plain.endsWith("\n") && !plain.contains("\x1b[K"));
        const QByteArray editor = renderAnsi(AnsiHighlighter::AnsiFormat::DirectColor, O::EditorColors, "a\nb");
        QCOMPARE(editor.count("\x1b[K\n"), 2);
    }

    void htmlEdgeCases()
    {
        // Registered ahead of the second highlightData call below, which is the one that warns. Qt
        // Test fails the function if an expected message never arrives, so this line also asserts
        // that the warning is given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No output stream defined!")));
        HtmlHighlighter highlighter;
        highlighter.setDefinition(golden());
        highlighter.setTheme(theme());
        const QString path = m_fixture.outPath(QStringLiteral("edge.html"));
        highlighter.setOutputFile(path);
        QBuffer buffer;
        buffer.setData("a<b && c>d");
        buffer.open(QIODevice::ReadOnly);
        // The second argument becomes the document title and needs escaping of its own. In both
        // title and body "<" turns into "&lt;"; the body check also shows "&" becoming "&amp;"
        // while ">" stays as it is.
        highlighter.highlightData(&buffer, QStringLiteral("a<b"));
        const QByteArray out = readAll(path);
        QVERIFY(out.contains("<title>a&lt;b</title>"));
        QVERIFY(out.contains("a&lt;b &amp;&amp; c>d\n</pre></body></html>\n"));
        // The output is consumed by the run.
        buffer.seek(0);
        // The input is rewound first, so the missing output is what stops this run and not an
        // exhausted buffer. The file must still hold the bytes of the first run.
        highlighter.highlightData(&buffer);
        QCOMPARE(readAll(path), out);

        // Empty input: a complete document with an empty pre.
        highlighter.setOutputFile(path);
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        highlighter.highlightData(&empty);
        QVERIFY(readAll(path).contains("\"><pre>\n</pre></body></html>\n"));
        // No title was passed for this run, so the default one appears.
        QVERIFY(readAll(path).contains("<title>LexoraHighlighter</title>"));
    }

    void failures()
    {
        MessageCapture messages;
        HtmlHighlighter html;
        html.setOutputFile(QStringLiteral("/nonexistent-dir/out.html"));
        QCOMPARE(messages.warnings().size(), 1);
        QVERIFY(messages.warnings().constFirst().startsWith(QStringLiteral("Failed to open output file \"/nonexistent-dir/out.html\" :")));
        // A valid output is set after the failed one, so that the next run gets as far as opening
        // its input and the last warning concerns that input.
        html.setOutputFile(m_fixture.outPath(QStringLiteral("f.html")));
        html.highlightFile(QStringLiteral("/nonexistent-input"));
        QVERIFY(messages.warnings().constLast().startsWith(QStringLiteral("Failed to open input file \"/nonexistent-input\" :")));

        // Clearing the list lets the comparison below cover it whole: running without an output
        // gives exactly one warning.
        messages.clear();
        AnsiHighlighter ansi;
        QBuffer buffer;
        buffer.open(QIODevice::ReadOnly);
        ansi.highlightData(&buffer, AnsiHighlighter::AnsiFormat::DirectColor, {});
        QCOMPARE(messages.warnings(), QStringList{QStringLiteral("No output stream defined!")});
        ansi.setOutputFile(QStringLiteral("/nonexistent-dir/out.ansi"));
        QVERIFY(messages.warnings().constLast().startsWith(QStringLiteral("Failed to open output file \"/nonexistent-dir/out.ansi\" :")));
    }

    void palette_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<int>("index");
        // Names each row after its colour, so a failure shows the RGB value directly. The index is
        // the terminal's colour number, not a position in the table.
        auto row = [](int r, int g, int b, int index) {
            QTest::addRow("%d,%d,%d", r, g, b) << qRgb(r, g, b) << index;
        };
        row(0, 0, 0, 16);
        row(255, 255, 255, 231);
        row(252, 252, 252, 231);
        row(255, 0, 0, 196);
        // In the colour cube the index is 16 + 36r + 6g + b with levels 0 to 5, so pure green
        // gives 16 + 6 * 5 = 46.
        row(0, 255, 0, 46);
        row(0, 0, 255, 21);
        row(255, 255, 0, 226);
        // The grey ramp starts at 232 with level 8 and rises by 10, so 128 is its step 12: 232 +
        // 12 = 244.
        row(128, 128, 128, 244);
        row(0, 95, 135, 24);
        row(95, 0, 0, 52);
        row(31, 28, 27, 234);
        row(35, 38, 39, 235);
    }

    void palette()
    {
        QFETCH(QRgb, color);
        QTEST(AnsiPalette::nearestColor(color), "index");
    }

    // The pruned search gives exactly what a plain scan of all entries gives, ties included.
    void paletteSearchIsExact()
    {
        const auto &table = AnsiPalette::table();
        // Steps of 15 reach both 0 and 255, giving 18 values per channel and 5832 colours in all.
        for (int r = 0; r < 256; r += 15) {
            for (int g = 0; g < 256; g += 15) {
                for (int b = 0; b < 256; b += 15) {
                    const QRgb color = qRgb(r, g, b);
                    const AnsiPalette::Lab lab = AnsiPalette::toOklab(color);
                    double best = 1e24;
                    int index = 0;
                    for (int k = 0; k < 240; ++k) {
                        const double distance = AnsiPalette::ciede2000Squared(lab, table[std::size_t(k)]);
                        // The strict comparison keeps the lowest index on a tie, and nearestColor
                        // has to settle ties the same way. Comparing squared distances gives the
                        // same order as comparing the distances themselves.
                        if (distance < best) {
                            best = distance;
                            index = k;
                        }
                    }
                    // The table leaves out the first 16 terminal colours, so entries 0 to 239
                    // stand for indexes 16 to 255.
                    QCOMPARE(AnsiPalette::nearestColor(color), 16 + index);
                }
            }
        }
    }

    void paletteTable()
    {
        const auto &table = AnsiPalette::table();
        // The expected values are rounded to five decimals, so the tolerance of 1e-4 absorbs that
        // rounding.
        auto near = [](const AnsiPalette::Lab &lab, double L, double a, double b) {
            return std::abs(lab.L - L) < 1e-4 && std::abs(lab.a - a) < 1e-4 && std::abs(lab.b - b) < 1e-4;
        };
        QVERIFY(near(table[0], 0, 0, 0));
        QVERIFY(near(table[1], 21.94339, -1.57445, -15.12863));
        // Entry 215 is index 231, the white end of the cube; entry 216 below is index 232, the
        // first grey.
        QVERIFY(near(table[215], 99.99998, -0.00101, -0.00861));
        QVERIFY(near(table[216], 13.44092, -0.00014, -0.00116));
    }

    void colorParameters()
    {
        // One digit below 10, no leading zeros: the Underlined format is #80ff0000 made opaque.
        const QByteArray out = renderAnsi(AnsiHighlighter::AnsiFormat::DirectColor, {}, "_");
        // Colour and underline share one escape sequence, and the reset comes before the newline,
        // which is added although the input has none.
        QCOMPARE(out, QByteArray("\x1b[38;2;255;0;0;4m_\x1b[0m\n"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(RenderersTest)

#include "tst_renderers.moc"
