#ifndef LEXORA_RULEDATA_P_H
#define LEXORA_RULEDATA_P_H

#include <QChar>
#include <QString>

#include <variant>

namespace Lexora
{
/// The kind of a rule as read from a definition file (after the simplifications).
enum class RuleType : quint8 {
    None = 0,
    AnyChar = 1,
    Detect2Chars = 2,
    DetectChar = 3,
    HlCOct = 4,
    IncludeRules = 5,
    Int = 6,
    Keyword = 7,
    LineContinue = 8,
    RangeDetect = 9,
    RegExpr = 10,
    StringDetect = 11,
    WordDetect = 12,
    Float = 13,
    HlCStringChar = 14,
    DetectIdentifier = 15,
    DetectSpaces = 16,
    HlCChar = 17,
    HlCHex = 18,
};

/**
 * One rule element as read from a file, with no name resolved yet: the common
 * attributes and the attributes of its type.
 */
struct RuleData {
    struct AnyChar {
        QString chars;
    };
    struct CharPair {
        QChar char0;
        QChar char1;
    };
    struct DetectChar {
        QChar character;
        bool dynamic = false;
    };
    struct Delimiters {
        QString additionalDeliminator;
        QString weakDeliminator;
    };
    struct IncludeRules {
        QString contextName;
        bool includeAttribute = false;
    };
    struct Keyword {
        QString name;
        Delimiters delimiters;
        Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
        bool hasCaseSensitivityOverride = false;
    };
    struct LineContinue {
        QChar character;
    };
    struct RegExpr {
        QString pattern;
        Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
        bool minimal = false;
        bool dynamic = false;
    };
    struct StringDetect {
        QString string;
        Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
        bool dynamic = false;
    };
    struct WordDetect {
        QString word;
        Delimiters delimiters;
        Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
    };

    RuleType type = RuleType::None;
    QString context;
    QString attribute;
    QString beginRegion;
    QString endRegion;
    int column = -1;
    bool firstNonSpace = false;
    bool lookAhead = false;

    // The alternative that belongs to `type`; types without own attributes leave it empty.
    std::variant<std::monostate, AnyChar, CharPair, DetectChar, Delimiters, IncludeRules, Keyword, LineContinue, RegExpr, StringDetect, WordDetect> data;
};
}

#endif
