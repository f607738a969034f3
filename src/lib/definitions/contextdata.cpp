/*
 * Turns a context element of a definition file into plain data, with names still unresolved.
 * readFromXml() takes the context's own attributes and hands each child element to readRule(),
 * which picks the rule type by element name, checks the attributes that type requires and then
 * reads the attributes most rules have in common. Faulty rules are warned about and left out, so
 * the rest of the context remains usable. Some rules are stored as a simpler type than the file
 * names, where both match the same text.
 */
#include "contextdata_p.h"
#include "lexora_logging.h"

#include <QXmlStreamReader>

using namespace Lexora;

bool Lexora::xmlBoolean(QStringView value)
{
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0;
}

namespace
{
Qt::CaseSensitivity caseSensitivityFrom(QStringView insensitive)
{
    // A missing attribute arrives as an empty view, which is not a true boolean, so matching is
    // case-sensitive by default.
    return xmlBoolean(insensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

bool checkNonEmpty(const QString &definitionName, const QXmlStreamReader &reader, const char *attributeName, QStringView value)
{
    if (!value.isEmpty()) {
        return true;
    }
    qCWarning(Log) << definitionName << "at line" << reader.lineNumber() << ": " << attributeName << "attribute is empty";
    return false;
}

bool checkSingleChar(const QString &definitionName, const QXmlStreamReader &reader, const char *attributeName, QStringView value)
{
    // size() counts UTF-16 units, so a character beyond U+FFFF has size 2 and is refused.
    if (value.size() == 1) {
        return true;
    }
    qCWarning(Log) << definitionName << "at line" << reader.lineNumber() << ": " << attributeName << "attribute must contain exactly 1 character";
    return false;
}

RuleData::Delimiters readDelimiters(const QXmlStreamAttributes &attrs)
{
    return {attrs.value(QLatin1String("additionalDeliminator")).toString(), attrs.value(QLatin1String("weakDeliminator")).toString()};
}
}

// The reader must stand on the start tag of the context, since its attributes are read before the
// first readNext().
void ContextData::readFromXml(const QString &definitionName, QXmlStreamReader &reader)
{
    const auto attrs = reader.attributes();
    name = attrs.value(QLatin1String("name")).toString();
    attribute = attrs.value(QLatin1String("attribute")).toString();
    lineEndContext = attrs.value(QLatin1String("lineEndContext")).toString();
    lineEmptyContext = attrs.value(QLatin1String("lineEmptyContext")).toString();
    fallthroughContext = attrs.value(QLatin1String("fallthroughContext")).toString();
    noIndentationBasedFolding = xmlBoolean(attrs.value(QLatin1String("noIndentationBasedFolding")));
    stopEmptyLineContextSwitchLoop = xmlBoolean(attrs.value(QLatin1String("stopEmptyLineContextSwitchLoop")));
    lineStartGuard = xmlBoolean(attrs.value(QLatin1String("lineStartGuard")));

    rules.reserve(8);

    reader.readNext();
    while (!reader.atEnd()) {
        if (reader.isStartElement()) {
            // The rule is filled in place and removed again when readRule() refuses it, so the
            // list keeps the accepted rules in file order.
            rules.emplace_back();
            if (!readRule(definitionName, reader, rules.back())) {
                rules.pop_back();
            }
            // Nested elements of a rule are never rules of their own.
            reader.skipCurrentElement();
        } else if (reader.isEndElement()) {
            // Child elements were consumed through their own end tags, so an end tag met here is
            // that of the context.
            break;
        }
        reader.readNext();
    }
}

// Expects a freshly constructed rule, because fields without a matching attribute or branch are
// left as they are. After false the rule may be half filled and has to be discarded. The reader is
// not moved; skipping the element is left to the caller.
bool ContextData::readRule(const QString &definitionName, QXmlStreamReader &reader, RuleData &rule)
{
    const auto attrs = reader.attributes();
    const QStringView element = reader.name();

    if (element == u"AnyChar") {
        const QString chars = attrs.value(QLatin1String("String")).toString();
        if (!checkNonEmpty(definitionName, reader, "String", chars)) {
            return false;
        }
        // A set of one character is the same test as a fixed character, so "x" is stored as
        // DetectChar and "xy" as AnyChar.
        if (chars.size() == 1) {
            rule.type = RuleType::DetectChar;
            rule.data = RuleData::DetectChar{chars.at(0), false};
        } else {
            rule.type = RuleType::AnyChar;
            rule.data = RuleData::AnyChar{chars};
        }
    } else if (element == u"Detect2Chars" || element == u"RangeDetect") {
        const auto c0 = attrs.value(QLatin1String("char"));
        if (!checkSingleChar(definitionName, reader, "char", c0)) {
            return false;
        }
        const auto c1 = attrs.value(QLatin1String("char1"));
        if (!checkSingleChar(definitionName, reader, "char1", c1)) {
            return false;
        }
        // Both elements carry the same pair of characters; from here on the type alone tells them
        // apart.
        rule.type = element == u"Detect2Chars" ? RuleType::Detect2Chars : RuleType::RangeDetect;
        rule.data = RuleData::CharPair{c0.at(0), c1.at(0)};
    } else if (element == u"DetectChar") {
        const auto c = attrs.value(QLatin1String("char"));
        if (!checkSingleChar(definitionName, reader, "char", c)) {
            return false;
        }
        rule.type = RuleType::DetectChar;
        rule.data = RuleData::DetectChar{c.at(0), xmlBoolean(attrs.value(QLatin1String("dynamic")))};
    } else if (element == u"DetectIdentifier") {
        rule.type = RuleType::DetectIdentifier;
    } else if (element == u"DetectSpaces") {
        rule.type = RuleType::DetectSpaces;
    } else if (element == u"Float") {
        rule.type = RuleType::Float;
        rule.data = readDelimiters(attrs);
    } else if (element == u"HlCChar") {
        rule.type = RuleType::HlCChar;
    } else if (element == u"HlCHex") {
        rule.type = RuleType::HlCHex;
        rule.data = readDelimiters(attrs);
    } else if (element == u"HlCOct") {
        rule.type = RuleType::HlCOct;
        rule.data = readDelimiters(attrs);
    } else if (element == u"HlCStringChar") {
        rule.type = RuleType::HlCStringChar;
    } else if (element == u"IncludeRules") {
        const QString target = attrs.value(QLatin1String("context")).toString();
        if (!checkNonEmpty(definitionName, reader, "context", target)) {
            return false;
        }
        rule.type = RuleType::IncludeRules;
        rule.data = RuleData::IncludeRules{target, xmlBoolean(attrs.value(QLatin1String("includeAttrib")))};
        // An include has none of the common attributes.
        return true;
    } else if (element == u"Int") {
        rule.type = RuleType::Int;
        rule.data = readDelimiters(attrs);
    } else if (element == u"keyword") {
        const QString listName = attrs.value(QLatin1String("String")).toString();
        if (!checkNonEmpty(definitionName, reader, "String", listName)) {
            return false;
        }
        RuleData::Keyword keyword;
        keyword.name = listName;
        keyword.delimiters = readDelimiters(attrs);
        // Presence counts here, not just the value: insensitive="0" still sets the override, with
        // case-sensitive matching, whereas a missing attribute sets none.
        if (attrs.hasAttribute(QLatin1String("insensitive"))) {
            keyword.caseSensitivity = caseSensitivityFrom(attrs.value(QLatin1String("insensitive")));
            keyword.hasCaseSensitivityOverride = true;
        }
        rule.type = RuleType::Keyword;
        rule.data = std::move(keyword);
    } else if (element == u"LineContinue") {
        const auto c = attrs.value(QLatin1String("char"));
        rule.type = RuleType::LineContinue;
        // Without a character the backslash is used; of a longer value the first character counts.
        rule.data = RuleData::LineContinue{c.isEmpty() ? QChar(u'\\') : c.at(0)};
    } else if (element == u"RegExpr") {
        const QString pattern = attrs.value(QLatin1String("String")).toString();
        if (!checkNonEmpty(definitionName, reader, "String", pattern)) {
            return false;
        }
        rule.type = RuleType::RegExpr;
        rule.data = RuleData::RegExpr{pattern,
                                      caseSensitivityFrom(attrs.value(QLatin1String("insensitive"))),
                                      xmlBoolean(attrs.value(QLatin1String("minimal"))),
                                      xmlBoolean(attrs.value(QLatin1String("dynamic")))};
    } else if (element == u"StringDetect") {
        const QString string = attrs.value(QLatin1String("String")).toString();
        if (!checkNonEmpty(definitionName, reader, "String", string)) {
            return false;
        }
        const auto cs = caseSensitivityFrom(attrs.value(QLatin1String("insensitive")));
        const bool dynamic = xmlBoolean(attrs.value(QLatin1String("dynamic")));
        // Short fixed strings become the cheaper character rules.
        if (dynamic) {
            // Tested before the length, because the simpler forms below are stored without a
            // dynamic flag.
            rule.type = RuleType::StringDetect;
            rule.data = RuleData::StringDetect{string, cs, true};
        } else if (string.size() == 1) {
            const QChar c = string.at(0);
            // A character without case, such as "+", has equal lower and upper forms and fits
            // DetectChar even when case is ignored. An insensitive "a" becomes the set "aA"
            // instead.
            if (cs == Qt::CaseSensitive || c.toLower() == c.toUpper()) {
                rule.type = RuleType::DetectChar;
                rule.data = RuleData::DetectChar{c, false};
            } else {
                rule.type = RuleType::AnyChar;
                rule.data = RuleData::AnyChar{QString(c.toLower()) + c.toUpper()};
            }
        } else if (string.size() == 2 && cs == Qt::CaseSensitive) {
            rule.type = RuleType::Detect2Chars;
            rule.data = RuleData::CharPair{string.at(0), string.at(1)};
        } else {
            rule.type = RuleType::StringDetect;
            rule.data = RuleData::StringDetect{string, cs, false};
        }
    } else if (element == u"WordDetect") {
        const QString word = attrs.value(QLatin1String("String")).toString();
        if (!checkNonEmpty(definitionName, reader, "String", word)) {
            return false;
        }
        rule.type = RuleType::WordDetect;
        rule.data = RuleData::WordDetect{word, readDelimiters(attrs), caseSensitivityFrom(attrs.value(QLatin1String("insensitive")))};
    } else {
        // The element is dropped with a warning, and the caller skips whatever is nested in it.
        qCWarning(Log) << "Unknown rule type:" << element.toString();
        return false;
    }

    // Reached by all accepted rules except includes, which have returned above. The context is
    // kept as text here and is resolved later, when the contexts it may name exist.
    rule.context = attrs.value(QLatin1String("context")).toString();
    rule.beginRegion = attrs.value(QLatin1String("beginRegion")).toString();
    rule.endRegion = attrs.value(QLatin1String("endRegion")).toString();
    rule.firstNonSpace = xmlBoolean(attrs.value(QLatin1String("firstNonSpace")));
    rule.lookAhead = xmlBoolean(attrs.value(QLatin1String("lookAhead")));
    // For a look-ahead rule an attribute given in the file is ignored, and the field stays as
    // constructed.
    if (!rule.lookAhead) {
        rule.attribute = attrs.value(QLatin1String("attribute")).toString();
    }
    bool ok = false;
    const int column = attrs.value(QLatin1String("column")).toInt(&ok);
    // toInt() yields 0 on failure, which is also a real column. Without the check, a rule with no
    // column attribute would look like one held to column 0, and a line-start guard would count it
    // among its own; -1 marks the absence.
    rule.column = ok ? column : -1;
    return true;
}
