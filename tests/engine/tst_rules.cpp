// What each rule matches at a position, from a table of cases per rule class.
#include "anychar_p.h"
#include "detect2chars_p.h"
#include "detectchar_p.h"
#include "detectidentifier_p.h"
#include "detectspaces_p.h"
#include "dynamicregexpcache_p.h"
#include "dynamicregexpr_p.h"
#include "dynamicstringdetect_p.h"
#include "float_p.h"
#include "hlcchar_p.h"
#include "hlchex_p.h"
#include "hlcoct_p.h"
#include "hlcstringchar_p.h"
#include "int_p.h"
#include "linecontinue_p.h"
#include "rangedetect_p.h"
#include "regexpr_p.h"
#include "stringdetect_p.h"
#include "worddelimiters_p.h"
#include "worddetect_p.h"

#include "../common/messagecapture.h"

#include <QTest>

#include <memory>

using namespace Lexora;

namespace
{
// Builds a rule from "Kind" or "Kind|argument|flags"; flags: i = case-insensitive, m = minimal.
std::unique_ptr<Rule> makeRule(const QString &spec)
{
    // QStringList::value() gives an empty string for a part that is not there, so a bare "Int" has
    // an empty argument and no flags. "Int||+x" splits into "Int", "" and "+x". The separator
    // cannot be part of an argument, so a pattern with an alternation does not fit into a spec.
    const QStringList parts = spec.split(QLatin1Char('|'));
    const QString kind = parts.value(0);
    const QString arg = parts.value(1);
    const QString flags = parts.value(2);
    const auto cs = flags.contains(QLatin1Char('i')) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    WordDelimiters delimiters;
    // A flag field that begins with + or - is a list of characters that are added to or taken out
    // of the default delimiters. "+x" makes x a delimiter, so that Int matches the 5 of "x5"; "-."
    // takes the point out, so that it no longer matches the 5 of ".5".
    if (flags.startsWith(QLatin1Char('+'))) {
        delimiters.addDelimiters(QStringView(flags).mid(1));
    } else if (flags.startsWith(QLatin1Char('-'))) {
        delimiters.removeDelimiters(QStringView(flags).mid(1));
    }
    if (kind == QLatin1String("AnyChar")) {
        return std::make_unique<AnyChar>(arg);
    }
    if (kind == QLatin1String("DetectChar")) {
        // The argument must not be empty here, because at(0) needs a first character. With the
        // flag d that character is the number of a capture: "DetectChar|1|d" looks for the first
        // character of the first capture.
        return std::make_unique<DetectChar>(arg.at(0), flags.contains(QLatin1Char('d')));
    }
    if (kind == QLatin1String("Detect2Chars")) {
        return std::make_unique<Detect2Chars>(arg.at(0), arg.at(1));
    }
    if (kind == QLatin1String("RangeDetect")) {
        // The first character opens the range and the second closes it, so the argument needs
        // both.
        return std::make_unique<RangeDetect>(arg.at(0), arg.at(1));
    }
    if (kind == QLatin1String("LineContinue")) {
        return std::make_unique<LineContinue>(arg.at(0));
    }
    if (kind == QLatin1String("DetectSpaces")) {
        return std::make_unique<DetectSpaces>();
    }
    if (kind == QLatin1String("DetectIdentifier")) {
        return std::make_unique<DetectIdentifier>();
    }
    if (kind == QLatin1String("StringDetect")) {
        return std::make_unique<StringDetect>(arg, cs);
    }
    if (kind == QLatin1String("DynamicStringDetect")) {
        return std::make_unique<DynamicStringDetect>(arg, cs);
    }
    if (kind == QLatin1String("WordDetect")) {
        return std::make_unique<WordDetect>(delimiters, arg, cs);
    }
    if (kind == QLatin1String("HlCStringChar")) {
        return std::make_unique<HlCStringChar>();
    }
    if (kind == QLatin1String("HlCChar")) {
        return std::make_unique<HlCChar>();
    }
    if (kind == QLatin1String("Int")) {
        return std::make_unique<Int>(delimiters);
    }
    if (kind == QLatin1String("Float")) {
        return std::make_unique<Float>(delimiters);
    }
    if (kind == QLatin1String("HlCHex")) {
        return std::make_unique<HlCHex>(delimiters);
    }
    if (kind == QLatin1String("HlCOct")) {
        return std::make_unique<HlCOct>(delimiters);
    }
    if (kind == QLatin1String("RegExpr")) {
        // Only this kind reads the flag m; the dynamic expression below passes false for it.
        return std::make_unique<RegExpr>(arg, RegExpr::patternOptions(cs, flags.contains(QLatin1Char('m'))));
    }
    if (kind == QLatin1String("DynamicRegExpr")) {
        return std::make_unique<DynamicRegExpr>(arg, RegExpr::patternOptions(cs, false));
    }
    // A kind without a branch above yields null, which match() reports through QVERIFY. A new rule
    // class needs its branch here before a row can use it.
    return nullptr;
}
}

// Checks the rules one position at a time. The data functions hold rows of a rule spec, a text and
// the expected result; the test functions build the rule with makeRule() and call tryMatch() once.
// The remaining tests take what does not fit into such a table: capture substitution, the captures
// of a match, an invalid pattern, the regexp cache and the delimiter set.
class RulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void match_data()
    {
        // An end equal to the offset means that nothing matched. The column retryAt is the hint
        // for a later try: a position is where the next match starts, -1 says there is none
        // further on in the text, and 0 gives no hint.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("retryAt");
        QTest::addColumn<QStringList>("captures");

        // The defaults stand for a rule that gives no hint and needs no captures, so most rows
        // stop after the end.
        auto row = [](const char *name, const char *rule, const QString &text, int offset, int end, int retryAt = 0, const QStringList &captures = {}) {
            QTest::newRow(name) << QString::fromUtf8(rule) << text << offset << end << retryAt << captures;
        };
        // Decoding from UTF-8 makes one QChar of each accented letter, and offsets count QChars.
        // "änd1" therefore ends at 4, although it takes five bytes.
        const auto s = [](const char *text) {
            return QString::fromUtf8(text);
        };

        // Characters and literals.
        row("AnyChar in set", "AnyChar|+-*", s("a*b"), 1, 2);
        row("AnyChar not in set", "AnyChar|+-*", s("a*b"), 0, 0);
        // Only one character is left at offset 1, so the second one must not be read past the end
        // of the text.
        row("Detect2Chars one left", "Detect2Chars|ab", s("xa"), 1, 1);
        row("Detect2Chars", "Detect2Chars|ab", s("xab"), 1, 3);
        // The missing bracket is missing for every later start too, hence the -1: the caller need
        // not search the rest again.
        row("RangeDetect unclosed", "RangeDetect|[]", s("[abc"), 0, 0, -1);
        // The range closes at index 2 and ends after it, at 3; the second closing bracket is not
        // looked at.
        row("RangeDetect first closing", "RangeDetect|[]", s("[a]b]"), 0, 3);
        row("LineContinue not last", "LineContinue|\\", s("a\\b"), 1, 1);
        row("LineContinue last", "LineContinue|\\", s("a\\"), 1, 2);
        // Two tabs, the no-break space and the plain space make four characters.
        row("DetectSpaces tabs and nbsp", "DetectSpaces", s("\t\t\u00a0 x"), 0, 4);
        row("DetectSpaces none", "DetectSpaces", s("x "), 0, 0);
        row("StringDetect insensitive", "StringDetect|BEGIN|i", s("x begin"), 2, 7);
        row("StringDetect mixed case", "StringDetect|BEGIN|i", s("Begin"), 0, 5);
        // Four characters are left for a word of five, so the length has to be checked before
        // comparing.
        row("StringDetect too long", "StringDetect|BEGIN", s("BEGI"), 0, 0);
        row("WordDetect start", "WordDetect|int", s("int x"), 0, 3);
        row("WordDetect line end", "WordDetect|int", s("x int"), 2, 5);
        row("WordDetect prefix of word", "WordDetect|int", s("integer"), 0, 0);
        // The word fits from 2 to 5, but the r before it is no delimiter.
        row("WordDetect suffix of word", "WordDetect|int", s("print"), 2, 2);
        // The plus is itself a delimiter, so the word counts as ended although a letter follows
        // directly.
        row("WordDetect ending in delimiter", "WordDetect|a+", s("a+b"), 0, 2);
        row("DetectIdentifier", "DetectIdentifier", s("_x1 y"), 0, 3);
        row("DetectIdentifier digit first", "DetectIdentifier", s("1x"), 0, 0);
        row("DetectIdentifier stops at -", "DetectIdentifier", s("a-b"), 0, 1);
        row("DetectIdentifier non-ASCII", "DetectIdentifier", s("änd1"), 0, 4);
        row("HlCChar plain", "HlCChar", s("'a'"), 0, 3);
        row("HlCChar escape", "HlCChar", s("'\\n'"), 0, 4);
        row("HlCChar hex", "HlCChar", s("'\\x41'"), 0, 6);
        // Quote, backslash, three octal digits and quote make six characters.
        row("HlCChar octal", "HlCChar", s("'\\101'"), 0, 6);
        row("HlCChar empty", "HlCChar", s("''"), 0, 0);
        row("HlCChar bad escape", "HlCChar", s("'\\q'"), 0, 0);
        row("HlCChar two chars", "HlCChar", s("'ab'"), 0, 0);
        row("HlCStringChar x without digit", "HlCStringChar", s("\\xg"), 0, 0);
        // An octal escape takes at most three digits: the backslash and 123 end at 4, and the last
        // digit stays.
        row("HlCStringChar octal three digits", "HlCStringChar", s("\\1234"), 0, 4);
        row("HlCStringChar quote", "HlCStringChar", s("\\\""), 0, 2);
        row("HlCStringChar lone backslash", "HlCStringChar", s("\\"), 0, 0);

        // Numbers (default delimiters).
        row("Int", "Int", s("x = 42;"), 4, 6);
        // Only the left side needs a delimiter. Letters may follow the digits here, while the next
        // row fails because of the letter before the digit.
        row("Int before letters", "Int", s("123abc"), 0, 3);
        row("Int after letter", "Int", s("a2"), 1, 1);
        row("Int after added delimiter", "Int||+x", s("x5"), 1, 2);
        row("Int after weak delimiter", "Int||-.", s(".5"), 1, 1);
        row("Float 1.", "Float", s("1."), 0, 2);
        row("Float .5", "Float", s(".5"), 0, 2);
        row("Float 3.14", "Float", s("3.14"), 0, 4);
        row("Float exponent", "Float", s("1.5e10"), 0, 6);
        row("Float signed exponent", "Float", s("2.0E-3"), 0, 6);
        // An exponent without digits is left out and the number before it still counts, so the
        // match ends at 3, before the e. The next row shows the same with a sign.
        row("Float e without digits", "Float", s("1.5e"), 0, 3);
        row("Float sign without digits", "Float", s("1.5e+x"), 0, 3);
        // Without a point it is no Float, even with a valid exponent.
        row("Float no point", "Float", s("1e5"), 0, 0);
        row("Float digits only", "Float", s("123"), 0, 0);
        row("Float lone point", "Float", s("."), 0, 0);
        // The second point ends the number, which leaves "1.2" as the match.
        row("Float two points", "Float", s("1.2.3"), 0, 3);
        row("Float after letter", "Float", s("a9.5"), 1, 1);
        row("HlCHex", "HlCHex", s("0x1F"), 0, 4);
        row("HlCHex upper X", "HlCHex", s("0XaB"), 0, 4);
        // The suffix is not part of the match, and it does not prevent the match either.
        row("HlCHex suffix", "HlCHex", s("0x1Fu"), 0, 4);
        row("HlCHex no digit", "HlCHex", s("0x"), 0, 0);
        row("HlCHex bad digit", "HlCHex", s("0xg"), 0, 0);
        row("HlCOct", "HlCOct", s("017"), 0, 3);
        row("HlCOct 00", "HlCOct", s("00"), 0, 2);
        // The 8 is no octal digit, so only the zero is left, and a zero alone does not match, as
        // the next row but none of the longer ones shows.
        row("HlCOct 08", "HlCOct", s("08"), 0, 0);
        row("HlCOct lone 0", "HlCOct", s("0"), 0, 0);

        // Regular expressions: one search tells where the next match starts.
        row("RegExpr retry", "RegExpr|a+", s("xaa"), 0, 0, 1);
        row("RegExpr match", "RegExpr|a+", s("xaa"), 1, 3);
        row("RegExpr nowhere", "RegExpr|z", s("xaa"), 0, 0, -1);
        // The expression sees the whole line and not the part from the offset on, so the caret
        // does not hold at 1. The look-behind below finds its x before the offset for the same
        // reason.
        row("RegExpr caret only at line start", "RegExpr|^a", s("aa"), 1, 1, -1);
        row("RegExpr look-behind sees the line", "RegExpr|(?<=x)a", s("xa"), 1, 2);
        // The minimal repeat is content with one of the three letters.
        row("RegExpr minimal", "RegExpr|a+|m", s("aaa"), 0, 1);
        row("RegExpr insensitive", "RegExpr|abc|i", s("ABC"), 0, 3);
        // An empty match would leave the position where it was, so it is reported like a failure,
        // with the end at the offset.
        row("RegExpr empty match is no match", "RegExpr|b*", s("a"), 0, 0);
    }

    void match()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QStringList, captures);
        const auto r = makeRule(rule);
        QVERIFY(r);
        // A fresh cache for each row keeps compiled patterns from carrying over between rows.
        DynamicRegexpCache cache;
        const RuleMatch m = r->tryMatch(text, offset, captures, cache);
        // QTEST fetches the expected value from the column it names, which is why end and retryAt
        // are not fetched above.
        QTEST(m.end, "end");
        QTEST(m.retryAt, "retryAt");
    }

    void dynamicRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("captures");
        QTest::addColumn<int>("end");
        const QStringList end{QStringLiteral("END")};
        const QStringList dots{QStringLiteral("a.b")};
        QTest::newRow("DynamicStringDetect") << QStringLiteral("DynamicStringDetect|%1") << QStringLiteral("END") << end << 3;
        QTest::newRow("DynamicStringDetect other text") << QStringLiteral("DynamicStringDetect|%1") << QStringLiteral("ENX") << end << 0;
        // The capture is put in as plain text, so its dot does not match the x.
        QTest::newRow("DynamicStringDetect literal dots") << QStringLiteral("DynamicStringDetect|%1") << QStringLiteral("axb") << dots << 0;
        // The capture a.b becomes a\.b within the pattern. It matches itself, and the next row
        // shows that the dot no longer stands for any character.
        QTest::newRow("DynamicRegExpr escapes captures") << QStringLiteral("DynamicRegExpr|%1") << QStringLiteral("a.b") << dots << 3;
        QTest::newRow("DynamicRegExpr escaped dot") << QStringLiteral("DynamicRegExpr|%1") << QStringLiteral("axb") << dots << 0;
        QTest::newRow("DetectChar dynamic") << QStringLiteral("DetectChar|1|d") << QStringLiteral("Ex") << end << 1;
        // There is one capture, so number 2 names none and the rule does not match. Number 0 and a
        // letter in the next rows name none either.
        QTest::newRow("DetectChar dynamic missing capture") << QStringLiteral("DetectChar|2|d") << QStringLiteral("Ex") << end << 0;
        QTest::newRow("DetectChar dynamic 0") << QStringLiteral("DetectChar|0|d") << QStringLiteral("Ex") << end << 0;
        QTest::newRow("DetectChar dynamic letter") << QStringLiteral("DetectChar|a|d") << QStringLiteral("Ex") << end << 0;
        // The capture exists but has no first character to compare with.
        QTest::newRow("DetectChar dynamic empty capture") << QStringLiteral("DetectChar|1|d") << QStringLiteral("Ex") << QStringList{QString()} << 0;
        // With an empty capture list the placeholder itself is the text to find, two characters
        // long.
        QTest::newRow("placeholder stays without captures") << QStringLiteral("DynamicStringDetect|%1") << QStringLiteral("%1") << QStringList() << 2;
    }

    void dynamicRules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(QStringList, captures);
        const auto r = makeRule(rule);
        DynamicRegexpCache cache;
        QTEST(r->tryMatch(text, 0, captures, cache).end, "end");
    }

    void substitution()
    {
        // Ten captures, c1 to c10, are the fewest with which a two-digit placeholder can name one.
        QStringList ten;
        for (int i = 1; i <= 10; ++i) {
            ten << QStringLiteral("c%1").arg(i);
        }
        // The highest index first, so %10 is not eaten by %1.
        QCOMPARE(substituteCaptures(QStringLiteral("%10-%1-%0"), ten, false), QStringLiteral("c10-c1-%0"));
        // Placeholders beyond the captures stay as they are.
        QCOMPARE(substituteCaptures(QStringLiteral("%1%5"), {QStringLiteral("a"), QStringLiteral("b")}, false), QStringLiteral("a%5"));
        // The last argument asks for captures to be escaped for use in a pattern.
        QCOMPARE(substituteCaptures(QStringLiteral("%1"), {QStringLiteral("a.b")}, true), QStringLiteral("a\\.b"));
        // A replacement holding a lower placeholder is substituted again.
        QCOMPARE(substituteCaptures(QStringLiteral("%2"), {QStringLiteral("x"), QStringLiteral("%1")}, false), QStringLiteral("x"));
        // So is a placeholder that a replacement completes after a "%".
        QCOMPARE(substituteCaptures(QStringLiteral("%%2"), {QStringLiteral("x"), QStringLiteral("1")}, false), QStringLiteral("x"));
        // The longest index that names a capture is taken, and digits after it stay.
        QCOMPARE(substituteCaptures(QStringLiteral("%101|%12|%1%"), ten, false), QStringLiteral("c101|c12|c1%"));
        // Only the inserted text is escaped: the plus from the capture gets a backslash, the one
        // in the template keeps its meaning. With two captures, %3 stays.
        QCOMPARE(substituteCaptures(QStringLiteral("(%1)+%3"), {QStringLiteral("a+"), QStringLiteral("b")}, true), QStringLiteral("(a\\+)+%3"));
    }

    void capturesOfAMatch()
    {
        // With DontCaptureOption set, plain groups capture nothing, so the option is cleared for
        // this rule.
        RegExpr rule(QStringLiteral("<<(\\w+)(-)?"), RegExpr::patternOptions(Qt::CaseSensitive, false) & ~QRegularExpression::DontCaptureOption);
        DynamicRegexpCache cache;
        const RuleMatch m = rule.tryMatch(u"<<EOF", 0, {}, cache);
        QCOMPARE(m.end, 5);
        // The list starts with the first group and not with the whole match. The optional second
        // group took no part and leaves no empty entry at the end.
        QCOMPARE(m.captures, QStringList{QStringLiteral("EOF")});
    }

    void invalidRegExpr()
    {
        // Set up before the rule, so that a message from its construction is collected too.
        MessageCapture messages;
        RegExpr rule(QStringLiteral("(a"), RegExpr::patternOptions(Qt::CaseSensitive, false));
        DynamicRegexpCache cache;
        const RuleMatch first = rule.tryMatch(u"aaa", 0, {}, cache);
        QCOMPARE(first.end, 0);
        QCOMPARE(first.retryAt, -1);
        // A second try at another offset must not repeat the message, so the list below holds
        // exactly one.
        rule.tryMatch(u"aaa", 1, {}, cache);
        QCOMPARE(messages.debugs(), QStringList{QStringLiteral("Invalid regexp: \"(a\"")});
    }

    void regexpCacheKeepsTheMostRecent()
    {
        DynamicRegexpCache cache;
        const auto options = RegExpr::patternOptions(Qt::CaseSensitive, false);
        // The patterns p0 to p100 are one more than the cache keeps, so the oldest, p0, has to go.
        for (int i = 0; i < 101; ++i) {
            cache.compile(QStringLiteral("p%1").arg(i), options);
        }
        QCOMPARE(cache.size(), 100);
        QVERIFY(!cache.contains(QStringLiteral("p0"), options));
        QVERIFY(cache.contains(QStringLiteral("p100"), options));
        // The options belong to the key: the same pattern with other options is another entry.
        QVERIFY(!cache.contains(QStringLiteral("p100"), options | QRegularExpression::CaseInsensitiveOption));
        // Compiled again on the next use.
        QVERIFY(cache.compile(QStringLiteral("p0"), options).isValid());
        QVERIFY(cache.contains(QStringLiteral("p0"), options));
    }

    void wordDelimiters()
    {
        WordDelimiters delimiters;
        for (const QChar c : QStringView(u"\t !%&()*+,-./:;<=>?[\\]^{|}~")) {
            QVERIFY(delimiters.isDelimiter(c));
        }
        // Quotes, the number sign, dollar, at sign, underscore and backtick belong to words by
        // default, like letters and digits.
        for (const QChar c : QStringView(u"\"#$'@_`a0")) {
            QVERIFY(!delimiters.isDelimiter(c));
        }
        // A non-ASCII delimiter added twice and removed once is gone.
        delimiters.addDelimiters(u"§§");
        QVERIFY(delimiters.isDelimiter(QChar(0xa7)));
        delimiters.removeDelimiters(u"§");
        QVERIFY(!delimiters.isDelimiter(QChar(0xa7)));
    }
};

// The generated main() creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(RulesTest)

#include "tst_rules.moc"
