// The text-document highlighter: character formats on blocks, propagation of state changes
// through the event loop, folding queries and the format cache.
#include "definition.h"
#include "format.h"
#include "repository.h"
#include "syntaxhighlighter.h"
#include "syntaxhighlighter_p.h"
#include "theme.h"

#include "../common/fixtures.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

using namespace Lexora;

using Turns = QList<QList<int>>;

namespace
{
// Records the blocks it highlights and opens up the protected parts.
class ProbeHighlighter : public SyntaxHighlighter
{
public:
    using SyntaxHighlighter::SyntaxHighlighter;
    using SyntaxHighlighter::applyFormat;

    // Block numbers in the order of highlighting, repeats included. It grows until a test clears
    // it, so each test clears it before the step it wants to observe.
    QList<int> highlighted;

    // The cast is unchecked. It holds as long as SyntaxHighlighter gives its base class a
    // SyntaxHighlighterPrivate, and it lets formatCache() look at the cache directly.
    SyntaxHighlighterPrivate *privateData() const
    {
        return static_cast<SyntaxHighlighterPrivate *>(AbstractHighlighter::d_ptr);
    }

protected:
    // The block is recorded before the base class runs, so it counts even when highlighting it
    // yields no formats.
    void highlightBlock(const QString &text) override
    {
        highlighted << currentBlock().blockNumber();
        SyntaxHighlighter::highlightBlock(text);
    }
};

// Ranges are half open: one with start 2 and length 3 covers positions 2, 3 and 4. A position
// outside all ranges gives an empty format, which has no properties set.
QTextCharFormat formatAt(const QTextBlock &block, int position)
{
    const auto ranges = block.layout()->formats();
    for (const auto &range : ranges) {
        if (position >= range.start && position < range.start + range.length) {
            return range.format;
        }
    }
    return QTextCharFormat();
}

QColor foregroundAt(const QTextBlock &block, int position)
{
    return formatAt(block, position).foreground().color();
}

// Delivers the calls already queued for the highlighter, not the ones they queue in turn:
// one turn of the event loop as far as the highlighter is concerned.
void runOneTurn(QObject *highlighter)
{
    // Queued method calls reach their receiver as MetaCall events. Naming the receiver and the
    // type leaves the posted events of other objects, such as the document, in the queue.
    QCoreApplication::sendPostedEvents(highlighter, QEvent::MetaCall);
}

// Compares names exactly and returns an invalid Format when there is no match, so a caller has to
// check isValid() before relying on the id.
Format formatNamed(const Definition &definition, const QString &name)
{
    const auto formats = definition.formats();
    for (const auto &format : formats) {
        if (format.name() == name) {
            return format;
        }
    }
    return Format();
}
}

// The definitions and themes are loaded once in initTestCase() and shared, while each test builds
// its own document and highlighter. Most tests call attach() first, so that the list of
// highlighted blocks starts empty and no earlier pass is still queued; what the list then holds
// comes from the step under test.
class SyntaxHighlighterTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Repository> m_repository;
    // These handles are declared after the repository, so they are destroyed before it.
    Definition m_fold;
    Definition m_styles;
    // The two themes give keywords different colours, aa0000 here and 33ccff in the night theme,
    // so a colour tells which theme a block was highlighted with.
    Theme m_paper;
    Theme m_night;

    // Gives the highlighter its definition and lets it finish the passes that follow.
    void attach(ProbeHighlighter &highlighter, const Definition &definition)
    {
        // A document reports edits only once it has a layout, as it has in every editor.
        highlighter.document()->documentLayout();
        // The theme comes first because setDefinition() highlights at once and setTheme() does
        // not. In the other order the blocks would keep the formats made before the theme was set.
        highlighter.setTheme(m_paper);
        highlighter.setDefinition(definition);
        // Runs the follow-up passes queued by setDefinition(). Left in the queue, they would show
        // up later as if the edit under test had caused them.
        QCoreApplication::processEvents();
        highlighter.highlighted.clear();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_repository = std::make_unique<Repository>();
        // The search path has to be added before the lookups below, since the definitions and
        // themes they name come from the fixtures folder.
        m_repository->addCustomSearchPath(QStringLiteral(LEXORA_TEST_DIR "/fixtures"));
        m_fold = m_repository->definitionForName(QStringLiteral("DocFold"));
        m_styles = m_repository->definitionForName(QStringLiteral("DocStyles"));
        m_paper = m_repository->theme(QStringLiteral("DocPaper"));
        m_night = m_repository->theme(QStringLiteral("DocNight"));
        QVERIFY(m_fold.isValid());
        QVERIFY(m_styles.isValid());
        QVERIFY(m_paper.isValid());
        QVERIFY(m_night.isValid());
    }

    void castsByName()
    {
        // The cast picks the constructor that takes a QObject parent; a bare nullptr would fit a
        // QTextDocument pointer as well.
        SyntaxHighlighter highlighter(static_cast<QObject *>(nullptr));
        QCOMPARE(highlighter.metaObject()->className(), "Lexora::SyntaxHighlighter");
        // A base class may lie at another address than the whole object. Converting to the base
        // pointer before void* makes the comparison use the address that qt_metacast has to return
        // for that base.
        QCOMPARE(highlighter.qt_metacast("AbstractHighlighter"), static_cast<void *>(static_cast<AbstractHighlighter *>(&highlighter)));
        QCOMPARE(highlighter.qt_metacast("QSyntaxHighlighter"), static_cast<void *>(static_cast<QSyntaxHighlighter *>(&highlighter)));
    }

    void charFormats_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("strikeOut");
        QTest::addColumn<QColor>("background");

        // Text "xbiusgk(n)": one character per format, then a context without one.
        const QColor normal(0x11, 0x22, 0x33);
        // The position indexes the text: x is 0, b is 1 and so on to k at 6. Position 8 is the n
        // between the parentheses, which lies in the context without a format.
        QTest::newRow("plain sets the colour only") << 0 << normal << false << false << false << false << QColor();
        QTest::newRow("bold") << 1 << normal << true << false << false << false << QColor();
        QTest::newRow("italic") << 2 << normal << false << true << false << false << QColor();
        QTest::newRow("underline") << 3 << normal << false << false << true << false << QColor();
        QTest::newRow("strike-out") << 4 << normal << false << false << false << true << QColor();
        QTest::newRow("background") << 5 << normal << false << false << false << false << QColor(0x20, 0x30, 0x40);
        QTest::newRow("theme style") << 6 << QColor(0xaa, 0, 0) << true << false << false << false << QColor();
        QTest::newRow("no format is the theme's normal text") << 8 << normal << false << false << false << false << QColor();
    }

    void charFormats()
    {
        QFETCH(int, position);
        QFETCH(QColor, foreground);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(bool, strikeOut);
        QFETCH(QColor, background);

        QTextDocument document(QStringLiteral("xbiusgk(n)"));
        ProbeHighlighter highlighter(&document);
        attach(highlighter, m_styles);

        // An unset property reads like a default value, for instance as not italic. hasProperty()
        // therefore checks that a style which was not asked for is really absent, so that it
        // cannot override anything when formats are merged.
        const QTextCharFormat format = formatAt(document.firstBlock(), position);
        QCOMPARE(format.foreground(), QBrush(foreground, Qt::SolidPattern));
        QCOMPARE(format.hasProperty(QTextFormat::FontWeight), bold);
        if (bold) {
            QCOMPARE(format.fontWeight(), int(QFont::Bold));
        }
        QCOMPARE(format.hasProperty(QTextFormat::FontItalic), italic);
        QCOMPARE(format.hasProperty(QTextFormat::TextUnderlineStyle), underline);
        if (underline) {
            QCOMPARE(format.underlineStyle(), QTextCharFormat::SingleUnderline);
        }
        QCOMPARE(format.hasProperty(QTextFormat::FontStrikeOut), strikeOut);
        // An invalid QColor in the data row means that no background brush may be set at all, not
        // even a transparent one.
        QCOMPARE(format.hasProperty(QTextFormat::BackgroundBrush), background.isValid());
        if (background.isValid()) {
            QCOMPARE(format.background(), QBrush(background, Qt::SolidPattern));
        }
    }

    void definitionRehighlightsThemeDoesNot()
    {
        QTextDocument document(QStringLiteral("if x\nreturn"));
        ProbeHighlighter highlighter(&document);
        highlighter.setTheme(m_paper);
        // Lets the passes without a definition finish, so that the list below shows only what
        // setDefinition() does.
        QCoreApplication::processEvents();
        highlighter.highlighted.clear();

        highlighter.setDefinition(m_fold);
        // No events are processed between the call and this check, so both blocks must have been
        // highlighted inside setDefinition() itself.
        QCOMPARE(highlighter.highlighted, QList<int>({0, 1}));
        QCOMPARE(foregroundAt(document.firstBlock(), 0), QColor(0xaa, 0, 0));
        // The first block's state changed from the pass without a definition: its successor follows.
        QCoreApplication::processEvents();

        // The same definition again, through another handle: nothing to do.
        highlighter.highlighted.clear();
        highlighter.setDefinition(m_repository->definitionForName(QStringLiteral("DocFold")));
        QVERIFY(highlighter.highlighted.isEmpty());

        // A new theme shows only where blocks are highlighted again.
        highlighter.setTheme(m_night);
        QCoreApplication::processEvents();
        QVERIFY(highlighter.highlighted.isEmpty());
        QCOMPARE(foregroundAt(document.firstBlock(), 0), QColor(0xaa, 0, 0));
        highlighter.rehighlight();
        QCOMPARE(foregroundAt(document.firstBlock(), 0), QColor(0x33, 0xcc, 0xff));

        highlighter.highlighted.clear();
        highlighter.setDefinition(m_styles);
        QCOMPARE(highlighter.highlighted, QList<int>({0, 1}));
        // The night theme stays in force across the change of definition. In DocStyles the first
        // character is no keyword, so it gets the plain eeeeee instead of 33ccff.
        QCOMPARE(foregroundAt(document.firstBlock(), 0), QColor(0xee, 0xee, 0xee));
    }

    void propagation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("insertion");
        // The blocks highlighted during the edit itself, then in each turn of the event loop.
        QTest::addColumn<Turns>("turns");

        QTest::newRow("an opened comment runs to the end") << QStringLiteral("a\nb\nc") << 0 << QStringLiteral("/*") << Turns{{0}, {1}, {2}, {}};
        QTest::newRow("it stops at the first unchanged block") << QStringLiteral("a\n/*b\nc*/\nd") << 0 << QStringLiteral("/*") << Turns{{0}, {1}, {}};
        QTest::newRow("an edit without effect") << QStringLiteral("a\nb\nc") << 0 << QStringLiteral("x") << Turns{{0}, {}};
        QTest::newRow("the last block") << QStringLiteral("a\nb\nc") << 2 << QStringLiteral("/*") << Turns{{2}, {}};
        // The brace opens a region but no comment, so block 1 is visited although its colours stay
        // the same. Its own state then settles and block 2 is not reached.
        QTest::newRow("a change of folding alone") << QStringLiteral("a\nb\nc") << 0 << QStringLiteral("{") << Turns{{0}, {1}, {}};
    }

    void propagation()
    {
        QFETCH(QString, text);
        QFETCH(int, block);
        QFETCH(QString, insertion);
        QFETCH(Turns, turns);

        QTextDocument document(text);
        ProbeHighlighter highlighter(&document);
        attach(highlighter, m_fold);

        QTextCursor cursor(document.findBlockByNumber(block));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(insertion);

        Turns actual;
        actual << highlighter.highlighted;
        // Stops after the first turn without work, which is recorded too, so each expected list
        // ends with an empty one. The limit of 10 entries makes a propagation that never settles
        // fail instead of hanging.
        while (!actual.last().isEmpty() && actual.size() < 10) {
            highlighter.highlighted.clear();
            runOneTurn(&highlighter);
            actual << highlighter.highlighted;
        }
        QCOMPARE(actual, turns);

        // The incremental result is the one a fresh pass over the edited text gives.
        QTextDocument reference(document.toPlainText());
        ProbeHighlighter fresh(&reference);
        attach(fresh, m_fold);
        // Both documents have the same text and so the same number of blocks, which lets one
        // validity check guard the walk through both.
        for (QTextBlock a = document.firstBlock(), b = reference.firstBlock(); a.isValid(); a = a.next(), b = b.next()) {
            QCOMPARE(a.layout()->formats(), b.layout()->formats());
        }
    }

    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("end"); // -1: no end

        QTest::newRow("nested, outer") << QStringLiteral("{\n{\n}\n}") << 0 << true << 3;
        QTest::newRow("nested, inner") << QStringLiteral("{\n{\n}\n}") << 1 << true << 2;
        // The only closing brace belongs to the inner region, so the outer one has no end.
        QTest::newRow("never closed") << QStringLiteral("{\n{\n}") << 0 << true << -1;
        QTest::newRow("opened and closed in one block") << QStringLiteral("{ }\nx\n}") << 0 << false << -1;
        // The closing brace on the first line ends the second opening brace. The first is still
        // open after the line, and block 1 ends it.
        QTest::newRow("inner one closed on the opening line") << QStringLiteral("{ { }\n}") << 0 << true << 1;
        // Two regions stay open after block 0. The one opened last, the bracket, is followed, so
        // the end is block 1 and not the brace in block 2.
        QTest::newRow("the last of two begins") << QStringLiteral("{ [\n]\n}") << 0 << true << 1;
        QTest::newRow("another region's end does not count") << QStringLiteral("{\n]\n}") << 0 << true << 2;
        // In block 1 the closing brace comes before the new opening one, so the region from block
        // 0 ends there. The next row asks the same block for the region it opens, which ends in
        // block 2.
        QTest::newRow("closed by a block that reopens") << QStringLiteral("{\n} {\n}") << 0 << true << 1;
        QTest::newRow("reopened") << QStringLiteral("{\n} {\n}") << 1 << true << 2;
        QTest::newRow("an end marker only") << QStringLiteral("{\n}") << 1 << false << -1;
    }

    void folding()
    {
        QFETCH(QString, text);
        QFETCH(int, block);
        QFETCH(bool, starts);
        QFETCH(int, end);

        QTextDocument document(text);
        ProbeHighlighter highlighter(&document);
        attach(highlighter, m_fold);

        const QTextBlock start = document.findBlockByNumber(block);
        QCOMPARE(highlighter.startsFoldingRegion(start), starts);
        const QTextBlock found = highlighter.findFoldingRegionEnd(start);
        // An invalid block stands for a region without an end and is mapped to the -1 of the data
        // rows.
        QCOMPARE(found.isValid() ? found.blockNumber() : -1, end);
    }

    void formatCache()
    {
        // Without a document there is no highlighting pass in progress, so the direct calls to
        // applyFormat() below are the only thing that can fill the cache.
        ProbeHighlighter highlighter(static_cast<QObject *>(nullptr));
        highlighter.setTheme(m_paper);
        highlighter.setDefinition(m_fold);
        const Format keyword = formatNamed(m_fold, QStringLiteral("Keyword"));
        QVERIFY(keyword.isValid());
        // A reference, so the later checks see the live cache and not a copy taken while it was
        // empty.
        const auto &cache = highlighter.privateData()->formatCache;

        // A range of length 0 colours nothing and must not fill the cache either.
        highlighter.applyFormat(0, 0, keyword);
        QVERIFY(cache.empty());

        highlighter.applyFormat(0, 1, keyword);
        // A single format in use already gives the cache a place for each id up to that of
        // Comment, since entries are found by using the id as index.
        QCOMPARE(cache.size(), std::size_t(formatNamed(m_fold, QStringLiteral("Comment")).id() + 1));
        QCOMPARE(cache[std::size_t(keyword.id())].charFormat.foreground().color(), QColor(0xaa, 0, 0));


        // Setting an equal theme keeps the cache. Only a theme that differs empties it, because
        // the stored formats carry the colours of the old one.
        highlighter.setTheme(m_paper);
        QVERIFY(!cache.empty());
        highlighter.setTheme(m_night);
        QVERIFY(cache.empty());
    }

    void reloadedDefinitionIsNotServedFromTheCache()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Writes the definition with the given keyword colour and returns whether that worked.
        // Both calls write the same path and differ in the colour alone, so the format ids stay
        // equal.
        const auto writeDefinition = [&](const QByteArray &color) {
            return !Fixtures::writeFile(dir.path(), QStringLiteral("syntax/docreload.xml"),
                                        Fixtures::namedDefinition("DocReload",
                                                                  "<list name=\"k\"><item>if</item></list>"
                                                                  "<contexts><context name=\"C\" attribute=\"Plain\" lineEndContext=\"#stay\">"
                                                                  "<keyword attribute=\"Keyword\" String=\"k\"/></context></contexts>"
                                                                  "<itemDatas><itemData name=\"Plain\"/><itemData name=\"Keyword\" color=\""
                                                                      + color + "\"/></itemDatas>"))
                        .isEmpty();
        };
        QVERIFY(writeDefinition("#ff0000"));
        Repository repository;
        repository.addCustomSearchPath(dir.path());

        QTextDocument document(QStringLiteral("if"));
        ProbeHighlighter highlighter(&document);
        highlighter.setTheme(repository.defaultTheme());
        highlighter.setDefinition(repository.definitionForName(QStringLiteral("DocReload")));
        QCOMPARE(foregroundAt(document.firstBlock(), 0), QColor(Qt::red));

        // After the reload the formats are new objects with the same ids as before.
        QVERIFY(writeDefinition("#00ff00"));
        repository.reload();
        // There is no second setDefinition() here: the highlighter has to pick up the reloaded
        // definition by itself when it highlights again.
        highlighter.rehighlight();
        QCOMPARE(foregroundAt(document.firstBlock(), 0), QColor(Qt::green));
    }
};

// This macro starts a GUI application where Qt Gui or Widgets is in use; the fonts and layouts of
// text documents depend on one.
QTEST_MAIN(SyntaxHighlighterTest)

#include "tst_syntaxhighlighter.moc"
