// The line loop: the calling contract towards subclasses, states, guards, look-ahead,
// line continuation, retry offsets and captures.
#include "abstracthighlighter.h"
#include "context_p.h"
#include "definition.h"
#include "definition_p.h"
#include "format.h"
#include "repository.h"
#include "state.h"
#include "state_p.h"

#include "../common/fixtures.h"
#include "../common/messagecapture.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Lexora;

namespace
{
// One callback of the engine in a form that tests can compare as text. Format calls leave region
// at 0, and folding calls leave the format name empty.
struct Call {
    enum Kind { Format, Folding } kind;
    int offset;
    int length;
    QString format;
    int region; // +id begin, -id end

    // Gives "1+2:A" for two characters from offset 1 in format A, and "fold+@1+1" for a begin
    // marker of length 1 at offset 1. Of the region only the sign is printed, so expected values
    // do not depend on the id a region was given.
    QString toString() const
    {
        if (kind == Format) {
            // The format name is filled in last, so a percent sign in it could not be mistaken for
            // a place marker by a later arg().
            return QStringLiteral("%1+%2:%3").arg(offset).arg(length).arg(format);
        }
        return QStringLiteral("fold%1@%2+%3").arg(region > 0 ? QStringLiteral("+") : QStringLiteral("-")).arg(offset).arg(length);
    }
};

// Records every call the engine makes.
class RecordingHighlighter : public AbstractHighlighter
{
public:
    // Holds the callbacks of the latest line only, because line() and highlight() both clear it
    // before they start.
    QList<Call> calls;
    // The state that line() hands from one line to the next. highlight() neither reads nor changes
    // it, and setDefinition() calls in the tests are followed by an explicit reset to State()
    // where old contexts must not carry over.
    State state;

    // Treats successive calls as consecutive lines of one document: each starts from the state the
    // previous one left. The callbacks come back as text in the order in which they were made.
    QStringList line(const QString &text)
    {
        calls.clear();
        // The overrides below fill the list while highlightLine() runs, so the list is complete
        // once this returns.
        state = highlightLine(text, state);
        QStringList result;
        for (const auto &call : calls) {
            result << call.toString();
        }
        return result;
    }
    // For tests that manage states themselves: the start state comes in, the end state goes out,
    // and the state member stays untouched. The callbacks are left in the list for the caller to
    // inspect.
    State highlight(const QString &text, const State &from)
    {
        calls.clear();
        return highlightLine(text, from);
    }

protected:
    void applyFormat(int offset, int length, const Lexora::Format &format) override
    {
        // An invalid format is recorded as "-", which lets tests tell text highlighted without a
        // usable definition from text in a named format.
        calls.push_back({Call::Format, offset, length, format.isValid() ? format.name() : QStringLiteral("-"), 0});
    }
    void applyFolding(int offset, int length, FoldingRegion region) override
    {
        // The kind of marker is folded into the sign of the id, and toString() reads it back from
        // there. This needs ids above 0, since a begin marker with id 0 would print as an end.
        calls.push_back({Call::Folding, offset, length, QString(), region.type() == FoldingRegion::BeginMarker ? region.id() : -region.id()});
    }
};

// Appended to each definition that define() builds. An attribute in a test's contexts or rules has
// to be one of these four names for the expected format to appear in the calls.
const QByteArray formats =
    "<itemDatas><itemData name=\"Normal\"/><itemData name=\"A\"/><itemData name=\"B\"/><itemData name=\"C\"/></itemDatas>";
}

// The tests share one repository and one directory, but each builds its own small definition and
// its own highlighter, so that contexts, states and recorded calls do not leak from one test into
// another.
class HighlighterTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the repository, so it is destroyed after it and the search path exists for
    // as long as the repository does.
    QTemporaryDir m_dir;
    std::unique_ptr<Repository> m_repository;
    // Makes the definition names unique ("Def1", "Def2" and so on), so a new definition never
    // meets an earlier one of the same name in the shared repository.
    int m_counter = 0;

    // Builds a definition from XML fragments: the keyword lists go first, then the contexts
    // wrapped in their element, then the common formats. The first context passed is the one
    // highlighting starts in.
    Definition define(const QByteArray &contexts, const QByteArray &lists = QByteArray())
    {
        return Fixtures::defineInSearchPath(*m_repository, m_dir.path(), "Def" + QByteArray::number(++m_counter),
                                            lists + "<contexts>" + contexts + "</contexts>" + formats);
    }

private Q_SLOTS:
    // Qt Test runs this before the first test function. define() dereferences the repository, so
    // it has to exist, with the search path added, by then.
    void initTestCase()
    {
        m_repository = std::make_unique<Repository>();
        m_repository->addCustomSearchPath(m_dir.path());
    }

    void contract()
    {
        RecordingHighlighter h;
        // No rule here switches the context, so the state that line() carries along makes no
        // difference and the checks below do not depend on their order.
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\">"
                               "<DetectChar char=\"{\" attribute=\"A\" beginRegion=\"Brace\"/>"
                               "<DetectChar char=\"}\" attribute=\"A\" endRegion=\"Brace\"/>"
                               "<DetectChar char=\"|\" attribute=\"B\" beginRegion=\"Brace\" endRegion=\"Brace\"/>"
                               "<AnyChar String=\"xy\" attribute=\"C\"/>"
                               "</context>"));
        // Unmatched characters merge into one range; equal formats merge across rules.
        QCOMPARE(h.line(QStringLiteral("abc")), QStringList{QStringLiteral("0+3:Normal")});
        QCOMPARE(h.line(QStringLiteral("xyx")), QStringList{QStringLiteral("0+3:C")});
        // Folding comes when the rule matches, before the range of that text is reported.
        QCOMPARE(h.line(QStringLiteral("a{b}")),
                 (QStringList{QStringLiteral("fold+@1+1"), QStringLiteral("0+1:Normal"), QStringLiteral("1+1:A"), QStringLiteral("fold-@3+1"),
                              QStringLiteral("2+1:Normal"), QStringLiteral("3+1:A")}));
        // A match with both markers: the end with length 0 first, then the begin.
        QCOMPARE(h.line(QStringLiteral("|")), (QStringList{QStringLiteral("fold-@0+0"), QStringLiteral("fold+@0+1"), QStringLiteral("0+1:B")}));
        // An empty line: exactly one call of length 0.
        QCOMPARE(h.line(QString()), QStringList{QStringLiteral("0+0:Normal")});
    }

    void invalidDefinition()
    {
        // No definition is set. The whole line must still be reported, as a single range in an
        // invalid format, and the state must come back equal to a default one.
        RecordingHighlighter h;
        QCOMPARE(h.line(QStringLiteral("text")), QStringList{QStringLiteral("0+4:-")});
        QVERIFY(h.state == State());
        QCOMPARE(h.line(QString()), QStringList{QStringLiteral("0+0:-")});
    }

    void formatOfPushedContext()
    {
        RecordingHighlighter h;
        // In the line checked below, the quote at 1 pushes the string context and takes B, merging
        // with the "b" at 2 into 1+2. The quote at 3 pops, takes Normal and merges with the "c" at
        // 4 into 3+2.
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"&quot;\" context=\"s\"/></context>"
                               "<context name=\"s\" attribute=\"B\" lineEndContext=\"#pop\"><DetectChar char=\"&quot;\" context=\"#pop\"/></context>"));
        // A rule without attribute takes the format of the context on top after its switch:
        // the opening quote that of the string, the closing one that of the context it returns to.
        QCOMPARE(h.line(QStringLiteral("a\"b\"c")), (QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+2:B"), QStringLiteral("3+2:Normal")}));
    }

    void states()
    {
        const Definition def = define("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"(\" context=\"p\"/></context>"
                                      "<context name=\"p\" attribute=\"A\"><DetectChar char=\")\" context=\"#pop\"/></context>");
        RecordingHighlighter h;
        h.setDefinition(def);
        const State start;
        // The hash of a default state is 0 whatever the seed, unlike that of states with data,
        // which are compared below under one common seed.
        QCOMPARE(qHash(start, 0), size_t(0));
        QCOMPARE(qHash(start, 12345), size_t(0));
        QVERIFY(!start.indentationBasedFoldingEnabled());

        const State plain = h.highlight(QStringLiteral("abc"), start);
        // The parenthesis pushes the second context and nothing closes it on this line, so this
        // state has one frame more than the plain one.
        const State open = h.highlight(QStringLiteral("a("), plain);
        // No switch happened on that line, yet the result differs from the default state, because
        // a highlighted line leaves the initial context on the stack.
        QVERIFY(plain != start);
        QVERIFY(open != plain);
        // Equal states of different lines share their data through the known states.
        const State again = h.highlight(QStringLiteral("xyz"), start);
        // This compares pointers, not contents: two runs from the default state that end alike
        // must hand out the very same data.
        QCOMPARE(StateData::get(again), StateData::get(plain));
        QVERIFY(h.highlight(QStringLiteral("zz"), plain) == plain);
        // Pops back to the bottom context, so the result must equal the plain state although it
        // was reached by another path.
        const State closed = h.highlight(QStringLiteral(")"), open);
        QVERIFY(closed == plain);
        QCOMPARE(qHash(closed, 7), qHash(plain, 7));
        // The caller's state is never changed.
        QCOMPARE(StateData::get(open)->frameCount(), std::size_t(2));

        // Built independently with the same frames and load: equal and equal hashes, no shared data.
        State a;
        State b;
        // Writes through this pointer are seen by the state it was created for, which the
        // comparisons below rely on.
        auto da = StateData::create(a);
        auto db = StateData::create(b);
        Context *context = DefinitionData::get(def)->firstContext();
        // The value itself does not matter for the first comparison, only that both sides carry
        // the same one.
        da->definitionId = db->definitionId = 42;
        da->pushFrame(context, {QStringLiteral("x")});
        db->pushFrame(context, {QStringLiteral("x")});
        QVERIFY(a == b);
        QCOMPARE(qHash(a, 3), qHash(b, 3));
        // The frames stay identical, so this shows that the definition id alone is enough to make
        // two states unequal.
        db->definitionId = 43;
        QVERIFY(a != b);
        QVERIFY(a != State());
    }

    void popFrames()
    {
        State state;
        auto data = StateData::create(state);
        // Null contexts are enough here, since only the number of frames and the return value are
        // checked.
        data->pushFrame(nullptr, {});
        data->pushFrame(nullptr, {});
        // Popping nothing counts as success and leaves both frames in place.
        QVERIFY(data->popFrames(0));
        QCOMPARE(data->frameCount(), std::size_t(2));
        // Asking for more frames than can go returns false, but still pops down to the bottom
        // frame, which is never removed: five wanted, two present, one left.
        QVERIFY(!data->popFrames(5));
        QCOMPARE(data->frameCount(), std::size_t(1));
        data->pushFrame(nullptr, {});
        // Popping exactly down to the bottom frame is still a success; only running into the
        // bottom is reported as false.
        QVERIFY(data->popFrames(1));
        QCOMPARE(data->frameCount(), std::size_t(1));
    }

    void stateOfAnotherDefinitionOrLoad()
    {
        // The two definitions have a context of the same name and differ only in its format, so
        // the format of a call tells which of them was in use.
        const Definition first = define("<context name=\"c\" attribute=\"A\"/>");
        const Definition second = define("<context name=\"c\" attribute=\"B\"/>");
        RecordingHighlighter h;
        h.setDefinition(first);
        const State firstState = h.highlight(QStringLiteral("x"), State());
        h.setDefinition(second);
        MessageCapture messages;
        // Starting afresh with a default state after a change of definition is normal use and must
        // not produce a message.
        h.highlight(QStringLiteral("x"), State());
        QVERIFY(messages.debugs().isEmpty());
        // This state holds frames of the first definition. The engine has to notice the mismatch,
        // log it once and start over in the initial context of the second.
        h.highlight(QStringLiteral("x"), firstState);
        QCOMPARE(messages.debugs(), QStringList{QStringLiteral("Got invalid state, resetting.")});
        // highlight() cleared the list, so the first call belongs to the line just processed; B
        // proves that the second definition's context was used after the reset.
        QCOMPARE(h.calls.constFirst().format, QStringLiteral("B"));
    }

    void reloadAndRelookup()
    {
        const Definition def = define("<context name=\"c\" attribute=\"A\"><DetectChar char=\"(\" context=\"c\"/></context>");
        RecordingHighlighter h;
        h.setDefinition(def);
        // Each parenthesis pushes the context again, which makes three frames. The single frame
        // expected at the end therefore shows a real reset and not a state that was carried over.
        const State before = h.highlight(QStringLiteral("(("), State());
        QVERIFY(before.indentationBasedFoldingEnabled() == false);
        MessageCapture messages;
        // The highlighter keeps the definition it was given before the reload and is not told
        // about the new one. It has to find that out, and look the definition up again, during the
        // next line.
        m_repository->reload();
        // The old state points at released contexts: it is answered without reading them and reset.
        QVERIFY(!before.indentationBasedFoldingEnabled());
        const State after = h.highlight(QStringLiteral("x"), before);
        // Looks for the two messages among those captured instead of comparing the full list, so
        // other debug output during the reload does not matter.
        QVERIFY(messages.debugs().contains(QStringLiteral("Definition became invalid, trying re-lookup.")));
        QVERIFY(messages.debugs().contains(QStringLiteral("Got invalid state, resetting.")));
        QVERIFY(h.definition().isValid());
        QCOMPARE(StateData::get(after)->frameCount(), std::size_t(1));
    }

    void repositoryGone()
    {
        // A repository of its own, because this test destroys it and the shared one must survive
        // for the tests that follow.
        auto repository = std::make_unique<Repository>();
        RecordingHighlighter h;
        h.setDefinition(repository->definitionForName(QStringLiteral("Alerts")));
        // From here on the highlighter holds a definition whose repository no longer exists. The
        // next line must fall back to one range in an invalid format, with exactly one critical
        // message.
        repository.reset();
        MessageCapture messages;
        QCOMPARE(h.line(QStringLiteral("TODO")), QStringList{QStringLiteral("0+4:-")});
        QCOMPARE(messages.messages(QtCriticalMsg), QStringList{QStringLiteral("Repository got deleted while a highlighter is still active!")});
    }

    void lookAheadAndFirstNonSpace()
    {
        RecordingHighlighter h;
        // In "  #x" the look-ahead at 2 pushes the second context without consuming the "#", which
        // that context then matches as B. The "x" at 3 is no longer the first non-space character,
        // so its rule fails and it gets the context's own A. The line end pops back, so the next
        // check starts in the first context again.
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\">"
                               "<DetectChar char=\"#\" lookAhead=\"true\" firstNonSpace=\"true\" context=\"pp\" beginRegion=\"PP\"/>"
                               "</context>"
                               "<context name=\"pp\" attribute=\"A\" lineEndContext=\"#pop\">"
                               "<DetectChar char=\"#\" attribute=\"B\" firstNonSpace=\"true\"/>"
                               "<DetectChar char=\"x\" attribute=\"C\" firstNonSpace=\"true\"/>"
                               "</context>"));
        // The look-ahead reports its marker with length 0, switches and consumes nothing;
        // the new context's first-non-space rule still matches at that position.
        QCOMPARE(h.line(QStringLiteral("  #x")), (QStringList{QStringLiteral("fold+@2+0"), QStringLiteral("0+2:Normal"), QStringLiteral("2+1:B"), QStringLiteral("3+1:A")}));
        // Not at the first non-space character: no switch.
        QCOMPARE(h.line(QStringLiteral("a #")), QStringList{QStringLiteral("0+3:Normal")});
    }

    void columnRestriction()
    {
        RecordingHighlighter h;
        // Both stars would match the character, but the second one stands at column 1 and so falls
        // back to the format of the context.
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"*\" attribute=\"A\" column=\"0\"/></context>"));
        QCOMPARE(h.line(QStringLiteral("**")), (QStringList{QStringLiteral("0+1:A"), QStringLiteral("1+1:Normal")}));
    }

    void lineContinuation()
    {
        RecordingHighlighter h;
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"#\" context=\"pp\"/></context>"
                               "<context name=\"pp\" attribute=\"A\" lineEndContext=\"#pop\"><LineContinue attribute=\"B\"/></context>"));
        // The escaped literal is eleven characters long, with one backslash at offset 10. That is
        // the last character of the line, where the line continuation rule matches and holds back
        // the line-end pop.
        h.line(QStringLiteral("#define x \\"));
        QCOMPARE(h.calls.constLast().toString(), QStringLiteral("10+1:B"));
        // The context stays open across the continued line, and closes after the next.
        QCOMPARE(h.line(QStringLiteral("y")), QStringList{QStringLiteral("0+1:A")});
        // The "y" line has no continuation, so its end popped the context and this line is back in
        // the first one.
        QCOMPARE(h.line(QStringLiteral("z")), QStringList{QStringLiteral("0+1:Normal")});
    }

    void emptyLines()
    {
        RecordingHighlighter h;
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"a\" context=\"one\"/><DetectChar char=\"b\" context=\"two\"/></context>"
                               "<context name=\"one\" attribute=\"A\" lineEndContext=\"#pop\"/>"
                               "<context name=\"two\" attribute=\"B\" lineEndContext=\"#stay\" lineEmptyContext=\"#pop\"/>"));
        // This context has neither a line-end nor a line-empty switch, so nothing may change on
        // the empty line that follows.
        const State start = h.highlight(QStringLiteral("x"), State());
        // No switches on an empty line of a context without them: the same state comes back.
        QVERIFY(h.highlight(QString(), start) == start);
        // The line-end switch serves empty lines too when there is no line-empty switch.
        h.state = State();
        // The context pushed by "b" stays open at the line end, so the next line starts in it.
        QCOMPARE(h.line(QStringLiteral("b")), QStringList{QStringLiteral("0+1:B")});
        // The line-empty switch pops before the format is reported, so the zero-length call
        // already carries the format of the context below.
        QCOMPARE(h.line(QString()), QStringList{QStringLiteral("0+0:Normal")});
        // On an empty line only the line-empty switch applies.
        h.state = State();
        h.line(QStringLiteral("b"));
        // The line was not empty, so the line-empty pop did not apply and both the bottom context
        // and the pushed one are still there.
        QCOMPARE(StateData::get(h.state)->frameCount(), std::size_t(2));
    }

    // A block that another language fills ends at its own line-start rules, whatever the
    // embedded contexts above it left open; its rules after an include are no guards.
    void lineStartGuard()
    {
        // The first definition puts a string context above the guarded block. The block's first
        // two rules stand before its include and act as guards; the "#" rule after the include
        // does not.
        RecordingHighlighter h;
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"[\" attribute=\"C\" context=\"block\"/></context>"
                               "<context name=\"block\" attribute=\"Normal\" lineStartGuard=\"1\">"
                               "<StringDetect String=\"]]\" column=\"0\" attribute=\"C\" context=\"#pop\"/>"
                               "<DetectChar char=\"&gt;\" column=\"0\" attribute=\"C\"/>"
                               "<IncludeRules context=\"code\"/>"
                               "<DetectChar char=\"#\" column=\"0\" attribute=\"C\" context=\"#pop\"/>"
                               "</context>"
                               "<context name=\"code\" attribute=\"Normal\"><DetectChar char=\"&quot;\" attribute=\"B\" context=\"str\"/></context>"
                               "<context name=\"str\" attribute=\"B\"><DetectChar char=\"&quot;\" context=\"#pop\"/>"
                               "<DetectChar char=\"]\" column=\"0\" attribute=\"A\"/></context>"));
        h.line(QStringLiteral("["));
        // The quote rule comes into the block through the include and pushes the string. Nothing
        // closes it, so the next lines start with three frames: bottom, block and string.
        QCOMPARE(h.line(QStringLiteral("\"open")), QStringList{QStringLiteral("0+5:B")});
        // A guard rule that stays takes its text and leaves the string open.
        QCOMPARE(h.line(QStringLiteral(">still")), (QStringList{QStringLiteral("0+1:C"), QStringLiteral("1+5:B")}));
        // A rule after the include is not tried for the string, nor one of the string itself first.
        QCOMPARE(h.line(QStringLiteral("#x")), QStringList{QStringLiteral("0+2:B")});
        // The guard's own rule wins over the top context's, and its switch starts from the guard.
        QCOMPARE(h.line(QStringLiteral("]]x")), (QStringList{QStringLiteral("0+2:C"), QStringLiteral("2+1:Normal")}));
        // The pop was counted from the guarded block, not from the string on top: both went and
        // only the bottom context is left.
        QCOMPARE(StateData::get(h.state)->frameCount(), std::size_t(1));
        // With the guard itself on top its rules are ordinary ones.
        h.line(QStringLiteral("["));
        // This time no string is open above the block, so the "#" rule after the include is tried
        // like the others and pops to the bottom context, which formats the "y".
        QCOMPARE(h.line(QStringLiteral("#y")), (QStringList{QStringLiteral("0+1:C"), QStringLiteral("1+1:Normal")}));
        QCOMPARE(StateData::get(h.state)->frameCount(), std::size_t(1));

        // Look-aheads of the contexts above close their own regions before the guard ends them.
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"[\" attribute=\"C\" context=\"block\"/></context>"
                               "<context name=\"block\" attribute=\"Normal\" lineStartGuard=\"true\">"
                               "<StringDetect String=\"]]\" column=\"0\" attribute=\"C\" context=\"#pop\"/>"
                               "<DetectChar char=\"@\" attribute=\"A\" context=\"hunk\" beginRegion=\"Hunk\"/></context>"
                               "<context name=\"hunk\" attribute=\"A\"><RegExpr String=\"^[^+]\" lookAhead=\"true\" context=\"#pop\" endRegion=\"Hunk\"/></context>"));
        // The stored state belongs to the previous definition. Clearing it by hand makes the new
        // one start in its initial context.
        h.state = State();
        h.line(QStringLiteral("["));
        h.line(QStringLiteral("@"));
        // The pattern rejects a line that begins with "+", so the hunk context and its folding
        // region stay open for the next line.
        QCOMPARE(h.line(QStringLiteral("+x")), QStringList{QStringLiteral("0+2:A")});
        // The hunk's look-ahead matches the first "]", ends its region with length 0 and pops.
        // Only then does the block's own rule take both brackets and pop the block.
        QCOMPARE(h.line(QStringLiteral("]]")), (QStringList{QStringLiteral("fold-@0+0"), QStringLiteral("0+2:C")}));
        QCOMPARE(StateData::get(h.state)->frameCount(), std::size_t(1));
    }

    // Each guard stops with its message and leaves a usable state; the text after the position
    // where the repeat guard gave up still comes out, in the format of the context on top.
    void guards_data()
    {
        QTest::addColumn<QByteArray>("contexts");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("calls");
        // The "x" at 1 sends the two contexts back and forth without consuming anything. When the
        // guard gives up, the second context is on top, so the remaining three characters come out
        // as one range in A.
        QTest::newRow("look-ahead ping-pong") << QByteArray("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"b\" attribute=\"B\"/>"
                                                           "<DetectChar char=\"x\" lookAhead=\"true\" context=\"d\"/></context>"
                                                           "<context name=\"d\" attribute=\"A\"><DetectChar char=\"x\" lookAhead=\"true\" context=\"#pop\"/></context>")
                                              << QStringLiteral("bx y")
                                              << QStringLiteral("Endless state transitions, aborting highlighting of line.")
                                              << QStringList{QStringLiteral("0+1:B"), QStringLiteral("1+3:A")};
        // No rules are involved: the first context falls through to the second, which pops
        // straight back. The first is on top when the guard stops, hence Normal for the whole
        // text.
        QTest::newRow("stuck at position 0") << QByteArray("<context name=\"c\" attribute=\"Normal\" fallthroughContext=\"d\"/>"
                                                          "<context name=\"d\" attribute=\"A\" fallthroughContext=\"#pop\"/>")
                                             << QStringLiteral("xy") << QStringLiteral("Endless state transitions, aborting highlighting of line.")
                                             << QStringList{QStringLiteral("0+2:Normal")};
        // The text has already been highlighted in the first context when the line-end switches
        // start to loop, so its range is unaffected.
        QTest::newRow("line-end switches") << QByteArray("<context name=\"c\" attribute=\"Normal\" lineEndContext=\"d\"/>"
                                                        "<context name=\"d\" attribute=\"A\" lineEndContext=\"c\"/>")
                                           << QStringLiteral("x")
                                           << QStringLiteral("Endless switch context transitions for line end context, aborting highlighting of line.")
                                           << QStringList{QStringLiteral("0+1:Normal")};
        // The switches happen before the zero-length call, so its format shows the context in
        // which the guard stopped.
        QTest::newRow("line-empty switches") << QByteArray("<context name=\"c\" attribute=\"Normal\" lineEmptyContext=\"d\"/>"
                                                          "<context name=\"d\" attribute=\"A\" lineEmptyContext=\"c\"/>")
                                             << QString()
                                             << QStringLiteral("Endless switch context transitions for line empty context, aborting highlighting of line.")
                                             << QStringList{QStringLiteral("0+0:A")};
    }

    void guards()
    {
        QFETCH(QByteArray, contexts);
        QFETCH(QString, text);
        QFETCH(QString, message);
        RecordingHighlighter h;
        h.setDefinition(define(contexts));
        // Installed after the definition is set, so that only messages from highlighting the line
        // are collected.
        MessageCapture messages;
        QTEST(h.line(text), "calls");
        // Comparing the full list makes sure that a guard reports once per line and not once per
        // repetition.
        QCOMPARE(messages.debugs(), QStringList{message});
        // The state stays usable.
        h.line(QStringLiteral("next"));
    }

    void popAtBottomStopsLineEnd()
    {
        RecordingHighlighter h;
        // The only frame cannot be popped. The line-end processing must take the failed pop as its
        // end: no message, and the bottom frame stays.
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\" lineEndContext=\"#pop\"/>"));
        MessageCapture messages;
        h.line(QStringLiteral("x"));
        QVERIFY(messages.debugs().isEmpty());
        QCOMPARE(StateData::get(h.state)->frameCount(), std::size_t(1));
    }

    void keywordRetryOffset()
    {
        RecordingHighlighter h;
        // Both list items occur inside the first word of the text, "ifelse" at 1 and "else" at 3,
        // yet only the separate word at 8 may be highlighted.
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><keyword attribute=\"A\" String=\"kw\"/></context>",
                               "<list name=\"kw\"><item>ifelse</item><item>else</item></list>"));
        // "else" inside "xifelse" is never tried: the rule learnt that the word is no keyword.
        QCOMPARE(h.line(QStringLiteral("xifelse else")), (QStringList{QStringLiteral("0+8:Normal"), QStringLiteral("8+4:A")}));
    }

    void retryOffsetSharedAcrossContexts()
    {
        RecordingHighlighter h;
        // In the text below, the first "b" at 2 belongs to the word "x$b" and stays in B, while
        // the one at 4 follows a space and is a word of its own, so the shared rule must match
        // again there.
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><IncludeRules context=\"kw\"/><DetectChar char=\"$\" context=\"d\"/></context>"
                               "<context name=\"d\" attribute=\"B\"><IncludeRules context=\"kw\"/></context>"
                               "<context name=\"kw\"><keyword attribute=\"A\" String=\"kw\"/></context>",
                               "<list name=\"kw\"><item>b</item></list>"));
        // The word "x$b" is no keyword; the rule object is shared by both contexts, so after the
        // switch at "$" it is not tried again inside the word, and the "b" stays unhighlighted.
        QCOMPARE(h.line(QStringLiteral("x$b b")), (QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+3:B"), QStringLiteral("4+1:A")}));
    }

    void dynamicCaptures()
    {
        RecordingHighlighter h;
        // The first rule captures the word after "<<", and the capture goes with the pushed
        // context. There, %1 in a string or pattern stands for the captured text, and the
        // character rule's "1" selects the first character of capture 1.
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><RegExpr attribute=\"A\" String=\"&lt;&lt;(\\w+)\" context=\"here\"/></context>"
                               "<context name=\"here\" attribute=\"B\">"
                               "<StringDetect attribute=\"A\" String=\"%1\" dynamic=\"true\" context=\"#pop\" column=\"0\"/>"
                               "<RegExpr attribute=\"C\" String=\"\\[%1\\]\" dynamic=\"true\"/>"
                               "<DetectChar attribute=\"C\" char=\"1\" dynamic=\"true\"/>"
                               "</context>"));
        QCOMPARE(h.line(QStringLiteral("<<E D")), (QStringList{QStringLiteral("0+3:A"), QStringLiteral("3+2:B")}));
        // The capture "E" has survived the line change. The bracketed one at 2 matches the pattern
        // and the one at 6 the character rule; the string rule stays out because it is bound to
        // column 0.
        QCOMPARE(h.line(QStringLiteral("x [E] Ey")), (QStringList{QStringLiteral("0+2:B"), QStringLiteral("2+3:C"), QStringLiteral("5+1:B"), QStringLiteral("6+1:C"), QStringLiteral("7+1:B")}));
        // Now the captured text stands at column 0, so the string rule, listed first, wins over
        // the character rule and pops the context.
        QCOMPARE(h.line(QStringLiteral("E")), QStringList{QStringLiteral("0+1:A")});
        QCOMPARE(h.line(QStringLiteral("E")), QStringList{QStringLiteral("0+1:Normal")});
    }

    // The loop passes over rules at characters that cannot start their match; matches that do start must survive.
    void startCharacters_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("insensitive string, other case") << QByteArray("<StringDetect attribute=\"A\" String=\"abc\" insensitive=\"1\"/>") << QStringLiteral("xABC")
                                                        << QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+3:A")};
        // U+212A, the Kelvin sign, matches "k" when case is ignored. A filter that only knew the
        // two ASCII letters as possible starts would lose this match.
        QTest::newRow("insensitive string, Kelvin sign") << QByteArray("<StringDetect attribute=\"A\" String=\"kb\" insensitive=\"1\"/>")
                                                         << (QStringLiteral("x") + QChar(0x212a) + QStringLiteral("B"))
                                                         << QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+2:A")};
        QTest::newRow("insensitive regexp") << QByteArray("<RegExpr attribute=\"A\" String=\"select\" insensitive=\"true\"/>") << QStringLiteral("SeLeCt")
                                            << QStringList{QStringLiteral("0+6:A")};
        // The case option sits inside the pattern and not in an attribute, so the possible start
        // characters have to be worked out with it in mind.
        QTest::newRow("inline caseless regexp") << QByteArray("<RegExpr attribute=\"A\" String=\"(?i)x\"/>") << QStringLiteral("aX")
                                                << QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+1:A")};
        QTest::newRow("regexp class") << QByteArray("<RegExpr attribute=\"A\" String=\"[0-9]+[a-z]\"/>") << QStringLiteral("x12y")
                                      << QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+3:A")};
        // The match starts at "a", not at the "$" that the look-behind inspects, so the "$" must
        // not be taken for the required start character.
        QTest::newRow("regexp look-behind") << QByteArray("<RegExpr attribute=\"A\" String=\"(?&lt;=\\$)\\w+\"/>") << QStringLiteral("$ab")
                                            << QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+2:A")};
        QTest::newRow("regexp non-ASCII start") << QByteArray("<RegExpr attribute=\"A\" String=\"\\p{L}+\"/>") << QStringLiteral("1\u00e9t\u00e9")
                                                << QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+3:A")};
        QTest::newRow("keyword after non-ASCII") << QByteArray("<keyword attribute=\"A\" String=\"kw\"/>") << QStringLiteral("\u00e9 if")
                                                 << QStringList{QStringLiteral("0+2:Normal"), QStringLiteral("2+2:A")};
        QTest::newRow("identifier") << QByteArray("<DetectIdentifier attribute=\"A\"/>") << QStringLiteral("1 _x\u00e9")
                                    << QStringList{QStringLiteral("0+2:Normal"), QStringLiteral("2+3:A")};
        QTest::newRow("spaces") << QByteArray("<DetectSpaces attribute=\"A\"/>") << QStringLiteral("a\u00a0\tb")
                                << QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+2:A"), QStringLiteral("3+1:Normal")};
        // A pattern anchored at the line start is tried at position 0 only; one that starts with .* is not anchored.
        QTest::newRow("anchored at the line start") << QByteArray("<RegExpr attribute=\"A\" String=\"^x|\\Ax\"/>") << QStringLiteral("xx x")
                                                    << QStringList{QStringLiteral("0+1:A"), QStringLiteral("1+3:Normal")};
        QTest::newRow("dot-star is not an anchor") << QByteArray("<RegExpr attribute=\"A\" String=\"(?s).*y\"/>") << QStringLiteral("ab y")
                                                   << QStringList{QStringLiteral("0+4:A")};
        // \G holds at the offset where matching is started, here 1, so such a pattern must not be
        // limited to position 0 like one with ^ or \A.
        QTest::newRow("anchored at the position") << QByteArray("<RegExpr attribute=\"A\" String=\"\\Gb\"/>") << QStringLiteral("ab")
                                                  << QStringList{QStringLiteral("0+1:Normal"), QStringLiteral("1+1:A")};
    }

    void startCharacters()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QString, text);
        RecordingHighlighter h;
        // The list is added for all rows, though only the keyword row refers to it.
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\">" + rule + "</context>", "<list name=\"kw\"><item>if</item></list>"));
        QTEST(h.line(text), "calls");
    }

    void noDetachWithoutSwitch()
    {
        RecordingHighlighter h;
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"x\" attribute=\"A\"/></context>"));
        const State start = h.highlight(QStringLiteral("a"), State());
        // The "x" matches a rule, but no context changes, so the result must point to the same
        // data as the start state instead of an equal copy.
        const State next = h.highlight(QStringLiteral("axa"), start);
        QCOMPARE(StateData::get(next), StateData::get(start));
    }

    void deepNesting()
    {
        RecordingHighlighter h;
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"{\" context=\"b\"/></context>"
                               "<context name=\"b\" attribute=\"A\"><DetectChar char=\"{\" context=\"b\"/><DetectChar char=\"}\" context=\"#pop\"/>"
                               "<DetectChar char=\"&quot;\" context=\"s\"/></context>"
                               "<context name=\"s\" attribute=\"B\"><DetectChar char=\"&quot;\" context=\"#pop\"/></context>"));
        // Thousands of levels are kept exactly: closing all but one leaves the innermost block open.
        for (int i = 0; i < 3000; ++i) {
            h.line(QStringLiteral("{"));
        }
        // One frame for each of the 3000 lines, plus the bottom context.
        QCOMPARE(int(StateData::get(h.state)->frameCount()), 3001);
        // Closing 2999 of 3000 blocks leaves one open. Each brace takes the format of the context
        // it returns to, still A, and so merges with the "x" into one range of 3000 characters.
        QCOMPARE(h.line(QString(2999, QLatin1Char('}')) + QLatin1Char('x')), (QStringList{QStringLiteral("0+3000:A")}));
        QCOMPARE(h.line(QStringLiteral("}x")), QStringList{QStringLiteral("0+2:Normal")});

        // Far deeper than any real text, the stack stays bounded ...
        for (int i = 0; i < 150; ++i) {
            // Together these lines open 150,000 levels, far beyond the limit, so frames have to be
            // dropped along the way.
            h.line(QString(1000, QLatin1Char('{')));
        }
        const int depth = int(StateData::get(h.state)->frameCount());
        // The guard keeps at most 10,000 frames, and at least the innermost half of them.
        QVERIFY2(depth > 5000 && depth <= 10000, qPrintable(QString::number(depth)));
        // Kept so that the same line can be run twice from exactly this depth further down.
        const State deep = h.state;
        // ... the innermost contexts still behave exactly ...
        QCOMPARE(h.line(QStringLiteral("\"x\"}")), (QStringList{QStringLiteral("0+2:B"), QStringLiteral("2+2:A")}));
        // The string was opened and closed again, so only the final brace counts and exactly one
        // level is gone.
        QCOMPARE(int(StateData::get(h.state)->frameCount()), depth - 1);
        // ... equal deep states are shared ...
        h.state = deep;
        h.line(QStringLiteral("{"));
        const State again = h.state;
        h.state = deep;
        h.line(QStringLiteral("{"));
        QCOMPARE(StateData::get(h.state), StateData::get(again));
        // ... and closing every level comes back to the bottom context.
        h.line(QString(depth + 10, QLatin1Char('}')) + QLatin1Char('x'));
        QCOMPARE(int(StateData::get(h.state)->frameCount()), 1);
    }

    void adversarialText()
    {
        RecordingHighlighter h;
        h.setDefinition(define("<context name=\"c\" attribute=\"Normal\"><DetectChar char=\"&quot;\" context=\"s\"/><RegExpr String=\"(a|b)+c\" attribute=\"A\"/></context>"
                               "<context name=\"s\" attribute=\"B\" lineEndContext=\"#pop\"><HlCStringChar attribute=\"C\"/><DetectChar char=\"&quot;\" context=\"#pop\"/></context>"));
        // An unpaired high surrogate, a null character, a quote that opens the string context,
        // 2000 backslashes for the escape rule to try, and an unpaired low surrogate: 2004 code
        // units in all.
        QString text = QString(QChar(0xd800)) + QChar(0) + QStringLiteral("\"") + QString(2000, QLatin1Char('\\')) + QChar(0xdc00);
        h.line(text);
        int covered = 0;
        for (const auto &call : std::as_const(h.calls)) {
            // Each range must start where the previous one ended, so no part of the line is
            // skipped or reported twice. The definition has no folding regions, so the calls are
            // format ranges only.
            QCOMPARE(call.offset, covered);
            covered += call.length;
        }
        QCOMPARE(covered, int(text.size()));
    }
};

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(HighlighterTest)

#include "tst_highlighter.moc"
