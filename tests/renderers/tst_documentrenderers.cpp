// The document formats and the outputs every renderer shares: HTML's options, LaTeX, RTF and SVG
// compared with reviewed references for the fixture language and theme; each format read back by
// a reader of its own, special characters included; names from definitions and themes that try to
// break out of where they are written; files, stdio streams, devices and strings as outputs.
#include "ansihighlighter.h"
#include "definition.h"
#include "htmlhighlighter.h"
#include "latexhighlighter.h"
#include "repository.h"
#include "rtfhighlighter.h"
#include "svghighlighter.h"
#include "theme.h"

#include "../common/fixtures.h"
#include "../common/messagecapture.h"
#include "goldenfixture.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <climits>
#include <cstdio>
#include <functional>

using namespace Lexora;

namespace
{
// A reference to the fixture's static string, so the tests can use the short name without a copy.
const QString &inputFile = GoldenFixture::inputFile;

// An unreadable file gives an empty array, just as an empty file does. A comparison with rendered
// output then fails instead of the test crashing.
QByteArray readAll(const QString &path)
{
    return GoldenFixture::readAll(path);
}

// Values are single bits, so a row can combine them with "|". The result is an int, which is why
// the options column has that type.
enum Option {
    Fragment = 1,
    Classes = 2,
    Numbers = 4,
    Anchors = 8,
    Highlight = 16,
};

// Makes the renderer for a format name with the given Option bits set, but without definition,
// theme or output, which the caller adds. Any name other than html, latex and rtf gives the SVG
// renderer.
std::unique_ptr<DocumentHighlighter> documentHighlighter(const QString &format, int options = 0)
{
    std::unique_ptr<DocumentHighlighter> highlighter;
    if (format == QLatin1String("html")) {
        // Classes and anchors exist only for HTML, so they are set while the concrete type is at
        // hand, before the pointer moves into the base class pointer. The other formats ignore
        // these two bits.
        auto html = std::make_unique<HtmlHighlighter>();
        html->setCssClasses(options & Classes);
        html->setLineAnchorPrefix(options & Anchors ? QStringLiteral("L") : QString());
        highlighter = std::move(html);
    } else if (format == QLatin1String("latex")) {
        highlighter = std::make_unique<LatexHighlighter>();
    } else if (format == QLatin1String("rtf")) {
        highlighter = std::make_unique<RtfHighlighter>();
    } else {
        highlighter = std::make_unique<SvgHighlighter>();
    }
    highlighter->setFragment(options & Fragment);
    if (options & Numbers) {
        highlighter->setLineNumbers(true);
        // Starting at 98 takes the numbers from two digits to three within a short input: the
        // third line is number 100, so the padding is tested too.
        highlighter->setFirstLineNumber(98);
    }
    if (options & Highlight) {
        // Ranges hold the first and last line, counted from 1, independent of the first line
        // number set above. INT_MAX leaves the second range open to the end of the text.
        highlighter->setHighlightedLines({{2, 3}, {7, INT_MAX}});
    }
    return highlighter;
}

// The text of an RTF document as a word processor reads it: groups, control words and symbols,
// \uN and the fallback after it; of the destinations only the title and the comment hold text.
struct RtfText {
    // Text outside the destinations listed below, one line feed for a \par.
    QString body;
    // Title and comment text, keyed by the control word that opened the destination, "title" or
    // "doccomm".
    QHash<QString, QString> info;
    // Stays false when the constructor stops early at a closing brace that has no partner, so it
    // must be checked before body and info are relied on.
    bool balanced = false;

    explicit RtfText(const QByteArray &rtf)
    {
        struct Group {
            QString destination;
            int fallbackLength = 1;
        };
        // The outermost entry stands for the space outside all braces. It is never popped, so
        // groups.back() is valid throughout the loop.
        std::vector<Group> groups{{}};
        int skip = 0;
        const auto append = [&](QChar c) {
            if (skip > 0) {
                --skip;
                return;
            }
            const QString &destination = groups.back().destination;
            if (destination.isEmpty()) {
                body += c;
            } else if (destination == QLatin1String("title") || destination == QLatin1String("doccomm")) {
                info[destination] += c;
            }
        };
        qsizetype i = 0;
        while (i < rtf.size()) {
            const char c = rtf[i];
            if (c == '{') {
                // A new group starts as a copy of the one around it, so text in a group nested
                // inside the title still counts as title.
                groups.push_back(groups.back());
                ++i;
            } else if (c == '}') {
                // A closing brace too many: reading on would empty the stack, so the constructor
                // returns with balanced still false.
                if (groups.size() == 1) {
                    return;
                }
                groups.pop_back();
                ++i;
            } else if (c == '\\' && i + 1 < rtf.size() && QChar::isLetter(uchar(rtf[i + 1]))) {
                // A control word is a run of letters, an optional number with an optional minus
                // sign, and an optional space. The two scans below find the end of the letters and
                // the end of the number.
                qsizetype end = i + 1;
                while (end < rtf.size() && QChar::isLetter(uchar(rtf[end]))) {
                    ++end;
                }
                const QString word = QString::fromLatin1(rtf.mid(i + 1, end - i - 1));
                qsizetype numberEnd = end;
                if (numberEnd < rtf.size() && rtf[numberEnd] == '-') {
                    ++numberEnd;
                }
                while (numberEnd < rtf.size() && QChar::isDigit(uchar(rtf[numberEnd]))) {
                    ++numberEnd;
                }
                // Without digits the conversion fails and gives 0, which does no harm for words
                // such as \par that take no number.
                const int parameter = rtf.mid(end, numberEnd - end).toInt();
                // One space after a control word belongs to the word and is not text: "ab\tab c"
                // reads as "ab", a tab and "c". A second space would be text.
                i = numberEnd < rtf.size() && rtf[numberEnd] == ' ' ? numberEnd + 1 : numberEnd;
                if (word == QLatin1String("par")) {
                    append(QLatin1Char('\n'));
                } else if (word == QLatin1String("tab")) {
                    append(QLatin1Char('\t'));
                } else if (word == QLatin1String("u")) {
                    // The number is a signed 16-bit value, so code units from 0x8000 up are
                    // written as negatives: -10179 is 0xD83D. A character beyond the BMP arrives
                    // as two such words, one for each surrogate.
                    append(QChar(char16_t(qint16(parameter))));
                    // Set after the append, which would otherwise count the character itself as
                    // its own fallback and drop it.
                    skip = groups.back().fallbackLength;
                } else if (word == QLatin1String("uc")) {
                    // Changes the current group only; the closing brace brings back the length of
                    // the group around it.
                    groups.back().fallbackLength = parameter;
                } else if (QStringList{QStringLiteral("fonttbl"), QStringLiteral("colortbl"), QStringLiteral("info"), QStringLiteral("title"),
                                       QStringLiteral("doccomm")}
                               .contains(word)) {
                    // Holds until the group closes. For the font table, the colour table and info,
                    // append() then finds a destination it does not collect and drops the text.
                    groups.back().destination = word;
                }
            } else if (c == '\\' && i + 1 < rtf.size()) {
                // A backslash before a character that is not a letter: "\\", "\{" and "\}" stand
                // for the character itself and must not open or close a group.
                append(QLatin1Char(rtf[i + 1]));
                i += 2;
            } else {
                // Line breaks in the RTF source are only layout; a new line of text comes from
                // \par.
                if (c != '\n' && c != '\r') {
                    append(QLatin1Char(c));
                }
                ++i;
            }
        }
        // Any group still open at the end leaves more than the outermost entry on the stack.
        balanced = groups.size() == 1;
    }
};

// The characters inside the elements named @p element of an XML document, one string each,
// leaving out the line numbers; empty with @p error set when the document is not well-formed.
QStringList xmlTexts(const QString &document, const QString &element, QString *error = nullptr)
{
    QXmlStreamReader reader(document);
    QStringList texts;
    // 0 outside the wanted element, 1 directly inside it, and one more for each element nested in
    // it. While skipDepth is not 0, it is the depth of the line number element being left out.
    int depth = 0;
    int skipDepth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // Only an element met at depth 0 begins a new string, so one of the same name nested
            // inside adds to the string of the outer one.
            if (reader.name() == element && depth == 0) {
                texts << QString();
                depth = 1;
            } else if (depth > 0) {
                ++depth;
                const auto attributes = reader.attributes();
                // Line numbers are recognised by the style that keeps them out of a selection.
                // Inside such an element the test is not repeated, so skipDepth keeps the
                // outermost depth.
                if (!skipDepth && attributes.value(QLatin1String("style")).contains(QLatin1String("user-select:none"))) {
                    skipDepth = depth;
                }
            }
        } else if (reader.isEndElement() && depth > 0) {
            // Compared before depth goes down: the end tag that closes the skipped element is the
            // one seen at the depth stored for it.
            if (skipDepth == depth) {
                skipDepth = 0;
            }
            --depth;
        } else if (reader.isCharacters() && depth > 0 && !skipDepth) {
            texts.last() += reader.text();
        }
    }
    // Text read before the error is thrown away. An empty list alone can therefore mean "no such
    // element" or "not well-formed", and callers that expect an empty list have to look at the
    // error too.
    if (reader.hasError()) {
        if (error) {
            *error = reader.errorString();
        }
        return {};
    }
    return texts;
}

// The values of @p attribute of every element named @p element.
QStringList xmlAttributes(const QString &document, const QString &element, const QString &attribute)
{
    // An element without the attribute adds an empty string. Errors are not reported: a document
    // that breaks off gives the values found up to that point.
    QXmlStreamReader reader(document);
    QStringList values;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
            values << reader.attributes().value(attribute).toString();
        }
    }
    return values;
}
}

class DocumentRenderersTest : public QObject
{
    Q_OBJECT

private:
    // Its temporary folder is shared by all test functions of the class, so the files they write
    // there need names of their own.
    GoldenFixture m_fixture;
    // A repository apart from the fixture's, filled by initTestCase(), so the hostile names never
    // mix with the Golden definition and theme.
    std::unique_ptr<Repository> m_hostile;

    Definition golden() const
    {
        return m_fixture.golden();
    }
    Theme theme() const
    {
        return m_fixture.theme();
    }

    // Has to equal, character for character, the name in the theme file that initTestCase()
    // writes, because the theme is looked up by it. It tries to close a title element, end a line,
    // close an RTF group and slip in a control character.
    static QString hostileThemeName()
    {
        return QStringLiteral("</title><script>x</script>\n}{\\rtf \u009b");
    }
    void useHostile(AbstractHighlighter &highlighter) const
    {
        // Looked up by file name, which avoids repeating the definition's awkward name.
        // constFirst() needs a list that is not empty; initTestCase() checks that exactly one
        // definition matches.
        highlighter.setDefinition(m_hostile->definitionsForFileName(QStringLiteral("a.hostile")).constFirst());
        highlighter.setTheme(m_hostile->theme(hostileThemeName()));
    }

    // The rendering of @p text with the Golden definition and theme.
    QString render(DocumentHighlighter &highlighter, const QString &text, const QString &title = QString())
    {
        // Sets the definition and theme on each call, so callers only need to set the options that
        // matter to them, and can render again with the same highlighter after changing one.
        highlighter.setDefinition(golden());
        highlighter.setTheme(theme());
        return highlighter.highlightToString(text, title);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(golden().isValid());
        QVERIFY(theme().isValid());

        // A definition and a theme whose names try to end what they are written into, in every format.
        const QString dir = m_fixture.outPath(QStringLiteral("hostile"));
        // The line feeds in the names are written as "&#10;" because an XML reader turns a plain
        // line feed inside an attribute into a space. The character "~" gets the item that is both
        // underlined and struck out, which bothDecorations() uses.
        Fixtures::writeFile(dir, QStringLiteral("syntax/hostile.xml"),
                            Fixtures::definition("name=\"x&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;&#10;\\end{Verbatim}}{\\par &#x9b;2J\" section=\"Test\" "
                                                 "version=\"1\" veskversion=\"6.4\" extensions=\"*.hostile\"",
                                                 "<highlighting><contexts><context name=\"Text&#10;&#x9b;\" attribute=\"Plain\" lineEndContext=\"#stay\">"
                                                 "<DetectChar attribute=\"Both&#10;&#x9b;[2J\" char=\"~\"/></context></contexts>"
                                                 "<itemDatas><itemData name=\"Plain\" defStyleNum=\"dsNormal\"/>"
                                                 "<itemData name=\"Both&#10;&#x9b;[2J\" defStyleNum=\"dsNormal\" underline=\"true\" strikeOut=\"true\"/>"
                                                 "</itemDatas></highlighting>"));
        // Escaped twice, once for C++ and once for JSON: "\\\\rtf" here is "\\rtf" in the file and
        // "\rtf" in the theme's name.
        Fixtures::writeFile(dir, QStringLiteral("themes/hostile.theme"),
                            "{\"metadata\": {\"name\": \"</title><script>x</script>\\n}{\\\\rtf \\u009b\", \"revision\": 1},"
                            " \"editor-colors\": {\"BackgroundColor\": \"#ffffff\"}, \"text-styles\": {\"Normal\": {\"text-color\": \"#000000\"}}}");
        // Created after both files are written, so they are in place when the search path is
        // added.
        m_hostile = std::make_unique<Repository>();
        m_hostile->addCustomSearchPath(dir);
        // Fails here, with a clear cause, if the names kept the files from loading; useHostile()
        // depends on both lookups.
        QCOMPARE(m_hostile->definitionsForFileName(QStringLiteral("a.hostile")).size(), 1);
        QVERIFY(m_hostile->theme(hostileThemeName()).isValid());
    }

    void references_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("reference");
        // A lone enumerator needs the cast, since the type of a value must match its column
        // exactly. Values joined with "|" are an int already.
        QTest::newRow("html fragment") << QStringLiteral("html") << int(Fragment) << QStringLiteral("golden.html-fragment");
        QTest::newRow("html classes") << QStringLiteral("html") << int(Classes) << QStringLiteral("golden.html-classes");
        QTest::newRow("html lines") << QStringLiteral("html") << (Fragment | Numbers | Anchors | Highlight) << QStringLiteral("golden.html-lines");
        QTest::newRow("html classes lines") << QStringLiteral("html") << (Fragment | Classes | Numbers | Highlight) << QStringLiteral("golden.html-classes-lines");
        QTest::newRow("latex") << QStringLiteral("latex") << 0 << QStringLiteral("golden.tex");
        QTest::newRow("latex fragment lines") << QStringLiteral("latex") << (Fragment | Numbers | Highlight) << QStringLiteral("golden.tex-fragment-lines");
        QTest::newRow("rtf") << QStringLiteral("rtf") << 0 << QStringLiteral("golden.rtf");
        QTest::newRow("rtf lines") << QStringLiteral("rtf") << (Numbers | Highlight) << QStringLiteral("golden.rtf-lines");
        QTest::newRow("svg") << QStringLiteral("svg") << 0 << QStringLiteral("golden.svg");
        QTest::newRow("svg fragment lines") << QStringLiteral("svg") << (Fragment | Numbers | Highlight) << QStringLiteral("golden.svg-fragment-lines");
    }

    void references()
    {
        QFETCH(QString, format);
        QFETCH(int, options);
        QFETCH(QString, reference);
        const auto highlighter = documentHighlighter(format, options);
        highlighter->setDefinition(golden());
        highlighter->setTheme(theme());
        // The output has the same name as its reference, so the two are easy to pair when they
        // differ.
        const QString path = m_fixture.outPath(reference);
        highlighter->setOutputFile(path);
        // Goes from file to file, so this path is covered as well as the strings used by most
        // tests below.
        highlighter->highlightFile(inputFile);
        m_fixture.compareWithReference(reference, readAll(path));
    }

    // Light and dark in one sheet: the dark rules override only what differs.
    void styleSheet()
    {
        // The light theme comes from the same fixture repository; theme() supplies the dark one
        // passed as the second argument.
        const Theme light = m_fixture.repository().theme(QStringLiteral("Golden Light"));
        QVERIFY(light.isValid());
        m_fixture.compareWithReference(QStringLiteral("golden.css"), HtmlHighlighter::styleSheet(light, theme()).toUtf8());
    }

    void latexPreamble()
    {
        LatexHighlighter highlighter;
        highlighter.setDefinition(golden());
        highlighter.setTheme(theme());
        // Taken from the same highlighter that makes the fragment below, so both describe one
        // definition and one theme.
        const QString preamble = highlighter.preamble();
        // Every colour a fragment names is defined.
        highlighter.setFragment(true);
        highlighter.setLineNumbers(true);
        const QString fragment = highlighter.highlightToString(QString::fromUtf8(readAll(inputFile)));
        // Captures the colour name, "lx" and six hexadecimal digits, from the three commands that
        // use one.
        static const QRegularExpression used(QStringLiteral("\\\\(?:textcolor|colorbox|color)\\{(lx[0-9a-f]{6})\\}"));
        auto it = used.globalMatch(fragment);
        // Without this check a fragment that names no colours would pass, because the loop would
        // have nothing to test.
        QVERIFY(it.hasNext());
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            QVERIFY2(preamble.contains(QStringLiteral("\\definecolor{%1}").arg(name)), qPrintable(name));
        }
    }

    // Lines left out are still highlighted; numbers are as wide as the last line shown.
    void shownLines()
    {
        HtmlHighlighter html;
        html.setFragment(true);
        html.setLineNumbers(true);
        // The input's first line is number 9997, so its fifth line is 9997 + 4 = 10001. That needs
        // five digits where the first line has four.
        html.setFirstLineNumber(9997);
        // Counts the lines of the text from 1, whatever numbers are printed beside them.
        html.setShownLines({{5, 5}});
        // The line starts with "still)", already coloured although nothing on this line opens it:
        // the highlighting state has to come from the lines left out.
        QCOMPARE(render(html, QString::fromUtf8(readAll(inputFile))),
                 QStringLiteral("<pre style=\"background-color:#232629;color:#cfcfc2\">\n"
                                "<span style=\"user-select:none\">10001 </span><span style=\"color:#27aeae;background-color:#203040;text-decoration:underline\">"
                                "still)</span><span style=\"color:#27aeae;font-style:italic\"> here!</span> <span style=\"color:#f67400\">42</span> "
                                "<span style=\"text-decoration:line-through\">~</span> <span style=\"color:#ff000080;text-decoration:underline\">_</span>\n"
                                "</pre>\n"));

        // The picture is as high as the lines shown, and as wide as the widest of them.
        SvgHighlighter svg;
        svg.setShownLines({{2, 3}});
        const QString picture = render(svg, QStringLiteral("a\nbb\nccc\ndddddddddd\n"));
        // The heights fit together: 16 with no lines, as checked below, and 18 more for each of
        // the two lines shown, which makes 52.
        QCOMPARE(xmlAttributes(picture, QStringLiteral("svg"), QStringLiteral("height")), QStringList{QStringLiteral("52")});
        // Measured from "ccc", three columns; the last line has ten and would make the picture
        // wider if lines left out counted.
        QCOMPARE(xmlAttributes(picture, QStringLiteral("svg"), QStringLiteral("width")), QStringList{QStringLiteral("42")});
        QCOMPARE(xmlTexts(picture, QStringLiteral("text")), (QStringList{QStringLiteral("bb"), QStringLiteral("ccc")}));
        // Nothing to show is still a picture.
        svg.setShownLines({});
        QCOMPARE(xmlAttributes(render(svg, QString()), QStringLiteral("svg"), QStringLiteral("height")), QStringList{QStringLiteral("16")});
    }

    void tabs_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("tabWidth");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Stops count from the start of the text, after the line number; a character beyond the BMP is one column.
        QTest::newRow("html keeps tabs") << QStringLiteral("html") << 0 << QStringLiteral("ab\tc") << QStringLiteral("</span>ab\tc\n");
        // The text after the number is at column 2, so the tab adds two spaces to reach the stop
        // at 4. The closing span in front shows that the line number is not counted.
        QTest::newRow("html, 4") << QStringLiteral("html") << 4 << QStringLiteral("ab\tc") << QStringLiteral("</span>ab  c\n");
        // The first tab goes from column 1 to 4 and the second from 4 to 8, seven spaces together.
        // Counting the character as its two UTF-16 units would give six.
        QTest::newRow("html, 4, after a wide character") << QStringLiteral("html") << 4 << QStringLiteral("\U0001F600\t\tx")
                                                         << QStringLiteral("</span>\U0001F600       x\n");
        QTest::newRow("rtf keeps tabs") << QStringLiteral("rtf") << 0 << QStringLiteral("ab\tc") << QStringLiteral("  98 ab\\tab c\\par");
        // A width of 0 keeps tabs in HTML and RTF, while LaTeX and SVG fall back to stops at 8:
        // from column 2 that takes six spaces.
        QTest::newRow("latex expands to 8") << QStringLiteral("latex") << 0 << QStringLiteral("ab\tc") << QStringLiteral("  98 ab      c\n");
        QTest::newRow("svg expands to 8") << QStringLiteral("svg") << 0 << QStringLiteral("ab\tc") << QStringLiteral("  98 ab      c</text>");
        // Column 2 is already a stop when the width is 2, so the tab goes on to column 4 and adds
        // two spaces instead of none.
        QTest::newRow("svg, 2") << QStringLiteral("svg") << 2 << QStringLiteral("ab\tc") << QStringLiteral("  98 ab  c</text>");
    }

    void tabs()
    {
        QFETCH(QString, format);
        QFETCH(int, tabWidth);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const auto highlighter = documentHighlighter(format, Numbers);
        highlighter->setTabWidth(tabWidth);
        const QString output = render(*highlighter, text);
        QVERIFY2(output.contains(expected), qPrintable(output));
    }

    // What a reader of the format gets back is the text: every character with a meaning in the format is escaped.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Characters and sequences that mean something in at least one format: TeX's special
        // characters, RTF braces and \par, markup and comment openers, and the line that ends the
        // Verbatim environment.
        const QString specials = QStringLiteral("a\\b {c} $d$ & #e ^f _g %h ~i <j> \"k\" 'l' `m` --n </pre> ]]> <!-- \\end{Verbatim} \\par }{");
        // Covers a Latin-1 letter, other characters within the BMP, and one beyond it that takes
        // two UTF-16 units.
        const QString unicode = QStringLiteral("caf\u00e9 \u2192 \U0001F600 \u4e2d");
        // Caret notation adds 0x40 to a control code, so 0x01 becomes "^A". From 0x80 on, "M-"
        // stands for the high bit: 0x9b is 0x80 + 0x1b, which gives "M-^[".
        const QString controls = QStringLiteral("\tx\x01y\u009bz");
        // HTML writes control characters as they are.
        QTest::newRow("html") << QStringLiteral("html") << specials + QLatin1Char('\n') + unicode + QLatin1Char('\n') + controls
                              << specials + QLatin1Char('\n') + unicode + QLatin1Char('\n') + controls;
        // The expected text ends in a line feed that the input lacks, because each line is closed
        // with \par. The tab survives, as RTF keeps tabs by default.
        QTest::newRow("rtf") << QStringLiteral("rtf") << specials + QLatin1Char('\n') + unicode + QLatin1Char('\n') + controls
                             << specials + QLatin1Char('\n') + unicode + QStringLiteral("\n\tx^AyM-^[z\n");
        // The tab at the start of the line becomes eight spaces, and the control characters come
        // back in caret notation, since XML does not allow U+0001.
        QTest::newRow("svg") << QStringLiteral("svg") << specials + QLatin1Char('\n') + unicode + QLatin1Char('\n') + controls
                             << specials + QLatin1Char('\n') + unicode + QStringLiteral("\n        x^AyM-^[z\n");
        // pdflatex sets the characters of the T1 encoding (and is what Debian's basic TeX packages have).
        QTest::newRow("latex") << QStringLiteral("latex") << specials + QStringLiteral("\ncaf\u00e9\n") + controls
                               << specials + QStringLiteral("\ncaf\u00e9\n        x^AyM-^[z\n");
    }

    void roundTrip()
    {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const auto highlighter = documentHighlighter(format);
        const QString output = render(*highlighter, text);
        QString error;
        if (format == QLatin1String("html")) {
            // Qt's own HTML reader; XML would not take "]]>" in text, which HTML does.
            QTextDocument document;
            document.setHtml(output);
            // (It reads the last line feed of the pre element as a space.)
            QCOMPARE(document.toPlainText().trimmed(), expected);
        } else if (format == QLatin1String("svg")) {
            // Each line of the input is a text element of its own, so joining the strings with
            // line feeds rebuilds the text.
            const QStringList lines = xmlTexts(output, QStringLiteral("text"), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), expected);
        } else if (format == QLatin1String("rtf")) {
            // Tested before the conversion to Latin-1 below, which would replace characters it
            // cannot hold and hide them. Line feeds are allowed besides the printable characters.
            QVERIFY2(!output.contains(QRegularExpression(QStringLiteral("[^\\x{0a}\\x{20}-\\x{7e}]"))), "RTF is written in ASCII");
            const RtfText rtf(output.toLatin1());
            QVERIFY(rtf.balanced);
            QCOMPARE(rtf.body, expected);
        } else {
            const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
            const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
            // Skips only the latex row; the other formats are read back without outside programs.
            if (pdflatex.isEmpty() || pdftotext.isEmpty()) {
                QSKIP("pdflatex and pdftotext are not installed (Debian: texlive-latex-base texlive-latex-recommended texlive-fonts-recommended "
                      "poppler-utils)");
            }
            Fixtures::writeFile(m_fixture.outDir(), QStringLiteral("roundtrip.tex"), output.toUtf8());
            QProcess latex;
            latex.setWorkingDirectory(m_fixture.outDir());
            // Without these options pdflatex would stop at an error and wait for input. With them
            // it ends with a failing exit code, which is checked below.
            latex.start(pdflatex, {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"), QStringLiteral("roundtrip.tex")});
            QVERIFY(latex.waitForFinished(60000));
            // The end of the log is enough for the message, since the run halts at the first
            // error.
            QVERIFY2(latex.exitCode() == 0, latex.readAllStandardOutput().right(2000).constData());
            QProcess extract;
            // The "-" sends the text to standard output; the PDF is found in the folder that was
            // the working directory of pdflatex.
            extract.start(pdftotext, {QStringLiteral("-layout"), m_fixture.outPath(QStringLiteral("roundtrip.pdf")), QStringLiteral("-")});
            QVERIFY(extract.waitForFinished(30000));
            // The layout of the page is approximate: compare the lines with their spaces run together.
            QStringList lines = QString::fromUtf8(extract.readAllStandardOutput()).split(QLatin1Char('\n'));
            lines.removeAll(QString());
            QStringList got;
            for (const QString &line : std::as_const(lines)) {
                // Catches lines that hold nothing but white space, such as the form feed pdftotext
                // writes at the end of a page.
                if (!line.trimmed().isEmpty()) {
                    got << line.simplified();
                }
            }
            QStringList wanted = expected.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // The expected lines are treated the same way, so the eight spaces in front of
            // "x^AyM-^[z" count on neither side.
            for (QString &line : wanted) {
                line = line.simplified();
            }
            QCOMPARE(got, wanted);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Names of a definition or theme (which may come from a search path or the update server) and
    // the caller's title stay text, in every format.
    void names_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("html") << QStringLiteral("html");
        QTest::newRow("svg") << QStringLiteral("svg");
        QTest::newRow("rtf") << QStringLiteral("rtf");
        QTest::newRow("latex") << QStringLiteral("latex");
    }

    void names()
    {
        QFETCH(QString, format);
        const auto highlighter = documentHighlighter(format);
        useHostile(*highlighter);
        const QString definitionName = highlighter->definition().name();
        // Makes sure the hostile name really arrived in the definition; with a harmless one, the
        // checks below would prove nothing.
        QVERIFY(definitionName.contains(QLatin1String("<script>")));
        const QString title = QStringLiteral("</title><script>t</script>\n\\end{document}}");
        const QString output = highlighter->highlightToString(QStringLiteral("a ~ b"), title);
        // The text the renderers write about their origin, put together here from the raw names
        // and compared after whatever escaping the format needs.
        const QString generator = QStringLiteral("Lexora - Definition (%1) - Theme (%2)").arg(definitionName, hostileThemeName());
        // Where the format cannot hold a control character, it is written in caret notation.
        const auto visible = [](QString text) {
            // Only these two replacements are needed, as the line feed and U+009B are the only
            // control characters in the names and the title: 0x0a becomes "^J" and 0x9b becomes
            // "M-^[".
            return text.replace(QLatin1Char('\n'), QLatin1String("^J")).replace(QChar(0x9b), QLatin1String("M-^["));
        };
        QString error;
        if (format == QLatin1String("html")) {
            // An empty list is also what a document that is not well-formed gives, so the check of
            // the error on the next line is part of this one.
            QVERIFY(xmlTexts(output, QStringLiteral("script"), &error).isEmpty());
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // The title comes back with its line feed as it was, unlike in SVG and RTF, where
            // caret notation stands in for it.
            QCOMPARE(xmlTexts(output, QStringLiteral("title")), QStringList{title});
            // A line feed in an attribute is read as a space.
            QVERIFY(xmlAttributes(output, QStringLiteral("meta"), QStringLiteral("content")).contains(QString(generator).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        } else if (format == QLatin1String("svg")) {
            QVERIFY(xmlTexts(output, QStringLiteral("script"), &error).isEmpty());
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(xmlTexts(output, QStringLiteral("title")), QStringList{visible(title)});
            QCOMPARE(xmlTexts(output, QStringLiteral("desc")), QStringList{visible(generator)});
        } else if (format == QLatin1String("rtf")) {
            const RtfText rtf(output.toLatin1());
            QVERIFY(rtf.balanced);
            QCOMPARE(rtf.info.value(QStringLiteral("title")), visible(title));
            QCOMPARE(rtf.info.value(QStringLiteral("doccomm")), visible(generator));
            // The body holds the highlighted text and nothing else, so no part of a name or the
            // title slipped out of its group.
            QCOMPARE(rtf.body, QStringLiteral("a ~ b\n"));
        } else {
            // The names and the title are comments before the document class; the text cannot end the environment.
            const QStringList lines = output.split(QLatin1Char('\n'));
            const qsizetype documentClass = lines.indexOf(QStringLiteral("\\documentclass{article}"));
            // Fails when the line is missing, as the index is then -1, and also when nothing
            // stands before it, as the loop would then check no line.
            QVERIFY(documentClass > 0);
            for (qsizetype i = 0; i < documentClass; ++i) {
                // A line feed copied from a name or the title would start a line without the
                // percent sign, which TeX would read as input.
                QVERIFY2(lines[i].startsWith(QLatin1Char('%')), qPrintable(lines[i]));
            }
            // Counts whole lines. A second one would mean that a name or the title had written a
            // closing line of its own.
            QCOMPARE(lines.count(QStringLiteral("\\end{Verbatim}")), 1);
            QCOMPARE(lines.count(QStringLiteral("\\end{document}")), 1);
        }
    }

    // Underlined and struck-out text is both, not only the last of the two.
    void bothDecorations_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // The hostile definition gives "~" an item with both decorations and no colour, so nothing
        // but the decoration appears around it.
        QTest::newRow("html") << QStringLiteral("html") << QStringLiteral("<span style=\"text-decoration:underline line-through\">~</span>");
        QTest::newRow("svg") << QStringLiteral("svg") << QStringLiteral("<tspan text-decoration=\"underline line-through\">~</tspan>");
        QTest::newRow("latex") << QStringLiteral("latex") << QStringLiteral("\\underline{\\lexorastrikeout{~}}");
        QTest::newRow("rtf") << QStringLiteral("rtf") << QStringLiteral("{\\ul\\strike ~}");
    }

    void bothDecorations()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        const auto highlighter = documentHighlighter(format);
        useHostile(*highlighter);
        const QString output = highlighter->highlightToString(QStringLiteral("a ~ b"));
        QVERIFY2(output.contains(expected), qPrintable(output));
    }

    // The trace shows the control characters of names instead of sending them to the terminal.
    void traceNames()
    {
        AnsiHighlighter highlighter;
        useHostile(highlighter);
        // The trace writes the names of contexts and attributes into the output, which is what
        // brings the hostile names there.
        const QString output = highlighter.highlightToString(QStringLiteral("a ~ b"), AnsiHighlighter::AnsiFormat::DirectColor, AnsiHighlighter::Option::TraceAll);
        QVERIFY(!output.contains(QChar(0x9b)));
        // The context name stands in brackets and the attribute name follows. The "[2J" after the
        // second "^[" is plain text, as the control character before it is no longer there.
        QVERIFY2(output.contains(QLatin1String("[Text^JM-^[]Both^JM-^[[2J")), qPrintable(output));
        // Every row of the drawing ends in "erase line" and a line feed: a line feed of a name would end one early.
        QVERIFY(!QString(output).remove(QStringLiteral("\x1b[K\x1b[0m\n")).remove(QStringLiteral("\x1b[K\n")).contains(QLatin1Char('\n')));
    }

    void outputs_data()
    {
        QTest::addColumn<QString>("format");
        // "ansi" is not a name documentHighlighter() knows, so outputs() builds that renderer
        // itself.
        for (const char *format : {"html", "latex", "rtf", "svg", "ansi"}) {
            QTest::newRow(format) << QString::fromLatin1(format);
        }
    }

    // A file, a stdio stream and a device receive what highlightToString() returns; a run consumes
    // the output, and highlightToString() leaves it alone.
    void outputs()
    {
        QFETCH(QString, format);
        // The base class carries what is common: definition, theme and output. The calls that
        // start a run take different arguments in the ANSI renderer, so the two functions below
        // hide that difference from the checks.
        std::unique_ptr<StreamHighlighter> highlighter;
        std::function<void(QIODevice *)> run;
        std::function<QString(const QString &)> toString;
        if (format == QLatin1String("ansi")) {
            auto ansi = std::make_unique<AnsiHighlighter>();
            const auto options = AnsiHighlighter::Options(AnsiHighlighter::Option::EditorColors);
            // Captures the plain pointer, because the unique_ptr is moved into highlighter
            // afterwards. The object stays where it is, so the functions work as long as
            // highlighter holds it.
            run = [ansi = ansi.get(), options](QIODevice *device) {
                ansi->highlightData(device, AnsiHighlighter::AnsiFormat::Palette256Color, options);
            };
            toString = [ansi = ansi.get(), options](const QString &text) {
                return ansi->highlightToString(text, AnsiHighlighter::AnsiFormat::Palette256Color, options);
            };
            highlighter = std::move(ansi);
        } else {
            auto document = documentHighlighter(format, Numbers);
            run = [document = document.get()](QIODevice *device) {
                document->highlightData(device);
            };
            toString = [document = document.get()](const QString &text) {
                return document->highlightToString(text);
            };
            highlighter = std::move(document);
        }
        highlighter->setDefinition(golden());
        highlighter->setTheme(theme());
        const QByteArray input = readAll(inputFile);
        // Made before any output is set, and used as the measure for the file, the stream and the
        // device.
        const QByteArray expected = toString(QString::fromUtf8(input)).toUtf8();
        // Guards against comparing empty with empty: the rendering must contain a word of the
        // sample input.
        QVERIFY(expected.contains("return"));
        QBuffer in;
        in.setData(input);
        const auto runOn = [&] {
            // Closing and opening again puts the buffer back at its start; a second run would
            // otherwise find nothing left to read.
            in.close();
            in.open(QIODevice::ReadOnly);
            run(&in);
        };

        const QString path = m_fixture.outPath(QStringLiteral("outputs.") + format);
        highlighter->setOutputFile(path);
        // Called while the file is set as output: it must return the same text and leave the file
        // for the run that follows.
        QCOMPARE(toString(QString::fromUtf8(input)).toUtf8(), expected);
        runOn();
        // Read right after the run, with the highlighter still alive, so the run itself has to
        // finish writing the file.
        QCOMPARE(readAll(path), expected);

        FILE *handle = std::tmpfile();
        QVERIFY(handle);
        highlighter->setOutputFile(handle);
        runOn();
        // The stream is still usable after the run, so the highlighter must not close a handle it
        // was given. The test closes it below, which also removes the temporary file.
        std::rewind(handle);
        // Room for 16 bytes more than expected, so output that is too long shows up as a
        // difference instead of being cut to the right size.
        QByteArray written(expected.size() + 16, '\0');
        written.resize(qsizetype(std::fread(written.data(), 1, std::size_t(written.size()), handle)));
        std::fclose(handle);
        QCOMPARE(written, expected);

        QBuffer device;
        device.open(QIODevice::WriteOnly);
        highlighter->setOutputDevice(&device);
        runOn();
        QCOMPARE(device.data(), expected);
        // A device belongs to the caller and stays open after the run, even though the highlighter
        // no longer uses it.
        QVERIFY(device.isOpen());

        MessageCapture messages;
        // No output has been set since the last run, and that run used up the device, so this one
        // can only warn.
        runOn();
        QCOMPARE(messages.warnings(), QStringList{QStringLiteral("No output stream defined!")});
        // The device still holds one rendering; a second one would have been appended to it.
        QCOMPARE(device.data(), expected);
        QBuffer closed;
        // This buffer was never opened. It is refused with a warning, so the run that follows has
        // no output and warns as before.
        highlighter->setOutputDevice(&closed);
        runOn();
        // The capture keeps the messages since it was created, so the first entry is the warning
        // already checked above.
        QCOMPARE(messages.warnings(),
                 (QStringList{QStringLiteral("No output stream defined!"), QStringLiteral("Output device is not open for writing"),
                              QStringLiteral("No output stream defined!")}));
    }
};

// QTextDocument, which reads the HTML back in roundTrip(), works with fonts and so needs a GUI
// application object.
QTEST_MAIN(DocumentRenderersTest)

#include "tst_documentrenderers.moc"
