/*
 * Turns rule descriptions into matcher objects and holds the state that all kinds of rules share.
 * fromDescription picks the subclass by the description's type, then initCommon fills in the
 * format, position limits, folding regions and context switch; if either step fails, the caller
 * gets null. The start characters recorded by setStartCharacters let canStartWith dismiss a
 * position without a match attempt. substituteCaptures stands apart from this: it puts captured
 * text into the numbered placeholders of a pattern string.
 */
#include "rule_p.h"
#include "anychar_p.h"
#include "definition_p.h"
#include "detect2chars_p.h"
#include "detectchar_p.h"
#include "detectidentifier_p.h"
#include "detectspaces_p.h"
#include "dynamicregexpr_p.h"
#include "dynamicstringdetect_p.h"
#include "float_p.h"
#include "hlcchar_p.h"
#include "hlchex_p.h"
#include "hlcoct_p.h"
#include "hlcstringchar_p.h"
#include "includerules_p.h"
#include "int_p.h"
#include "keywordlistrule_p.h"
#include "lexora_logging.h"
#include "linecontinue_p.h"
#include "rangedetect_p.h"
#include "regexpr_p.h"
#include "stringdetect_p.h"
#include "worddetect_p.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Lexora;

Rule::~Rule() = default;

// Works on a copy, so one rule's extra or weak delimiters do not leak into the definition that
// other rules draw from. Removal comes after addition, which matters for a character listed in
// both.
WordDelimiters Rule::adjustedDelimiters(const DefinitionData &definition, const RuleData::Delimiters &delimiters)
{
    WordDelimiters result = definition.wordDelimiters;
    if (!delimiters.additionalDeliminator.isEmpty() || !delimiters.weakDeliminator.isEmpty()) {
        result.addDelimiters(delimiters.additionalDeliminator);
        result.removeDelimiters(delimiters.weakDeliminator);
    }
    return result;
}

// Starts from empty tables, so an empty chars leaves a rule that can start nowhere. That suits the
// fixed-string rules, whose empty string matches nothing. For 'k' compared exactly just that one
// bit is set; ignoring case, 'k' and 'K' are set and every character from 128 up stays possible.
void Rule::setStartCharacters(QStringView chars, Qt::CaseSensitivity caseSensitivity)
{
    m_asciiStart.reset();
    m_nonAsciiStart = false;
    for (const QChar c : chars) {
        if (caseSensitivity == Qt::CaseInsensitive) {
            // Case folding can map characters outside ASCII onto ASCII letters and back (the Kelvin sign, the long s).
            m_nonAsciiStart = true;
            if (c.unicode() >= 128) {
                // Any ASCII letter might fold to this character, so none is ruled out. Being too
                // generous costs a failed attempt, being too strict would lose matches.
                m_asciiStart.set();
                continue;
            }
            // The case variants of an ASCII character are ASCII too, so both indexes stay below
            // the 128 bits of the table.
            m_asciiStart.set(c.toLower().unicode());
            m_asciiStart.set(c.toUpper().unicode());
        }
        if (c.unicode() < 128) {
            m_asciiStart.set(c.unicode());
        } else {
            m_nonAsciiStart = true;
        }
    }
}

// The type tag and the alternative held in data must agree, because std::get throws
// std::bad_variant_access on a mismatch. Several types share an alternative: Detect2Chars and
// RangeDetect both read CharPair, the number rules read Delimiters.
std::shared_ptr<Rule> Rule::fromDescription(DefinitionData &definition, const RuleData &description, QStringView contextName)
{
    std::shared_ptr<Rule> rule;
    const auto &data = description.data;
    switch (description.type) {
    case RuleType::None:
        return nullptr;
    case RuleType::AnyChar:
        rule = std::make_shared<AnyChar>(std::get<RuleData::AnyChar>(data).chars);
        break;
    case RuleType::Detect2Chars: {
        const auto &chars = std::get<RuleData::CharPair>(data);
        rule = std::make_shared<Detect2Chars>(chars.char0, chars.char1);
        break;
    }
    case RuleType::DetectChar: {
        const auto &detect = std::get<RuleData::DetectChar>(data);
        rule = std::make_shared<DetectChar>(detect.character, detect.dynamic);
        break;
    }
    case RuleType::HlCOct:
        rule = std::make_shared<HlCOct>(adjustedDelimiters(definition, std::get<RuleData::Delimiters>(data)));
        break;
    case RuleType::IncludeRules: {
        const auto &include = std::get<RuleData::IncludeRules>(data);
        rule = std::make_shared<IncludeRules>(include.contextName, include.includeAttribute);
        break;
    }
    case RuleType::Int:
        rule = std::make_shared<Int>(adjustedDelimiters(definition, std::get<RuleData::Delimiters>(data)));
        break;
    case RuleType::Keyword:
        // The keyword rule gets the whole description and the definition, and does its own reading
        // of the data.
        rule = KeywordListRule::create(definition, description, contextName);
        break;
    case RuleType::LineContinue:
        rule = std::make_shared<LineContinue>(std::get<RuleData::LineContinue>(data).character);
        break;
    case RuleType::RangeDetect: {
        const auto &chars = std::get<RuleData::CharPair>(data);
        rule = std::make_shared<RangeDetect>(chars.char0, chars.char1);
        break;
    }
    case RuleType::RegExpr: {
        const auto &regexp = std::get<RuleData::RegExpr>(data);
        const auto options = RegExpr::patternOptions(regexp.caseSensitivity, regexp.minimal);
        // The dynamic variants are separate classes, since their pattern depends on captures that
        // are known only while matching.
        if (regexp.dynamic) {
            rule = std::make_shared<DynamicRegExpr>(regexp.pattern, options);
        } else {
            rule = std::make_shared<RegExpr>(regexp.pattern, options);
        }
        break;
    }
    case RuleType::StringDetect: {
        const auto &string = std::get<RuleData::StringDetect>(data);
        if (string.dynamic) {
            rule = std::make_shared<DynamicStringDetect>(string.string, string.caseSensitivity);
        } else {
            rule = std::make_shared<StringDetect>(string.string, string.caseSensitivity);
        }
        break;
    }
    case RuleType::WordDetect: {
        const auto &word = std::get<RuleData::WordDetect>(data);
        rule = std::make_shared<WordDetect>(adjustedDelimiters(definition, word.delimiters), word.word, word.caseSensitivity);
        break;
    }
    case RuleType::Float:
        rule = std::make_shared<Float>(adjustedDelimiters(definition, std::get<RuleData::Delimiters>(data)));
        break;
    case RuleType::HlCStringChar:
        rule = std::make_shared<HlCStringChar>();
        break;
    case RuleType::DetectIdentifier:
        rule = std::make_shared<DetectIdentifier>();
        break;
    case RuleType::DetectSpaces:
        rule = std::make_shared<DetectSpaces>();
        break;
    case RuleType::HlCChar:
        rule = std::make_shared<HlCChar>();
        break;
    case RuleType::HlCHex:
        rule = std::make_shared<HlCHex>(adjustedDelimiters(definition, std::get<RuleData::Delimiters>(data)));
        break;
    }

    // A null rule must be caught before initCommon is called on it. A type that no case handles
    // also ends here, as the switch has no default.
    if (!rule || !rule->initCommon(definition, description, contextName)) {
        return nullptr;
    }
    return rule;
}

// Returns false when the rule must not be used, and fromDescription then drops it.
bool Rule::initCommon(DefinitionData &definition, const RuleData &description, QStringView contextName)
{
    // A placeholder keeps the defaults for everything below: no format, column -1, no regions and
    // no context switch. Its kind is what tells it from a rule that matches text.
    if (description.type == RuleType::IncludeRules) {
        m_kind = RuleKind::IncludePlaceholder;
        return true;
    }
    m_kind = description.type == RuleType::LineContinue ? RuleKind::LineContinuation : RuleKind::Ordinary;

    if (!description.attribute.isEmpty()) {
        m_format = definition.findFormat(description.attribute);
        // An unknown format name is reported but does not reject the rule, which still matches and
        // switches context.
        if (!m_format.isValid()) {
            qCWarning(Log) << "Rule: Unknown format" << description.attribute << "in context" << contextName << "of definition" << definition.name;
        }
    }

    m_column = description.column;
    // Starts out equal to the column. It is a separate, mutable field so that a const rule can
    // narrow it to 0 later without changing what column() reports.
    m_matchColumn = m_column;
    m_firstNonSpace = description.firstNonSpace;
    m_lookAhead = description.lookAhead;

    if (!description.beginRegion.isEmpty()) {
        m_beginRegion = FoldingRegion(FoldingRegion::BeginMarker, definition.registerFoldingRegion(description.beginRegion));
    }
    if (!description.endRegion.isEmpty()) {
        m_endRegion = FoldingRegion(FoldingRegion::EndMarker, definition.registerFoldingRegion(description.endRegion));
    }

    // Has to come before the return, which asks the resolved switch whether it stays in the
    // current context.
    m_contextSwitch.resolveFrom(definition, description.context);

    // A look-ahead that stays would repeat forever at one position.
    return !(m_lookAhead && m_contextSwitch.stays());
}

// Placeholders count from 1, so %1 is captures[0]. With three captures, "%12" becomes the first
// capture followed by a literal 2; with twelve it becomes the twelfth. %0 and numbers above the
// capture count stay in the text as they are.
QString Lexora::substituteCaptures(const QString &pattern, const QStringList &captures, bool escape)
{
    // One pass over the pattern, taking at each % the longest number that names a capture: what
    // replacing %n for n from the highest down gives, as long as no capture holds a % itself
    // (that one would be substituted again below) and the pattern has no "%%" (whose second half
    // could be followed by a capture's digits). QString::replace sets up a matcher per call.
    const bool substitutedAgain = pattern.contains(QLatin1String("%%")) || std::any_of(captures.begin(), captures.end(), [](const QString &capture) {
        return capture.contains(QLatin1Char('%'));
    });
    if (!substitutedAgain) {
        QString result;
        result.reserve(pattern.size());
        const qsizetype size = pattern.size();
        // Everything in the pattern before this index is already in result.
        qsizetype copied = 0;
        for (qsizetype i = pattern.indexOf(QLatin1Char('%')); i >= 0 && i < size; i = pattern.indexOf(QLatin1Char('%'), i + 1)) {
            // A % at the end, or one not followed by 1 to 9, is ordinary text and is copied along
            // with the next stretch.
            if (i + 1 == size || pattern[i + 1] < QLatin1Char('1') || pattern[i + 1] > QLatin1Char('9')) {
                continue;
            }
            qsizetype number = 0;
            qsizetype end = i + 1;
            qsizetype taken = 0;
            // isDigit also accepts digits of other scripts, for which subtracting u'0' would give
            // a wrong number; the limit of 128 keeps them out.
            while (end < size && pattern[end].isDigit() && pattern[end].unicode() < 128) {
                number = number * 10 + (pattern[end].unicode() - u'0');
                // Stopping at the first number that is too large keeps the shorter one in taken
                // and end, and also keeps a long run of digits from overflowing number.
                if (number > captures.size()) {
                    break;
                }
                ++end;
                taken = number;
            }
            if (taken == 0) {
                continue;
            }
            result += QStringView(pattern).mid(copied, i - copied);
            const QString &capture = captures.at(taken - 1);
            result += escape ? QRegularExpression::escape(capture) : capture;
            copied = end;
            // The loop searches on from i + 1, which is then end, so the digits just used are not
            // looked at again.
            i = end - 1;
        }
        // A replacement moves copied to at least 2, so 0 means that none took place and the
        // pattern can be returned unchanged.
        if (copied == 0) {
            return pattern;
        }
        result += QStringView(pattern).mid(copied);
        return result;
    }
    // Text inserted by one round can form a placeholder for a later one. With pattern "%%2" and
    // captures "a" and "1", replacing %2 gives "%1", and the next round turns that into "a".
    QString result = pattern;
    // Counting down keeps %1 from eating the start of %12.
    for (auto k = captures.size(); k >= 1; --k) {
        const QString placeholder = QLatin1Char('%') + QString::number(k);
        const QString &capture = captures.at(k - 1);
        result.replace(placeholder, escape ? QRegularExpression::escape(capture) : capture);
    }
    return result;
}
