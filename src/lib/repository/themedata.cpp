/*
 * Loads theme files in two stages and answers queries from the result. Registration, through
 * loadMetadata() or setMetadata(), records path, name and revision and clears m_completelyLoaded.
 * The first colour, attribute or override query then runs loadComplete() through ensureLoaded(),
 * which fills the tables of text styles, editor colours and per-format overrides. A file that
 * cannot be opened or parsed at that point leaves the tables at their initial "not set" values.
 */
#include "themedata_p.h"
#include "lexora_logging.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMetaEnum>

using namespace Lexora;

namespace
{
// The editor colour keys of older theme files, indexed by role.
constexpr const char16_t *olderEditorColorKeys[ThemeData::EditorColorRoleCount] = {
    u"background-color",
    u"selection",
    u"current-line",
    u"search-highlight",
    u"replace-highlight",
    u"bracket-matching",
    u"tab-marker",
    u"spell-checking",
    u"indentation-line",
    u"icon-border",
    u"code-folding",
    u"line-numbers",
    u"current-line-number",
    u"word-wrap-marker",
    u"modified-lines",
    u"saved-lines",
    u"separator",
    u"mark-bookmark",
    u"mark-breakpoint-active",
    u"mark-breakpoint-reached",
    u"mark-breakpoint-disabled",
    u"mark-execution",
    u"mark-warning",
    u"mark-error",
    u"template-background",
    u"template-placeholder",
    u"template-focused-placeholder",
    u"template-read-only-placeholder",
};

void warnParseFailure(const QString &filePath, const char *detail)
{
    qCWarning(Log) << "Failed to parse theme file" << filePath << ":" << detail;
}

void warnParseFailure(const QString &filePath, const QString &detail)
{
    qCWarning(Log) << "Failed to parse theme file" << filePath << ":" << detail;
}

// Only strings starting with "#" that QColor accepts; anything else is "not set".
QRgb readColor(const QJsonValue &value)
{
    if (!value.isString()) {
        return 0;
    }
    const QString text = value.toString();
    // QColor also accepts colour names such as "red", so the "#" has to be checked separately.
    if (text.isEmpty() || !text.startsWith(u'#')) {
        return 0;
    }
    const QColor color = QColor::fromString(text);
    // rgba() keeps the alpha byte, so opaque black "#000000" becomes 0xff000000 and stays distinct
    // from 0; the fully transparent "#00000000" does read as "not set".
    return color.isValid() ? color.rgba() : 0;
}

// Anything but an object gives a style with no colour and no attribute set.
TextStyleData readStyle(const QJsonValue &value)
{
    TextStyleData style;
    if (!value.isObject()) {
        return style;
    }
    const QJsonObject obj = value.toObject();
    style.textColor = readColor(obj.value(u"text-color"));
    style.backgroundColor = readColor(obj.value(u"background-color"));
    style.selectedTextColor = readColor(obj.value(u"selected-text-color"));
    style.selectedBackgroundColor = readColor(obj.value(u"selected-background-color"));

    // The has bit separates "given as false" from "not given": "bold": false sets hasBold and
    // leaves bold false, while a missing key or a non-boolean such as 1 leaves both false.
    const QJsonValue bold = obj.value(u"bold");
    if (bold.isBool()) {
        style.bold = bold.toBool();
        style.hasBold = true;
    }
    const QJsonValue italic = obj.value(u"italic");
    if (italic.isBool()) {
        style.italic = italic.toBool();
        style.hasItalic = true;
    }
    const QJsonValue underline = obj.value(u"underline");
    if (underline.isBool()) {
        style.underline = underline.toBool();
        style.hasUnderline = true;
    }
    const QJsonValue strikeThrough = obj.value(u"strike-through");
    if (strikeThrough.isBool()) {
        style.strikeThrough = strikeThrough.toBool();
        style.hasStrikeThrough = true;
    }
    return style;
}

// Holds a reference of its own, so the count cannot drop to zero and delete the shared object when
// the last invalid Theme goes away.
struct DefaultThemeData {
    QExplicitlySharedDataPointer<ThemeData> data{new ThemeData};
};
Q_GLOBAL_STATIC(DefaultThemeData, s_defaultThemeData)
}

// One entry for each enumerator, so that a TextStyle value serves directly as index; this needs
// the enum to run from 0 without gaps or duplicate values.
ThemeData::ThemeData()
    : m_textStyles(QMetaEnum::fromType<Theme::TextStyle>().keyCount())
{
}

ThemeData *ThemeData::defaultData()
{
    // Theme::isValid() compares against this address, so it must be the same object at every call.
    return s_defaultThemeData()->data.data();
}

namespace
{
// The "}" that closes the flat object starting at @p begin: the first one outside a JSON string
// (a "}" inside a name is text), or -1.
qsizetype flatObjectEnd(const QByteArray &content, qsizetype begin)
{
    // For {"name":"a}b"} starting at 0, the brace at index 10 lies inside a string and is passed
    // over, and the result is 13. A nested object would end the scan at its own brace, so the
    // metadata has to stay flat.
    bool inString = false;
    for (qsizetype i = begin; i < content.size(); ++i) {
        const char c = content.at(i);
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '}') {
            return i;
        }
    }
    return -1;
}
}

bool ThemeData::loadMetadata(const QString &filePath)
{
    // Every early return below leaves the object marked as loaded, so later queries answer "not
    // set" without opening the file.
    m_completelyLoaded = true;

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray content = file.readAll();

    // Registration cuts the flat metadata object out of the file instead of parsing all of it.
    const auto keyPos = content.indexOf("\"metadata\"");
    // A negative start would make indexOf() count from the end of the content, so a missing key is
    // passed on as -1 instead.
    const auto begin = keyPos < 0 ? -1 : content.indexOf('{', keyPos);
    const auto end = begin < 0 ? -1 : flatObjectEnd(content, begin);
    if (keyPos < 0 || begin < 0 || end < 0 || end < begin) {
        warnParseFailure(filePath, "no metadata object found");
        return false;
    }

    QJsonParseError error;
    // Both braces belong to the slice, hence the + 1: begin 12 and end 40 give 29 bytes.
    const auto doc = QJsonDocument::fromJson(content.mid(begin, end - begin + 1), &error);
    if (error.error != QJsonParseError::NoError) {
        warnParseFailure(filePath, error.errorString());
        return false;
    }

    const QJsonObject metadata = doc.object();
    m_filePath = filePath;
    // Only now is there a usable path, so the first query may trigger loadComplete().
    m_completelyLoaded = false;
    const QJsonValue name = metadata.value(u"name");
    // A missing name becomes an empty one and loading still succeeds.
    m_name = name.isString() ? name.toString() : QString();
    const QJsonValue revision = metadata.value(u"revision");
    // Accepts whole numbers in the range of int only: 3 stays 3, while 2.5 or the string "3" gives
    // 0.
    m_revision = revision.isDouble() && revision.toDouble() == double(revision.toInt()) ? revision.toInt() : 0;
    return true;
}

// Does not touch the file, so a wrong path goes unnoticed until the first query finds nothing to
// open.
void ThemeData::setMetadata(const QString &filePath, const QString &name, int revision)
{
    m_filePath = filePath;
    m_name = name;
    m_revision = revision;
    m_completelyLoaded = false;
}

void ThemeData::loadComplete()
{
    if (m_completelyLoaded) {
        return;
    }
    // Set first, so that a failed parse is not retried at every query.
    m_completelyLoaded = true;

    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(file.readAll(), &error);
    // The whole file is parsed here, so this also catches errors outside the metadata object,
    // which registration passes over.
    if (error.error != QJsonParseError::NoError) {
        warnParseFailure(m_filePath, error.errorString());
        return;
    }
    const QJsonObject obj = doc.object();

    const QJsonObject textStyles = obj.value(u"text-styles").toObject();
    const QMetaEnum styleEnum = QMetaEnum::fromType<Theme::TextStyle>();
    // The enumerator names are the JSON keys, so renaming one changes the file format. Styles
    // missing from the file are read as "not set", and unknown keys are ignored.
    for (int i = 0; i < styleEnum.keyCount(); ++i) {
        m_textStyles[i] = readStyle(textStyles.value(QLatin1String(styleEnum.key(i))));
    }

    const QJsonObject editorColors = obj.value(u"editor-colors").toObject();
    const QMetaEnum roleEnum = QMetaEnum::fromType<Theme::EditorColorRole>();
    // EditorColorRoleCount, the enum and olderEditorColorKeys must agree in length and order,
    // because i indexes all of them.
    for (int i = 0; i < EditorColorRoleCount; ++i) {
        m_editorColors[i] = readColor(editorColors.value(QLatin1String(roleEnum.key(i))));
    }
    // This one key decides for the whole object: without it every role is read again under its
    // older key, so the two spellings are never mixed.
    if (!editorColors.contains(u"BackgroundColor")) {
        for (int i = 0; i < EditorColorRoleCount; ++i) {
            m_editorColors[i] = readColor(editorColors.value(QStringView(olderEditorColorKeys[i])));
        }
    }

    const QJsonObject customStyles = obj.value(u"custom-styles").toObject();
    for (auto it = customStyles.begin(); it != customStyles.end(); ++it) {
        // Outer key is the definition name, inner key the format name.
        auto &formats = m_customStyles[it.key()];
        const QJsonObject formatStyles = it.value().toObject();
        for (auto formatIt = formatStyles.begin(); formatIt != formatStyles.end(); ++formatIt) {
            formats.insert(formatIt.key(), readStyle(formatIt.value()));
        }
    }
}

// The index is not checked, so the value must be a real enumerator. The reference points into a
// vector that keeps its size after construction.
const TextStyleData &ThemeData::style(Theme::TextStyle style) const
{
    ensureLoaded();
    return m_textStyles[style];
}

QRgb ThemeData::textColor(Theme::TextStyle s) const
{
    return style(s).textColor;
}

QRgb ThemeData::selectedTextColor(Theme::TextStyle s) const
{
    return style(s).selectedTextColor;
}

QRgb ThemeData::backgroundColor(Theme::TextStyle s) const
{
    return style(s).backgroundColor;
}

QRgb ThemeData::selectedBackgroundColor(Theme::TextStyle s) const
{
    return style(s).selectedBackgroundColor;
}

bool ThemeData::isBold(Theme::TextStyle s) const
{
    // Returns the value bit alone, so "not given" and "given as false" look the same here.
    return style(s).bold;
}

bool ThemeData::isItalic(Theme::TextStyle s) const
{
    return style(s).italic;
}

bool ThemeData::isUnderline(Theme::TextStyle s) const
{
    return style(s).underline;
}

bool ThemeData::isStrikeThrough(Theme::TextStyle s) const
{
    return style(s).strikeThrough;
}

QRgb ThemeData::editorColor(Theme::EditorColorRole role) const
{
    ensureLoaded();
    return m_editorColors[role];
}

// Both names must match exactly, including letter case. The result carries the has bits, so a
// caller can tell an override to "not bold" from no override.
TextStyleData ThemeData::textStyleOverride(const QString &definitionName, const QString &formatName) const
{
    ensureLoaded();
    const auto it = m_customStyles.constFind(definitionName);
    if (it != m_customStyles.constEnd()) {
        const auto formatIt = it->constFind(formatName);
        if (formatIt != it->constEnd()) {
            return *formatIt;
        }
    }
    return TextStyleData();
}
