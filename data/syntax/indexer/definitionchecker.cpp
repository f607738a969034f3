/*
 * Parses syntax definition files from XML into plain records and checks those records for
 * mistakes, collecting the errors as lines of text. Faults that show within one element or one
 * file's name lists are reported while it is read. The rest waits for a second pass over the whole
 * set, because switches, rule includes and keyword list includes can name another definition after
 * "##"; so every file has to be added before checkAll runs. Both passes append to one error list,
 * and contexts are addressed by a pair of file index and context index, which lets reachability
 * and loop checks cross from one definition to another.
 */
#include "definitionchecker.h"
#include "linearitycheck.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <deque>

namespace
{
// An absent attribute arrives as an empty value and so reads as false. "1" and "true" in any
// letter case give true; other text, "yes" for one, gives false.
bool xmlBoolean(QStringView value)
{
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0;
}

// Names are compared with exact case, so "keyword" is known and "Keyword" is not. readFile reports
// an element outside this set and does not store it, so the later checks see known rule elements
// only.
const QSet<QString> &ruleElements()
{
    static const QSet<QString> names = {
        QStringLiteral("AnyChar"),      QStringLiteral("Detect2Chars"),  QStringLiteral("DetectChar"),     QStringLiteral("DetectIdentifier"),
        QStringLiteral("DetectSpaces"), QStringLiteral("Float"),         QStringLiteral("HlCChar"),        QStringLiteral("HlCHex"),
        QStringLiteral("HlCOct"),       QStringLiteral("HlCStringChar"), QStringLiteral("IncludeRules"),   QStringLiteral("Int"),
        QStringLiteral("keyword"),      QStringLiteral("LineContinue"),  QStringLiteral("RangeDetect"),    QStringLiteral("RegExpr"),
        QStringLiteral("StringDetect"), QStringLiteral("WordDetect"),
    };
    return names;
}

// The values accepted for defStyleNum, compared with exact case. An itemData without that
// attribute is accepted by the caller and is not looked up here.
const QSet<QString> &textStyles()
{
    static const QSet<QString> names = {
        QStringLiteral("dsNormal"),        QStringLiteral("dsKeyword"),        QStringLiteral("dsFunction"),      QStringLiteral("dsVariable"),
        QStringLiteral("dsControlFlow"),   QStringLiteral("dsOperator"),       QStringLiteral("dsBuiltIn"),       QStringLiteral("dsExtension"),
        QStringLiteral("dsPreprocessor"),  QStringLiteral("dsAttribute"),      QStringLiteral("dsChar"),          QStringLiteral("dsSpecialChar"),
        QStringLiteral("dsString"),        QStringLiteral("dsVerbatimString"), QStringLiteral("dsSpecialString"), QStringLiteral("dsImport"),
        QStringLiteral("dsDataType"),      QStringLiteral("dsDecVal"),         QStringLiteral("dsBaseN"),         QStringLiteral("dsFloat"),
        QStringLiteral("dsConstant"),      QStringLiteral("dsComment"),        QStringLiteral("dsDocumentation"), QStringLiteral("dsAnnotation"),
        QStringLiteral("dsCommentVar"),    QStringLiteral("dsRegionMarker"),   QStringLiteral("dsInformation"),   QStringLiteral("dsWarning"),
        QStringLiteral("dsAlert"),         QStringLiteral("dsError"),          QStringLiteral("dsOthers"),
    };
    return names;
}

// The same grammar the engine reads: "#stay", "#pop"..., an optional "!", a context and "##" a definition.
struct ParsedSwitch {
    int popCount = 0;
    QString contextName;
    QString definitionName;
    // Kept apart from definitionName so that a value without "##" differs from one with nothing
    // after it. When it is set and contextName is empty, the first context of the named definition
    // is meant.
    bool hasDefinition = false;
};

// Reads pops from the front, then splits what is left at the first "##". For "#pop#pop!Str##C++"
// the first round leaves "#pop!Str##C++", the second ends at the "!", and the result is popCount
// 2, context "Str" and definition "C++". Nothing is looked up here, so unknown names pass through
// for resolveSwitch to report.
ParsedSwitch parseSwitch(QStringView value)
{
    ParsedSwitch parsed;
    if (value.isEmpty() || value == u"#stay") {
        return parsed;
    }
    while (value.startsWith(u"#pop")) {
        ++parsed.popCount;
        // The size test guards at(4), since a plain "#pop" has only four characters. The "!" ends
        // the pops for good: whatever follows it is a context name, even if it began with "#pop"
        // again.
        if (value.size() >= 5 && value.at(4) == u'!') {
            value = value.mid(5);
            break;
        }
        value = value.mid(4);
    }
    const auto separator = value.indexOf(u"##");
    if (separator < 0) {
        parsed.contextName = value.toString();
    } else {
        parsed.contextName = value.left(separator).toString();
        parsed.definitionName = value.mid(separator + 2).toString();
        parsed.hasDefinition = true;
    }
    return parsed;
}
}

// Only the path of the file is used, so this works for a file that is not yet in m_files. A line
// of 0 stands for a problem that has no position in the file.
void DefinitionChecker::error(const File &file, qint64 line, const QString &message)
{
    m_errors.push_back(file.path + QLatin1Char(':') + QString::number(line) + QStringLiteral(": error: ") + message);
}

// A file that cannot be opened is reported and left out of the set, so references to its
// definition will be reported as unknown later. One that opens is stored even if its XML is
// broken, with whatever was read up to the error.
void DefinitionChecker::addFile(const QString &path)
{
    File file;
    file.path = path;
    file.fileName = QFileInfo(path).fileName();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error(file, 0, QStringLiteral("cannot open the file: ") + f.errorString());
        return;
    }
    readFile(file, QString::fromUtf8(f.readAll()));
    m_files.push_back(std::move(file));
}

// Pulls tokens one by one and keeps the position in the document in a few local variables instead
// of building a tree. Problems are reported and reading goes on, except for a wrong root element,
// which ends it at once and leaves the records empty.
void DefinitionChecker::readFile(File &file, const QString &content)
{
    QXmlStreamReader reader(content);
    bool sawLanguage = false;
    enum class Section { None, Contexts, ItemDatas } section = Section::None;
    // Points into file.contexts, so it must not outlive a push_back that moves the elements. That
    // holds because a new context is stored only while this is null, and the end tag of a context
    // resets it.
    Context *currentContext = nullptr;
    KeywordList *currentList = nullptr;
    bool inHighlighting = false;
    // Counts the open elements from the current rule inwards; 0 means outside any rule. A rule
    // with one child goes 1, 2, 1, 0, and the child is neither stored nor checked.
    int depthInRule = 0;

    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString element = reader.name().toString();
            const auto attrs = reader.attributes();
            const qint64 line = reader.lineNumber();
            if (depthInRule > 0) {
                ++depthInRule;
                continue;
            }
            if (!sawLanguage) {
                if (element != u"language") {
                    error(file, line, QStringLiteral("the root element must be <language>"));
                    return;
                }
                sawLanguage = true;
                file.languageLine = line;
                IndexEntry &e = file.entry;
                e.name = attrs.value(QLatin1String("name")).toString();
                e.section = attrs.value(QLatin1String("section")).toString();
                e.alternativeNames = attrs.value(QLatin1String("alternativeNames")).toString();
                e.author = attrs.value(QLatin1String("author")).toString();
                e.extensions = attrs.value(QLatin1String("extensions")).toString();
                e.hidden = xmlBoolean(attrs.value(QLatin1String("hidden")));
                e.indenter = attrs.value(QLatin1String("indenter")).toString();
                e.interpreters = attrs.value(QLatin1String("interpreters")).toString();
                e.license = attrs.value(QLatin1String("license")).toString();
                e.mimetype = attrs.value(QLatin1String("mimetype")).toString();
                e.style = attrs.value(QLatin1String("style")).toString();
                bool ok = false;
                // toInt gives 0 with ok false both for an absent attribute and for a malformed
                // one. Asking hasAttribute as well lets an absent priority pass as 0 while "high"
                // is reported.
                e.priority = attrs.value(QLatin1String("priority")).toInt(&ok);
                if (!ok && attrs.hasAttribute(QLatin1String("priority"))) {
                    error(file, line, QStringLiteral("priority is not an integer"));
                }
                // Read as a decimal number and cut to its whole part: "3.7" is stored as 3, and
                // text that is not a number as 0.
                e.version = qint64(attrs.value(QLatin1String("version")).toFloat());
                // The entry keeps the attribute as one string for the index, while findFile needs
                // the single names. Empty parts are skipped, so "a;;b" gives two names.
                for (const auto part : attrs.value(QLatin1String("alternativeNames")).split(u';', Qt::SkipEmptyParts)) {
                    file.alternativeNames.push_back(part.toString());
                }

                // Testing for an empty value covers an attribute that is missing as well as one
                // written as "".
                for (const char *required : {"name", "section", "version", "veskversion"}) {
                    if (attrs.value(QLatin1String(required)).isEmpty()) {
                        error(file, line, QStringLiteral("the language element lacks the attribute ") + QLatin1String(required));
                    }
                }
                // Two levels of strictness: every definition has to write at least one of the two
                // attributes, even if empty, and one that is not hidden also needs a value in one
                // of them. So extensions="" alone passes for a hidden definition and fails for a
                // visible one.
                if (!attrs.hasAttribute(QLatin1String("extensions")) && !attrs.hasAttribute(QLatin1String("mimetype"))) {
                    error(file, line, QStringLiteral("the language element lacks the attributes extensions and mimetype"));
                } else if (!e.hidden && e.extensions.isEmpty() && e.mimetype.isEmpty()) {
                    error(file, line, QStringLiteral("a definition that is not hidden needs extensions or mimetype"));
                }
                const auto veskversion = attrs.value(QLatin1String("veskversion"));
                if (!veskversion.isEmpty()) {
                    const auto dot = veskversion.indexOf(u'.');
                    bool okMajor = false;
                    bool okMinor = false;
                    const int major = dot > 0 ? veskversion.left(dot).toInt(&okMajor) : 0;
                    const int minor = dot > 0 ? veskversion.mid(dot + 1).toInt(&okMinor) : 0;
                    // The two halves are compared as integers, not as one decimal: "6.4" and
                    // "5.99" pass, "6.5", "6.10" and "7.0" are too new. "6" and ".5" fail the form
                    // test, because the dot has to exist and have something before it. A half that
                    // is no integer counts as 0.
                    if (dot <= 0) {
                        error(file, line, QStringLiteral("veskversion has no valid major.minor form: ") + veskversion.toString());
                    } else if ((okMajor ? major : 0) > 6 || ((okMajor ? major : 0) == 6 && (okMinor ? minor : 0) >= 5)) {
                        error(file, line, QStringLiteral("veskversion is newer than this library reads: ") + veskversion.toString());
                    }
                }
                continue;
            }

            if (element == u"highlighting") {
                inHighlighting = true;
            } else if (!inHighlighting) {
                // Elements outside <highlighting> are ignored without a report.
                continue;
            } else if (element == u"list") {
                file.lists.push_back({attrs.value(QLatin1String("name")).toString(), line, {}, 0});
                currentList = &file.lists.back();
                if (currentList->name.isEmpty()) {
                    error(file, line, QStringLiteral("a keyword list has no name"));
                }
            } else if (currentList && element == u"item") {
                ++currentList->itemCount;
            } else if (currentList && element == u"include") {
                // readElementText reads on past the end tag of the include, so the loop does not
                // see that tag. The line was taken before the call and is still that of the start
                // tag.
                currentList->includes.push_back({reader.readElementText().trimmed(), line});
            } else if (element == u"contexts") {
                section = Section::Contexts;
            } else if (element == u"itemDatas") {
                section = Section::ItemDatas;
            } else if (section == Section::Contexts && element == u"context" && !currentContext) {
                // The record is complete before it is stored, and it is stored even without a
                // name, so that its rules still have a place to go and are checked like others.
                Context context;
                context.name = attrs.value(QLatin1String("name")).toString();
                context.line = line;
                context.attribute = attrs.value(QLatin1String("attribute")).toString();
                context.lineEndContext = attrs.value(QLatin1String("lineEndContext")).toString();
                context.lineEmptyContext = attrs.value(QLatin1String("lineEmptyContext")).toString();
                context.fallthroughContext = attrs.value(QLatin1String("fallthroughContext")).toString();
                if (context.name.isEmpty()) {
                    error(file, line, QStringLiteral("a context has no name"));
                }
                file.contexts.push_back(std::move(context));
                currentContext = &file.contexts.back();
            } else if (currentContext) {
                Rule rule;
                rule.element = element;
                rule.line = line;
                for (const auto &attr : attrs) {
                    rule.attributes.insert(attr.name().toString(), attr.value().toString());
                }
                if (!ruleElements().contains(element)) {
                    error(file, line, QStringLiteral("unknown rule element <%1>").arg(element));
                } else {
                    currentContext->rules.push_back(std::move(rule));
                }
                // Set for an unknown element too. Its children then are skipped like those of a
                // real rule, and its end tag brings the depth back to 0 instead of being taken for
                // the end of something else.
                depthInRule = 1;
            } else if (section == Section::ItemDatas && element == u"itemData") {
                const QString name = attrs.value(QLatin1String("name")).toString();
                // Stored before the style is looked at, so an itemData with an unknown style still
                // counts as existing and rules naming it cause no further errors.
                file.itemDatas.push_back({name, line});
                if (name.isEmpty()) {
                    error(file, line, QStringLiteral("an itemData has no name"));
                }
                const auto style = attrs.value(QLatin1String("defStyleNum")).toString();
                if (!style.isEmpty() && !textStyles().contains(style)) {
                    error(file, line, QStringLiteral("unknown defStyleNum \"%1\" of itemData \"%2\"").arg(style, name));
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The end tag of the rule itself stops here as well, with the depth back at 0, so tags
            // inside a rule cannot close a context, a list or a section.
            if (depthInRule > 0) {
                --depthInRule;
                if (depthInRule > 0) {
                    continue;
                }
                continue;
            }
            const QStringView element = reader.name();
            if (element == u"context") {
                currentContext = nullptr;
            } else if (element == u"list") {
                currentList = nullptr;
            } else if (element == u"highlighting") {
                inHighlighting = false;
            } else if (element == u"contexts" || element == u"itemDatas") {
                section = Section::None;
            }
        }
    }

    // Only the first of these is reported, since an XML error that cuts the reading short may
    // itself be the reason why the root element or the contexts are absent.
    if (reader.hasError()) {
        error(file, reader.lineNumber(), QStringLiteral("XML error: ") + reader.errorString());
    } else if (!sawLanguage) {
        error(file, 0, QStringLiteral("no <language> element"));
    } else if (file.contexts.empty()) {
        error(file, file.languageLine, QStringLiteral("the definition has no contexts"));
    }

    // Names must be unique where later ones would silently replace earlier ones.
    QSet<QString> seen;
    // A context without a name was reported when it was read, so several of them are not called
    // duplicates of each other as well.
    for (const auto &context : file.contexts) {
        if (!context.name.isEmpty() && seen.contains(context.name)) {
            error(file, context.line, QStringLiteral("duplicate context \"%1\"").arg(context.name));
        }
        seen.insert(context.name);
    }
    seen.clear();
    for (const auto &item : file.itemDatas) {
        if (seen.contains(item.name)) {
            error(file, item.line, QStringLiteral("duplicate itemData \"%1\"").arg(item.name));
        }
        seen.insert(item.name);
    }
    seen.clear();
    for (const auto &list : file.lists) {
        if (seen.contains(list.name)) {
            error(file, list.line, QStringLiteral("duplicate keyword list \"%1\"").arg(list.name));
        }
        seen.insert(list.name);
    }
}

// Ignores letter case and returns the index of the first match, or -1. A file's own name is tried
// before its alternative names, but files are taken in the order they were added, so an
// alternative name in an earlier file wins over the proper name of a later one.
int DefinitionChecker::findFile(const QString &definitionName) const
{
    const QString key = definitionName.toLower();
    for (int i = 0; i < int(m_files.size()); ++i) {
        if (m_files[i].entry.name.toLower() == key) {
            return i;
        }
        for (const QString &alternative : m_files[i].alternativeNames) {
            if (alternative.toLower() == key) {
                return i;
            }
        }
    }
    return -1;
}

// Unlike definition names, context names are compared with exact case. Of duplicates the first is
// found; -1 means there is none.
int DefinitionChecker::findContext(const File &file, const QString &name) const
{
    for (int i = 0; i < int(file.contexts.size()); ++i) {
        if (file.contexts[i].name == name) {
            return i;
        }
    }
    return -1;
}

// Parses the value, then looks up the definition and the context in it. "#pop!Str" gives popCount
// 1, the target Str and stays false; an empty value or "#stay" gives stays true and no target.
// Callers that have already had the errors reported pass report as false to keep them from
// appearing twice.
DefinitionChecker::SwitchTarget DefinitionChecker::resolveSwitch(int fileIndex, const QString &value, qint64 line, bool report)
{
    SwitchTarget result;
    const File &file = m_files[fileIndex];
    const ParsedSwitch parsed = parseSwitch(value);
    result.popCount = parsed.popCount;
    // Set before the lookup, so an unknown name without a pop leaves with stays true. Callers
    // therefore have to look at resolved before they trust stays.
    result.stays = parsed.popCount == 0;
    if (parsed.contextName.isEmpty() && !parsed.hasDefinition) {
        return result;
    }
    int targetFile = fileIndex;
    if (parsed.hasDefinition) {
        targetFile = findFile(parsed.definitionName);
        if (targetFile < 0) {
            if (report) {
                error(file, line, QStringLiteral("context switch \"%1\" names the unknown definition \"%2\"").arg(value, parsed.definitionName));
            }
            result.resolved = false;
            return result;
        }
    }
    const File &target = m_files[targetFile];
    // "##C++" names no context and means the first one of that definition. If the definition has
    // no contexts, the index is -1 and the switch counts as unresolved.
    const int context = parsed.contextName.isEmpty() ? (target.contexts.empty() ? -1 : 0) : findContext(target, parsed.contextName);
    if (context < 0) {
        if (report) {
            error(file, line, QStringLiteral("context switch \"%1\" names the unknown context \"%2\"").arg(value, parsed.contextName));
        }
        result.resolved = false;
        return result;
    }
    result.target = {targetFile, context};
    // Entering a named context is a change even when it is the context the switch starts from,
    // because the engine's stack grows by one.
    result.stays = false;
    return result;
}

// Takes only a context, a definition or both: "Str", "##C++" or "Str##C++". There are no pops
// here, so "#pop" would be looked up as a context name. On failure the returned reference is not
// valid, which callers test with isValid.
DefinitionChecker::ContextRef DefinitionChecker::resolveInclude(int fileIndex, const QString &value, qint64 line, bool report)
{
    const File &file = m_files[fileIndex];
    const auto separator = value.indexOf(u"##");
    int targetFile = fileIndex;
    QString contextName = value;
    if (separator >= 0) {
        targetFile = findFile(value.mid(separator + 2));
        contextName = value.left(separator);
        if (targetFile < 0) {
            if (report) {
                error(file, line, QStringLiteral("IncludeRules names the unknown definition \"%1\"").arg(value.mid(separator + 2)));
            }
            return {};
        }
    }
    const File &target = m_files[targetFile];
    const int context = contextName.isEmpty() ? (target.contexts.empty() ? -1 : 0) : findContext(target, contextName);
    if (context < 0) {
        if (report) {
            error(file, line, QStringLiteral("IncludeRules names the unknown context \"%1\"").arg(value));
        }
        return {};
    }
    return {targetFile, context};
}

// Compiles the pattern as its attributes ask, then tries it at the start of short sample texts to
// learn whether it can match without taking a character. The samples can prove that a pattern
// matches empty but not that it cannot. Only a pattern that gets through is passed to
// checkLinearity.
void DefinitionChecker::checkRegExp(const File &file, const Rule &rule)
{
    QString pattern = rule.attributes.value(QStringLiteral("String"));
    const bool dynamic = xmlBoolean(rule.attributes.value(QStringLiteral("dynamic")));
    if (dynamic) {
        static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
        // A dynamic pattern has its captures filled in while matching, so a plain letter takes
        // their place for the test: "end%12" is checked as "endx".
        pattern.replace(placeholder, QStringLiteral("x"));
    }
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (xmlBoolean(rule.attributes.value(QStringLiteral("insensitive")))) {
        options |= QRegularExpression::CaseInsensitiveOption;
    }
    // Inverting the greediness changes what the samples show: a greedy "a*" takes the letter from
    // "a", while the inverted one matches empty there.
    if (xmlBoolean(rule.attributes.value(QStringLiteral("minimal")))) {
        options |= QRegularExpression::InvertedGreedinessOption;
    }
    const QRegularExpression regexp(pattern, options);
    if (!regexp.isValid()) {
        error(file, rule.line, QStringLiteral("regular expression \"%1\" does not compile: %2 at offset %3")
                                   .arg(pattern, regexp.errorString())
                                   .arg(regexp.patternErrorOffset()));
        return;
    }
    // A zero-length match is no match: such a pattern never advances where it matches empty, and a
    // look-ahead rule whose pattern can match nothing but empty text never fires at all.
    static const QStringList probes = {
        QString(), QStringLiteral(" "), QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("0"), QStringLiteral("x y"),
        QStringLiteral("."), QStringLiteral("\t"), QStringLiteral("#"), QStringLiteral("\""), QStringLiteral("'"), QStringLiteral("/"),
        QStringLiteral("_"), QStringLiteral("-"), QStringLiteral("("), QStringLiteral("A1"), QStringLiteral("\u00e9"), QStringLiteral("$"),
        QStringLiteral("@"), QStringLiteral("\\"), QStringLiteral("<"), QStringLiteral("{"), QStringLiteral("*"), QStringLiteral(":"),
    };
    // One non-empty match is enough to accept a look-ahead. "(?=x)" matches the sample "x y" with
    // length 0 and no sample with more, so it is reported. A pattern such as "foobar" that fits no
    // sample proves nothing either way and ends without a report.
    if (xmlBoolean(rule.attributes.value(QStringLiteral("lookAhead")))) {
        bool matchesEmpty = false;
        for (const QString &probe : probes) {
            const auto match = regexp.match(probe, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (match.hasMatch() && match.capturedLength(0) > 0) {
                checkLinearity(file, rule, pattern, options);
                return;
            }
            matchesEmpty = matchesEmpty || match.hasMatch();
        }
        if (matchesEmpty) {
            error(file, rule.line, QStringLiteral("look-ahead regular expression \"%1\" matches only empty text, so the rule never fires; a look-ahead needs a non-empty match")
                                       .arg(rule.attributes.value(QStringLiteral("String"))));
        }
        return;
    }
    // Many samples are needed because the empty text alone misses some patterns: "\b" does not
    // match it, but matches with length 0 before "a". "\d*" is caught by the very first sample,
    // while "\d+" takes the "0" and goes on. The first hit returns, so a rule is reported once.
    for (const QString &probe : probes) {
        const auto match = regexp.match(probe, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (match.hasMatch() && match.capturedLength(0) == 0) {
            error(file, rule.line, QStringLiteral("regular expression \"%1\" can match the empty string (at the start of \"%2\") without lookAhead")
                                       .arg(rule.attributes.value(QStringLiteral("String")), probe));
            return;
        }
    }
    checkLinearity(file, rule, pattern, options);
}

void DefinitionChecker::checkLinearity(const File &file, const Rule &rule, const QString &pattern, QRegularExpression::PatternOptions options)
{
    // A rule held to a column or to the first non-space character is searched at that position only.
    bool hasColumn = false;
    // The number itself is not used; only the flag matters, so column 0 counts as a column while
    // an absent or malformed value does not.
    rule.attributes.value(QStringLiteral("column")).toInt(&hasColumn);
    if (hasColumn || xmlBoolean(rule.attributes.value(QStringLiteral("firstNonSpace")))) {
        return;
    }
    // An empty result means nothing was found; otherwise the text becomes part of the message. The
    // message quotes the attribute as written in the file, not the pattern with its placeholders
    // replaced.
    const QString shape = LinearityCheck::quadraticShape(pattern, options);
    if (!shape.isEmpty()) {
        error(file, rule.line, QStringLiteral("regular expression \"%1\": %2").arg(rule.attributes.value(QStringLiteral("String")), shape));
    }
}

// Checks first what the element itself needs, then the parts rules have in common: the attribute
// and the context switch. The context has to be the object stored in m_files and not a copy, since
// the test for self-inclusion compares addresses.
void DefinitionChecker::checkRule(int fileIndex, const Context &context, const Rule &rule)
{
    const File &file = m_files[fileIndex];
    const auto &attrs = rule.attributes;
    const QString &element = rule.element;
    // Returns whether the value is there, so that a caller can leave out checks that would only
    // repeat the complaint.
    auto requireNonEmpty = [&](const QString &attribute) {
        if (attrs.value(attribute).isEmpty()) {
            error(file, rule.line, QStringLiteral("<%1> needs a non-empty %2").arg(element, attribute));
            return false;
        }
        return true;
    };
    auto requireChar = [&](const QString &attribute) {
        // The size is in UTF-16 units, so a character outside the basic plane counts as two and is
        // refused.
        if (attrs.value(attribute).size() != 1) {
            error(file, rule.line, QStringLiteral("<%1>: %2 must be exactly one character, not \"%3\"").arg(element, attribute, attrs.value(attribute)));
        }
    };

    if (element == u"IncludeRules") {
        if (requireNonEmpty(QStringLiteral("context"))) {
            const ContextRef target = resolveInclude(fileIndex, attrs.value(QStringLiteral("context")), rule.line, true);
            if (target.isValid() && target.file == fileIndex && &m_files[target.file].contexts[target.context] == &context) {
                error(file, rule.line, QStringLiteral("context \"%1\" includes itself").arg(context.name));
            }
        }
        // An include has no attribute or switch of its own, and its context value follows another
        // grammar, so it must not reach resolveSwitch below.
        return;
    }

    if (element == u"AnyChar" || element == u"StringDetect" || element == u"WordDetect" || element == u"keyword") {
        requireNonEmpty(QStringLiteral("String"));
    } else if (element == u"RegExpr") {
        if (requireNonEmpty(QStringLiteral("String"))) {
            checkRegExp(file, rule);
        }
    } else if (element == u"DetectChar") {
        requireChar(QStringLiteral("char"));
        if (xmlBoolean(attrs.value(QStringLiteral("dynamic")))) {
            const QString c = attrs.value(QStringLiteral("char"));
            // digitValue is -1 for a character that is no digit and 0 for "0", so one comparison
            // refuses both. The size test protects at(0) and avoids a second error for a value
            // requireChar has just refused.
            if (c.size() == 1 && (c.at(0).digitValue() < 1)) {
                error(file, rule.line, QStringLiteral("a dynamic DetectChar needs a capture number 1 to 9 as char"));
            }
        }
    } else if (element == u"Detect2Chars" || element == u"RangeDetect") {
        requireChar(QStringLiteral("char"));
        requireChar(QStringLiteral("char1"));
    } else if (element == u"LineContinue") {
        // The character is optional for this element: leaving it out is accepted, but an empty or
        // longer value is not.
        if (attrs.contains(QStringLiteral("char")) && attrs.value(QStringLiteral("char")).size() != 1) {
            requireChar(QStringLiteral("char"));
        }
    }

    if (element == u"keyword") {
        const QString listName = attrs.value(QStringLiteral("String"));
        const bool known = std::any_of(file.lists.begin(), file.lists.end(), [&](const KeywordList &list) {
            return list.name == listName;
        });
        // An empty name was already reported by requireNonEmpty above.
        if (!listName.isEmpty() && !known) {
            error(file, rule.line, QStringLiteral("keyword rule names the unknown list \"%1\"").arg(listName));
        }
    }

    const bool lookAhead = xmlBoolean(attrs.value(QStringLiteral("lookAhead")));
    const QString attribute = attrs.value(QStringLiteral("attribute"));
    // The attribute of a look-ahead rule is not looked up, and checkUsage does not count it as a
    // use either; the two conditions have to agree.
    if (!lookAhead && !attribute.isEmpty()) {
        const bool known = std::any_of(file.itemDatas.begin(), file.itemDatas.end(), [&](const ItemData &item) {
            return item.name == attribute;
        });
        if (!known) {
            error(file, rule.line, QStringLiteral("rule attribute names the unknown itemData \"%1\"").arg(attribute));
        }
    }
    const SwitchTarget target = resolveSwitch(fileIndex, attrs.value(QStringLiteral("context")), rule.line, true);
    // Without the test of resolved, a look-ahead naming an unknown context would be reported
    // twice, as the failed lookup leaves stays true.
    if (lookAhead && target.resolved && target.stays) {
        error(file, rule.line, QStringLiteral("a lookAhead rule must switch context, or it is dropped"));
    }
}

// Walks breadth-first through the contexts of all files together, starting from the first context
// of each, and reports those not met. A context is marked when it is queued, so it is queued at
// most once and cycles end. Pops add nothing to the walk, since only the target of a switch is
// followed.
void DefinitionChecker::checkReachability()
{
    std::vector<std::vector<bool>> reached(m_files.size());
    std::deque<ContextRef> queue;
    for (int f = 0; f < int(m_files.size()); ++f) {
        reached[f].assign(m_files[f].contexts.size(), false);
        if (!m_files[f].contexts.empty()) {
            reached[f][0] = true;
            queue.push_back({f, 0});
        }
    }
    auto visit = [&](ContextRef ref) {
        // Switches that stay, only pop or could not be resolved carry no valid target and are
        // dropped here.
        if (ref.isValid() && !reached[ref.file][ref.context]) {
            reached[ref.file][ref.context] = true;
            queue.push_back(ref);
        }
    };
    while (!queue.empty()) {
        const ContextRef ref = queue.front();
        queue.pop_front();
        const Context &context = m_files[ref.file].contexts[ref.context];
        for (const QString *value : {&context.lineEndContext, &context.lineEmptyContext, &context.fallthroughContext}) {
            // Reporting is off because checkAll has already resolved the same values with it on.
            visit(resolveSwitch(ref.file, *value, context.line, false).target);
        }
        for (const Rule &rule : context.rules) {
            if (rule.element == u"IncludeRules") {
                // An included context counts as reached itself, and its own rules and switches are
                // then followed too.
                visit(resolveInclude(ref.file, rule.attributes.value(QStringLiteral("context")), rule.line, false));
            } else {
                visit(resolveSwitch(ref.file, rule.attributes.value(QStringLiteral("context")), rule.line, false).target);
            }
        }
    }
    // Must wait until the queue is empty, as a context can be reached from any file, including a
    // later one.
    for (int f = 0; f < int(m_files.size()); ++f) {
        for (int c = 0; c < int(m_files[f].contexts.size()); ++c) {
            if (!reached[f][c]) {
                error(m_files[f], m_files[f].contexts[c].line, QStringLiteral("context \"%1\" is never reached").arg(m_files[f].contexts[c].name));
            }
        }
    }
}

// Collects the names in use first and compares the declared ones afterwards, so the order of
// declarations does not matter. It works on one file but reads the lists of all, because another
// definition can be the only user of a keyword list.
void DefinitionChecker::checkUsage(int fileIndex)
{
    const File &file = m_files[fileIndex];
    QSet<QString> usedFormats;
    QSet<QString> usedLists;
    for (const Context &context : file.contexts) {
        usedFormats.insert(context.attribute);
        for (const Rule &rule : context.rules) {
            if (!xmlBoolean(rule.attributes.value(QStringLiteral("lookAhead")))) {
                usedFormats.insert(rule.attributes.value(QStringLiteral("attribute")));
            }
            if (rule.element == u"keyword") {
                usedLists.insert(rule.attributes.value(QStringLiteral("String")));
            }
        }
    }
    // Lists included by lists of this or any other definition count as used.
    for (int f = 0; f < int(m_files.size()); ++f) {
        for (const KeywordList &list : m_files[f].lists) {
            for (const auto &include : list.includes) {
                const auto separator = include.first.indexOf(u"##");
                if (separator < 0) {
                    if (f == fileIndex) {
                        usedLists.insert(include.first);
                    }
                } else if (findFile(include.first.mid(separator + 2)) == fileIndex) {
                    usedLists.insert(include.first.left(separator));
                }
            }
        }
    }
    for (const ItemData &item : file.itemDatas) {
        if (!usedFormats.contains(item.name)) {
            error(file, item.line, QStringLiteral("itemData \"%1\" is never used").arg(item.name));
        }
    }
    for (const Context &context : file.contexts) {
        // A context may leave out its attribute; only a name that is written has to exist.
        if (context.attribute.isEmpty()) {
            continue;
        }
        const bool known = std::any_of(file.itemDatas.begin(), file.itemDatas.end(), [&](const ItemData &item) {
            return item.name == context.attribute;
        });
        if (!known) {
            error(file, context.line, QStringLiteral("context \"%1\" uses the unknown itemData \"%2\"").arg(context.name, context.attribute));
        }
    }
    for (const KeywordList &list : file.lists) {
        if (!usedLists.contains(list.name)) {
            error(file, list.line, QStringLiteral("keyword list \"%1\" is never used").arg(list.name));
        }
        for (const auto &include : list.includes) {
            const auto separator = include.first.indexOf(u"##");
            // Starts with the list's own file and moves to another only for a name with "##":
            // "Words##C++" looks for "Words" in the file that defines C++.
            const File *target = &file;
            QString listName = include.first;
            if (separator >= 0) {
                const int targetFile = findFile(include.first.mid(separator + 2));
                if (targetFile < 0) {
                    error(file, include.second, QStringLiteral("keyword list include names the unknown definition \"%1\"").arg(include.first.mid(separator + 2)));
                    // Without a target file there is no list to look for, so going on would add a
                    // second, misleading error.
                    continue;
                }
                target = &m_files[targetFile];
                listName = include.first.left(separator);
            }
            const bool known = std::any_of(target->lists.begin(), target->lists.end(), [&](const KeywordList &l) {
                return l.name == listName;
            });
            if (!known) {
                error(file, include.second, QStringLiteral("keyword list include names the unknown list \"%1\"").arg(include.first));
            }
        }
    }
}

// Tries every context of the file as a starting point, once for fall-through and once for line-end
// switches, and reports those where the switching does not come to rest. The chain may lead into
// other definitions, as the stack holds file and context together.
void DefinitionChecker::checkLoops(int fileIndex)
{
    const File &file = m_files[fileIndex];
    // A chain still switching after this many steps is taken as endless. With A falling through to
    // B and B to A, the stack grows A, B, A, B and so on until the limit is used up.
    constexpr int maxSteps = 64;
    enum class Kind { FallThrough, LineEnd };

    // Follows one kind of switch from a context as the engine would when nothing else happens.
    auto simulate = [&](int start, Kind kind) {
        std::vector<ContextRef> stack{{fileIndex, start}};
        // The first context of a file is taken as the bottom of the engine's stack; any other
        // start has unknown contexts below it.
        const bool bottom = start == 0;
        for (int step = 0; step < maxSteps; ++step) {
            const ContextRef top = stack.back();
            const Context &context = m_files[top.file].contexts[top.context];
            const QString &value = kind == Kind::FallThrough ? context.fallthroughContext : context.lineEndContext;
            const SwitchTarget target = resolveSwitch(top.file, value, context.line, false);
            // An unresolved switch ends the chain like one that stays; the unknown name was
            // reported elsewhere.
            if (!target.resolved || target.stays) {
                return true;
            }
            const int pops = target.popCount;
            // Popping as many frames as there are, or more, would empty the stack, and back()
            // needs at least one. From another start the outcome is unknown and counts as ending.
            if (pops >= int(stack.size())) {
                // Below the start lie frames this simulation does not know; at the bottom the pop does nothing.
                if (!bottom) {
                    return true;
                }
                if (kind == Kind::LineEnd) {
                    return true;
                }
                // Keeps the bottom context on the stack. If the first context falls through with
                // "#pop", the stack is the same after every step and the loop is reported.
                stack.resize(1);
            } else {
                stack.resize(stack.size() - pops);
            }
            // Pops come before the push: on a stack of A and B, "#pop!C" leaves A and C.
            if (target.target.isValid()) {
                stack.push_back(target.target);
            }
        }
        return false;
    };

    for (int c = 0; c < int(file.contexts.size()); ++c) {
        if (!simulate(c, Kind::FallThrough)) {
            error(file, file.contexts[c].line, QStringLiteral("the fall-through switches starting in context \"%1\" loop without end").arg(file.contexts[c].name));
        }
        if (!simulate(c, Kind::LineEnd)) {
            error(file, file.contexts[c].line, QStringLiteral("the line-end switches starting in context \"%1\" loop without end").arg(file.contexts[c].name));
        }
    }
}

// Runs the checks over the files added so far and needs the set complete, or names from files
// still to come are reported as unknown. The passes depend on m_files staying unchanged, since
// they hold references into it. A second call would append the same errors again.
void DefinitionChecker::checkAll()
{
    QHash<QString, int> names;
    for (int f = 0; f < int(m_files.size()); ++f) {
        const QString name = m_files[f].entry.name;
        if (names.contains(name)) {
            error(m_files[f], m_files[f].languageLine, QStringLiteral("another file defines \"%1\" too: %2").arg(name, m_files[names.value(name)].path));
        }
        // Replaces the earlier index, so with three files of one name the third message points to
        // the second file, not the first.
        names.insert(name, f);
    }
    for (int f = 0; f < int(m_files.size()); ++f) {
        const File &file = m_files[f];
        for (const Context &context : file.contexts) {
            for (const QString *value : {&context.lineEndContext, &context.lineEmptyContext, &context.fallthroughContext}) {
                // Called for its error reports alone; the result is not needed here.
                resolveSwitch(f, *value, context.line, true);
            }
            for (const Rule &rule : context.rules) {
                checkRule(f, context, rule);
            }
        }
        checkUsage(f);
        checkLoops(f);
    }
    checkReachability();
}

// Keyed by the file name without its directory, so of two files with the same name in different
// directories the one added last remains. Files with errors are included; the caller has to look
// at the errors separately. The map sorts by key, which makes the order independent of the order
// of adding.
QMap<QString, IndexEntry> DefinitionChecker::indexEntries() const
{
    QMap<QString, IndexEntry> result;
    for (const File &file : m_files) {
        result.insert(file.fileName, file.entry);
    }
    return result;
}
