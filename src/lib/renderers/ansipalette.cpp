/*
 * Finds the terminal palette entry that looks closest to a colour. nearestColor() converts the
 * colour with toOklab(), guesses a start in the colour cube and then scans the table of 240
 * entries, calling ciede2000Squared() where a cheap lightness bound does not already rule an entry
 * out. Both lookup tables are built on first use and stay constant afterwards.
 */
#include "ansipalette_p.h"

#include <cmath>

using namespace Lexora;

namespace
{
constexpr double pi = 3.14159265358979323846;

// Undoes the sRGB transfer curve for a channel scaled to 0 to 1: a straight line near black, a
// power above it.
double srgbToLinear(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

const std::array<double, 256> &linearTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            t[i] = srgbToLinear(i / 255.0);
        }
        return t;
    }();
    return table;
}

// Oklab's second matrix, already multiplied by 100.
AnsiPalette::Lab lmsPrimeToLab(double l, double m, double s)
{
    // The inputs are cube roots of the cone responses. White has all three near 1, which gives L =
    // 100 and a and b near 0.
    return {21.04542553 * l + 79.3617785 * m - 0.40720468 * s,
            197.79984951 * l - 242.8592205 * m + 45.05937099 * s,
            2.59040371 * l + 78.27717662 * m - 80.8675766 * s};
}

double degrees(double radians)
{
    return radians * 180.0 / pi;
}

double radians(double degrees)
{
    return degrees * pi / 180.0;
}

double hueAngle(double b, double aPrime)
{
    // A grey has no hue; 0 is chosen, and ciede2000Squared() relies on it.
    if (std::abs(b) < 1e-15 && std::abs(aPrime) < 1e-15) {
        return 0.0;
    }
    double h = degrees(std::atan2(b, aPrime));
    // atan2 gives -180 to 180; b = -1 with a' = 0 is -90 and becomes 270.
    if (h < 0) {
        h += 360.0;
    }
    return h;
}
}

const std::array<AnsiPalette::Lab, 240> &AnsiPalette::table()
{
    static const std::array<Lab, 240> entries = [] {
        static constexpr int levels[] = {0, 95, 135, 175, 215, 255};
        std::array<Lab, 240> t{};
        const auto &linear = linearTable();
        for (int k = 0; k < 240; ++k) {
            int r;
            int g;
            int b;
            if (k < 216) {
                // Red changes slowest: k = 123 gives the levels 3, 2 and 3, so 175, 135, 175.
                r = levels[k / 36];
                g = levels[(k / 6) % 6];
                b = levels[k % 6];
            } else {
                // The grey ramp runs from 8 to 238 in steps of 10.
                r = g = b = 8 + 10 * (k - 216);
            }
            const double R = linear[r];
            const double G = linear[g];
            const double B = linear[b];
            // Linear sRGB to CIE XYZ, then to LMS with Oklab's XYZ matrix.
            const double X = 0.4124564 * R + 0.3575761 * G + 0.1804375 * B;
            const double Y = 0.2126729 * R + 0.7151522 * G + 0.0721750 * B;
            const double Z = 0.0193339 * R + 0.1191920 * G + 0.9503041 * B;
            const double l = 0.8189330101 * X + 0.3618667424 * Y - 0.1288597137 * Z;
            const double m = 0.0329845436 * X + 0.9293118715 * Y + 0.0361456387 * Z;
            const double s = 0.0482003018 * X + 0.2643662691 * Y + 0.6338517070 * Z;
            t[k] = lmsPrimeToLab(std::cbrt(l), std::cbrt(m), std::cbrt(s));
        }
        return t;
    }();
    return entries;
}

AnsiPalette::Lab AnsiPalette::toOklab(QRgb rgb)
{
    const auto &linear = linearTable();
    const double R = linear[qRed(rgb)];
    const double G = linear[qGreen(rgb)];
    const double B = linear[qBlue(rgb)];
    // One matrix does the work of the two in table(). Their rounding differs slightly, so even an
    // exact palette colour may get a tiny distance above zero.
    const double l = 0.4122214708 * R + 0.5363325363 * G + 0.0514459929 * B;
    const double m = 0.2119034982 * R + 0.6806995451 * G + 0.1073969566 * B;
    const double s = 0.0883024619 * R + 0.2817188376 * G + 0.6299787005 * B;
    return lmsPrimeToLab(std::cbrt(l), std::cbrt(m), std::cbrt(s));
}

double AnsiPalette::ciede2000Squared(const Lab &lab1, const Lab &lab2)
{
    constexpr double pow25_7 = 6103515625.0;
    const double C1 = std::sqrt(lab1.a * lab1.a + lab1.b * lab1.b);
    const double C2 = std::sqrt(lab2.a * lab2.a + lab2.b * lab2.b);
    const double Cbar = (C1 + C2) / 2.0;
    const double Cbar7 = std::pow(Cbar, 7);
    // G stretches a for dull colours: it is 0.5 at zero chroma and falls towards 0 as chroma
    // grows.
    const double G = 0.5 * (1.0 - std::sqrt(Cbar7 / (Cbar7 + pow25_7)));
    const double a1p = lab1.a * (1.0 + G);
    const double a2p = lab2.a * (1.0 + G);
    const double C1p = std::sqrt(a1p * a1p + lab1.b * lab1.b);
    const double C2p = std::sqrt(a2p * a2p + lab2.b * lab2.b);
    const double h1p = hueAngle(lab1.b, a1p);
    const double h2p = hueAngle(lab2.b, a2p);

    double deltahp;
    double Hbarp;
    // If one colour is grey its hue is 0, so the sum is simply the other's hue and not a mean of
    // the two.
    if (C1p * C2p < 1e-15) {
        deltahp = 0.0;
        Hbarp = h1p + h2p;
    } else {
        deltahp = h2p - h1p;
        // Takes the short way round the circle: from hue 350 to 10 the difference is -340, which
        // becomes 20, and the mean is (360 - 360) / 2 = 0, not 180.
        if (deltahp > 180.0) {
            deltahp -= 360.0;
        } else if (deltahp < -180.0) {
            deltahp += 360.0;
        }
        if (std::abs(h1p - h2p) <= 180.0) {
            Hbarp = (h1p + h2p) / 2.0;
        } else if (h1p + h2p < 360.0) {
            Hbarp = (h1p + h2p + 360.0) / 2.0;
        } else {
            Hbarp = (h1p + h2p - 360.0) / 2.0;
        }
    }

    const double deltaLp = lab2.L - lab1.L;
    const double Lbarp = (lab1.L + lab2.L) / 2.0;
    const double Lbarp50 = (Lbarp - 50.0) * (Lbarp - 50.0);
    const double SL = 1.0 + 0.015 * Lbarp50 / std::sqrt(20.0 + Lbarp50);

    const double deltaCp = C2p - C1p;
    const double Cbarp = (C1p + C2p) / 2.0;
    const double SC = 1.0 + 0.045 * Cbarp;

    const double deltaHp = 2.0 * std::sqrt(C1p * C2p) * std::sin(radians(deltahp / 2.0));
    const double T = 1.0 - 0.17 * std::cos(radians(Hbarp - 30.0)) + 0.24 * std::cos(radians(2.0 * Hbarp))
        + 0.32 * std::cos(radians(3.0 * Hbarp + 6.0)) - 0.20 * std::cos(radians(4.0 * Hbarp - 63.0));
    const double SH = 1.0 + 0.015 * Cbarp * T;

    // The rotation term matters mainly around hue 275: deltaTheta is 30 there and fades on both
    // sides.
    const double deltaTheta = 30.0 * std::exp(-std::pow((Hbarp - 275.0) / 25.0, 2));
    const double Cbarp7 = std::pow(Cbarp, 7);
    const double RC = 2.0 * std::sqrt(Cbarp7 / (Cbarp7 + pow25_7));
    const double RT = -std::sin(radians(2.0 * deltaTheta)) * RC;

    const double l = deltaLp / SL;
    const double c = deltaCp / SC;
    const double h = deltaHp / SH;
    // No square root is taken, as it would not change which distance is smaller. RT stays between
    // -2 and 0, so apart from rounding the sum cannot go below zero.
    return l * l + c * c + h * h + RT * c * h;
}

int AnsiPalette::nearestColor(QRgb rgb)
{
    const Lab lab = toOklab(rgb);
    const auto &entries = table();

    // Start from the cube entry nearest in RGB, which is close, so that the bound below prunes most entries.
    auto level = [](int value) {
        // The limits lie midway between cube levels: 155 is halfway from 135 to 175 and gives (155
        // - 35) / 40 = 3, the upper one.
        return value < 48 ? 0 : (value < 115 ? 1 : (value - 35) / 40);
    };
    int bestIndex = level(qRed(rgb)) * 36 + level(qGreen(rgb)) * 6 + level(qBlue(rgb));
    double best = ciede2000Squared(lab, entries[std::size_t(bestIndex)]);

    for (int k = 0; k < 240; ++k) {
        // The distance is never below its lightness term (the rotation term is at most twice the
        // product of the chroma and hue terms), so an entry whose lightness term alone exceeds the
        // best distance cannot win. Among equal distances the lowest index wins, as in a plain scan.
        const double deltaL = entries[std::size_t(k)].L - lab.L;
        // This must stay the same SL as in ciede2000Squared(), or the bound could skip the nearest
        // entry.
        const double meanL50 = (lab.L + entries[std::size_t(k)].L) / 2.0 - 50.0;
        const double SL = 1.0 + 0.015 * meanL50 * meanL50 / std::sqrt(20.0 + meanL50 * meanL50);
        if ((deltaL / SL) * (deltaL / SL) > best) {
            continue;
        }
        const double distance = ciede2000Squared(lab, entries[std::size_t(k)]);
        // The start index is only a guess, so an earlier entry at the same distance replaces it.
        if (distance < best || (distance == best && k < bestIndex)) {
            best = distance;
            bestIndex = k;
        }
    }
    return 16 + bestIndex;
}
