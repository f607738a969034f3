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
 * @brief A colour theme: how each kind of text and the editor around it look.
 *
 * A theme gives colours and font attributes to the abstract text styles that
 * definitions use (TextStyle), colours to the parts of an editor (EditorColorRole),
 * and may override single formats of single definitions. Most programs do not ask a
 * theme directly: they give it to a highlighter, and formats resolve their colours
 * against it (Format::textColor()). The editor colours are for the application:
 *
 * @snippet widgets/codeview.cpp palette
 *
 * Themes are cheap shared handles obtained from a Repository (Repository::theme(),
 * Repository::defaultTheme(), Repository::themeForPalette()). The theme file is
 * parsed completely on the first colour or attribute query, so a theme is used from
 * one thread at a time. Colours are QRgb values in which 0 means "not set".
 */
class LEXORA_EXPORT Theme
{
    Q_GADGET
    /// The name of the theme, as name() returns it.
    Q_PROPERTY(QString name READ name)
    /// The name in the application's language, as translatedName() returns it.
    Q_PROPERTY(QString translatedName READ translatedName)

public:
    /// The abstract text styles; the names are also the keys of "text-styles" in theme files.
    enum TextStyle {
        /// Text without a meaning of its own.
        Normal = 0,
        /// Keywords of the language.
        Keyword,
        /// Names of functions, in calls and definitions.
        Function,
        /// Names of variables.
        Variable,
        /// Keywords that change the flow of control, such as if, return and break.
        ControlFlow,
        /// Operators, such as + and &&.
        Operator,
        /// Built-in names of the language or its standard library.
        BuiltIn,
        /// Names from well-known libraries and extensions.
        Extension,
        /// Preprocessor directives and macros.
        Preprocessor,
        /// Attributes, annotations and decorators of the code.
        Attribute,
        /// Character literals.
        Char,
        /// Escape sequences and other special characters in literals.
        SpecialChar,
        /// String literals.
        String,
        /// Verbatim and raw strings.
        VerbatimString,
        /// Special strings: regular expressions, paths, interpolated parts.
        SpecialString,
        /// Import, include and module statements.
        Import,
        /// Names of types.
        DataType,
        /// Decimal numbers.
        DecVal,
        /// Numbers in another base: hexadecimal, octal, binary.
        BaseN,
        /// Floating-point numbers.
        Float,
        /// Constants and enumerators.
        Constant,
        /// Comments.
        Comment,
        /// Documentation comments.
        Documentation,
        /// Tags inside documentation comments, such as \@param.
        Annotation,
        /// Names that documentation tags refer to, such as the parameter of \@param.
        CommentVar,
        /// Region markers in comments that editors fold by.
        RegionMarker,
        /// Information, such as a note in a log.
        Information,
        /// Warnings.
        Warning,
        /// Alerts in comments, such as TODO and FIXME.
        Alert,
        /// Errors and invalid text.
        Error,
        /// Anything else.
        Others,
    };
    Q_ENUM(TextStyle)

    /// The editor colour roles; the names are also the keys of "editor-colors" in theme files.
    enum EditorColorRole {
        /// The background of the text area.
        BackgroundColor = 0,
        /// The background of selected text.
        TextSelection,
        /// The background of the line with the cursor.
        CurrentLine,
        /// The background of search matches, also of lines marked in documents.
        SearchHighlight,
        /// The background of replaced text.
        ReplaceHighlight,
        /// The background of a matching bracket.
        BracketMatching,
        /// The marks that show tabs and spaces.
        TabMarker,
        /// The underline of misspelled words.
        SpellChecking,
        /// The lines that show indentation levels.
        IndentationLine,
        /// The background of the gutter with line numbers and marks.
        IconBorder,
        /// The folding markers in the gutter and the background of folded text.
        CodeFolding,
        /// The line numbers.
        LineNumbers,
        /// The number of the line with the cursor.
        CurrentLineNumber,
        /// The line that marks the word-wrap column.
        WordWrapMarker,
        /// The mark of lines changed and not saved.
        ModifiedLines,
        /// The mark of lines changed and saved.
        SavedLines,
        /// Separator lines, such as that between the gutter and the text.
        Separator,
        /// The mark of a bookmark.
        MarkBookmark,
        /// The mark of an active breakpoint.
        MarkBreakpointActive,
        /// The mark of a breakpoint that was reached.
        MarkBreakpointReached,
        /// The mark of a disabled breakpoint.
        MarkBreakpointDisabled,
        /// The mark of the line being executed.
        MarkExecution,
        /// The mark of a warning.
        MarkWarning,
        /// The mark of an error.
        MarkError,
        /// The background of a template being filled in.
        TemplateBackground,
        /// A placeholder of a template.
        TemplatePlaceholder,
        /// The placeholder of a template that has the focus.
        TemplateFocusedPlaceholder,
        /// A placeholder of a template that cannot be edited.
        TemplateReadOnlyPlaceholder,
    };
    Q_ENUM(EditorColorRole)

    /// An invalid theme: every query answers 0 or false.
    Theme();
    /// Creates a handle that shares the data of @p other.
    Theme(const Theme &other);
    /// Releases this handle's share of the data.
    ~Theme();
    /// Makes this handle share the data of @p other.
    Theme &operator=(const Theme &other);

    /// Whether the theme came from a theme file (the default-constructed theme did not).
    bool isValid() const;
    /// The name of the theme, from its metadata; the key for Repository::theme().
    QString name() const;
    /// The name translated in the context "Theme"; a null string for an invalid theme.
    QString translatedName() const;
    /// True when the theme file cannot be written, as for every built-in theme.
    bool isReadOnly() const;
    /// The path of the theme file: a file-system path or a Qt resource path; empty for an invalid theme.
    QString filePath() const;

    /// The text colour of @p style; 0 when the theme does not set it.
    QRgb textColor(TextStyle style) const;
    /// The text colour of @p style in selected text; 0 when not set.
    QRgb selectedTextColor(TextStyle style) const;
    /// The background colour of @p style; 0 when not set (most styles leave it to the editor's background).
    QRgb backgroundColor(TextStyle style) const;
    /// The background colour of @p style in selected text; 0 when not set.
    QRgb selectedBackgroundColor(TextStyle style) const;
    /// Whether @p style is bold; false when the theme does not say.
    bool isBold(TextStyle style) const;
    /// Whether @p style is italic; false when the theme does not say.
    bool isItalic(TextStyle style) const;
    /// Whether @p style is underlined; false when the theme does not say.
    bool isUnderline(TextStyle style) const;
    /// Whether @p style is struck through; false when the theme does not say.
    bool isStrikeThrough(TextStyle style) const;
    /// The colour of the editor role @p role; 0 when not set.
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
