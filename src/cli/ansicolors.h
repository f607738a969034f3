#ifndef LEXORA_ANSICOLORS_H
#define LEXORA_ANSICOLORS_H

#include <QByteArray>
#include <QColor>

/// SGR colour parameters for the three colour depths the command writes.
class AnsiColors
{
public:
    enum class Depth {
        /// 24-bit colours
        Direct,
        /// the nearest entries 16 to 255 of the 256-colour palette
        Palette256,
        /// the terminal's own sixteen colours, whatever the user set them to
        Palette16,
    };

    /// "38;2;R;G;B", "38;5;N" or "3N"/"9N" (with @p background "48;…", "4N"/"10N"), without ESC [ and m.
    static QByteArray parameters(QRgb color, bool background, Depth depth);

    /// The parameters of palette entry @p index (0 to 255) as a foreground or background colour.
    static QByteArray indexParameters(int index, bool background);

    /// The usual value of entry @p index (0 to 255) of the 256-colour palette.
    static QRgb paletteColor(int index);

    /// The entry 0 to 15 of the standard sixteen-colour palette (xterm's colours) nearest to @p color.
    static int nearest16(QRgb color);
};

#endif
