#ifndef LEXORA_DECORATIONSTYLE_H
#define LEXORA_DECORATIONSTYLE_H

#include <QFlags>
#include <QString>

/// Which decorations surround the text: the components of --style.
class DecorationStyle
{
public:
    enum class Component {
        None = 0,
        /// line numbers in the gutter
        Numbers = 1 << 0,
        /// git change markers in the gutter
        Changes = 1 << 1,
        /// the file name above each file
        Header = 1 << 2,
        /// a line between the gutter and the text, and lines around the header
        Grid = 1 << 3,
        /// a horizontal line between files
        Rule = 1 << 4,
    };
    Q_DECLARE_FLAGS(Components, Component)

    /// The components of a --style value ("numbers,grid", "full", "plain" or "auto"); false for an unknown name.
    static bool parse(const QString &value, Components &components, bool &automatic, QString &error);

    /// What "auto" stands for: headers and rules between several files in the terminal, else nothing.
    static Components automaticComponents(bool terminal, int fileCount);

    /// Every component name, for the help text and the messages.
    static QString names();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DecorationStyle::Components)

#endif
