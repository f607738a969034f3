#ifndef LEXORA_ANSIPALETTE_P_H
#define LEXORA_ANSIPALETTE_P_H

#include "lexora_export.h"

#include <QColor>

#include <array>

namespace Lexora
{
/**
 * The 240 colours 16 to 255 of the standard 256-colour terminal palette in
 * Oklab (scaled by 100), and the search for the entry nearest to a colour by
 * the CIEDE2000 difference.
 */
class LEXORA_EXPORT AnsiPalette
{
public:
    struct Lab {
        double L;
        double a;
        double b;
    };

    /// Entry k is terminal colour 16 + k.
    static const std::array<Lab, 240> &table();
    /// The terminal colour (16 to 255) nearest to @p rgb; alpha is ignored.
    static int nearestColor(QRgb rgb);
    /// Oklab ×100 of an sRGB colour, the way colours to be matched are converted.
    static Lab toOklab(QRgb rgb);
    /// The square of the CIEDE2000 difference (kL = kC = kH = 1).
    static double ciede2000Squared(const Lab &lab1, const Lab &lab2);
};
}

#endif
