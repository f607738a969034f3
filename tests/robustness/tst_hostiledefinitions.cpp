// Definitions from search paths and downloads are outside input: loading and highlighting with a
// hostile one must neither crash nor explode in time or memory, and must not flood the log.
#include "abstracthighlighter.h"
#include "ansihighlighter.h"
#include "context_p.h"
#include "definition.h"
#include "definition_p.h"
#include "format.h"
#include "htmlhighlighter.h"
#include "repository.h"
#include "rule_p.h"
#include "state_p.h"
#include "theme.h"

#include "../common/fixtures.h"
#include "../common/messagecapture.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Lexora;

namespace
{
const QByteArray formats = "<itemDatas><itemData name=\"Normal\"/><itemData name=\"A\"/></itemDatas>";

class RecordingHighlighter : public AbstractHighlighter
{
public:
    QStringList calls;
    State state;

    QStringList line(const QString &text)
    {
        calls.clear();
        state = highlightLine(text, state);
        return calls;
    }

protected:
    void applyFormat(int offset, int length, const Format &format) override
    {
        calls << QStringLiteral("%1+%2:%3").arg(offset).arg(length).arg(format.isValid() ? format.name() : QStringLiteral("-"));
    }
};

// Contexts c0 ... c(n-1), each running @p body (with %1 its own index and %2 the next one).
QByteArray contextChain(int count, const char *body, const QByteArray &last)
{
    QByteArray contexts;
    for (int i = 0; i < count - 1; ++i) {
        contexts += "<context name=\"c" + QByteArray::number(i) + "\" attribute=\"Normal\">"
            + QByteArray(body).replace("%1", QByteArray::number(i)).replace("%2", QByteArray::number(i + 1)) + "</context>";
    }
    return contexts + "<context name=\"c" + QByteArray::number(count - 1) + "\" attribute=\"Normal\">" + last + "</context>";
}
}

class HostileDefinitionsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Repository> m_repository;
    int m_counter = 0;

    Definition define(const QByteArray &highlighting)
    {
        return Fixtures::defineInSearchPath(*m_repository, m_dir.path(), "Hostile" + QByteArray::number(++m_counter), highlighting);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_repository = std::make_unique<Repository>();
        m_repository->addCustomSearchPath(m_dir.path());
    }

    // Each include was expanded by recursion, and looked its context up by a linear search: 60,000
    // contexts that include the next one overflowed the stack.
    void longIncludeChain()
    {
        const Definition def = define("<contexts>" + contextChain(60000, "<IncludeRules context=\"c%2\"/>", "<DetectChar char=\"x\" attribute=\"A\"/>")
                                      + "</contexts>" + formats);
        QVERIFY(DefinitionData::get(def)->ensureLoaded());
        QCOMPARE(DefinitionData::get(def)->firstContext()->rules().size(), std::size_t(1));
        RecordingHighlighter h;
        h.setDefinition(def);
        QCOMPARE(h.line(QStringLiteral("axa")), (QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+1:A"), QStringLiteral("2+1:Normal")}));
    }

    // A list or context included again by the same includer adds nothing it could match; merged once,
    // doubling includes stay linear (they were exponential: 2^30 keywords, 2^26 rules).
    void repeatedIncludes()
    {
        QByteArray list = "<list name=\"kw\"><item>k</item>";
        for (int i = 0; i < 30; ++i) {
            list += "<include>kw</include>";
        }
        list += "</list>";
        const Definition def = define(list + "<contexts>"
                                      + contextChain(27, "<IncludeRules context=\"c%2\"/><IncludeRules context=\"c%2\"/>",
                                                     "<keyword String=\"kw\" attribute=\"A\"/><DetectChar char=\"x\" attribute=\"A\"/>")
                                      + "</contexts>" + formats);
        QCOMPARE(def.keywordList(QStringLiteral("kw")), (QStringList{QStringLiteral("k"), QStringLiteral("k")}));
        QVERIFY(DefinitionData::get(def)->ensureLoaded());
        QCOMPARE(DefinitionData::get(def)->firstContext()->rules().size(), std::size_t(2));
        RecordingHighlighter h;
        h.setDefinition(def);
        QCOMPARE(h.line(QStringLiteral("k x")), (QStringList{QStringLiteral("0+1:A"), QStringLiteral("1+1:Normal"), QStringLiteral("2+1:A")}));
    }

    // Chains where every link copies all below it grow with the square of their length: the copies
    // are bounded per definition, with one warning that names it, and the rest still loads.
    void includeBound_data()
    {
        QTest::addColumn<QByteArray>("highlighting");
        QByteArray lists;
        for (int i = 0; i < 2000; ++i) {
            lists += "<list name=\"l" + QByteArray::number(i) + "\"><item>w" + QByteArray::number(i) + "</item>"
                + (i < 1999 ? "<include>l" + QByteArray::number(i + 1) + "</include>" : QByteArray()) + "</list>";
        }
        QTest::newRow("keyword lists") << lists + "<contexts><context name=\"c\" attribute=\"Normal\"><keyword String=\"l0\" attribute=\"A\"/>"
                                                  "<DetectChar char=\"-\" attribute=\"A\"/></context></contexts>" + formats;
        QTest::newRow("contexts") << "<contexts>" + contextChain(2000, "<DetectChar char=\"-\" attribute=\"A\"/><IncludeRules context=\"c%2\"/>", "<DetectChar char=\"x\"/>")
                + "</contexts>" + formats;
    }

    void includeBound()
    {
        QFETCH(QByteArray, highlighting);
        MessageCapture messages;
        const Definition def = define(highlighting);
        RecordingHighlighter h;
        h.setDefinition(def);
        QCOMPARE(h.line(QStringLiteral("a-a")), (QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+1:A"), QStringLiteral("2+1:Normal")}));
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Includes of definition \"") + def.name() + QLatin1Char('"')), 1);
        std::size_t copies = 0;
        for (const Context &context : DefinitionData::get(def)->contexts) {
            copies += context.rules().size();
        }
        QVERIFY(copies <= DefinitionData::maxIncludedRules + 2 * 2000);
    }

    // A regular expression that backtracks without end gives up at the match limits: no match, one
    // warning per rule (the rows that start with "a" enter a context where the captured "a" fills in
    // the dynamic pattern). Patterns that are linear in the text they look at still match long text.
    void matchLimits_data()
    {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("warnings");
        const QString as = QString(28, QLatin1Char('a')) + QLatin1Char('b');
        QTest::newRow("nested repeats") << QByteArray("(a+)+$") << as << QStringList{QStringLiteral("0+29:Normal")} << 1;
        QTest::newRow("nested repeats, dynamic") << QByteArray("(%1+)+$") << as << QStringList{QStringLiteral("0+29:Normal")} << 1;
        const QString string = QLatin1Char('"') + QString(20000, QLatin1Char('x')) + QStringLiteral("\\\"\"");
        QTest::newRow("long string") << QByteArray("&quot;(?:[^&quot;\\\\]|\\\\.)*&quot;") << string << QStringList{QStringLiteral("0+20004:A")} << 0;
        const QString lazy = QLatin1Char('"') + QString(200000, QLatin1Char('x')) + QStringLiteral("\\\"\"");
        QTest::newRow("long lazy string") << QByteArray("&quot;.*?&quot;$") << lazy << QStringList{QStringLiteral("0+200004:A")} << 0;
    }

    void matchLimits()
    {
        QFETCH(QByteArray, pattern);
        QFETCH(QString, line);
        const bool dynamic = pattern.contains('%');
        MessageCapture messages;
        RecordingHighlighter h;
        h.setDefinition(define("<contexts><context name=\"c\" attribute=\"Normal\"><RegExpr String=\"(a)\" context=\"d\" lookAhead=\"true\" column=\"0\"/>"
                               "<RegExpr attribute=\"A\" String=\"" + pattern + "\"" + (dynamic ? " dynamic=\"true\"" : "") + "/></context>"
                               "<context name=\"d\" attribute=\"Normal\" lineEndContext=\"#pop\"><RegExpr attribute=\"A\" String=\"" + pattern + "\""
                               + (dynamic ? " dynamic=\"true\"" : "") + "/></context></contexts>" + formats));
        for (int i = 0; i < 3; ++i) {
            QTEST(h.line(line), "calls");
        }
        QTEST(int(messages.count(QtWarningMsg, QStringLiteral("gave up at the match limits"))), "warnings");
    }

    // Each line closes the ten contexts of the line before and opens ten with captures of their own,
    // so no two states share frames above the bottom one: the known states must still stay within
    // their bound of frames.
    void knownStatesBounded()
    {
        const Definition def = define("<contexts><context name=\"c\" attribute=\"Normal\"><IncludeRules context=\"open\"/></context>"
                                      "<context name=\"open\"><RegExpr String=\"&lt;&lt;(\\w+)\" context=\"here\"/></context>"
                                      "<context name=\"here\" attribute=\"A\"><StringDetect String=\"%1\" dynamic=\"true\" context=\"#pop\"/>"
                                      "<DetectChar char=\"!\" column=\"0\" context=\"#pop#pop#pop#pop#pop#pop#pop#pop#pop#pop\"/>"
                                      "<IncludeRules context=\"open\"/></context></contexts>" + formats);
        RecordingHighlighter h;
        h.setDefinition(def);
        const auto &known = DefinitionData::get(def)->knownStates;
        std::size_t mostFrames = 0;
        for (int i = 0; i < 30000; ++i) {
            QString text = QStringLiteral("!");
            for (int k = 0; k < 10; ++k) {
                text += QStringLiteral("<<w%1x%2 ").arg(i).arg(k);
            }
            h.line(text);
            mostFrames = std::max(mostFrames, known.frameCount());
        }
        QCOMPARE(int(StateData::get(h.state)->frameCount()), 11);
        QVERIFY(mostFrames <= KnownStates::maxFrames);
        QVERIFY(known.size() <= KnownStates::maxStates + 1);
        // The captures of each level are still there.
        QCOMPARE(h.line(QStringLiteral("w29999x9")), QStringList{QStringLiteral("0+8:A")});
        QCOMPARE(int(StateData::get(h.state)->frameCount()), 10);
    }

    // Contexts that fall through to each other stop the line at position 0; the renderers wrote an
    // empty line, losing the text.
    void guardKeepsText()
    {
        const Definition def = define("<contexts><context name=\"c\" attribute=\"Normal\" fallthroughContext=\"d\"/>"
                                      "<context name=\"d\" attribute=\"A\" fallthroughContext=\"#pop\"/></contexts>" + formats);
        const Theme theme = m_repository->defaultTheme();
        const QString path = m_dir.filePath(QStringLiteral("out"));
        QByteArray input("yyy\n");
        {
            HtmlHighlighter html;
            html.setDefinition(def);
            html.setTheme(theme);
            html.setOutputFile(path);
            QBuffer buffer(&input);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            html.highlightData(&buffer);
        }
        QFile out(path);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QVERIFY(out.readAll().contains("yyy"));
        out.close();
        {
            AnsiHighlighter ansi;
            ansi.setDefinition(def);
            ansi.setTheme(theme);
            ansi.setOutputFile(path);
            QBuffer buffer(&input);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            ansi.highlightData(&buffer);
        }
        QVERIFY(out.open(QIODevice::ReadOnly));
        QVERIFY(out.readAll().contains("yyy"));
    }

    // An include that cannot be resolved is reported once, when the definition is built, not at
    // every position of every line.
    void unresolvedIncludeWarnsOnce()
    {
        MessageCapture messages;
        RecordingHighlighter h;
        h.setDefinition(define("<contexts><context name=\"c\" attribute=\"Normal\"><IncludeRules context=\"nothing\"/>"
                               "<DetectChar char=\"x\" attribute=\"A\"/></context></contexts>" + formats));
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(h.line(QStringLiteral("ax")), (QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+1:A")}));
        }
        QCOMPARE(messages.warnings(), QStringList{QStringLiteral("Unable to resolve include rule for definition \"nothing\" in \"") + h.definition().name() + QLatin1Char('"')});
    }
};

QTEST_GUILESS_MAIN(HostileDefinitionsTest)

#include "tst_hostiledefinitions.moc"
