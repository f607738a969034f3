/*
 * Keeps track of the text attributes and colours that SGR parameter strings switch on and off, and
 * writes them back as a single sequence. Numbers splits a string into integers, apply() walks
 * through them and changes the state, and readExtendedColor() takes the operands of 38 and 48.
 * sequence() begins with a reset, so its result holds whatever the terminal was set to before.
 * toPalette16() uses the same parsing to rewrite a string but touches no state.
 */
#include "sgrstate.h"

#include <algorithm>
#include <array>

namespace
{
// The numbers of a parameter string, as many as a sequence of the renderers can hold; an empty
// parameter counts as 0, as ECMA-48 says.
class Numbers
{
public:
    // The number after the last semicolon is pushed once the loop is over. "1;;4" gives 1, 0 and
    // 4, and a string without parameters gives a single 0, which is a reset.
    explicit Numbers(QByteArrayView parameters)
    {
        int value = 0;
        for (const char c : parameters) {
            if (c == ';') {
                push(value);
                value = 0;
            } else if (c >= '0' && c <= '9') {
                // The cap keeps a long run of digits from overflowing: from 100000 the next step
                // reaches at most 1000009 before it is cut back.
                value = std::min(value * 10 + (c - '0'), 100000);
            }
        }
        push(value);
    }

    std::size_t size() const
    {
        return m_size;
    }

    int operator[](std::size_t i) const
    {
        return m_values[i];
    }

private:
    void push(int value)
    {
        // Numbers after the 64th are dropped.
        if (m_size < m_values.size()) {
            m_values[m_size++] = value;
        }
    }

    std::array<int, 64> m_values; // only the first m_size are set
    std::size_t m_size = 0;
};

// The colour that starts at values[i] (38 or 48 already consumed): 5;N or 2;R;G;B. Returns the values used.
template<typename Color>
std::size_t readExtendedColor(const Numbers &values, std::size_t i, Color &color)
{
    // The operand count is checked before the values are read, as the entries from m_size on are
    // not initialised.
    if (i < values.size() && values[i] == 5 && i + 1 < values.size()) {
        color.kind = Color::Indexed;
        color.index = std::min(values[i + 1], 255);
        return 2;
    }
    if (i < values.size() && values[i] == 2 && i + 3 < values.size()) {
        color.kind = Color::Rgb;
        color.rgb = qRgb(std::min(values[i + 1], 255), std::min(values[i + 2], 255), std::min(values[i + 3], 255));
        return 4;
    }
    // An unknown or incomplete colour uses up the rest of the string. Otherwise the 5 of a cut
    // "38;5" would be taken for blinking.
    return values.size() - i;
}
}

bool SgrState::Color::operator==(const Color &other) const
{
    return kind == other.kind && index == other.index && rgb == other.rgb;
}

QByteArray SgrState::Color::parameters(bool background, AnsiColors::Depth depth) const
{
    switch (kind) {
    case Indexed:
        // The indexes 0 to 15 are the terminal's own colours and stay as they are; with 16 colours
        // a higher one is replaced by the nearest of these.
        return AnsiColors::indexParameters(depth == AnsiColors::Depth::Palette16 && index >= 16 ? AnsiColors::nearest16(AnsiColors::paletteColor(index)) : index,
                                           background);
    case Rgb:
        return AnsiColors::parameters(rgb, background, depth);
    case Default:
        break;
    }
    return background ? QByteArrayLiteral("49") : QByteArrayLiteral("39");
}

void SgrState::reset()
{
    *this = SgrState();
}

void SgrState::apply(QByteArrayView parameters)
{
    const Numbers values(parameters);
    // The numbers act from left to right: "0;1" ends in bold, "1;0" in the default state.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int value = values[i];
        switch (value) {
        case 0:
            reset();
            break;
        case 1:
            m_attributes |= Bold;
            break;
        case 2:
            m_attributes |= Dim;
            break;
        case 3:
            m_attributes |= Italic;
            break;
        case 4:
            m_attributes |= Underline;
            break;
        case 5:
            m_attributes |= Blink;
            break;
        case 7:
            m_attributes |= Reverse;
            break;
        case 9:
            m_attributes |= Strike;
            break;
        case 22:
            // Bold and dim have one common code to switch them off.
            m_attributes &= ~unsigned(Bold | Dim);
            break;
        case 23:
            m_attributes &= ~unsigned(Italic);
            break;
        case 24:
            m_attributes &= ~unsigned(Underline);
            break;
        case 25:
            m_attributes &= ~unsigned(Blink);
            break;
        case 27:
            m_attributes &= ~unsigned(Reverse);
            break;
        case 29:
            m_attributes &= ~unsigned(Strike);
            break;
        case 38:
            // The loop's own step skips the 38 and this sum its operands: in "38;5;208;1" i goes
            // from 0 to 2, and the next value read is the 1 for bold.
            i += readExtendedColor(values, i + 1, m_foreground);
            break;
        case 48:
            i += readExtendedColor(values, i + 1, m_background);
            break;
        case 39:
            m_foreground = Color();
            break;
        case 49:
            m_background = Color();
            break;
        default:
            // Bright colours follow the eight normal ones: 31 gives index 1 and 91 gives index 9.
            // Backgrounds work alike, with 44 giving 4 and 104 giving 12. Codes that fit nowhere
            // change nothing.
            if ((value >= 30 && value <= 37) || (value >= 90 && value <= 97)) {
                m_foreground = {Color::Indexed, value < 90 ? value - 30 : value - 90 + 8, 0};
            } else if ((value >= 40 && value <= 47) || (value >= 100 && value <= 107)) {
                m_background = {Color::Indexed, value < 100 ? value - 40 : value - 100 + 8, 0};
            }
            break;
        }
    }
}

bool SgrState::isDefault() const
{
    return m_attributes == 0 && m_foreground == Color() && m_background == Color();
}

bool SgrState::hasBackground() const
{
    return m_background.kind != Color::Default;
}

QByteArray SgrState::sequence(AnsiColors::Depth depth) const
{
    // The leading 0 clears what was set before, so only what differs from the default has to
    // follow; bold and underline give "\x1b[0;1;4m".
    QByteArray result = QByteArrayLiteral("\x1b[0");
    static const struct {
        unsigned attribute;
        const char *parameter;
    } attributes[] = {{Bold, ";1"}, {Dim, ";2"}, {Italic, ";3"}, {Underline, ";4"}, {Blink, ";5"}, {Reverse, ";7"}, {Strike, ";9"}};
    for (const auto &entry : attributes) {
        if (m_attributes & entry.attribute) {
            result += entry.parameter;
        }
    }
    if (m_foreground.kind != Color::Default) {
        result += ';' + m_foreground.parameters(false, depth);
    }
    if (m_background.kind != Color::Default) {
        result += ';' + m_background.parameters(true, depth);
    }
    result += 'm';
    return result;
}

QByteArray SgrState::toPalette16(QByteArrayView parameters)
{
    const Numbers values(parameters);
    QByteArray result;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The result is empty only before the first number, since each pass adds something; later
        // passes need a separator.
        if (!result.isEmpty()) {
            result += ';';
        }
        const int value = values[i];
        if (value == 38 || value == 48) {
            Color color;
            // The operands are skipped here as in apply(), so that they are not copied as
            // parameters of their own beside the replaced colour.
            i += readExtendedColor(values, i + 1, color);
            result += color.parameters(value == 48, AnsiColors::Depth::Palette16);
        } else {
            result += QByteArray::number(value);
        }
    }
    return result;
}
