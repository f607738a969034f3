// Loading a definition: rule descriptions and their checks, the rule factory, context switches,
// includes, keyword lists, formats, the two load scopes and unloading.
#include "anychar_p.h"
#include "context_p.h"
#include "contextdata_p.h"
#include "contextswitch_p.h"
#include "definition.h"
#include "definition_p.h"
#include "detect2chars_p.h"
#include "detectchar_p.h"
#include "dynamicregexpr_p.h"
#include "dynamicstringdetect_p.h"
#include "format.h"
#include "includerules_p.h"
#include "keywordlist_p.h"
#include "keywordlistrule_p.h"
#include "regexpr_p.h"
#include "repository.h"
#include "rule_p.h"
#include "stringdetect_p.h"
#include "worddetect_p.h"

#include "../common/fixtures.h"
#include "../common/messagecapture.h"

#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <initializer_list>
#include <memory>

using namespace Lexora;

namespace
{
// Puts a set of XML definitions on disk and a Repository over them, so a test can load real files
// by name. Members are destroyed in reverse order of declaration, so the repository goes before
// the directory that holds its files; keep `dir` first.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Repository> repository;

    // Each pair is a definition name and the XML body handed to namedDefinition(). The files
    // become d0.xml, d1.xml and so on in list order, so a definition is found by the name inside
    // it, not by its file name. The files are written before the search path is added, so they are
    // already there whenever the repository looks.
    Fixture(std::initializer_list<QPair<QByteArray, QByteArray>> definitions)
    {
        int i = 0;
        for (const auto &definition : definitions) {
            Fixtures::writeFile(dir.path(), QStringLiteral("syntax/d%1.xml").arg(i++), Fixtures::namedDefinition(definition.first, definition.second));
        }
        repository = std::make_unique<Repository>();
        repository->addCustomSearchPath(dir.path());
    }

    Fixture(const Fixture &) = delete;

    Definition definition(const char *name) const
    {
        return repository->definitionForName(QLatin1String(name));
    }
    // Hands out a raw pointer obtained through a temporary Definition, so the caller owns nothing.
    // Use it only while the fixture's repository still holds the definition; a test that calls
    // reload() must keep its own Definition.
    DefinitionData *data(const char *name) const
    {
        return DefinitionData::get(definition(name));
    }
    // Contexts exist only after a full load, so the load is forced before the lookup. Loading is
    // therefore lazy: a test that wants the warnings of a load must create its MessageCapture
    // before the first call to this helper.
    Context *context(const char *definitionName, const char *contextName) const
    {
        auto d = data(definitionName);
        d->ensureLoaded();
        return d->findContext(QString::fromLatin1(contextName));
    }
};

// Appended to a definition body when a test needs real formats. The attribute values in the
// contexts have to match these names, or the load warns about an unknown format. loadScopes()
// counts the two entries, so adding one here changes its result.
const QByteArray formats = "<itemDatas><itemData name=\"Normal\"/><itemData name=\"Keyword\" defStyleNum=\"dsKeyword\"/></itemDatas>";

// Reads one context element into a description.
ContextData readContext(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    // The empty body is intended: the condition itself advances the reader until it stands on the
    // first context start tag, which is where readFromXml() takes over. atEnd() is also true after
    // an XML error, so malformed input ends the loop instead of spinning.
    while (!reader.atEnd() && !(reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"context")) {
    }
    ContextData data;
    // "Def" is the definition name that shows up in the warnings, and ruleChecks() compares
    // against it.
    data.readFromXml(QStringLiteral("Def"), reader);
    return data;
}

// Names the class of each built rule in order, so a test can compare the whole outcome of the rule
// factory with one list. The first matching cast wins, so a class deriving from another one in the
// chain has to be tested before its base. An include that could not be resolved stays in the
// context and appears as IncludeRules.
QStringList ruleClasses(const Context *context)
{
    QStringList names;
    for (const auto &rule : context->rules()) {
        const Rule *r = rule.get();
        if (dynamic_cast<const DetectChar *>(r)) {
            names << QStringLiteral("DetectChar");
        } else if (dynamic_cast<const Detect2Chars *>(r)) {
            names << QStringLiteral("Detect2Chars");
        } else if (dynamic_cast<const AnyChar *>(r)) {
            names << QStringLiteral("AnyChar");
        } else if (dynamic_cast<const StringDetect *>(r)) {
            names << QStringLiteral("StringDetect");
        } else if (dynamic_cast<const DynamicStringDetect *>(r)) {
            names << QStringLiteral("DynamicStringDetect");
        } else if (dynamic_cast<const RegExpr *>(r)) {
            names << QStringLiteral("RegExpr");
        } else if (dynamic_cast<const DynamicRegExpr *>(r)) {
            names << QStringLiteral("DynamicRegExpr");
        } else if (dynamic_cast<const KeywordListRule *>(r)) {
            names << QStringLiteral("keyword");
        } else if (dynamic_cast<const WordDetect *>(r)) {
            names << QStringLiteral("WordDetect");
        } else if (dynamic_cast<const IncludeRules *>(r)) {
            names << QStringLiteral("IncludeRules");
        } else {
            names << QStringLiteral("other");
        }
    }
    return names;
}
}

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Tests on the parsed description use readContext() and need no repository; tests on
// loaded definitions build their own Fixture, so format ids, warnings and loaded state do not leak
// from one to the next.
class LoadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected rule type travels as an int so that -1 can mark a row whose element is not
    // recognised and yields no rule at all.
    void simplifications_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<int>("type");
        QTest::newRow("StringDetect one char") << QByteArray("<StringDetect String=\"a\"/>") << int(RuleType::DetectChar);
        // A single letter without case sensitivity becomes a set of its two cases, while the digit
        // in the next row has no second case and stays a plain DetectChar.
        QTest::newRow("StringDetect one char insensitive") << QByteArray("<StringDetect String=\"a\" insensitive=\"true\"/>") << int(RuleType::AnyChar);
        QTest::newRow("StringDetect digit insensitive") << QByteArray("<StringDetect String=\"1\" insensitive=\"true\"/>") << int(RuleType::DetectChar);
        // A dynamic string keeps its type even at one character; the reduction applies to static
        // text only.
        QTest::newRow("StringDetect one char dynamic") << QByteArray("<StringDetect String=\"a\" dynamic=\"true\"/>") << int(RuleType::StringDetect);
        QTest::newRow("StringDetect two chars") << QByteArray("<StringDetect String=\"ab\"/>") << int(RuleType::Detect2Chars);
        // The value "1" counts as true just like "true": were it read as false, this row would
        // turn into Detect2Chars like the one above.
        QTest::newRow("StringDetect two chars insensitive") << QByteArray("<StringDetect String=\"ab\" insensitive=\"1\"/>") << int(RuleType::StringDetect);
        QTest::newRow("StringDetect three chars") << QByteArray("<StringDetect String=\"abc\"/>") << int(RuleType::StringDetect);
        // The insensitive attribute has no effect on AnyChar. If it did, "x" would widen to two
        // characters and could not shrink to DetectChar.
        QTest::newRow("AnyChar one char") << QByteArray("<AnyChar String=\"x\" insensitive=\"true\"/>") << int(RuleType::DetectChar);
        QTest::newRow("AnyChar") << QByteArray("<AnyChar String=\"xy\"/>") << int(RuleType::AnyChar);
        QTest::newRow("wrong case is unknown") << QByteArray("<detectChar char=\"x\"/>") << -1;
    }

    void simplifications()
    {
        QFETCH(QByteArray, rule);
        QFETCH(int, type);
        // Has to exist before readContext() runs, because the warnings are emitted while the XML
        // is read.
        MessageCapture messages;
        const ContextData context = readContext("<context name=\"c\">" + rule + "</context>");
        // Returning here matters: the checks below call front(), which is undefined on an empty
        // container.
        if (type < 0) {
            QVERIFY(context.rules.empty());
            QCOMPARE(messages.warnings(), QStringList{QStringLiteral("Unknown rule type: \"detectChar\"")});
            return;
        }
        QCOMPARE(context.rules.size(), std::size_t(1));
        QCOMPARE(int(context.rules.front().type), type);
        // Singles out the insensitive "a" row. The other rows with String="a" have a different
        // type, and the other AnyChar row holds "xy". The written case comes first, then its
        // counterpart, giving "aA".
        if (context.rules.front().type == RuleType::AnyChar && rule.contains("String=\"a\"")) {
            QCOMPARE(std::get<RuleData::AnyChar>(context.rules.front().data).chars, QStringLiteral("aA"));
        }
    }

    void ruleAttributes()
    {
        // The checks below go by position: 0 is the RegExpr, 1 the include, 2 to 4 the DetectChar
        // rules, 5 and 6 LineContinue, 7 and 8 keyword. Insert new rules at the end or renumber
        // the checks.
        const ContextData context = readContext(
            "<context name=\"c\">"
            "<RegExpr String=\"x\" lookAhead=\"true\" attribute=\"Keyword\" context=\"#pop\"><DetectChar char=\"y\"/></RegExpr>"
            "<IncludeRules context=\"other\" attribute=\"Keyword\" lookAhead=\"true\" column=\"3\" beginRegion=\"R\"/>"
            "<DetectChar char=\"a\" column=\"5\"/><DetectChar char=\"a\" column=\"-3\"/><DetectChar char=\"a\" column=\"x\"/>"
            "<LineContinue/><LineContinue char=\"ab\"/>"
            "<keyword String=\"l\"/><keyword String=\"l\" insensitive=\"\"/>"
            "</context>");
        // The DetectChar nested in the RegExpr would make it ten if nested elements were read as
        // rules of the context.
        QCOMPARE(context.rules.size(), std::size_t(9));
        // A look-ahead rule never reads its attribute; nested elements are skipped.
        QVERIFY(context.rules[0].attribute.isEmpty());
        QVERIFY(context.rules[0].lookAhead);
        // An include reads none of the common attributes.
        QCOMPARE(context.rules[1].type, RuleType::IncludeRules);
        // A column of -1 is the value for "not set"; the include's column="3" leaves it untouched.
        QVERIFY(context.rules[1].attribute.isEmpty() && !context.rules[1].lookAhead && context.rules[1].column == -1 && context.rules[1].beginRegion.isEmpty());
        // An include's context attribute names the rules to pull in, not a switch to make. It
        // therefore lands in the include's own data, and the common context field stays empty.
        QVERIFY(context.rules[1].context.isEmpty());
        QCOMPARE(std::get<RuleData::IncludeRules>(context.rules[1].data).contextName, QStringLiteral("other"));
        QCOMPARE(context.rules[2].column, 5);
        // Negative columns are stored as written, so -3 remains distinct from the unset -1, which
        // is also what the unparsable "x" falls back to.
        QCOMPARE(context.rules[3].column, -3);
        QCOMPARE(context.rules[4].column, -1);
        // Without a char attribute the backslash is used. When the attribute holds several
        // characters the first one counts, so "ab" gives 'a'; DetectChar, in contrast, rejects
        // such a value.
        QCOMPARE(std::get<RuleData::LineContinue>(context.rules[5].data).character, QLatin1Char('\\'));
        QCOMPARE(std::get<RuleData::LineContinue>(context.rules[6].data).character, QLatin1Char('a'));
        // Presence and value are kept apart, so a rule that says nothing about case can be told
        // from one that explicitly asks for case sensitivity.
        QVERIFY(!std::get<RuleData::Keyword>(context.rules[7].data).hasCaseSensitivityOverride);
        // insensitive="" is present and false.
        QVERIFY(std::get<RuleData::Keyword>(context.rules[8].data).hasCaseSensitivityOverride);
        QCOMPARE(std::get<RuleData::Keyword>(context.rules[8].data).caseSensitivity, Qt::CaseSensitive);
    }

    void ruleChecks_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty char") << QByteArray("<DetectChar char=\"\"/>") << QStringLiteral("char attribute must contain exactly 1 character");
        QTest::newRow("long char") << QByteArray("<DetectChar char=\"ab\"/>") << QStringLiteral("char attribute must contain exactly 1 character");
        // Both characters are bad here, yet a single warning about char is expected: checking
        // stops at the first failure. The next row has a valid char and so reaches the check of
        // char1.
        QTest::newRow("RangeDetect both empty") << QByteArray("<RangeDetect char=\"\" char1=\"\"/>")
                                                << QStringLiteral("char attribute must contain exactly 1 character");
        QTest::newRow("Detect2Chars char1") << QByteArray("<Detect2Chars char=\"a\" char1=\"bc\"/>")
                                            << QStringLiteral("char1 attribute must contain exactly 1 character");
        QTest::newRow("empty String") << QByteArray("<StringDetect String=\"\"/>") << QStringLiteral("String attribute is empty");
        // A missing attribute is reported in the same way as an empty one.
        QTest::newRow("empty RegExpr") << QByteArray("<RegExpr/>") << QStringLiteral("String attribute is empty");
        QTest::newRow("empty keyword") << QByteArray("<keyword String=\"\"/>") << QStringLiteral("String attribute is empty");
        QTest::newRow("empty include") << QByteArray("<IncludeRules/>") << QStringLiteral("context attribute is empty");
    }

    void ruleChecks()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QString, warning);
        MessageCapture messages;
        const ContextData context = readContext("<context name=\"c\">\n<DetectChar char=\"k\"/>\n" + rule + "\n<DetectChar char=\"z\"/></context>");
        // The bad rule alone is left out; one message names the definition and the line.
        QCOMPARE(context.rules.size(), std::size_t(2));
        QCOMPARE(messages.warnings(), QStringList{QStringLiteral("\"Def\" at line 3 :  ") + warning});
    }

    // A switch is read from left to right: leading #pop parts are counted, then comes an optional
    // context name, and "##" introduces a definition name. "#pop##Other" thus gives one pop, no
    // context and the definition "Other".
    void switchParsing_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("pops");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("definition");
        QTest::newRow("empty") << QString() << 0 << QString() << QString();
        QTest::newRow("#stay") << QStringLiteral("#stay") << 0 << QString() << QString();
        QTest::newRow("#pop#pop") << QStringLiteral("#pop#pop") << 2 << QString() << QString();
        QTest::newRow("#pop!Comment") << QStringLiteral("#pop!Comment") << 1 << QStringLiteral("Comment") << QString();
        // The "!" after the pops is optional; this row parses exactly like the one above it.
        QTest::newRow("#popComment") << QStringLiteral("#popComment") << 1 << QStringLiteral("Comment") << QString();
        // Once "!" has ended the pops, the rest is a plain name, so the second "#pop" is not
        // counted but becomes the context name.
        QTest::newRow("#pop!#pop") << QStringLiteral("#pop!#pop") << 1 << QStringLiteral("#pop") << QString();
        QTest::newRow("#pop##Other") << QStringLiteral("#pop##Other") << 1 << QString() << QStringLiteral("Other");
        QTest::newRow("Ctx##Other") << QStringLiteral("Ctx##Other") << 0 << QStringLiteral("Ctx") << QStringLiteral("Other");
        // Keywords are case sensitive, so "#POP" is an ordinary context name with no pops.
        QTest::newRow("#POP") << QStringLiteral("#POP") << 0 << QStringLiteral("#POP") << QString();
        // "#stay" has its special meaning only as the whole value. After a pop it is taken as a
        // context name.
        QTest::newRow("#pop#stay") << QStringLiteral("#pop#stay") << 1 << QStringLiteral("#stay") << QString();
    }

    void switchParsing()
    {
        QFETCH(QString, value);
        const ContextSwitch::Parsed parsed = ContextSwitch::parse(value);
        // QTEST compares with the column of the current row and needs the same type on both sides,
        // hence toString() to match the QString columns.
        QTEST(parsed.popCount, "pops");
        QTEST(parsed.contextName.toString(), "context");
        QTEST(parsed.definitionName.toString(), "definition");
    }

    // Follows switches from their text form to resolved Context pointers. Context "b" is declared
    // twice on purpose: the first one has the "#pop#pop" line end, so the check for two pops below
    // also proves that the first declaration is the one found. Keyword lists with equal names
    // behave the other way round, see keywordListIncludes().
    void switchResolution()
    {
        Fixture f({{"Main",
                    "<contexts><context name=\"a\" attribute=\"Normal\" lineEndContext=\"#pop!b\" lineEmptyContext=\"#stay\" fallthroughContext=\"Missing\">"
                    "<DetectChar char=\"1\" context=\"#pop!Missing\"/><DetectChar char=\"2\" context=\"##Other\"/><DetectChar char=\"3\" context=\"x##Nope\"/>"
                    "</context><context name=\"b\" lineEndContext=\"#pop#pop\"/><context name=\"b\"/></contexts>"
                        + formats},
                   {"Other", "<contexts><context name=\"first\"/></contexts>"}});
        MessageCapture messages;
        Context *a = f.context("Main", "a");
        QVERIFY(a);
        Context *b = f.context("Main", "b");
        QCOMPARE(a->lineEndContext().framesToPop(), 1);
        QCOMPARE(a->lineEndContext().target(), b);
        // An empty-line switch that stays takes the line-end switch.
        QCOMPARE(a->lineEmptyContext().target(), b);
        QCOMPARE(b->lineEndContext().framesToPop(), 2);
        QVERIFY(!b->lineEndContext().stays());
        // An unknown context: the switch keeps only its pops, or stays.
        QVERIFY(a->fallthroughContext().stays());
        // "#pop!Missing" loses its unknown target but keeps the pop, so it still leaves the
        // context.
        QCOMPARE(a->rules()[0]->contextSwitch().framesToPop(), 1);
        QVERIFY(!a->rules()[0]->contextSwitch().target());
        // With no context named before "##", the switch goes to the first context of the other
        // definition.
        QCOMPARE(a->rules()[1]->contextSwitch().target(), f.data("Other")->firstContext());
        QVERIFY(a->rules()[2]->contextSwitch().stays());
        // Two references to "Missing" exist, the fallthrough switch of "a" and its first rule, and
        // each one is reported.
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("cannot find context \"Missing\" in \"Main\"")), 2);
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("cannot find context \"x\" in \"Main\"")), 1);
        // The only link to "Other" is a rule's context switch; a definition counts as included
        // even when no IncludeRules names it.
        QCOMPARE(f.definition("Main").includedDefinitions(), QList<Definition>{f.definition("Other")});
    }

    // Ten rules go in and six come out. Dropped are the two look-ahead rules that make no context
    // switch, the keyword rule on an empty list and the one on an unknown list. The last
    // look-ahead rule survives because it names a context.
    void factory()
    {
        Fixture f({{"Main",
                    "<list name=\"kw\"><item>a</item></list><list name=\"empty\"/>"
                    "<contexts><context name=\"c\">"
                    "<DetectChar char=\"x\" attribute=\"Unknown\"/>"
                    "<DetectChar char=\"y\" lookAhead=\"true\"/>"
                    "<DetectChar char=\"y\" lookAhead=\"true\" context=\"#stay\"/>"
                    "<keyword String=\"empty\"/>"
                    "<keyword String=\"nolist\"/>"
                    "<keyword String=\"kw\"/>"
                    "<RegExpr String=\"a\" dynamic=\"true\"/>"
                    "<StringDetect String=\"abc\" dynamic=\"true\"/>"
                    "<WordDetect String=\"w\" additionalDeliminator=\"w#\" weakDeliminator=\"#.\"/>"
                    "<DetectChar char=\"z\" lookAhead=\"true\" context=\"c\" beginRegion=\"R\"/>"
                    "</context></contexts>"
                        + formats}});
        MessageCapture messages;
        Context *c = f.context("Main", "c");
        QCOMPARE(ruleClasses(c),
                 (QStringList{QStringLiteral("DetectChar"),
                              QStringLiteral("keyword"),
                              QStringLiteral("DynamicRegExpr"),
                              QStringLiteral("DynamicStringDetect"),
                              QStringLiteral("WordDetect"),
                              QStringLiteral("DetectChar")}));
        // An unknown format costs the rule only its format; the rule itself is kept.
        QVERIFY(!c->rules()[0]->format().isValid());
        // Comparing the complete list also shows which rules vanish silently: the look-ahead rules
        // without a switch and the keyword rule on the empty list leave no message.
        QCOMPARE(messages.warnings(),
                 (QStringList{QStringLiteral("Rule: Unknown format \"Unknown\" in context \"c\" of definition \"Main\""),
                              QStringLiteral("Rule: Unknown keyword list \"nolist\" in context \"c\" of definition \"Main\"")}));
        QVERIFY(c->rules()[1]->reportsRetryOffset());
        // Indices refer to the surviving rules: 1 is the keyword rule, 2 the dynamic regular
        // expression, 3 the dynamic string. Of the two dynamic rules only the regular expression
        // reports a retry offset.
        QVERIFY(c->rules()[2]->isDynamic() && c->rules()[2]->reportsRetryOffset());
        QVERIFY(c->rules()[3]->isDynamic() && !c->rules()[3]->reportsRetryOffset());
        QCOMPARE(c->rules()[5]->beginRegion().type(), FoldingRegion::BeginMarker);
        QVERIFY(c->containsDynamicRule());
    }

    // Covers one load with every kind of include used here: nested, with includeAttrib, from
    // another definition, to itself, to an unknown name and in a cycle. Includes that cannot be
    // resolved keep their placeholder in the rule list, which is what the IncludeRules entries
    // below stand for.
    void includes()
    {
        Fixture f({{"Main",
                    "<contexts>"
                    "<context name=\"top\" attribute=\"Normal\"><DetectChar char=\"0\"/><IncludeRules context=\"mid\"/><DetectChar char=\"9\"/></context>"
                    "<context name=\"mid\"><DetectChar char=\"1\"/><IncludeRules context=\"leaf\"/></context>"
                    "<context name=\"leaf\" attribute=\"Keyword\"><DetectChar char=\"2\"/></context>"
                    "<context name=\"attr\" attribute=\"Normal\"><IncludeRules context=\"leaf\" includeAttrib=\"true\"/></context>"
                    "<context name=\"ext\"><IncludeRules context=\"##Other\"/><IncludeRules context=\"second##Other\"/><IncludeRules context=\"##Nope\"/></context>"
                    "<context name=\"self\"><IncludeRules context=\"self\"/></context>"
                    "<context name=\"missing\"><IncludeRules context=\"nothing\"/></context>"
                    "<context name=\"cycleA\"><DetectChar char=\"a\"/><IncludeRules context=\"cycleB\"/></context>"
                    "<context name=\"cycleB\"><DetectChar char=\"b\"/><IncludeRules context=\"cycleA\"/></context>"
                    "</contexts>"
                        + formats},
                   {"Other", "<contexts><context name=\"first\"><DetectChar char=\"o\"/></context><context name=\"second\"><DetectChar char=\"p\"/></context></contexts>"}});
        MessageCapture messages;
        Context *top = f.context("Main", "top");
        // Nested includes are flattened; rule objects are shared, not copied.
        QCOMPARE(top->rules().size(), std::size_t(4));
        QCOMPARE(top->rules()[3].get(), f.context("Main", "top")->rules()[3].get());
        // Since the object is shared, a change to a rule of "leaf" would show in each context that
        // includes it.
        QCOMPARE(top->rules()[2].get(), f.context("Main", "leaf")->rules()[0].get());
        // includeAttrib makes the context take over the format of the included one, replacing its
        // own "Normal". "top" reaches the same "leaf" without the flag and keeps its format.
        QCOMPARE(f.context("Main", "attr")->format().name(), QStringLiteral("Keyword"));
        QCOMPARE(top->format().name(), QStringLiteral("Normal"));

        Context *ext = f.context("Main", "ext");
        // "##Other" brings in the rules of that definition's first context and "second##Other"
        // those of the named one. Only the include of the unknown definition remains.
        QCOMPARE(ruleClasses(ext), (QStringList{QStringLiteral("DetectChar"), QStringLiteral("DetectChar"), QStringLiteral("IncludeRules")}));
        QCOMPARE(ruleClasses(f.context("Main", "self")), QStringList{QStringLiteral("IncludeRules")});
        QCOMPARE(ruleClasses(f.context("Main", "missing")), QStringList{QStringLiteral("IncludeRules")});

        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Unable to resolve external include rule for definition \"Nope\" in \"Main\"")), 1);
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Unable to resolve self include rule for definition \"self\" in \"Main\"")), 1);
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Unable to resolve include rule for definition \"nothing\" in \"Main\"")), 1);
        // The loop has two includes but gives one message, because it is noticed once, when the
        // expansion comes back to a context still being expanded.
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Cyclic dependency!")), 1);
        // In the cycle, B received A's rules while A was still expanding: A's placeholder for B stays in B.
        QCOMPARE(ruleClasses(f.context("Main", "cycleB")), (QStringList{QStringLiteral("DetectChar"), QStringLiteral("DetectChar"), QStringLiteral("IncludeRules")}));
    }

    void dynamicRuleInIncludedContext()
    {
        Fixture f({{"Main",
                    "<contexts><context name=\"c\"><IncludeRules context=\"d\"/></context>"
                    "<context name=\"d\"><DetectChar char=\"1\" dynamic=\"true\"/></context></contexts>"}});
        // "c" has no rule of its own, so the flag can only come from the rule pulled in from "d".
        QVERIFY(f.context("Main", "c")->containsDynamicRule());
    }

    // List includes are resolved on the first keywordList() call, so the capture stands before it.
    // The fixture mixes plain, mutual, external and unknown includes with a duplicated list name.
    void keywordListIncludes()
    {
        Fixture f({{"Main",
                    "<list name=\"A\"><item>a</item><include>B</include><include>Z</include></list>"
                    "<list name=\"B\"><item>b</item></list>"
                    "<list name=\"Z\"><item>z</item></list>"
                    "<list name=\"M\"><item>m</item><include>N</include></list>"
                    "<list name=\"N\"><item>n</item><include>M</include></list>"
                    "<list name=\"E\"><item>  e  </item><include>ext##Other</include><include>x##Nope</include><include>gone</include></list>"
                    "<list name=\"dup\"><item>first</item></list><list name=\"dup\"><item>second</item></list>"
                    "<contexts><context name=\"c\"/></contexts>"},
                   {"Other", "<list name=\"ext\"><item>o1</item><item>o2</item></list><contexts><context name=\"c\"/></contexts>"}});
        MessageCapture messages;
        const Definition def = f.definition("Main");
        // Own items, then the includes from the last to the first.
        QCOMPARE(def.keywordList(QStringLiteral("A")), (QStringList{QStringLiteral("a"), QStringLiteral("z"), QStringLiteral("b")}));
        // Suppose M is resolved first: it holds m and asks for N, which holds n and takes what M
        // has so far, giving n, m. M then appends that and ends as m, n, m. Starting from N gives
        // the mirror image, so both outcomes are accepted.
        const QStringList m = def.keywordList(QStringLiteral("M"));
        const QStringList n = def.keywordList(QStringLiteral("N"));
        // Mutual includes terminate; whichever is resolved first ends with its own items twice.
        QVERIFY((m == QStringList{QStringLiteral("m"), QStringLiteral("n"), QStringLiteral("m")} && n == QStringList{QStringLiteral("n"), QStringLiteral("m")})
                || (n == QStringList{QStringLiteral("n"), QStringLiteral("m"), QStringLiteral("n")} && m == QStringList{QStringLiteral("m"), QStringLiteral("n")}));
        // Items are trimmed, so "  e  " becomes "e". Unresolved includes add nothing and do not
        // stop the others.
        QCOMPARE(def.keywordList(QStringLiteral("E")), (QStringList{QStringLiteral("e"), QStringLiteral("o1"), QStringLiteral("o2")}));
        // With two lists of the same name the later one replaces the earlier.
        QCOMPARE(def.keywordList(QStringLiteral("dup")), QStringList{QStringLiteral("second")});
        // "x##Nope" is reported twice under different texts, first for the definition that cannot
        // be found, then for the keyword include itself.
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Unable to resolve external include keyword for definition \"Nope\" in \"Main\"")), 1);
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Unresolved include keyword \"x##Nope\" in \"Main\"")), 1);
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Unresolved include keyword \"gone\" in \"Main\"")), 1);
    }

    void keywordLookup()
    {
        // Two rules use the same list, one case sensitive and one not, so both kinds of lookup are
        // in use when the keywords are replaced further down.
        Fixture f({{"Main",
                    "<list name=\"kw\"><item>for</item><item>if</item><item>while</item></list>"
                    "<contexts><context name=\"c\"><keyword String=\"kw\"/><keyword String=\"kw\" insensitive=\"true\"/></context></contexts>"}});
        auto data = f.data("Main");
        data->ensureLoaded();
        KeywordList *list = data->findKeywordList(QStringLiteral("kw"));
        QVERIFY(list->hasKeyword(u"if", Qt::CaseSensitive));
        QVERIFY(!list->hasKeyword(u"If", Qt::CaseSensitive));
        QVERIFY(list->hasKeyword(u"If", Qt::CaseInsensitive));
        // "i" is a prefix of "if": a lookup has to match the whole keyword, not just its
        // beginning.
        QVERIFY(!list->hasKeyword(u"i", Qt::CaseSensitive));

        // Replacing the keywords serves both case sensitivities in use.
        Definition def = f.definition("Main");
        QVERIFY(def.setKeywordList(QStringLiteral("kw"), {QStringLiteral("loop")}));
        QVERIFY(!def.setKeywordList(QStringLiteral("nothing"), {QStringLiteral("x")}));
        // `list` was fetched before the replacement and must see the new words, so
        // setKeywordList() has to update the existing KeywordList in place rather than swap in
        // another object.
        QVERIFY(list->hasKeyword(u"loop", Qt::CaseSensitive));
        QVERIFY(list->hasKeyword(u"LOOP", Qt::CaseInsensitive));
        QVERIFY(!list->hasKeyword(u"if", Qt::CaseSensitive));
        QVERIFY(!list->hasKeyword(u"IF", Qt::CaseInsensitive));
    }

    // A definition can be loaded in two steps: asking for keywords reads just the lists, asking
    // for formats loads the rest. The order of the calls below is the point of the test, as any
    // earlier full load would make the first group of checks fail.
    void loadScopes()
    {
        Fixture f({{"Main",
                    "<list name=\"A\"><item>a</item><include>B</include></list><list name=\"B\"><item>b</item></list>"
                    "<contexts><context name=\"c\" attribute=\"Normal\"/></contexts><list name=\"late\"><item>x</item></list>"
                        + formats}});
        auto data = f.data("Main");
        const Definition def = f.definition("Main");
        QCOMPARE(def.keywordList(QStringLiteral("A")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QVERIFY(data->keywordListsLoaded);
        QVERIFY(!data->hasContexts());
        QVERIFY(data->formats.isEmpty());
        // An id of 0 marks a definition that has not been fully loaded; the real id is assigned by
        // the full load.
        QCOMPARE(data->definitionId, quint64(0));
        // The full load skips the lists and does not resolve the includes again.
        QCOMPARE(def.formats().size(), 2);
        QVERIFY(data->hasContexts());
        QVERIFY(data->definitionId != 0);
        // Resolving the includes a second time would append B's items again and give a, b, b.
        QCOMPARE(def.keywordList(QStringLiteral("A")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        // This list stands after the contexts, where the lists-only step does not pick it up, and
        // the full load that follows skips lists. Lists therefore have to come before the contexts
        // to be found this way.
        QVERIFY(def.keywordList(QStringLiteral("late")).isEmpty());
    }

    void formatsAndIds()
    {
        Fixture f({{"First",
                    "<contexts><context name=\"c\" attribute=\"b\"/></contexts>"
                    "<itemDatas><itemData name=\"b\"/><itemData name=\"a\"/><itemData name=\"c\"/></itemDatas>"},
                   {"Second", "<contexts><context name=\"c\" attribute=\"x\"/></contexts><itemDatas><itemData name=\"x\"/><itemData name=\"y\"/></itemDatas>"}});
        // Ids are handed out by the repository in load order: First takes 1 to 3, then Second
        // takes 4 and 5. Swapping these two lines would give Second 1 and 2 and break the checks.
        const auto first = f.definition("First").formats();
        const auto second = f.definition("Second").formats();
        QCOMPARE(first.size(), 3);
        // The formats keep the order of the file; sorting by name would put "a" first.
        QCOMPARE(first[0].name(), QStringLiteral("b"));
        QCOMPARE(first[0].id(), 1);
        QCOMPARE(first[2].id(), 3);
        QCOMPARE(second[0].id(), 4);
        QCOMPARE(second[1].id(), 5);
    }

    // The references form a loop, since IncR leads back to Main, so the walk must end by
    // remembering what it has seen and must leave Main out of its own result. Both IncludeRules
    // and line-end switches count as references.
    void includedDefinitionsOrder()
    {
        // Main -> P, Q (in that order), Q -> R: the stack walk gives [Main, P, Q, R] and the answer [R, P, Q].
        Fixture f({{"Main", "<contexts><context name=\"c\"><IncludeRules context=\"##IncP\"/><IncludeRules context=\"##IncQ\"/></context></contexts>"},
                   {"IncP", "<contexts><context name=\"c\"/></contexts>"},
                   {"IncQ", "<contexts><context name=\"c\" lineEndContext=\"##IncR\"/></contexts>"},
                   {"IncR", "<contexts><context name=\"c\" lineEndContext=\"##Main\"/></contexts>"}});
        QStringList names;
        for (const auto &def : f.definition("Main").includedDefinitions()) {
            names << def.name();
        }
        QCOMPARE(names.join(QLatin1Char(',')), QStringLiteral("IncR,IncP,IncQ"));
    }

    // Plain has no folding region of its own and gets its answer from Folds. Ping and Pong refer
    // to each other without any region, so the search has to terminate and answer no from
    // whichever side it starts.
    void foldingThroughReferences()
    {
        Fixture f({{"Plain", "<contexts><context name=\"c\"><IncludeRules context=\"##Folds\"/></context></contexts>"},
                   {"Folds", "<contexts><context name=\"c\"><DetectChar char=\"{\" beginRegion=\"B\"/></context></contexts>"},
                   {"Ping", "<contexts><context name=\"c\" lineEndContext=\"##Pong\"/></contexts>"},
                   {"Pong", "<contexts><context name=\"c\" lineEndContext=\"##Ping\"/></contexts>"}});
        QVERIFY(f.definition("Folds").foldingEnabled());
        QVERIFY(f.definition("Plain").foldingEnabled());
        QVERIFY(!f.definition("Ping").foldingEnabled());
        QVERIFY(!f.definition("Pong").foldingEnabled());
    }

    void generalSection()
    {
        // The body closes the highlighting element it is placed in and opens a new one at its end,
        // so that general and spellchecking become siblings of it and the document stays well
        // formed.
        Fixture f({{"Main",
                    "<contexts><context name=\"c\"/></contexts></highlighting>"
                    "<general><keywords additionalDeliminator=\"#\" weakDeliminator=\".\" casesensitive=\"\"/>"
                    "<folding indentationsensitive=\"true\"/>"
                    "<emptyLines><emptyLine regexpr=\"\\s+\"/><x><emptyLine regexpr=\"\"/></x></emptyLines>"
                    "<comments><comment name=\"singleLine\" start=\"//\" position=\"afterwhitespace\"/><comment name=\"multiLine\" start=\"/*\"/></comments>"
                    "</general><spellchecking><encodings><encoding char=\"&#xe4;\" string=\"&amp;auml;\"/><encoding char=\"\" string=\"x\"/></encodings></spellchecking>"
                    "<highlighting>"}});
        const Definition def = f.definition("Main");
        // An additional delimiter joins the default set and a weak one is taken out of it. Word
        // wrapping shows the same two changes, although no wrap delimiters are given here.
        QVERIFY(def.isWordDelimiter(QLatin1Char('#')));
        QVERIFY(!def.isWordDelimiter(QLatin1Char('.')));
        QVERIFY(def.isWordWrapDelimiter(QLatin1Char('#')));
        QVERIFY(!def.isWordWrapDelimiter(QLatin1Char('.')));
        QVERIFY(def.indentationBasedFoldingEnabled());
        // The emptyLine nested in the unknown element "x" is found too, and its empty expression
        // is kept as an entry rather than dropped.
        QCOMPARE(def.foldingIgnoreList(), (QStringList{QStringLiteral("\\s+"), QString()}));
        QCOMPARE(def.singleLineCommentMarker(), QStringLiteral("//"));
        QCOMPARE(def.singleLineCommentPosition(), AfterLeadingWhitespace);
        // A multi-line comment without an end attribute is still accepted, with an empty end
        // marker.
        QCOMPARE(def.multiLineCommentMarker(), qMakePair(QStringLiteral("/*"), QString()));
        // The encoding whose char is empty has nothing to map from and is left out.
        QCOMPARE(def.characterEncodings().size(), 1);
        QCOMPARE(def.characterEncodings().constFirst().first, QChar(0xe4));
        // casesensitive="" is present but does not count as true, so the definition is case
        // insensitive.
        QCOMPARE(DefinitionData::get(def)->caseSensitivity, Qt::CaseInsensitive);

        // Without a child that the general reader consumes, spellchecking after general is not read.
        Fixture g({{"Other",
                    "<contexts><context name=\"c\"/></contexts></highlighting>"
                    "<general><keywords wordWrapDeliminator=\",\"/></general>"
                    "<spellchecking><encodings><encoding char=\"x\" string=\"y\"/></encodings></spellchecking><highlighting>"}});
        const Definition other = g.definition("Other");
        QVERIFY(other.characterEncodings().isEmpty());
        QVERIFY(other.isWordWrapDelimiter(QLatin1Char(',')));
        // The wrap delimiter "," was added to the default set, not put in its place, so "." still
        // wraps.
        QVERIFY(other.isWordWrapDelimiter(QLatin1Char('.')));
    }

    void fileWithoutHighlighting()
    {
        Fixture f({{"Empty", ""}});
        auto data = f.data("Empty");
        QVERIFY(data->ensureLoaded());
        const quint64 first = data->definitionId;
        QVERIFY(first != 0);
        QVERIFY(data->ensureLoaded());
        // The second ensureLoaded() is not a no-op for this definition: the id grows, so it went
        // through loading again. Code that stores the id must not rely on it staying the same
        // across such calls.
        QVERIFY(data->definitionId > first);
    }

    // Holding a Definition over reload() keeps the handle usable but empties what is behind it.
    // The definition is loaded first, and shown to have contexts, so that the checks after the
    // reload prove something was really cleared.
    void unloadAfterReload()
    {
        Fixture f({{"Main", "<contexts><context name=\"c\"><IncludeRules context=\"##Other\"/></context></contexts>"},
                   {"Other", "<contexts><context name=\"c\"><DetectChar char=\"x\"/></context></contexts>"}});
        const Definition def = f.definition("Main");
        QVERIFY(DefinitionData::get(def)->ensureLoaded());
        QVERIFY(DefinitionData::get(def)->hasContexts());
        f.repository->reload();
        auto data = DefinitionData::get(def);
        QVERIFY(!def.isValid());
        // The name survives unloading, so an invalid handle can still tell which definition it
        // stood for.
        QCOMPARE(def.name(), QStringLiteral("Main"));
        QVERIFY(!data->hasContexts());
        QVERIFY(data->referencedDefinitions.isEmpty());
        QCOMPARE(data->definitionId, quint64(0));
        // Once dropped by its repository, the data cannot be loaded again. Callers need a new
        // Definition from the repository, and queries such as formats() answer with empty results.
        QVERIFY(!data->ensureLoaded());
        QVERIFY(def.formats().isEmpty());
    }

    void brokenFilesLoadWhatTheyCan()
    {
        // Truncated in the middle of a context: what was read before the error stays.
        Fixture f({{"Broken", "<contexts><context name=\"c\" attribute=\"Normal\"><DetectChar char=\"x\"/><DetectChar char="}});
        MessageCapture messages;
        auto data = f.data("Broken");
        // The XML error does not make the load fail, so a true result does not mean that the whole
        // file was read. The first rule is complete and stays; the second breaks off at its
        // unquoted char value and yields none.
        QVERIFY(data->ensureLoaded());
        QCOMPARE(data->contexts.size(), std::size_t(1));
        QCOMPARE(data->contexts.front().rules().size(), std::size_t(1));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(LoadingTest)

#include "tst_loading.moc"
