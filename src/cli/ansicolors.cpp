/*
 * Turns colours into SGR parameters for direct colour, the 256-colour palette or the sixteen basic
 * colours. For the two palettes parameters() first finds the nearest entry and then has
 * indexParameters() write its number; paletteColor() goes the opposite way, from an entry to its
 * usual value. The search among the sixteen measures distances against a table of Oklab values
 * that is converted once and then shared.
 */
#include "ansicolors.h"

#include "ansipalette_p.h"

#include <algorithm>
#include <array>

namespace
{
// xterm's default values of the sixteen colours: what "red" or "bright blue" usually look like.
constexpr std::array<QRgb, 16> sixteenColors = {
    0xff000000, 0xffcd0000, 0xff00cd00, 0xffcdcd00, 0xff0000ee, 0xffcd00cd, 0xff00cdcd, 0xffe5e5e5,
    0xff7f7f7f, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff5c5cff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

const std::array<Lexora::AnsiPalette::Lab, 16> &sixteenColorsLab()
{
    // Filled on the first call; initialisation of a local static is thread-safe.
    static const auto table = [] {
        std::array<Lexora::AnsiPalette::Lab, 16> lab{};
        for (std::size_t i = 0; i < lab.size(); ++i) {
            lab[i] = Lexora::AnsiPalette::toOklab(sixteenColors[i]);
        }
        return lab;
    }();
    return table;
}
}

QRgb AnsiColors::paletteColor(int index)
{
    if (index < 16) {
        // A negative index is treated as entry 0.
        return sixteenColors[std::size_t(std::max(index, 0))];
    }
    if (index < 232) {
        static const int levels[] = {0, 95, 135, 175, 215, 255};
        // Entries 16 to 231 form a 6x6x6 cube with red as the slowest digit. Entry 208 gives 192,
        // hence the digits 5, 2 and 0 and the colour 255, 135, 0.
        const int cube = index - 16;
        return qRgb(levels[cube / 36], levels[(cube / 6) % 6], levels[cube % 6]);
    }
    // A ramp of 24 greys from 8 (entry 232) to 238 (entry 255); larger indices count as 255.
    const int grey = 8 + 10 * (std::min(index, 255) - 232);
    return qRgb(grey, grey, grey);
}

int AnsiColors::nearest16(QRgb color)
{
    const auto lab = Lexora::AnsiPalette::toOklab(color);
    const auto &table = sixteenColorsLab();
    int best = 0;
    double bestDistance = 1e24;
    for (int i = 0; i < 16; ++i) {
        const double distance = Lexora::AnsiPalette::ciede2000Squared(lab, table[std::size_t(i)]);
        // Squared distances order the entries just as distances do. With equal distances the lower
        // index stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

QByteArray AnsiColors::indexParameters(int index, bool background)
{
    if (index < 8) {
        return QByteArray::number((background ? 40 : 30) + index);
    }
    if (index < 16) {
        // The bright half has its own code range: entry 9 is 91 as a foreground and 101 as a
        // background.
        return QByteArray::number((background ? 100 : 90) + index - 8);
    }
    return (background ? QByteArrayLiteral("48;5;") : QByteArrayLiteral("38;5;")) + QByteArray::number(index);
}

QByteArray AnsiColors::parameters(QRgb color, bool background, Depth depth)
{
    switch (depth) {
    case Depth::Palette256:
        return indexParameters(Lexora::AnsiPalette::nearestColor(color), background);
    case Depth::Palette16:
        return indexParameters(nearest16(color), background);
    case Depth::Direct:
        break;
    }
    return (background ? QByteArrayLiteral("48;2;") : QByteArrayLiteral("38;2;")) + QByteArray::number(qRed(color)) + ';' + QByteArray::number(qGreen(color))
        + ';' + QByteArray::number(qBlue(color));
}
