#ifndef LEXORA_SGRSTATE_H
#define LEXORA_SGRSTATE_H

#include "ansicolors.h"

#include <QByteArray>
#include <QByteArrayView>

/**
 * The graphic rendition that a run of ECMA-48 SGR sequences leaves the terminal in:
 * colours and attributes. Decorations drawn in their own colours put it back
 * afterwards with sequence().
 */
class SgrState
{
public:
    /// Applies one sequence, given as the parameters between "\x1b[" and "m".
    void apply(QByteArrayView parameters);
    /// Back to the terminal's defaults.
    void reset();

    bool isDefault() const;
    bool hasBackground() const;

    /// One sequence that sets this state from any other: "\x1b[0;…m", or "\x1b[0m" for the defaults.
    QByteArray sequence(AnsiColors::Depth depth) const;

    /// The parameters of one sequence with every colour in it moved to the sixteen-colour palette.
    static QByteArray toPalette16(QByteArrayView parameters);

private:
    struct Color {
        enum Kind : unsigned char {
            Default,
            Indexed,
            Rgb,
        };
        Kind kind = Default;
        int index = 0;
        QRgb rgb = 0;

        QByteArray parameters(bool background, AnsiColors::Depth depth) const;
        bool operator==(const Color &other) const;
    };

    enum Attribute : unsigned {
        Bold = 1 << 0,
        Dim = 1 << 1,
        Italic = 1 << 2,
        Underline = 1 << 3,
        Blink = 1 << 4,
        Reverse = 1 << 5,
        Strike = 1 << 6,
    };

    Color m_foreground;
    Color m_background;
    unsigned m_attributes = 0;
};

#endif
