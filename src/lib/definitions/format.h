#ifndef LEXORA_FORMAT_H
#define LEXORA_FORMAT_H

#include "lexora_export.h"
#include "theme.h"

#include <QExplicitlySharedDataPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QColor;
class QXmlStreamReader;
QT_END_NAMESPACE

namespace Lexora
{
class DefinitionData;
class FormatData;

/**
 * @brief A named format of a definition, such as "Keyword" or "String".
 *
 * Every `itemData` element of a definition file is one format: a name, a default
 * text style (Theme::TextStyle) and, optionally, colours and font attributes of the
 * definition's own. Highlighters receive formats through
 * AbstractHighlighter::applyFormat() and ask them, with a theme, how to paint:
 *
 * @code{.cpp}
 * QTextCharFormat charFormat;
 * charFormat.setForeground(format.textColor(theme));
 * if (format.hasBackgroundColor(theme))
 *     charFormat.setBackground(format.backgroundColor(theme));
 * charFormat.setFontWeight(format.isBold(theme) ? QFont::Bold : QFont::Normal);
 * @endcode
 *
 * The answer to each query comes from the first of these that sets it: the theme's
 * style for this very format ("custom-styles" of the theme file), the definition's
 * own attribute, the theme's style for the format's text style.
 *
 * The id() is unique within the repository and dense, so that a highlighter can
 * keep what it computed for a format in a table indexed by it. Formats are cheap,
 * implicitly shared handles, valid for as long as a copy exists (also after their
 * definition is unloaded). A query against a theme may complete the loading of that
 * theme; use a theme from one thread at a time.
 */
class LEXORA_EXPORT Format
{
public:
    /// An invalid format with id 0 and the Normal text style.
    Format();
    /// Creates a handle that shares the data of @p other.
    Format(const Format &other);
    /// Releases this handle's share of the data.
    ~Format();
    /// Makes this handle share the data of @p other.
    Format &operator=(const Format &other);

    /// Whether the format has a name, that is, came from a definition.
    bool isValid() const;
    /// The name of the format (the `name` of its `itemData`).
    QString name() const;
    /// The repository-wide id; 0 for an invalid format.
    int id() const;
    /// The default text style (`defStyleNum`), which gives the colours the definition does not give itself.
    Theme::TextStyle textStyle() const;
    /// Whether text in this format should be spell checked (`spellChecking`, true by default).
    bool spellCheck() const;

    /// Whether the format looks like Normal text in @p theme: same colours and font attributes.
    bool isDefaultTextStyle(const Theme &theme) const;

    /// Whether the format has a text colour in @p theme other than that of Normal text.
    bool hasTextColor(const Theme &theme) const;
    /// The text colour in @p theme.
    QColor textColor(const Theme &theme) const;
    /// The text colour of selected text in @p theme.
    QColor selectedTextColor(const Theme &theme) const;
    /// Whether the format has a background colour in @p theme other than that of Normal text.
    bool hasBackgroundColor(const Theme &theme) const;
    /// The background colour in @p theme; transparent when nothing sets one.
    QColor backgroundColor(const Theme &theme) const;
    /// The background colour of selected text in @p theme.
    QColor selectedBackgroundColor(const Theme &theme) const;

    /// Whether the text is bold in @p theme.
    bool isBold(const Theme &theme) const;
    /// Whether the text is italic in @p theme.
    bool isItalic(const Theme &theme) const;
    /// Whether the text is underlined in @p theme.
    bool isUnderline(const Theme &theme) const;
    /// Whether the text is struck through in @p theme.
    bool isStrikeThrough(const Theme &theme) const;

    /// Whether the definition gives a text colour of its own (`color`); themes are not asked.
    bool hasTextColorOverride() const;
    /// Whether the definition gives a background colour of its own (`backgroundColor`).
    bool hasBackgroundColorOverride() const;
    /// Whether the definition gives a selected text colour of its own (`selColor`).
    bool hasSelectedTextColorOverride() const;
    /// Whether the definition gives a selected background colour of its own (`selBackgroundColor`).
    bool hasSelectedBackgroundColorOverride() const;
    /// Whether the definition says itself whether the text is bold (`bold`).
    bool hasBoldOverride() const;
    /// Whether the definition says itself whether the text is italic (`italic`).
    bool hasItalicOverride() const;
    /// Whether the definition says itself whether the text is underlined (`underline`).
    bool hasUnderlineOverride() const;
    /// Whether the definition says itself whether the text is struck through (`strikeOut`).
    bool hasStrikeThroughOverride() const;

private:
    friend class FormatData;
    QExplicitlySharedDataPointer<FormatData> d;
};
}

Q_DECLARE_TYPEINFO(Lexora::Format, Q_RELOCATABLE_TYPE);

#endif
