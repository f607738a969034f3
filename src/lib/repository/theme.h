#ifndef LEXORA_THEME_H
#define LEXORA_THEME_H

#include "lexora_export.h"

#include <QColor>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QString>

namespace Lexora
{
class ThemeData;
class RepositoryData;

/**
 * A colour theme: colours and font attributes for the abstract text styles
 * that definitions use, colours for the editor roles, and per-format overrides.
 *
 * Themes are cheap shared handles obtained from a Repository. The theme file is
 * parsed completely on the first colour or attribute query.
 */
class LEXORA_EXPORT Theme
{
    Q_GADGET
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString translatedName READ translatedName)

public:
    /// The abstract text styles; the names are also the keys of "text-styles" in theme files.
    enum TextStyle {
        Normal = 0,
        Keyword,
        Function,
        Variable,
        ControlFlow,
        Operator,
        BuiltIn,
        Extension,
        Preprocessor,
        Attribute,
        Char,
        SpecialChar,
        String,
        VerbatimString,
        SpecialString,
        Import,
        DataType,
        DecVal,
        BaseN,
        Float,
        Constant,
        Comment,
        Documentation,
        Annotation,
        CommentVar,
        RegionMarker,
        Information,
        Warning,
        Alert,
        Error,
        Others,
    };
    Q_ENUM(TextStyle)

    /// The editor colour roles; the names are also the keys of "editor-colors" in theme files.
    enum EditorColorRole {
        BackgroundColor = 0,
        TextSelection,
        CurrentLine,
        SearchHighlight,
        ReplaceHighlight,
        BracketMatching,
        TabMarker,
        SpellChecking,
        IndentationLine,
        IconBorder,
        CodeFolding,
        LineNumbers,
        CurrentLineNumber,
        WordWrapMarker,
        ModifiedLines,
        SavedLines,
        Separator,
        MarkBookmark,
        MarkBreakpointActive,
        MarkBreakpointReached,
        MarkBreakpointDisabled,
        MarkExecution,
        MarkWarning,
        MarkError,
        TemplateBackground,
        TemplatePlaceholder,
        TemplateFocusedPlaceholder,
        TemplateReadOnlyPlaceholder,
    };
    Q_ENUM(EditorColorRole)

    /// An invalid theme: every query answers 0 or false.
    Theme();
    Theme(const Theme &other);
    ~Theme();
    Theme &operator=(const Theme &other);

    bool isValid() const;
    QString name() const;
    /// The name translated in the context "Theme"; a null string for an invalid theme.
    QString translatedName() const;
    /// True when the theme file cannot be written, as for every built-in theme.
    bool isReadOnly() const;
    QString filePath() const;

    QRgb textColor(TextStyle style) const;
    QRgb selectedTextColor(TextStyle style) const;
    QRgb backgroundColor(TextStyle style) const;
    QRgb selectedBackgroundColor(TextStyle style) const;
    bool isBold(TextStyle style) const;
    bool isItalic(TextStyle style) const;
    bool isUnderline(TextStyle style) const;
    bool isStrikeThrough(TextStyle style) const;
    QRgb editorColor(EditorColorRole role) const;

private:
    friend class RepositoryData;
    friend class Format;
    friend class ThemeData;
    explicit Theme(ThemeData *data);
    QExplicitlySharedDataPointer<ThemeData> m_data;
};
}

Q_DECLARE_TYPEINFO(Lexora::Theme, Q_RELOCATABLE_TYPE);

#endif
